/*
 * Runs the client's scene changes, the back key and the return to the login scene. A change locks
 * clicks and the back key, clears the back stack and popups, loads the new scene beside the old
 * one, then unloads the old one. One flag, held from the request to just before the callback,
 * keeps two changes from overlapping. The click lock and the back key are not released at the end
 * of a change; the arriving scene does that when it has shown itself. Return to login first stops
 * running services, then goes through the screen transition into the same change.
 */
#include "core/GameController.h"

#include "chat/IFileChatManager.h"
#include "chat/IWebSocketMgr.h"
#include "core/BackButtonStack.h"
#include "core/BackgroundController.h"
#include "core/BaseScene.h"
#include "core/GameCommon.h"
#include "core/GameTimer.h"
#include "core/SceneLoader.h"
#include "core/SceneNavigator.h"
#include "core/ScreenTransition.h"
#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "hero/IAideSingle.h"
#include "lobby/IMyInfoAccountInfo.h"
#include "network/HttpGet.h"
#include "network/actions/HttpActionMultiQuery.h"
#include "player/PlayerAccount.h"
#include "player/PlayerChatWhisper.h"
#include "player/PlayerSelect.h"
#include "player/PlayerServer.h"
#include "player/PlayerStores.h"
#include "start/IFileDownManager.h"
#include "tutorial/ITutorialManager.h"
#include "ui/AssetPool.h"
#include "ui/BaseWindow.h"
#include "ui/DialogConfirm.h"
#include "ui/WaitingSingle.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/routine/CallFlag.h"
#include "engine/rx/Observable.h"
#include "engine/ui/Button.h"

#include <memory>

namespace Norvik {

namespace {
const engine::Log s_log("game");

// Hands the whisper records to the file as it closes, so it has to run before the chat store is
// cleared.
void CloseWhisperFile() {
    if (auto* file = Chat::FileChatManagerLink::Get()) file->Close(Player::PlayerChatWhisper::Instance().GetInfoList());
}

void ApplyBackground(SceneKind sceneKind) {
    if (auto* background = BackgroundController::Instance()) background->ApplyScene(sceneKind);
}

void UnloadUnusedAssets() {
    if (auto* world = engine::World::Current()) world->UnloadUnusedAssets();
}
} // namespace

// Built on first use and kept for the whole run, so the returned reference stays valid.
const std::vector<std::string>& GameController::SmallRefreshMethods() {
    static const std::vector<std::string> methods = {"EmpireInfo",      "HeroInfoList",    "IslandInfoList", "FleetInfoList",
                                                     "GremlinInfoList", "PendantInfoList", "PresetInfoList"};
    return methods;
}

GameController::GameController() {
    s_instance = this;
    // Reset with each new controller, so that its `Start` preloads again.
    IsPreLoaded = false;
}

void GameController::Start() {
    // Polled every frame. The throttle turns a key held down into at most one action per window,
    // and the delay puts that action a little after the press.
    m_backKey = engine::EveryUpdate()
                    // A press released again before the frame saw it held still counts as the key down.
                    .Where([](const long&) {
                        const auto& input = engine::Input::Get();
                        return input.GetKey(engine::Input::BackKey) || input.GetKeyDown(engine::Input::BackKey);
                    })
                    .ThrottleFirst(kBackKeyWindowSec)
                    .Delay(kBackKeyDelaySec)
                    .Subscribe([this](const long&) { PlayNaviBack(); });
    StartRoutine(DoPreLoad());
    // The first scene releases the lock once it has shown itself.
    DisableButtonClicks(&gameObject());

    auto& offers = engine::platform::Platform::OfferWall();
    // Subscribed before connecting, so that a failure reported at once is heard as well.
    m_connectFailure = offers.connectFailure.Subscribe([this] { HandleConnectFailure(); });
    if (!offers.IsConnected()) offers.Connect();
}

void GameController::OnDestroy() {
    // Both subscriptions call into this object and must end with it.
    m_connectFailure.Dispose();
    m_backKey.Dispose();
}

engine::Routine GameController::DoPreLoad() {
    if (IsPreLoaded) {
        co_await engine::NextFrame();
        co_return;
    }
    // Set before the wait, so a second call during the load does not start another one. That call
    // returns after a frame without waiting for the first to finish.
    IsPreLoaded = true;
    if (auto* pool = AssetPool::Instance()) co_await pool->DoPreLoadAsync();
}

void GameController::HandleConnectFailure() {
    // A service that fails at once would otherwise call back into its own attempt; the next one starts
    // with the next frame.
    Invoke("Connect", [] { engine::platform::Platform::OfferWall().Connect(); }, 0.0f);
}

// Without an object the lock is taken in the controller's own name.
void GameController::DisableButtonClicks(engine::GameObject* go) { engine::ButtonClickLock::Engage(go ? go : &gameObject()); }
void GameController::EnableButtonClicksByForce() { engine::ButtonClickLock::ReleaseByForce(); }
// A plain flag, not a count: one enable undoes any number of disables, and the object passed in
// plays no part.
void GameController::DisableBackButton(engine::GameObject*) { m_useBackButton = false; }
void GameController::EnableBackButton() { m_useBackButton = true; }

// ---- Back key and quitting ----

bool GameController::CanQuit() const {
    auto* stack = BackButtonStack::Instance();
    // A missing stack counts as empty, so the answer then rests on the active scene alone.
    const bool empty = !stack || stack->IsEmpty();
    return empty && (SceneLoader::IsActiveScene(SceneKind::Main) || SceneLoader::IsActiveScene(SceneKind::Login));
}

void GameController::PlayNaviBack() {
    auto* stack = BackButtonStack::Instance();
    // Tested before the sound, so a back key that may not act stays silent.
    if (!stack || !stack->CanPlay()) return;
    SfxManager::Play(SfxKind::ui_btn_back);
    // Quitting is asked before the stack is played, but `CanQuit` needs an empty stack, so an open
    // entry on the lobby still goes first.
    if (CanQuit()) {
        ShowQuitPrompt();
        return;
    }
    if (!stack->IsEmpty()) {
        stack->Play();
        return;
    }
    // With nothing on the stack outside the lobby and login, the first scene that is not the
    // persistent, login or battle one leaves for the lobby. Returning at once keeps it to one
    // change.
    auto* world = engine::World::Current();
    for (BaseScene* scene : world->FindObjectsOfType<BaseScene>()) {
        const SceneKind kind = scene->GetSceneKind();
        if (kind == SceneKind::Game || kind == SceneKind::Login || kind == SceneKind::WarBattle) continue;
        ChangeSceneAsync(*scene, SceneKind::Main);
        return;
    }
}

void GameController::ShowQuitPrompt() {
    auto* common = GameCommon::Instance();
    auto* dialog = common ? common->GetDlgConfirm().Get<DialogConfirm>() : nullptr;
    if (!dialog) {
        s_log.Error("the quit question has no confirm dialog to show in");
        return;
    }
    // The bar steps aside for the question and comes back on a cancel, where it was shown (the login
    // scene has none).
    auto* bar = GameCommon::CurrentGameStatus();
    // Read before the bar is closed, since afterwards it could not tell whether to bring it back.
    const bool barShown = bar && bar->IsShow();
    if (bar) bar->Close({}, true);
    dialog->SetViewMode(ViewMode::ConfirmNote);
    dialog->SetNote(TermLookup::GetValue("msg_quit_ask"));
    // Runs once the dialog has closed. The whisper file is closed before the world quits, while
    // its records are still there.
    dialog->onOkAfterClosed = [] {
        CloseWhisperFile();
        s_log.Info("quitting at the player's request");
        if (auto* world = engine::World::Current()) world->Quit();
    };
    dialog->onCancelAfterClosed = [barShown] {
        // Looks the bar up anew instead of keeping the pointer, as the bar may be gone by the time
        // the player answers.
        if (auto* shownBar = barShown ? GameCommon::CurrentGameStatus() : nullptr) shownBar->Show({}, true);
    };
    dialog->Show(BoxButton::OK);
}

// ---- Scene changes ----

bool GameController::ChangeSceneAsync(BaseScene& sceneActive, SceneKind sceneKindNext, Callback completed) {
    // A scene this build does not have is refused before the current one starts closing, so the player
    // stays where they are with every button working.
    if (sceneKindNext != SceneKind::Back && !engine::SceneRegistry::Has(SceneKindUtil::ToName(sceneKindNext))) {
        // `Back` passes the test above because it has no scene of its own until the navigator
        // resolves it. A refusal returns false and does not call `completed`.
        s_log.Warn("change from {} to {} refused: that scene does not exist in this client",
                   SceneKindUtil::ToName(sceneActive.GetSceneKind()), SceneKindUtil::ToName(sceneKindNext));
        return false;
    }
    if (m_isChangingScene) {
        s_log.Warn("change from {} to {} refused: another scene change is under way",
                   SceneKindUtil::ToName(sceneActive.GetSceneKind()), SceneKindUtil::ToName(sceneKindNext));
        return false;
    }
    // Set here and not in the routine, so a second request is turned away from this point on.
    m_isChangingScene = true;
    DisableButtonClicks(&gameObject());
    m_useBackButton = false;
    if (auto* stack = BackButtonStack::Instance()) {
        // Comes before the clear, which would leave it an empty stack to work on.
        stack->CloseAllAtMainScene(sceneActive.GetSceneKind());
        stack->Clear();
    }
    if (auto* common = GameCommon::Instance()) common->CloseAllPopups();
    StartRoutine(DoChangeScene(engine::Ref<BaseScene>(&sceneActive), sceneKindNext, std::move(completed)));
    return true;
}

engine::Routine GameController::DoChangeScene(engine::Ref<BaseScene> sceneActive, SceneKind sceneKindNext, Callback completed) {
    // Kept now because the scene may be destroyed during the wait below, and its kind is still
    // needed for unloading.
    const SceneKind kindActive = sceneActive->GetSceneKind();
    auto* navigator = SceneNavigator::Instance();
    // Turns the request, `Back` included, into the scene that is really loaded. Without a
    // navigator the request is used as it stands.
    const SceneKind sceneKindFinal = navigator ? navigator->GetNext(kindActive, sceneKindNext) : sceneKindNext;

    // The refresh goes out on leaving a scene other than login or the lobby, unless a battle
    // follows. In the other cases the mark stays set and waits for a later change: lobby to
    // another scene keeps it, and the way back sends it.
    if (kindActive != SceneKind::Login && kindActive != SceneKind::Main && sceneKindFinal != SceneKind::WarBattle &&
        Network::HttpAction::s_IsDirtyMultiQuery) {
        // Cleared before the request, so one mark leads to one refresh.
        Network::HttpAction::s_IsDirtyMultiQuery = false;
        RequestMutliQuerySmallAsynceOnce();
    }

    // The closing scene calls back when its leaving presentation is done; a scene destroyed before that
    // has nothing left to wait for.
    engine::CallFlag closed;
    sceneActive->Close(sceneKindFinal, closed.Raise());
    co_await engine::UntilCalled(closed, sceneActive);

    if (auto* loader = SceneLoader::Instance()) {
        // The new scene is loaded and made active before the old one goes, so there is a scene to
        // stand on throughout.
        engine::Routine load = loader->DoLoadAdditiveAsync(sceneKindFinal);
        co_await std::move(load);
        SceneLoader::SetActive(sceneKindFinal);
        engine::Routine unload = loader->DoUnLoadAsync(kindActive);
        co_await std::move(unload);
    }

    ApplyBackground(sceneKindFinal);
    // Follows the unloading of the old scene, whose assets may now be unused, and the switch of
    // the background.
    UnloadUnusedAssets();
    co_await engine::NextFrame();
    ApplyNaviMode();

    // Released before the callback, so that the callback may itself start the next change.
    m_isChangingScene = false;
    if (completed) completed();
}

void GameController::ChangeSceneAsync(SceneKind sceneKind, Callback completed) {
    StartRoutine(DoChangeSceneByKind(sceneKind, std::move(completed)));
}

// A change that needs no leaving scene: it works from the loader's active scene and skips the
// closing presentation, the navigator and the data refresh.
engine::Routine GameController::DoChangeSceneByKind(SceneKind sceneKind, Callback completed) {
    if (m_isChangingScene) {
        // Going back to login must not be lost: it follows the change under way once that has ended.
        s_log.Warn("the change to {} waits for the scene change under way", SceneKindUtil::ToName(sceneKind));
        while (m_isChangingScene) co_await engine::NextFrame();
    }
    // Nothing suspends between the end of the wait above and this line. If two changes were
    // waiting, the first to resume takes the flag and the other goes on waiting.
    m_isChangingScene = true;
    DisableButtonClicks(&gameObject());
    m_useBackButton = false;
    if (auto* stack = BackButtonStack::Instance()) stack->Clear();
    if (auto* common = GameCommon::Instance()) common->CloseAllPopups();
    UnloadUnusedAssets();

    // Taken before the load, so the old scene can still be named once the new one is there.
    auto [activeScene, activeKind] = SceneLoader::GetActive();
    const bool isActive = activeScene && activeKind == sceneKind;
    // The login scene is always loaded afresh; any other scene already loaded stays as it is.
    const bool change = sceneKind == SceneKind::Login || (!isActive && !SceneLoader::IsLoaded(sceneKind));
    if (change) {
        if (auto* loader = SceneLoader::Instance()) {
            engine::Routine load = loader->DoLoadAdditiveAsync(sceneKind);
            co_await std::move(load);
            // Unloaded by the scene itself and not by kind: when login replaces login, both copies
            // share the kind and the old one must go.
            engine::Routine unload = loader->DoUnLoadAsync(activeScene);
            co_await std::move(unload);
            SceneLoader::SetActive(sceneKind);
        }
    }

    co_await engine::EndOfFrame();
    // These steps run even when nothing was loaded, so a scene that was already there gets its
    // navigation mode and background too.
    ApplyNaviMode();
    ApplyBackground(sceneKind);
    m_isChangingScene = false;
    if (completed) completed();
}

void GameController::ApplyNaviMode() {
    if (auto* bar = GameCommon::CurrentGameStatus()) bar->SetNaviMode(SceneLoader::GetNaviMode());
}

void GameController::RequestMutliQuerySmallAsynceOnce() {
    std::make_shared<Network::HttpAction_MultiQuery_Custom>(this, SmallRefreshMethods())->RequestAsyncOnce();
}

void GameController::LoadSceneAsync(SceneKind sceneKind, Callback completed) {
    // Loads a scene beside the others. Unlike a change it takes no flag, locks no buttons and
    // unloads nothing.
    StartRoutine(DoLoadScene(sceneKind, std::move(completed)));
}

void GameController::UnLoadSceneAsync(SceneKind sceneKind, Callback completed) {
    StartRoutine(DoUnLoadScene(sceneKind, std::move(completed)));
}

engine::Routine GameController::DoLoadScene(SceneKind sceneKind, Callback completed) {
    // Without a loader the load is skipped, but `completed` is still called, so a caller waiting
    // for it is not left hanging.
    if (auto* loader = SceneLoader::Instance()) {
        engine::Routine load = loader->DoLoadAdditiveAsync(sceneKind);
        co_await std::move(load);
    }
    ApplyBackground(sceneKind);
    if (completed) completed();
}

engine::Routine GameController::DoUnLoadScene(SceneKind sceneKind, Callback completed) {
    if (auto* loader = SceneLoader::Instance()) {
        engine::Routine unload = loader->DoUnLoadAsync(sceneKind);
        co_await std::move(unload);
    }
    if (completed) completed();
}

// ---- Returns to the login scene ----

void GameController::GoLoginSceneWithStop() {
    // Input is locked first, then the services stop, and the other scenes go last before the
    // transition, so nothing still running works on a scene being unloaded.
    BeginReturnToLogin();
    StopForLogin();
    UnloadOtherScenes();
    GoLoginScene();
}

void GameController::GoLoginSceneWithStopAndClearAndSignOut() {
    BeginReturnToLogin();
    StopForLogin();
    // Follows the stop, so that the whisper file has received its records and pending replies are
    // dropped before the stores are emptied.
    ClearPlayerData();
    UnloadOtherScenes();
    GoLoginScene();
    // `GoLoginScene` merely starts the transition, so the sign-out does not wait for the login
    // scene to appear.
    auto& games = engine::platform::Platform::GamesPlatform();
    if (games.IsSignedIn()) games.SignOut();
}

void GameController::BeginReturnToLogin() {
    DisableButtonClicks(&gameObject());
    m_useBackButton = false;
    Player::PlayerSelect::Instance().Clear();
    if (auto* tutorial = TutorialManagerLink::Get()) tutorial->Clear();
}

void GameController::StopForLogin() {
    // Every return to login drops the calls still pending, as the error dialog's way back does: a reply
    // that came in afterwards would refill the stores of an empire that has signed out, or run the
    // callback of a screen that is gone.
    if (auto* queue = Network::HttpGet::Instance()) {
        queue->CloseWaiting();
        queue->CloseErrorDialog();
        queue->StopAll();
    }
    if (auto* timer = GameTimer::Instance()) timer->Stop();
    if (auto* aide = Hero::AideSingleLink::Get()) aide->Return(false, {});
    CloseWhisperFile();
    if (auto* socket = Chat::WebSocketMgrLink::Get()) socket->Stop();
    BgmManager::Stop();
    if (auto* downloads = FileDownManagerLink::Get()) downloads->Stop();
}

void GameController::ClearPlayerData() {
    Player::PlayerStores::DeleteSavedData();
    auto& account = Player::PlayerAccount::Instance();
    // Works on the active account and so comes before the account is cleared.
    account.DeleteUUIDwithInfoActive();
    account.Clear();
    Player::PlayerServer::Instance().Clear();
    Player::PlayerStores::ClearAll();
    if (auto* tutorial = TutorialManagerLink::Get()) tutorial->Clear();
    Player::PlayerStores::ClearChat();
}

void GameController::UnloadOtherScenes() {
    auto [active, activeKind] = SceneLoader::GetActive();
    std::vector<std::string> kept = {SceneKindUtil::ToName(SceneKind::Start), SceneKindUtil::ToName(SceneKind::Game)};
    // The active scene is kept because the change to login needs it: it is unloaded there, after
    // the login scene has loaded.
    if (active) kept.push_back(active->GetName());
    auto* world = engine::World::Current();
    for (engine::Scene* scene : SceneLoader::GetLoadedScenes(kept)) world->Scenes().UnloadSceneAsync(scene);
}

void GameController::GoLoginScene() {
    ScreenTransition::SetEffectImage(ScreenTransition::EffectTexture::Glow);
    ScreenTransition::SetEffectMode(ScreenTransition::EffectMode::Color);
    // The transition calls back later, when this controller may be gone; the reference then reads
    // as null and the step is dropped.
    engine::Ref<GameController> self(this);
    ScreenTransition::Show([self] {
        auto* me = self.Get();
        if (!me) return;
        auto* world = engine::World::Current();
        // Windows, account panel, status bar and spinner are closed inside the transition's
        // callback, before the assets are released and the scene is changed.
        for (BaseWindow* window : world->FindObjectsOfType<BaseWindow>())
            if (window->IsShow()) window->Close({}, true);
        if (auto* accountInfo = Lobby::MyInfoAccountInfoLink::Get()) accountInfo->Close();
        if (auto* bar = GameCommon::CurrentGameStatus()) bar->CloseAll();
        if (auto* common = GameCommon::Instance())
            if (auto* waiting = dynamic_cast<WaitingSingle*>(common->GetWaiting())) waiting->Hide(me, {});
        UnloadUnusedAssets();
        // The change by kind waits for one already under way, where the overload taking a scene
        // would refuse and the return to login would be lost.
        me->ChangeSceneAsync(SceneKind::Login, {});
    });
}

} // namespace Norvik
