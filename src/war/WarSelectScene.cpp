/*
 * Runs the war menu, whose four tiles lead to the campaign, race, bounty and raid scenes. The
 * scene hides the tiles, asks the server for the bounty and raid records, and only then has the
 * window show and refresh them. While the window is enabled, a tick every second rewrites the race
 * timer. Clicks that go through end in ChangeScene; a bounty not yet started first needs a
 * confirmed dialog and an answered start request. Routines and callbacks hold a Ref to the window
 * or scene and test it after each wait, since either may be gone by then.
 */
#include "war/WarSelectScene.h"

#include "war/CampaignUi.h"
#include "war/WarTextFit.h"
#include "war/WarWidgets.h"

#include "core/GameCommon.h"
#include "core/GameController.h"
#include "core/GameStatus.h"
#include "core/HelperColor.h"
#include "core/HelperDateTime.h"
#include "core/ScreenTransition.h"
#include "core/SoundPlayers.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionWarCampaign.h"
#include "network/actions/HttpActionWarRaid.h"
#include "player/PlayerBounty.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerRaid.h"
#include "tutorial/ITutorialManager.h"
#include "ui/DialogConfirm.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIScaler.h"

#include "engine/core/GameObject.h"
#include "engine/routine/CallFlag.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::War {

using campaignui::RepeatWhileAlive;
using campaignui::SendEachAndWait;
using campaignui::SetActive;

namespace {

const engine::Color kLockedTitle = HelperColor::Make("#FF4927", 1.0f);
constexpr engine::Color kWhite{1, 1, 1, 1};

// Whether the war mode `kind` is open to the player; a locked one says so with the term `lockedTerm`.
bool IsOpen(WarSelectKind kind, const char* lockedTerm) {
    // Asking about a locked mode puts up a toast, so this belongs in click handlers. RefreshOne,
    // which runs without a click, asks GameContentLocker directly.
    if (!GameContentLocker::IsLocked(kind)) return true;
    ToastMessageBox::PutFailed(Term(lockedTerm));
    return false;
}

} // namespace

// ---- tile ----

void WarSelectOne::Awake() {
    // The unlock level is written once, here, so m_selectKind must be set before the tile wakes.
    SetText(m_lockDesc, engine::text::Format(Term("info_level_limit"), GameContentLocker::UnlockLevel(m_selectKind)));
    if (auto* title = m_title.Get()) title->SetColor(kWhite);
    SetActive(m_lockRoot, false);
    SetActive(m_freeTickeRoot, false);
    SetActive(m_diamondRoot, false);
    SetActive(m_roundRoot, false);
}

void WarSelectOne::SetLock(bool locked) {
    if (auto* button = m_button.Get()) button->SetInteractable(!locked);
    if (auto* title = m_title.Get()) title->SetColor(locked ? kLockedTitle : kWhite);
    SetActive(m_lockRoot, locked);
    SetShader(locked);
}

void WarSelectOne::SetShader(bool gray) {
    if (auto* image = m_renderer.Get()) image->SetMaterial(gray ? m_grayScale : nullptr);
}

void WarSelectOne::SetFreeTicketNumber(int count, int max) {
    // With 2 free starts of 3 the label reads the term, three spaces, then 2/3.
    SetText(m_freeTicketLabel, engine::text::Format("{0}   {1}/{2}", Term("info_bounty_free"), count, max));
}
void WarSelectOne::SetFreeTicketText(const std::string& text) { SetText(m_freeTicketLabel, text); }
void WarSelectOne::SetDiamondNumber(int number) { SetText(m_diamondLabel, std::to_string(number)); }
void WarSelectOne::SetRound(int step) {
    SetText(m_roundDesc, Term("popup_info_next") + " " + engine::text::Format(Term("info_bounty_level"), step));
}
void WarSelectOne::SetCeasefireLabel(const std::string& text) { SetText(m_ceasefireLabel, text); }
// An empty text hides the timer's own object and any other text shows it again, independently of
// ShowCeasefire.
void WarSelectOne::SetCeasefireTimer(const std::string& text) {
    auto* timer = m_ceasefireTimer.Get();
    if (!timer) return;
    SetTextFitted(timer, text, 10);
    timer->gameObject().SetActive(!text.empty());
}
void WarSelectOne::ShowFreeTicket(bool value) { SetActive(m_freeTickeRoot, value); }
void WarSelectOne::ShowDiamond(bool value) { SetActive(m_diamondRoot, value); }
void WarSelectOne::ShowRound(bool value) { SetActive(m_roundRoot, value); }
void WarSelectOne::ShowCeasefire(bool value) { SetActive(m_ceasefireRoot, value); }

// ---- window ----

void WarSelectWindow::Awake() {
    ScreenTransition::Hide({});
    const std::pair<WarSelectOne*, const char*> titles[] = {
        {m_sectorA.Get(), "info_campaign"}, {m_sectorB.Get(), "info_war"}, {m_bounty.Get(), "button_bounty"}, {m_raid.Get(), "button_raid"}};
    for (auto [one, key] : titles)
        if (one) SetText(one->m_title, Term(key));
    // The two tiles of a pair share the wider title box.
    auto pair = [](WarSelectOne* a, WarSelectOne* b) {
        auto* ta = a && a->m_title ? a->m_title->gameObject().rectTransform() : nullptr;
        auto* tb = b && b->m_title ? b->m_title->gameObject().rectTransform() : nullptr;
        if (!ta || !tb) return;
        // The whole size is taken from the wider box, height included: 300 x 60 and 360 x 50 both
        // become 360 x 50. On equal widths the first tile's size wins, and if either title is
        // missing nothing changes.
        const auto wide = ta->sizeDelta.x >= tb->sizeDelta.x ? ta->sizeDelta : tb->sizeDelta;
        ta->sizeDelta = tb->sizeDelta = wide;
    };
    pair(m_sectorA.Get(), m_sectorB.Get());
    pair(m_bounty.Get(), m_raid.Get());
    engine::Ref<WarSelectWindow> self(this);
    // A tile without a button is skipped. The subscription is tied to the window through AddTo,
    // and the handler runs only if the Ref still finds the window.
    auto wire = [&](WarSelectOne* one, void (WarSelectWindow::*handler)()) {
        if (auto* button = one ? one->m_button.Get() : nullptr)
            button->onClick.Subscribe([self, handler] {
                if (auto* me = self.Get()) (me->*handler)();
            }).AddTo(*this);
    };
    wire(m_sectorA.Get(), &WarSelectWindow::OnClick_Campaign);
    wire(m_sectorB.Get(), &WarSelectWindow::OnClick_Race);
    wire(m_bounty.Get(), &WarSelectWindow::OnClick_Bounty);
    wire(m_raid.Get(), &WarSelectWindow::OnClick_Raid);
}

void WarSelectWindow::OnEnable() {
    // The first tick comes at once, so the timer does not wait a second for its text. OnDisable
    // cancels by this same name; if the two differed, the tick would go on behind a hidden window.
    RepeatWhileAlive(*this, "UpdateSec", &WarSelectWindow::UpdateSec, 0.0f, 1.0f);
}

void WarSelectWindow::OnDisable() { CancelInvoke("UpdateSec"); }

// The tiles stay hidden from here until DoShow, so none can be seen or pressed while the server's
// answers are still on their way.
void WarSelectWindow::Init(Action completed) {
    for (auto* one : {m_sectorA.Get(), m_sectorB.Get(), m_bounty.Get(), m_raid.Get()})
        if (one) one->gameObject().SetActive(false);
    BaseWindow::Init(std::move(completed));
}

void WarSelectWindow::Show(Action completed, bool ani) {
    (void)ani;
    // The base gets an empty callback because the show is not over yet; DoShow passes the caller's
    // own callback on to the end of the scale animation.
    BaseWindow::Show({}, false);
    StartRoutine(DoShow(std::move(completed)));
}

engine::Routine WarSelectWindow::DoShow(Action completed) {
    engine::Ref<WarSelectWindow> self(this);
    co_await engine::EndOfFrame();
    if (!self) co_return;
    for (auto* one : {m_sectorA.Get(), m_sectorB.Get(), m_bounty.Get(), m_raid.Get()})
        if (one) one->gameObject().SetActive(true);
    if (auto* scaler = gameObject().GetComponent<UIScaler>()) {
        scaler->PlayForward(std::move(completed), engine::Ease::OutBack);
    } else if (completed) {
        // Without a scaler there is no animation to wait for, but the callback must still come, as
        // the scene's DoShow waits for it before it gives the controls back.
        completed();
    }
}

void WarSelectWindow::SetScheduleInfo() {
    auto& rx = Player::PlayerWarRace::Instance().RxInfoSchedule();
    // The blank schedule goes into the shared player state, not just into this window, so
    // UpdateSec finds one too. Call this before RefreshLockStatus, which reads m_raceScheduleInfo
    // for the race tile.
    if (!rx.Value()) rx.SetValue(std::make_shared<Player::PlayerWarRace::InfoSchedule>());
    m_raceScheduleInfo = rx.Value();
}

void WarSelectWindow::RefreshLockStatus() {
    auto* panel = m_panel.Get();
    if (!panel) return;
    // The argument true includes inactive tiles. It is needed because the scene refreshes right
    // after Show, while the tiles are still hidden.
    for (auto* one : panel->GetComponentsInChildren<WarSelectOne>(true)) RefreshOne(*one);
}

void WarSelectWindow::RefreshOne(WarSelectOne& one) {
    const bool locked = GameContentLocker::IsLocked(one.m_selectKind);
    switch (one.m_selectKind) {
    case WarSelectKind::A: one.SetLock(locked); break;
    case WarSelectKind::B:
        one.SetLock(locked);
        if (!locked) {
            // The note appears only for status "T". UpdateSec renews the schedule but not this
            // note, so a changed status shows at the next refresh.
            const bool truce = m_raceScheduleInfo && m_raceScheduleInfo->status == "T";
            if (truce) one.SetCeasefireLabel(Term("popup_info_skystone_prepare"));
            one.ShowCeasefire(truce);
        }
        break;
    case WarSelectKind::Bounty:
        // Never pressable from the lobby; only the tutorial runs its handler.
        one.SetLock(locked);
        // This must follow SetLock, which makes the button of an unlocked tile pressable again.
        if (auto* button = one.m_button.Get()) button->SetInteractable(false);
        if (!locked) {
            one.ShowCeasefire(true);
            one.SetCeasefireLabel(Term("info_close_raid"));
        }
        one.ShowDiamond(false);
        one.ShowFreeTicket(false);
        break;
    case WarSelectKind::Raid:
        if (locked) {
            one.ShowCeasefire(false);
        } else {
            one.ShowFreeTicket(true);
            one.SetFreeTicketText(engine::text::Format(Term("info_raid_apostleactive"), Player::PlayerRaid::Instance().GetInfoList().size()));
        }
        one.SetLock(locked);
        break;
    }
}

void WarSelectWindow::RefreshBountyStatus(WarSelectOne& one) {
    const auto& info = Player::PlayerBounty::Instance().BountyInfo;
    const bool running = info && info->status == Player::PlayerBountyStatus::PROGRESS;
    const int free = info ? info->free_count : 0;
    one.ShowRound(running);
    one.ShowDiamond(!running && free <= 0);
    one.ShowFreeTicket(!running && free > 0);
    if (running) one.SetRound(info->degree);
    else if (free <= 0) one.SetDiamondNumber(kBountyPrice);
    else one.SetFreeTicketNumber(free, kBountyFreeMax);
}

void WarSelectWindow::UpdateSec() {
    auto schedule = Player::PlayerWarRace::Instance().RxInfoSchedule().Value();
    if (!schedule) return;
    m_raceScheduleInfo = schedule;
    if (schedule->status == "B") return;
    // The time is read from the schedule and not counted down here, so the label moves only when
    // remain_time itself is updated.
    if (auto* race = m_sectorB.Get())
        race->SetCeasefireTimer(engine::text::Format("{0} {1}", HelperDateTime::MilliSecToHHMMSS(schedule->remain_time), Term("time_left")));
}

void WarSelectWindow::ChangeScene(SceneKind kind) {
    // Without a controller or a scene the call does nothing and reports nothing.
    if (auto* controller = GameController::Instance())
        if (auto* scene = m_selectScene.Get()) controller->ChangeSceneAsync(*scene, kind);
}

void WarSelectWindow::OnClick_Campaign() {
    SfxManager::Play(SfxKind::ui_btn_common);
    ChangeScene(SceneKind::WarCampaign);
}

void WarSelectWindow::OnClick_Race() {
    SfxManager::Play(SfxKind::ui_btn_common);
    if (!IsOpen(WarSelectKind::B, "error097")) return;
    ChangeScene(SceneKind::WarRace);
}

void WarSelectWindow::OnClick_Raid() {
    SfxManager::Play(SfxKind::ui_btn_common);
    if (!IsOpen(WarSelectKind::Raid, "toast_raid_level_error")) return;
    // The list is read at the click and not taken from the tile's label, which may be older: it is
    // written only on a refresh.
    if (Player::PlayerRaid::Instance().GetInfoList().empty()) {
        ToastMessageBox::PutFailed(Term("info_raid_nonactive"));
        return;
    }
    ChangeScene(SceneKind::WarRaid);
}

void WarSelectWindow::OnClick_Bounty() {
    SfxManager::Play(SfxKind::ui_btn_common);
    if (!IsOpen(WarSelectKind::Bounty, "error098")) return;
    // Without a record the bounty counts as not started, with no free start left.
    auto info = Player::PlayerBounty::Instance().BountyInfo;
    if (!info) {
        // This record is local to the click; the player's own BountyInfo stays empty.
        info = std::make_shared<Player::PlayerBountyInfo>();
        info->status = Player::PlayerBountyStatus::UNABLE;
    }
    if (info->status != Player::PlayerBountyStatus::UNABLE) {
        ChangeScene(SceneKind::WarBounty);
        return;
    }
    // While a start request is open, a further click brings up no second dialog.
    if (m_starting) return;
    auto* dialog = ConfirmDialog();
    if (!dialog) return;
    engine::Ref<WarSelectWindow> self(this);
    dialog->SetViewMode(ViewMode::ConfirmNote);
    if (info->free_count > 0) {
        dialog->SetNote(Term("msg_bounty_start_free"));
        dialog->onOkAfterClosed = [self] {
            // The tutorial's id goes along only if that tutorial is active at the moment of the
            // OK; otherwise it is 0, as for a paid start.
            if (auto* me = self.Get()) me->StartBounty(true, TutorialIsActiveId(kTutorialBounty) ? kTutorialBounty : 0);
        };
    } else {
        dialog->SetNote(engine::text::Format(Term("msg_bounty_start_diamond"), kBountyPrice));
        dialog->onOkAfterClosed = [self] {
            auto* me = self.Get();
            if (!me) return;
            const auto& empire = Player::PlayerEmpire::Instance()->GetInfo();
            // The credit is checked at the OK, since it may have changed while the dialog was
            // open. A balance equal to the price is enough, and missing empire info counts as too
            // little.
            if (empire && empire->credit >= kBountyPrice) me->StartBounty(false, 0);
            else ToastMessageBox::Put(Term("error011"), 0);
        };
    }
    dialog->Show(BoxButton::OK);
}

void WarSelectWindow::StartBounty(bool ticket, std::int64_t tutorialId) {
    // Checked again because the OK comes later than the click's own check, and two open requests
    // could start the bounty twice.
    if (m_starting) return;
    m_starting = true;
    engine::Ref<WarSelectWindow> self(this);
    // The request does not carry `ticket`, which only picks the message shown on success.
    std::make_shared<Network::HttpAction_WarBounty_Start>(self, tutorialId)
        ->OnCompleted(
            [self, ticket](const Network::HttpResponse&) {
                auto* me = self.Get();
                if (!me) return;
                // All three callbacks clear the flag. If one left it set, the bounty tile would
                // ignore every later start until the window is made anew.
                me->m_starting = false;
                ToastMessageBox::Put(ticket ? Term("msg_bounty_start_ticket") : engine::text::Format(Term("msg_bounty_start_diamond"), kBountyPrice), 0);
                me->ChangeScene(SceneKind::WarBounty);
            },
            [self](Network::HttpStatusCode status) {
                if (auto* me = self.Get()) me->m_starting = false;
                ToastMessageBox::Put(Network::HttpStatusUtil::ToStr(status), 0);
            },
            [self](int64_t) {
                if (auto* me = self.Get()) me->m_starting = false;
            })
        ->RequestAsync();
}

// ---- scene ----

void WarSelectScene::Start() {
    // Init comes first: it hides the tiles that the window's DoShow later reveals.
    if (auto* window = m_window.Get()) window->Init();
    Show({});
}

void WarSelectScene::Show(Callback completed) {
    BaseScene::Show({});
    // The caller is answered at once, before the server replies and before the window appears, so
    // this does not mean that the show is over; IsShown does. DoFinishShow therefore gets no
    // callback, or the caller would hear twice.
    if (completed) completed();
    StartRoutine(DoShow());
}

engine::Routine WarSelectScene::DoShow() {
    engine::Ref<WarSelectScene> self(this);
    engine::Routine answered = SendEachAndWait<Network::HttpAction_WarBounty_Info, Network::HttpAction_WarRaid_InfoList>(self);
    // Both requests must be done before the window shows, because the raid tile prints the number
    // of raids in the player's list.
    co_await std::move(answered);
    co_await engine::EndOfFrame();
    if (!self) co_return;
    engine::CallFlag shown;
    if (auto* window = m_window.Get()) {
        window->SetScheduleInfo();
        // Show only starts the window's routine, which waits for the end of the frame before it
        // reveals the tiles. The refresh below therefore sets locks and labels before the player
        // sees them.
        window->Show(shown.Raise(), false);
        window->RefreshLockStatus();
    } else {
        // With no window the flag is set by hand, so the wait ends and the controls still come
        // back.
        shown.Set();
    }
    // A window destroyed during its own show never calls back, so the wait is given the scene and
    // the window as well as the flag.
    co_await engine::UntilCalled(shown, self, m_window);
    if (!self) co_return;
    co_await DoFinishShow();
}

engine::Routine WarSelectScene::DoClose(SceneKind nextScene, Callback completed) {
    (void)nextScene;
    engine::Ref<WarSelectScene> self(this);
    engine::CallFlag closed;
    // A window that never got to show (a change before the state came) has nothing to close.
    if (auto* window = m_window.Get(); window && window->gameObject().activeInHierarchy()) window->Close(closed.Raise(), true);
    else closed.Set();
    co_await engine::UntilCalled(closed, self, m_window);
    // The callback lives in the routine's own frame and touches no member, so it is called without
    // testing `self`; the scene change hears of the close even if the scene is already gone.
    if (completed) completed();
}

} // namespace Norvik::War
