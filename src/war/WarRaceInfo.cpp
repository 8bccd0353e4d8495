// The race war's schedule panel: round, scores and gauge, time left, element shares and its buttons.
#include "war/WarRaceInfo.h"

#include "war/WarRaceScene.h"
#include "war/CampaignUi.h"
#include "war/MedalExchangeWindow.h"
#include "war/WarRaceMapOne.h"
#include "war/WarRaceParts.h"
#include "war/WarTextFit.h"

#include "core/HelperNumber.h"
#include "core/SoundPlayers.h"
#include "ui/UIElementOne.h"

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"

#include <algorithm>
#include <array>

namespace Norvik::War {

using namespace campaignui;
using namespace raceparts;
using Player::PlayerWarRace;

namespace {

// The names of the three elements, in the order of the element record.
constexpr const char* kElementNames[] = {"info_resource_skystone1", "info_resource_skystone2", "info_resource_skystone3"};

} // namespace

// The order is that of kElementNames and of the shares passed to Elemnets; all three are matched
// by index. A cell that is not set comes back as null.
std::array<UIElementOne*, 3> WarRaceInfoView::ElementCells() const { return {m_element_1.Get(), m_element_2.Get(), m_element_3.Get()}; }

void WarRaceInfoView::Start() {
    SetText(m_recordLabel, Term("button_battlerecord"));
    SetText(m_rankingLabel, Term("popup_info_rank"));
    SetText(m_medalLabel, Term("title_medal_exchange"));
    // Each cell names its element with the element's icon, as a tile of the map shows what it yields.
    const auto cells = ElementCells();
    for (int k = 0; k < 3; ++k) {
        auto* cell = cells[static_cast<size_t>(k)];
        if (!cell) continue;
        const auto icon = WarRaceMapOne::ElementSpriteOf(k);
        cell->SetIcon(icon ? &*icon : nullptr);
        cell->SetLabel(Term(kElementNames[k]));
    }
}

// Returns the Tessal fill first and the Arvon fill second, the reverse of the parameters. With
// Arvon 300 and Tessal 100 the share is 0.25, which gives 0.025 + 0.95 * 0.25 = 0.2625 and 0.7375.
// The two add up to 1, and a side without points still keeps a sliver of 0.025.
std::pair<float, float> WarRaceInfoView::GaugeFill(float arvonScore, float tessalScore) {
    // Also keeps the division below from being 0 / 0.
    if (arvonScore == 0 && tessalScore == 0) return {0.5f, 0.5f};
    const float a = tessalScore / (arvonScore + tessalScore);
    return {engine::Mathf::Lerp(0.025f, 0.975f, a), engine::Mathf::Lerp(0.025f, 0.975f, 1 - a)};
}

// A round of 0 or less means preparation: the round label says so and the own score is blank. The
// two sides' scores and the gauge are set in either case.
void WarRaceInfoView::SetScore(float round, float arvonScore, float tessalScore, float myScore) {
    if (round > 0) {
        SetText(m_roundLabel, engine::text::Format("{0}{1}", HelperNumber::Plain(round), Term("popup_info_round")));
        SetText(m_scoreLabel, engine::text::Format("{0} : {1}", Term("info_war_mypoint"), Grouped(myScore)));
    } else {
        SetText(m_roundLabel, Term("popup_info_skystone_prepare"));
        SetText(m_scoreLabel, "");
    }
    // A score of zero shows as an empty label rather than as 0.
    SetText(m_arvonScoreLabel, arvonScore > 0 ? Grouped(arvonScore) : "");
    SetText(m_tessalScoreLabel, tessalScore > 0 ? Grouped(tessalScore) : "");
    const auto [tessal, arvon] = GaugeFill(arvonScore, tessalScore);
    if (auto* g = m_tessalGauge.Get()) g->SetFillAmount(tessal);
    if (auto* g = m_arvonGauge.Get()) g->SetFillAmount(arvon);
    // Puts both markers on the border between the two fills, measured from the gauge's middle.
    // With a width of 400 and a Tessal fill of 0.2625, x is 0.7375 * 400 - 200 = 95; an even score
    // gives 0. Only x changes, each marker keeps its own height.
    const float x = (1 - tessal) * m_gaugeWidth - m_gaugeWidth / 2;
    for (auto* marker : {m_lowerEffect.Get(), m_upperEffect.Get()})
        if (auto* rt = marker ? marker->rectTransform() : nullptr) rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
}

void WarRaceInfoView::RemainTimeDesc(const std::string& text) { SetTextFitted(m_timerLabel.Get(), text, 10); }

void WarRaceInfoView::FillAmountTimer(float fraction) {
    // The clamped value is what is kept, so a fraction of 1.4 is stored as 1 and a negative one as
    // 0, which also switches the fill image off.
    m_timerValue = std::clamp(fraction, 0.0f, 1.0f);
    if (auto* fill = m_timerFill.Get()) {
        fill->SetFillAmount(m_timerValue);
        fill->SetEnabled(m_timerValue > 0);
    }
}

// A share of 35 reads "35%"; zero and below read as not mined.
std::string WarRaceInfoView::ToStrDrain(int value) { return value <= 0 ? Term("msg_notmined") : Grouped(value) + "%"; }

void WarRaceInfoView::Elemnets(int e1, int e2, int e3) {
    const int shares[] = {e1, e2, e3};
    const auto cells = ElementCells();
    for (size_t k = 0; k < cells.size(); ++k)
        if (auto* cell = cells[k]) cell->SetDesc(ToStrDrain(shares[k]));
}

void WarRaceInfo::Start() {
    SetText(m_recordNote, Term("info_war_calculating"));
    SetText(m_rankingNote, Term("info_war_calculating"));
    // The buttons are wired just this once, so the view has to be set before Start.
    if (auto* view = m_view.Get()) {
        Wire<WarRaceInfo>(view->m_btnRanking, *this, [](WarRaceInfo& me) { me.OnClick_Ranking(); });
        Wire<WarRaceInfo>(view->m_btnRecord, *this, [](WarRaceInfo& me) { me.OnClick_Record(); });
        Wire<WarRaceInfo>(view->m_btnMedal, *this, [](WarRaceInfo& me) { me.OnClick_Medal(); });
    }
    engine::Ref<WarRaceInfo> self(this);
    // AddTo ties the subscription to this component, and the reference is checked again in the
    // callback before it is used.
    PlayerWarRace::Instance().RxInfoSchedule().Subscribe([self](const std::shared_ptr<PlayerWarRace::InfoSchedule>& schedule) {
        if (auto* me = self.Get()) me->UpdateInfoSchedule(schedule);
    }).AddTo(*this);
    PlayerWarRace::Instance().RxInfoElement().Subscribe([self](const std::shared_ptr<PlayerWarRace::InfoElement>& element) {
        if (auto* me = self.Get()) me->UpdateInfoElement(element);
    }).AddTo(*this);
}

// The time left moves on even when no new schedule arrives, so the current one is drawn again
// every second while the panel is enabled.
void WarRaceInfo::OnEnable() {
    RepeatWhileAlive(*this, "UpdateSec", &WarRaceInfo::UpdateSec, 1.0f, 1.0f);
}

// The name has to be the one given to RepeatWhileAlive, or the repetition would not be found and
// would go on.
void WarRaceInfo::OnDisable() { CancelInvoke("UpdateSec"); }

void WarRaceInfo::UpdateSec() { UpdateInfoSchedule(PlayerWarRace::Instance().RxInfoSchedule().Value()); }

void WarRaceInfo::Show(std::function<void()> completed) {
    engine::Ref<WarRaceInfo> self(this);
    SlideIn(gameObject(), [self, completed = std::move(completed)] {
        // The glow of the player's side is set only once the panel has slid in. The completion
        // callback is called even if the panel is gone by then.
        if (auto* me = self.Get()) me->SetGlow(PlayerSide());
        if (completed) completed();
    });
}

void WarRaceInfo::Close(std::function<void()> completed) { SlideOut(gameObject(), std::move(completed)); }

// Outside battle the ranking and record buttons are locked, the gauge markers hidden and the two
// "calculating" notes shown instead. The medal button is not touched and stays as it was.
void WarRaceInfo::SetCeasefireState(bool isBattle) {
    if (auto* view = m_view.Get()) {
        if (auto* b = view->m_btnRanking.Get()) b->SetInteractable(isBattle);
        if (auto* b = view->m_btnRecord.Get()) b->SetInteractable(isBattle);
        ShowGo(view->m_lowerEffect, isBattle);
        ShowGo(view->m_upperEffect, isBattle);
    }
    ShowGo(m_recordInfo, !isBattle);
    ShowGo(m_rankingInfo, !isBattle);
}

// Side 1 lights Arvon and 2 Tessal; any other value turns both off.
void WarRaceInfo::SetGlow(int side) {
    ShowGo(m_arvonGlow, side == 1);
    ShowGo(m_tessalGlow, side == 2);
}

void WarRaceInfo::UpdateInfoSchedule(const std::shared_ptr<PlayerWarRace::InfoSchedule>& schedule) {
    auto* view = m_view.Get();
    // Without a schedule the last time shown stays in place.
    if (!view || !schedule) return;
    // A new DTO is made on each call, from both the subscription and the one-second repetition.
    Player::PlayerWarRaceScheduleDto dto(schedule);
    view->RemainTimeDesc(dto.GetLeftTimeDesc());
    view->FillAmountTimer(dto.GetLeftTimeFactor());
}

void WarRaceInfo::SetRoundAndScore(float round, float arvonScore, float tessalScore, float myScore) {
    if (auto* view = m_view.Get()) view->SetScore(round, arvonScore, tessalScore, myScore);
}

void WarRaceInfo::UpdateInfoElement(const std::shared_ptr<PlayerWarRace::InfoElement>& element) {
    if (auto* view = m_view.Get(); view && element) view->Elemnets(element->element1, element->element2, element->element3);
}

void WarRaceInfo::OnClick_Ranking() {
    SfxManager::Play(SfxKind::ui_btn_common);
    // The names cross here: the ranking button opens the scene's m_recordWindow, while the record
    // button opens m_battleRecordWindow.
    if (auto* scene = m_scene.Get(); scene && scene->m_recordWindow) scene->m_recordWindow->Open();
}

void WarRaceInfo::OnClick_Record() {
    SfxManager::Play(SfxKind::ui_btn_common);
    if (auto* scene = m_scene.Get(); scene && scene->m_battleRecordWindow) scene->m_battleRecordWindow->Open();
}

// Uses the panel's own window reference, so unlike the other two buttons it does not depend on
// m_scene.
void WarRaceInfo::OnClick_Medal() { OpenMedalExchange(m_medalWindow.Get()); }

} // namespace Norvik::War
