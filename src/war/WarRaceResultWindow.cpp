/*
 * Tells the player how the race war ended and adds the medals won to the local player info.
 * SetData must come before Show: it keeps the reward, sorts the totals into own and other side
 * through GetResultData, and fills the labels and colours. Show starts DoShow from the base
 * window's callback; DoShow plays the title and only then switches on the parts that OnEnable had
 * hidden. The kept reward links these steps: DoShow ends at once without it, and OnClick_Ok takes
 * it out, adds its medals and closes the window.
 */
#include "war/WarRaceResultWindow.h"

#include "war/CampaignUi.h"
#include "war/WarRaceParts.h"

#include "core/EmpireSideKind.h"
#include "core/HelperColor.h"
#include "core/SoundPlayers.h"
#include "hero/HeroSceneWidgets.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerImageUtil.h"
#include "ui/LabelPlate.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLook.h"

#include <utility>

namespace Norvik::War {

using namespace campaignui;
using namespace raceparts;

// Works from the own side's view. With side 2 and totals of 300 and 500, ownTotal is 500,
// otherTotal 300, win is true and otherSide 1. Equal totals count as a defeat, because only a
// larger own total wins.
WarRaceResultData WarRaceResultWindow::GetResultData(const Player::PlayerWarRaceResult::Reward& reward, int side, int heroImage) {
    WarRaceResultData data;
    data.ownTotal = side == 1 ? reward.total_1 : reward.total_2;
    data.otherTotal = side == 1 ? reward.total_2 : reward.total_1;
    data.win = data.ownTotal > data.otherTotal;
    data.ownSide = side;
    data.otherSide = side == 1 ? 2 : 1;
    data.heroImage = heroImage;
    return data;
}

namespace {

constexpr engine::Color kLightPlate{0.95f, 0.95f, 0.95f, 1};

std::string SideName(int side) { return side == 1 ? Term("empire") : side == 2 ? Term("union") : std::string(); }

void SetScoreFormat(const engine::Ref<engine::Text>& label, const engine::Ref<engine::Image>& background, const engine::Ref<engine::Image>& symbol,
                    int side, int total) {
    SetText(label, Grouped(total));
    if (auto* t = label.Get()) t->SetColor(HelperColor::Make(side == 1 ? "#ff2900" : "#00aeff", 1.0f));
    if (auto* b = background.Get()) b->SetColor(HelperColor::Make(side == 1 ? "#a3311a" : "#1967be", 1.0f));
    Hero::widgets::SetSprite(symbol.Get(), EmpireSideKindUtil::ToSpriteThmOrNull(side), true);
}

// Gives {0, 0} when there is no empire or no info, so callers can unpack the pair without a test.
std::pair<int, int> EmpireSideAndHero() {
    auto* empire = Player::PlayerEmpire::Instance();
    const auto& info = empire ? empire->GetInfo() : nullptr;
    return info ? std::pair{info->side, info->hero_img_id} : std::pair{0, 0};
}

} // namespace

void WarRaceResultWindow::Start() {
    SetText(m_rankTitle, Term("popup_sub_currentrank"));
    SetText(m_medalTitle, Term("popup_info_medal"));
    SetText(m_noticeLabel, Term("msg_war_reward"));
    Wire<WarRaceResultWindow>(m_btnOk, *this, [](WarRaceResultWindow& me) { me.OnClick_Ok(); });
}

void WarRaceResultWindow::SetRoots(bool value) {
    for (auto* root : {&m_titleMsgRoot, &m_scoreRoot, &m_rankRewardRoot, &m_noticeRoot, &m_btnOkdRoot}) SetActive(*root, value);
}

// The OK button's root is switched on together with the other parts, after the title has played.
// Its state in the hierarchy therefore also tells that the window itself is active.
bool WarRaceResultWindow::IsShownWhole() const { return m_btnOkdRoot && m_btnOkdRoot->activeInHierarchy(); }

void WarRaceResultWindow::OnEnable() {
    // Runs at each activation, so a second showing also begins with the title alone.
    SetRoots(false);
}

void WarRaceResultWindow::SetData(std::shared_ptr<Player::PlayerWarRaceResult::Reward> reward) {
    m_warResultInfo = std::move(reward);
    if (!m_warResultInfo) return;
    const auto [side, hero] = EmpireSideAndHero();
    const auto data = GetResultData(*m_warResultInfo, side, hero);
    const std::string other = Coloured(data.otherSide == 1 ? "#ff2900" : "#1967be", SideName(data.otherSide));
    SetText(m_titleLabel, engine::text::Format(Term(data.win ? "msg_war_victory" : "msg_war_defeat"), other));
    // The union's blue reads only on a light plate and the empire's red only on a dark one: the title's
    // plate and its own words follow the other side.
    const bool lightPlate = data.otherSide != 1;
    if (auto* plate = m_titleMsgRoot ? m_titleMsgRoot->GetComponent<engine::Image>() : nullptr) plate->SetColor(lightPlate ? kLightPlate : kLabelPlate);
    if (auto* title = m_titleLabel.Get()) title->SetColor(lightPlate ? engine::look::kControlText : engine::look::kText);
    SetScoreFormat(m_myScoreLabel, m_myScoreBackground, m_myScoreSymbol, data.ownSide, data.ownTotal);
    SetScoreFormat(m_otherScoreLabel, m_otherScoreBackground, m_otherScoreSymbol, data.otherSide, data.otherTotal);
    Hero::widgets::SetSprite(m_rankIcon.Get(), Player::PlayerHeroImageUtil::GetSprite(data.heroImage), true);
    SetText(m_rankNumber, engine::text::Format(Term("info_result_rank"), m_warResultInfo->ranking));
    SetText(m_medalNumber, Grouped(m_warResultInfo->medal));
}

void WarRaceResultWindow::Show(Action completed, bool ani) {
    engine::Ref<WarRaceResultWindow> self(this);
    // The callback may come after the window is gone, so it holds a checked reference and not
    // `this`. The caller's callback runs first, and the window is looked up only after it.
    BaseWindow::Show([self, completed = std::move(completed)] {
        if (completed) completed();
        if (auto* me = self.Get()) me->StartRoutine(me->DoShow());
    }, ani);
}

engine::Routine WarRaceResultWindow::DoShow() {
    engine::Ref<WarRaceResultWindow> self(this);
    if (!m_warResultInfo) co_return;
    const auto [side, hero] = EmpireSideAndHero();
    const bool win = GetResultData(*m_warResultInfo, side, hero).win;
    // A missing skeleton makes the title routine return at once, and the parts then appear without
    // any wait.
    engine::Routine title = DoPlayTitleResult(win, (win ? m_sgVictory : m_sgDefeat).Get());
    co_await std::move(title);
    if (self) SetRoots(true);
}

engine::Routine WarRaceResultWindow::DoPlayTitleResult(bool isWin, engine::SkeletonGraphic* titleAnimation) {
    engine::Ref<WarRaceResultWindow> self(this);
    if (!titleAnimation) co_return;
    // The raw pointer could dangle after a wait. This reference is tested together with `self`
    // after each one, before `frame` is touched again.
    engine::Ref<engine::SkeletonGraphic> title(titleAnimation);
    auto& frame = titleAnimation->gameObject().transform();
    if (auto* start = m_resultPositionStart.Get()) frame.SetPosition(start->transform().position());
    titleAnimation->gameObject().SetActive(true);
    co_await engine::EndOfFrame();
    if (!self || !title) co_return;
    SfxManager::Play(isWin ? SfxKind::msg_war_victory : SfxKind::msg_war_defeat);
    // Stays at half a second unless a valid skeleton has a "start" animation. Without art the
    // title thus takes 0.5 + 0.5 + 0.5 = 1.5 seconds after the first frame: wait, move and settle.
    float startDuration = kTitleStartWithoutArt;
    if (title->IsValid()) {
        title->AnimationState().SetAnimation(0, "start", false);
        title->AnimationState().AddAnimation(0, "loop", true, 0);
        if (const auto* start = title->SkeletonDataAsset() ? title->SkeletonDataAsset()->FindAnimation("start") : nullptr)
            startDuration = start->Duration;
    }
    co_await engine::Seconds(startDuration);
    if (!self || !title) co_return;
    // Without an end marker the target is the present height: the title stays put, yet the tween
    // still takes its time.
    const float endY = m_resultPositionEnd ? m_resultPositionEnd->transform().position().y : frame.position().y;
    auto rise = engine::DOMoveY(frame, endY, 0.5f).SetEase(engine::Ease::InBack).WaitForCompletion();
    co_await rise;
    if (!self || !title) co_return;
    // Jumps to one and a half times the size, then shrinks to 1; OutBack dips slightly below 1
    // before it settles.
    frame.SetLocalScale({1.5f, 1.5f, 1.5f});
    auto settle = engine::DOScale(frame, 1.0f, 0.5f).SetEase(engine::Ease::OutBack).WaitForCompletion();
    co_await settle;
}

void WarRaceResultWindow::OnClick_Ok() {
    // The kept reward goes with the first press; later presses while closing add nothing.
    auto reward = std::exchange(m_warResultInfo, nullptr);
    if (!reward) return;
    if (auto* empire = Player::PlayerEmpire::Instance())
        if (auto info = empire->GetInfo()) {
            info->medal += reward->medal;
            // The same info object goes back in with a changed medal count, so a comparison with
            // the old value would find no difference. The forced notice reaches the listeners all
            // the same.
            empire->RxInfo().SetValueAndForceNotify(info);
        }
    Close({}, true);
}

} // namespace Norvik::War
