/*
 * Runs the bounty hunt screen: it fetches the hunt's state, moves a won step on, shows targets,
 * pendants and progress, and settles the hunt when it is over. The main windows are filled from
 * the shared PlayerBounty store, also after a request, and not from the replies. Start leads
 * through DoStart and Show to DoShow, which fills each window before showing it. The windows
 * report back to the scene: a chosen target leads to the ready room, giving up to the end request
 * and GoBack. Requests and dialogs can outlast the scene, so callbacks that touch it go through a
 * Ref.
 */
#include "war/WarBountyScene.h"

#include "war/CampaignUi.h"
#include "war/WarCampaignTarget.h"
#include "war/WarRacePending.h"
#include "war/WarTargetEnemyWindow.h"

#include "core/GameController.h"
#include "core/GameStatus.h"
#include "core/HelperColor.h"
#include "core/ResourceAtlas.h"
#include "core/ScreenTransition.h"
#include "core/SoundPlayers.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionEmpire.h"
#include "network/actions/HttpActionWarCampaign.h"
#include "data/NpcTables.h"
#include "player/PlayerPendantUtil.h"
#include "player/PlayerWarSituation.h"
#include "ui/DialogConfirmItem.h"
#include "ui/ToastMessageBox.h"

#include "engine/core/GameObject.h"
#include "engine/routine/CallFlag.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Norvik::War {

using namespace campaignui;
using Player::PlayerBounty;
using Player::PlayerBountyInfoDto;

namespace {

const engine::Color kDisabledLabel = HelperColor::Make("#AEAEAE", 1.0f);

// The record the screens read; a reply without one reads as a hunt not started.
std::shared_ptr<Player::PlayerBountyInfo> BountyOrEmpty() {
    auto info = PlayerBounty::Instance().BountyInfo;
    if (info) return info;
    auto empty = std::make_shared<Player::PlayerBountyInfo>();
    // Built apart and moved in: GCC 12 reports a false overlap (-Wrestrict) for the assignment inlined here.
    empty->status = std::string(Player::PlayerBountyStatus::UNABLE);
    return empty;
}

std::vector<Player::PlayerPendant::InfoPtr> Pendants() {
    const auto& list = PlayerBounty::Instance().PendantInfoList;
    return list ? *list : std::vector<Player::PlayerPendant::InfoPtr>{};
}

// The pendant as an item tile: its plain or fine pendant item by main kind.
int PendantItemId(const Player::PlayerPendant::InfoPtr& pendant) {
    if (!pendant) return 0;
    // Grades below 2 take the first range and higher grades the second: main_type 3 gives 1903 at
    // grade 1 and 1913 at grade 2. A null pendant gives 0.
    return (pendant->grade < 2 ? 1900 : 1910) + pendant->main_type;
}

} // namespace

// ---- wanted ----

void WarBountyWantedWindow::Start() {
    SetText(m_btnRefreshLabel, "[!]" + (m_btnRefreshLabel ? m_btnRefreshLabel->text() : std::string()));
    SetText(m_btnRefreshDiamondNumberLabel, engine::text::Format("{0}", kRefreshPrice));
    Wire<WarBountyWantedWindow>(m_btnRefresh, *this, [](WarBountyWantedWindow& me) { me.OnClick_Refresh(); });
    Wire<WarBountyWantedWindow>(m_btnOk, *this, [](WarBountyWantedWindow& me) { me.OnClick_OK(); });
    SetText(m_refreshLabel, Term("button_manual_refresh"));
    SetText(m_btnOkLabel, Term("button_confirm"));
    engine::Ref<WarBountyWantedWindow> self(this);
    for (auto& ref : m_oneArray)
        if (auto* cell = ref.Get())
            cell->OnSelected = [self](WarTargetEnemyOne& one) {
                if (auto* me = self.Get()) me->SetSelectedOne(&one);
            };
    UpdateOk();
}

void WarBountyWantedWindow::UpdateOk() {
    const bool selected = m_selectedOne.Get() != nullptr;
    if (auto* label = m_btnOkLabel.Get()) label->SetColor(selected ? engine::Color{1, 1, 1, 1} : kDisabledLabel);
    if (auto* ok = m_btnOk.Get()) ok->SetInteractable(selected);
}

void WarBountyWantedWindow::SetInfo(const std::shared_ptr<Player::PlayerBountyInfo>& info) {
    // Without a record the cells get default infos, one each. The loop stops at the shorter of the
    // two lists, so cells beyond the infos keep what they showed.
    const auto infos = info ? WarTargetEnemyOneInfo::CreateByBounty(*info) : std::vector<WarTargetEnemyOneInfo>(m_oneArray.size());
    for (size_t i = 0; i < m_oneArray.size() && i < infos.size(); ++i)
        if (auto* cell = m_oneArray[i].Get()) cell->SetInfo(infos[i]);
}

void WarBountyWantedWindow::SetSelectedOne(WarTargetEnemyOne* cell) {
    // The old cell is unmarked before the new one is marked; in the other order a second click on
    // the same cell would leave it unmarked while still chosen. A null cell clears the choice and
    // locks OK.
    if (auto* previous = m_selectedOne.Get()) previous->SetSelected(false);
    m_selectedOne = cell;
    if (cell) cell->SetSelected(true);
    UpdateOk();
}

void WarBountyWantedWindow::Requeset_RefreshNPC() {
    // The refresh pays diamonds: one request at a time.
    auto done = HoldBusy(*this, &WarBountyWantedWindow::m_refreshing, &WarBountyWantedWindow::m_btnRefresh);
    // An empty done means a refresh is already running, and this call sends nothing. Otherwise
    // done has to be called in every outcome, as the three callbacks below do, or the button would
    // stay held.
    if (!done) return;
    engine::Ref<WarBountyWantedWindow> self(this);
    std::make_shared<Network::HttpAction_WarBounty_RefreshNPC>(self)
        ->OnCompleted(
            [self, done](const Network::HttpResponse&) {
                done();
                // The cells are refilled from the store. m_selectedOne is left as it is, so OK
                // then opens the npc which that cell holds after the refresh.
                if (auto* me = self.Get()) me->SetInfo(PlayerBounty::Instance().BountyInfo);
            },
            [done](Network::HttpStatusCode status) {
                done();
                ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status));
            },
            [done](int64_t) { done(); })
        ->RequestAsync();
}

void WarBountyWantedWindow::OnClick_OK() {
    auto* cell = m_selectedOne.Get();
    if (!cell) return;
    if (auto* main = m_main.Get()) main->SetSelectedEnemy(cell);
}

// ---- pendants ----

namespace {

// The sprite at its native size; the icon hides without one.
void ShowIcon(const engine::Ref<engine::Image>& icon, const std::optional<engine::Sprite>& sprite) {
    auto* image = icon.Get();
    if (!image) return;
    image->SetSprite(sprite ? &*sprite : nullptr);
    if (sprite) image->SetNativeSize();
    image->gameObject().SetActive(sprite.has_value());
}

// The frame takes the title's preferred width and keeps its height.
void FitFrame(const engine::Ref<engine::GameObject>& frame, const engine::Ref<engine::Text>& title) {
    auto* rect = frame ? frame->rectTransform() : nullptr;
    if (!rect || !title) return;
    rect->sizeDelta = {title->preferredWidth(), rect->sizeDelta.y};
}

} // namespace

// A null pendant blanks the texts and hides the icon, but the step line stays, so the slot still
// tells which step it is for.
void WarBountyPendantOne::SetInfo(int step, const Player::PlayerPendant::InfoPtr& pendant) {
    SetText(m_step, engine::text::Format(Term("info_bounty_level"), step));
    if (!pendant) {
        for (auto* t : {&m_title, &m_effect1Title, &m_effect1Desc, &m_effect2Title, &m_effect2Desc}) SetText(*t, {});
        ShowIcon(m_icon, std::nullopt);
        return;
    }
    const Player::PlayerPendantDto dto(pendant);
    SetText(m_title, dto.GetTitle());
    ShowIcon(m_icon, dto.GetSprite());
    SetText(m_effect1Title, dto.GetMainTitle());
    // The frame is measured from the title's text, so it can be fitted only after that text is
    // set.
    FitFrame(m_effect1Rect, m_effect1Title);
    SetText(m_effect1Desc, dto.GetMainTypeDesc());
    SetText(m_effect2Title, dto.GetOptionTitle());
    FitFrame(m_effect2Rect, m_effect2Title);
    SetText(m_effect2Desc, dto.GetOptionTypeDesc());
}

void WarBountyPendantWindow::Start() {
    SetText(m_btnGiveUpLabel, Term("button_bounty_quit"));
    Wire<WarBountyPendantWindow>(m_btnGiveUp, *this, [](WarBountyPendantWindow& me) { me.OnClick_GiveUp(); });
}

// Picks one of three layouts from the current step d. After the final win only the kept pendant
// shows, as step d - 1. At the first step only the coming one shows, as step 1. In between both
// show: at d = 3 the kept one is step 2 and the coming one step 3. The give-up button is offered
// only in that middle layout. A null record leaves the window unchanged.
void WarBountyPendantWindow::SetInfo(const std::shared_ptr<Player::PlayerBountyInfo>& info, const std::vector<Player::PlayerPendant::InfoPtr>& pendants) {
    if (!info) return;
    const PlayerBountyInfoDto dto(info);
    const Player::PlayerBountyPendantDto pendantDto(info, pendants);
    const int d = dto.GetStepCurrent();
    auto* kept = m_pendantOneKept.Get();
    auto* will = m_pendantOneWill.Get();
    auto show = [](auto* one, bool value) {
        if (one) one->gameObject().SetActive(value);
    };
    auto* giveUp = m_btnGiveUp.Get();
    if (dto.IsFinalWin()) {
        if (giveUp) giveUp->gameObject().SetActive(false);
        show(will, false);
        show(kept, true);
        if (kept) kept->SetInfo(d - 1, pendantDto.GetInfoKept());
        return;
    }
    if (d <= 1) {
        if (giveUp) giveUp->gameObject().SetActive(false);
        show(kept, false);
        SetActive(m_centerArrow, false);
        show(will, true);
        if (will) will->SetInfo(1, pendantDto.GetInfoWill());
        return;
    }
    if (giveUp) giveUp->gameObject().SetActive(true);
    if (dto.IsSecondStep() || dto.IsFinalStep()) SetActive(m_centerArrow, true);
    show(kept, true);
    show(will, true);
    if (kept) kept->SetInfo(d - 1, pendantDto.GetInfoKept());
    if (will) will->SetInfo(d, pendantDto.GetInfoWill());
}

void WarBountyPendantWindow::OnClick_GiveUp() {
    if (auto* main = m_main.Get()) main->GiveUp();
}

// ---- progress ----

float WarBountyProgressWindow::GageOf(int degree) { return std::clamp((degree - 1) / 9.0f, 0.0f, 1.0f); }

void WarBountyProgressWindow::SetInfo(const std::shared_ptr<Player::PlayerBountyInfo>& info) {
    const int d = info ? info->degree : 0;
    // The gauge spans the nine gaps between ten degrees: degree 1 gives 0, degree 4 gives 0.33 and
    // degree 10 gives 1. Degree 0 would come out negative and is clamped to 0.
    if (auto* gage = m_gage.Get()) gage->SetFillAmount(GageOf(d));
    for (int i = 0; i < static_cast<int>(m_points.size()); ++i) SetActive(m_points[i], i < d);
    if (!m_points.empty() && d >= 1) {
        // The note follows the last lit point, index d - 1, held to the last point when the degree
        // exceeds the number of points. Only its x changes; at degree 0 it stays where it is.
        const int at = std::min(d - 1, static_cast<int>(m_points.size()) - 1);
        auto* marker = m_points[at].Get();
        auto* note = m_note.Get();
        if (marker && note && marker->rectTransform() && note->rectTransform())
            note->rectTransform()->SetAnchoredPosition({marker->rectTransform()->anchoredPosition().x, note->rectTransform()->anchoredPosition().y});
    }
    SetText(m_noteLabel, engine::text::Format("{0}/{1}", d, PlayerBounty::STEP_MAX));
}

// ---- scene ----

void WarBountyScene::Start() {
    for (auto* window : {static_cast<BaseWindow*>(m_wantedWindow.Get()), static_cast<BaseWindow*>(m_pendantWindow.Get()),
                         static_cast<BaseWindow*>(m_progressWindow.Get())})
        if (window) window->Init();
    StartRoutine(DoStart());
}

engine::Routine WarBountyScene::DoStart() {
    engine::Ref<WarBountyScene> self(this);
    engine::Routine answered = SendEachAndWait<Network::HttpAction_Empire_Info, Network::HttpAction_WarBounty_Info>(self);
    co_await std::move(answered);
    if (!self) co_return;
    // The transition goes away only after both requests are answered, so the scene isn't uncovered
    // while it still waits for its data.
    ScreenTransition::Hide({});
    const auto info = BountyOrEmpty();
    const PlayerBountyInfoDto dto(info);
    if (dto.IsResultWin()) {
        ToastMessageBox::Put(Term("title_bounty_complete"), 0);
        // A won step that isn't the last has to be moved on before the windows are filled. The
        // same mark serves all three outcomes, so a failed request also lets the scene go on.
        // DoShow reads the store again, so it doesn't depend on the record held here.
        if (!dto.IsFinalWin()) {
            engine::CallFlag next;
            auto mark = next.Raise();
            std::make_shared<Network::HttpAction_WarBounty_Next>(self)->OnCompleted(mark, mark, mark)->RequestAsync();
            co_await engine::UntilCalled(next, self);
            if (!self) co_return;
        }
    }
    if (dto.IsResultLose()) ToastMessageBox::PutFailed(Term("msg_bounty_fail"));
    Show({});
}

void WarBountyScene::Show(Callback completed) {
    BaseScene::Show(std::move(completed));
    StartRoutine(DoShow());
}

engine::Routine WarBountyScene::DoShow() {
    engine::Ref<WarBountyScene> self(this);
    const auto info = BountyOrEmpty();
    if (auto* wanted = m_wantedWindow.Get()) {
        wanted->SetInfo(info);
        wanted->Show({}, true);
    }
    if (auto* pendants = m_pendantWindow.Get()) {
        pendants->SetInfo(info, Pendants());
        pendants->Show({}, true);
    }
    if (auto* progress = m_progressWindow.Get()) {
        progress->SetInfo(info);
        progress->Show({}, true);
    }
    if (!PlayerBountyInfoDto(info).IsStatusFinalResult()) {
        co_await DoFinishShow();
        co_return;
    }
    // Holds -1 while the request is open, then 0 for failure or 1 for success. It is shared with
    // the callback because the reply can come after this routine is gone, when a plain local would
    // no longer exist.
    auto ended = std::make_shared<int>(-1);
    RequesetBountyEnd([ended](bool ok) { *ended = ok ? 1 : 0; });
    while (self && *ended < 0) co_await engine::NextFrame();
    if (!self) co_return;
    MarkShown();
    auto& store = PlayerBounty::Instance();
    // A failed end request keeps the player on the scene. After success the store decides:
    // RewardItem is tested first and brings up the dialog for a lost hunt, RewardPendant the one
    // for a completed hunt, and with neither the scene is left at once.
    if (*ended == 0) co_await DoTutorial();
    else if (store.RewardItem) ShowRewardDialog(true);
    else if (store.RewardPendant) ShowRewardDialog(false);
    else GoBack();
}

void WarBountyScene::ShowRewardDialog(bool lost) {
    auto* dialog = ConfirmDialog();
    if (!dialog) return GoBack();
    auto& store = PlayerBounty::Instance();
    DialogConfirmItemList tiles;
    if (lost) tiles.push_back(DialogConfirmItemFactory::CreateRewardItem(store.RewardItem->item_id, store.RewardItem->item_cnt));
    else tiles.push_back(DialogConfirmItemFactory::CreateRewardItem(PendantItemId(store.RewardPendant), 0));
    dialog->SetViewMode(ViewMode::ConfirmReward);
    dialog->SetTitle(Term(lost ? "title_bounty_lose" : "title_bounty_complete"));
    dialog->SetSubTitle(Term(lost ? "msg_bounty_fail" : "msg_bounty_completeall"));
    dialog->SetOneList(DialogConfirmItem::GetExceptHeroOrGremlins(tiles));
    dialog->RewardSfxEffect();
    engine::Ref<WarBountyScene> self(this);
    dialog->onOkAfterClosed = [self] {
        if (auto* me = self.Get()) me->GoBack();
    };
    dialog->Show(BoxButton::OK);
}

void WarBountyScene::GoBack() {
    // Several callbacks can end up here; the first call starts the scene change and later ones do
    // nothing.
    if (m_leaving) return;
    m_leaving = true;
    if (auto* controller = GameController::Instance()) controller->ChangeSceneAsync(*this, SceneKind::Back);
}

engine::Routine WarBountyScene::DoClose(SceneKind nextScene, Callback completed) {
    (void)nextScene;
    engine::Ref<WarBountyScene> self(this);
    for (auto* window : {static_cast<BaseWindow*>(m_wantedWindow.Get()), static_cast<BaseWindow*>(m_pendantWindow.Get()),
                         static_cast<BaseWindow*>(m_progressWindow.Get())})
        if (window) window->Close({}, true);
    // One frame is awaited and not the end of the windows' closing, so completed can run while
    // they are still animating.
    co_await engine::NextFrame();
    if (completed) completed();
}

void WarBountyScene::SetSelectedEnemy(WarTargetEnemyOne* cell) {
    auto* target = GetTargetEnemy();
    if (!target || !cell) return;
    // Copied out of the cell, because a refresh can put another npc in it before the battle is
    // started. The target window, the header and the enemy all use this one id.
    const std::int64_t npcId = cell->Info.NpcId;
    target->SetBountyNpc(npcId);
    engine::Ref<WarBountyScene> self(this);
    target->OnClose = nullptr;
    target->OnBattle = [self, npcId] {
        if (auto* me = self.Get())
            EnterReadyRoom(*me, Player::PlayerWarSituationHeader::CreateForBounty(npcId), std::make_shared<Player::PlayerWarSituationEnemyBounty>(npcId));
    };
    target->ShowWindow({});
}

void WarBountyScene::GiveUp() {
    auto* dialog = ConfirmDialog();
    if (!dialog) return;
    const auto info = BountyOrEmpty();
    const auto kept = Player::PlayerBountyPendantDto(info, Pendants()).GetInfoKept();
    dialog->SetViewMode(ViewMode::ConfirmReward);
    dialog->SetTitle(Term("title_bounty_quit"));
    dialog->SetSubTitle(Term("msg_bounty_quit"));
    dialog->SetOneList(DialogConfirmItemList{DialogConfirmItemFactory::CreateRewardItem(PendantItemId(kept), 0)});
    dialog->RewardSfxEffect();
    engine::Ref<WarBountyScene> self(this);
    // The dialog and then the request can each outlast the scene, so both callbacks check it. The
    // request's result is ignored: unlike in DoShow, a failed end request also leads back.
    dialog->onOkAfterClosed = [self] {
        if (auto* me = self.Get())
            me->RequesetBountyEnd([self](bool) {
                if (auto* scene = self.Get()) scene->GoBack();
            });
    };
    // Cancel sends no request; it only closes the reward window if that is open.
    dialog->onCancelAfterClosed = [self] {
        auto* me = self.Get();
        if (auto* reward = me ? me->m_rewardWindow.Get() : nullptr; reward && reward->gameObject().activeSelf()) reward->Close({}, true);
    };
    dialog->Show(BoxButton::OKCancel);
}

// ---- reward window ----

void WarBountyRewardWindow::Start() {
    Wire<WarBountyRewardWindow>(m_btnOk, *this, [](WarBountyRewardWindow& me) { me.OnClick_Ok(); });
    Wire<WarBountyRewardWindow>(m_btnCancel, *this, [](WarBountyRewardWindow& me) { me.OnClick_Cancel(); });
}

void WarBountyRewardWindow::SetIcon(const std::optional<engine::Sprite>& sprite) { ShowIcon(m_icon, sprite); }

void WarBountyRewardWindow::SetInfo(const Player::PlayerBountyItem& item) {
    auto* atlas = ResourceAtlas::Instance();
    SetIcon(atlas ? atlas->GetItem(item.item_id) : std::nullopt);
}

void WarBountyRewardWindow::SetInfo(const Player::PlayerPendant::InfoPtr& pendant) {
    SetIcon(pendant ? Player::PlayerPendantDto(pendant).GetSprite() : std::nullopt);
}

void WarBountyRewardWindow::SetViewTitle(bool visible) {
    if (auto* title = m_titleLabel.Get()) title->gameObject().SetActive(visible);
}

void WarBountyRewardWindow::SetCancelButton(bool visible) {
    if (auto* cancel = m_btnCancel.Get()) cancel->gameObject().SetActive(visible);
}

// The window decides nothing itself: OK calls OnExit and Cancel calls OnContinue, and an unset
// handler makes its button do nothing.
void WarBountyRewardWindow::OnClick_Ok() {
    if (OnExit) OnExit();
}

void WarBountyRewardWindow::OnClick_Cancel() {
    if (OnContinue) OnContinue();
}

// Turns the reply into a single bool: true on completion, false on a failure status. The callback
// is called without a test, so it must not be empty.
void WarBountyScene::RequesetBountyEnd(std::function<void(bool)> callback) {
    engine::Ref<WarBountyScene> self(this);
    std::make_shared<Network::HttpAction_WarBounty_End>(self)
        ->OnCompleted([callback](const Network::HttpResponse&) { callback(true); }, [callback](Network::HttpStatusCode) { callback(false); })
        ->RequestAsync();
}

} // namespace Norvik::War
