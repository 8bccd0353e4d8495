// The lobby's life: start-up, the entry sequence each time it is shown, the main and side menus' taps and
// leaving. Its layout, entry checks, windows, requests, daily-hub rewards and race-war board have files of
// their own (MainScene*.cpp).
#include "lobby/MainScene.h"

#include "lobby/MainMenu.h"
#include "lobby/MainSceneCalls.h"
#include "lobby/WarRaceInfoBoardSimple.h"

#include "core/BackButtonStack.h"
#include "core/GameCommon.h"
#include "core/GameContentLocker.h"
#include "core/GameController.h"
#include "core/GameStatus.h"
#include "core/SceneLoader.h"
#include "core/SceneNavigator.h"
#include "core/ScreenTransition.h"
#include "core/SoundPlayers.h"
#include "hero/AideSingle.h"
#include "network/actions/HttpActionEvent.h"
#include "network/actions/HttpActionFriend.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerEmpireInfoDto.h"
#include "player/PlayerWarRace.h"
#include "start/GameAnalytics.h"
#include "tutorial/ITutorialManager.h"
#include "tutorial/TutorialLinkFromScene.h"
#include "ui/WaitingSingle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"

namespace Norvik::Lobby {

// The log is a function-local static, so it is built on the first call and later callers get a
// reference to the same object.
engine::Log& mainscene::Log() {
    static engine::Log log(MainScene::TAG);
    return log;
}

using mainscene::Log;
using mainscene::MakeCall;

// ---- Start-up ----

void MainScene::Awake() {
    // The status bar takes no input from here until DoShow turns it back on, after the menus have
    // stopped sliding.
    if (auto* common = GameCommon::Instance())
        if (auto* bar = common->GetGameStatus()) bar->SetInteractable(false);
}

// Starts the two repeating jobs under names that OnDisable must cancel with the same strings, so a
// renamed job has to change in both places. UpdateReport first runs without delay and then every
// 60 seconds; UpdateSec starts after one second. The callbacks look the scene up through a Ref and
// do nothing once it is gone.
void MainScene::OnEnable() {
    engine::Ref<MainScene> self(this);
    InvokeRepeating("UpdateReport", [self] {
        if (auto* me = self.Get()) me->UpdateReport();
    }, 0.0f, kReportPeriod);
    InvokeRepeating("UpdateSec", [self] {
        if (auto* me = self.Get()) me->UpdateSec();
    }, 1.0f, 1.0f);
}

void MainScene::Start() {
    engine::Ref<MainScene> self(this);
    Player::PlayerWarRace::Instance().RxInfoSchedule().Subscribe([self](const std::shared_ptr<Player::PlayerWarRace::InfoSchedule>& schedule) {
        auto* me = self.Get();
        if (me && schedule) me->UpdateInfoSchedule(schedule);
    }).AddTo(*this);
    if (auto* navigator = SceneNavigator::Instance()) navigator->Clear();

    if (auto* main = m_mainMenuOwn.Get()) {
        // A missing menu entry, or one without a button, is skipped, so the rest of the table is
        // still wired. The lambda copies the handler with an init-capture because before C++20 a
        // structured binding cannot be captured directly.
        const std::pair<MainMenuMainOne*, void (MainScene::*)()> bindings[] = {
            {main->BattleOne(), &MainScene::OnClick_MainMenu_Battle},   {main->HeroOne(), &MainScene::OnClick_MainMenu_Hero},
            {main->FleetOne(), &MainScene::OnClick_MainMenu_Fleet},     {main->IslandOne(), &MainScene::OnClick_MainMenu_Island},
            {main->GremlinOne(), &MainScene::OnClick_MainMenu_Gremlin}, {main->HeroHireOne(), &MainScene::OnClick_MainMenu_Recurit},
            {main->ScienceOne(), &MainScene::OnClick_MainMenu_Science}, {main->PresetOne(), &MainScene::OnClick_MainMenu_Preset},
        };
        for (auto [one, handler] : bindings) {
            if (!one || !one->Button()) continue;
            one->Button()->onClick.Subscribe([self, handler = handler] {
                if (auto* me = self.Get()) (me->*handler)();
            }).AddTo(*this);
        }
    }
    if (auto* sub = m_subMenuOwn.Get()) {
        const std::pair<MainMenuSubOne*, MainMeneSubKind> bindings[] = {
            {sub->m_event.Get(), MainMeneSubKind::Event},       {sub->m_notice.Get(), MainMeneSubKind::Notice},
            {sub->m_mission.Get(), MainMeneSubKind::Mission},   {sub->m_inventory.Get(), MainMeneSubKind::Inventory},
            {sub->m_mail.Get(), MainMeneSubKind::Mail},         {sub->m_friend.Get(), MainMeneSubKind::Friend},
            {sub->m_attendance.Get(), MainMeneSubKind::Attendance}, {sub->m_googlePlay.Get(), MainMeneSubKind::GooglePlay},
        };
        for (auto [one, kind] : bindings) {
            if (!one || !one->Button()) continue;
            one->Button()->onClick.Subscribe([self, kind = kind] {
                if (auto* me = self.Get()) me->OnClickSubMenu(kind);
            }).AddTo(*this);
        }
    }
    if (auto* board = m_warRaceInfo.Get(); board && board->ReportButton()) {
        board->ReportButton()->onClick.Subscribe([self] {
            if (auto* me = self.Get()) me->OnClick_Report();
        }).AddTo(*this);
    }

    // Both requests are sent without waiting for a reply, so DoStart and the entry sequence do not
    // depend on them.
    MakeCall<Network::HttpAction_Event_MainCall>(this)->RequestAsyncOnce();
    MakeCall<Network::HttpAction_Friend_InfoList>(this)->RequestAsyncOnce();
    if (auto* analytics = GameAnalytics::Instance()) analytics->SetCustom("scene", "lobby");
    StartRoutine(DoStart());
}

// Loads the aide, waits for the load callback, and only then lifts the transition and shows the
// lobby. The wait has no timeout, so Show depends on that callback being called. The flag is
// shared because the callback and this coroutine both need it and either may finish with it last.
engine::Routine MainScene::DoStart() {
    auto loaded = std::make_shared<bool>(false);
    engine::Ref<MainScene> self(this);
    const auto* empire = Player::PlayerEmpire::Instance();
    // Without an empire or its info the side falls back to 1, so an aide is still requested.
    const int side = empire && empire->GetInfo() ? Player::PlayerEmpireInfoDto(empire->GetInfo()).GetSide() : 1;
    Hero::AideSingle::Load(static_cast<EmpireSideKind>(side), m_aideRoot.Get(), [self, loaded] {
        *loaded = true;
        // The flag is already set here, so returning early for a missing scene, aide or root still
        // releases the wait below.
        auto* me = self.Get();
        auto* aide = Hero::AideSingle::Current();
        if (!me || !aide || !me->m_aideRoot.Get()) return;
        aide->transform().SetParent(me->m_aideRoot.Get(), false);
        aide->transform().SetLocalPosition({0, 0, 0});
        aide->SetAnchoredPosition({0, 0, 0});
        aide->SetLocalScale({1, 1, 1});
        // The scene now holds the aide, so OnDisable has to give it back unless DoClose does so
        // first.
        me->m_isReturnedAide = false;
    }, false);
    {
        auto wait = engine::Until([loaded] { return *loaded; });
        co_await wait;
    }
    ScreenTransition::Hide({});
    Show({});
}

// The callback goes to the base class before DoShow is started, so it does not tell when the entry
// sequence ends; IsEntryDone reports that. Init runs once per scene object, while the music and
// the entry sequence are started on each call.
void MainScene::Show(Callback completed) {
    BaseScene::Show(std::move(completed));
    BgmManager::Play(BgmKind::bgm_menu, true);
    if (!m_init) {
        Init({});
        m_init = true;
    }
    // The lock state is read outside the m_init guard, so a repeated Show picks up a change in it.
    if (auto* main = m_mainMenuOwn.Get())
        if (auto* gremlin = main->GremlinOne()) gremlin->LockVisible(GameContentLocker::LockLevelIsGremlin());
    StartRoutine(DoShow());
}

// ---- The entry sequence ----

engine::Routine MainScene::DoShow() {
    // Cleared first, so that a second Show does not report the previous run's end while the new
    // one is still under way.
    m_entryDone = false;
    if (auto* top = m_mainMenuTop.Get()) top->Show();
    if (auto* main = m_mainMenuOwn.Get()) main->Show({}, true);
    if (auto* sub = m_subMenuOwn.Get()) sub->Show();
    {
        engine::Ref<MainScene> self(this);
        // Waits for the top strip and the side menu only; the main menu is given an empty callback
        // and is not polled. A missing menu counts as finished, and a destroyed scene ends the
        // wait.
        auto animating = engine::While([self] {
            auto* me = self.Get();
            if (!me) return false;
            const auto* top = me->m_mainMenuTop.Get();
            const auto* sub = me->m_subMenuOwn.Get();
            return (top && top->IsAnimating()) || (sub && sub->IsAnimating());
        });
        co_await animating;
    }

    // Input is released only after the slides, so taps and the back button cannot act on menus
    // that are still moving.
    if (auto* controller = GameController::Instance()) {
        controller->EnableButtonClicksByForce();
        controller->EnableBackButton();
    }
    if (auto* common = GameCommon::Instance()) {
        if (auto* bar = common->GetGameStatus()) {
            bar->ShowNavi();
            bar->SetInteractable(true);
        }
    }
    m_menuShown = true;
    Log().Info("lobby scene active");

    // This runs before the tutorial gate, so an active tutorial here was already running when the
    // lobby appeared; its steps are then not interrupted by the checks' windows.
    const auto* tutorial = TutorialManagerLink::Get();
    if (!tutorial || !tutorial->IsActive()) {
        std::vector<engine::Routine (MainScene::*)()> checks = {
            &MainScene::DoCheck_ToastComplete, &MainScene::DoCheck_Notices,      &MainScene::DoCheck_DailyComplex,
            &MainScene::DoCheck_WarRaceResult, &MainScene::DoCheck_WarRaceOfflineReport, &MainScene::DoCheck_Advertisement,
            &MainScene::DoCheck_Buff,
        };
        // The table order is the order of presentation. Each check is awaited before the next one
        // is created, so the booster icon check, being last, waits for all the others.
        for (auto check : checks) {
            engine::Routine step = (this->*check)();
            co_await std::move(step);
        }
    }
    {
        // Also on the tutorial's road: the lobby shows itself while the scene change that brought it
        // here is still unloading the last scene, and that unload must not switch a running tutorial off.
        auto loading = engine::While([] {
            auto* loader = SceneLoader::Instance();
            return loader && loader->IsLoading();
        });
        co_await loading;
    }
    {
        engine::Routine gate = DoTutorialGate();
        co_await std::move(gate);
    }
    // Set once the gate returns, whether it started the tutorial or switched it off. PlayFirstSeq
    // and PlayOnPlayable are not awaited, so a tutorial may still be playing at this point.
    m_entryDone = true;
}

// The tutorial is switched off when all its rewards are received, when something is on the
// back-button stack, or when a scene is loading. A missing stack or loader does not block it.
// Otherwise it is made active first, and DoTutorial switches it off again if nothing can be
// played.
engine::Routine MainScene::DoTutorialGate() {
    auto* tutorial = TutorialManagerLink::Get();
    if (!tutorial) co_return;
    const auto* stack = BackButtonStack::Instance();
    const auto* loader = SceneLoader::Instance();
    if (tutorial->IsRewardedAll() || (stack && !stack->IsEmpty()) || (loader && loader->IsLoading())) {
        tutorial->SetActive(false);
        co_return;
    }
    tutorial->SetActive(true);
    engine::Routine play = DoTutorial();
    co_await std::move(play);
}

// Hands over this scene's link, then pays outstanding rewards one by one before choosing what to
// play. Past the first stage it resumes whatever is playable; at the first stage it plays the
// welcome and then the first sequence, provided that sequence is playable.
engine::Routine MainScene::DoTutorial() {
    auto* tutorial = TutorialManagerLink::Get();
    if (!tutorial) co_return;
    tutorial->SetLink(m_tutorialLink.Get());
    for (const auto& ids : tutorial->GetSeqIdsWithNotReceivedRewards()) {
        for (const std::int64_t id : ids) {
            engine::Routine reward = tutorial->DoReward(id);
            co_await std::move(reward);
            // The manager may have gone while the reward was being shown, so the pointer is
            // fetched again after the wait.
            tutorial = TutorialManagerLink::Get();
            if (!tutorial) co_return;
        }
    }
    if (!tutorial->IsFirst()) {
        if (tutorial->IsPlayable()) tutorial->PlayOnPlayable();
        else tutorial->SetActive(false);
        co_return;
    }
    if (!tutorial->IsFirstSeqPlayable()) {
        tutorial->SetActive(false);
        co_return;
    }
    {
        engine::Routine welcome = tutorial->DoPlayWelcome();
        co_await std::move(welcome);
    }
    if (auto* manager = TutorialManagerLink::Get()) manager->PlayFirstSeq();
}

// ---- Menus ----

void MainScene::ChangeScene(SceneKind kind) {
    if (auto* controller = GameController::Instance()) controller->ChangeSceneAsync(*this, kind);
}

void MainScene::OnClick_MainMenu(SceneKind kind) {
    SfxManager::Play(SfxKind::ui_btn_lobby_main);
    ChangeScene(kind);
}

void MainScene::OnClick_MainMenu_Battle() { OnClick_MainMenu(SceneKind::WarSelect); }
void MainScene::OnClick_MainMenu_Hero() { OnClick_MainMenu(SceneKind::Hero); }
void MainScene::OnClick_MainMenu_Fleet() { OnClick_MainMenu(SceneKind::Fleet); }
void MainScene::OnClick_MainMenu_Island() { OnClick_MainMenu(SceneKind::Island); }
void MainScene::OnClick_MainMenu_Gremlin() { OnClick_MainMenu(SceneKind::Gremlin); }
void MainScene::OnClick_MainMenu_Science() { OnClick_MainMenu(SceneKind::Science); }
void MainScene::OnClick_MainMenu_Preset() { OnClick_MainMenu(SceneKind::FleetPreset); }
void MainScene::OnClick_MainMenu_SpecialWar() { SfxManager::Play(SfxKind::ui_btn_lobby_main); }

// The waiting display is raised before the scene change begins; if it is missing or of another
// type, the change goes ahead without it.
void MainScene::OnClick_MainMenu_Recurit() {
    if (auto* common = GameCommon::Instance())
        if (auto* waiting = dynamic_cast<WaitingSingle*>(common->GetWaiting())) waiting->Show({0, 0, 0});
    OnClick_MainMenu(SceneKind::HeroRecruit);
}

// A kind without a case, such as None, plays the sound and opens nothing. The empty callbacks mean
// that nothing here waits for those windows to close.
void MainScene::OnClickSubMenu(MainMeneSubKind subMenuKind) {
    SfxManager::Play(SfxKind::ui_btn_lobby_sub);
    switch (subMenuKind) {
    case MainMeneSubKind::Event: OpenEventWindow(); break;
    case MainMeneSubKind::Notice: OpenNoticeWindow({}); break;
    case MainMeneSubKind::Mission: OpenMissionWindow(); break;
    case MainMeneSubKind::Inventory: OpenInventoryWindow(); break;
    case MainMeneSubKind::Mail: OpenMailWindow(); break;
    case MainMeneSubKind::Friend: OpenFriendWindow(); break;
    case MainMeneSubKind::Attendance: OpenDailyComplexWindow(false, {}); break;
    case MainMeneSubKind::GooglePlay: OpenGooglePlayWindow({}); break;
    default: break;
    }
}

// ---- Leaving ----

engine::Routine MainScene::DoClose(SceneKind nextScene, Callback completed) {
    // Only a move to HeroRecruit passes true. The flag set next keeps OnDisable from returning the
    // aide a second time.
    Hero::AideSingle::Return(nextScene == SceneKind::HeroRecruit);
    m_isReturnedAide = true;
    if (auto* root = m_aideRoot.Get()) root->SetAnchoredPosition(kAideRootOnClose);
    // Counts the three menus, which all start closing together. A missing one counts itself down
    // at once: without a side menu, its else branch takes one off and the other two callbacks
    // bring the count to 0. Another panel would need a higher starting value.
    auto pending = std::make_shared<int>(3);
    auto done = [pending] { --*pending; };
    if (auto* top = m_mainMenuTop.Get()) top->Close(done);
    else done();
    if (auto* main = m_mainMenuOwn.Get()) main->Close(done, true);
    else done();
    if (auto* sub = m_subMenuOwn.Get()) sub->Close(done);
    else done();
    {
        auto wait = engine::Until([pending] { return *pending <= 0; });
        co_await wait;
    }
    // Runs last, so the caller continues only after all three menus have reported themselves
    // closed.
    if (completed) completed();
}

// Stops the jobs started by OnEnable and returns the aide if the scene is disabled without having
// gone through DoClose.
void MainScene::OnDisable() {
    CancelInvoke("UpdateReport");
    CancelInvoke("UpdateSec");
    if (Hero::AideSingle::Current() && !m_isReturnedAide) {
        Hero::AideSingle::Return(false);
        m_isReturnedAide = true;
    }
}

engine::Transform* MainScene::GetContentTrans() const { return m_contentTrans.Get(); }

} // namespace Norvik::Lobby
