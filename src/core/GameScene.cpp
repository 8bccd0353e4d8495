#include "core/GameScene.h"

#include "chat/ChatDashboardWindow.h"
#include "chat/FileChatManager.h"
#include "chat/UserProfileWindow.h"
#include "chat/ShareTargetWindow.h"
#include "chat/UserReportWindow.h"
#include "chat/WebSocketMgr.h"
#include "core/BackButtonStack.h"
#include "core/BackgroundController.h"
#include "core/GameCommon.h"
#include "core/GameController.h"
#include "core/GameStatus.h"
#include "core/GameTimer.h"
#include "core/SceneLoader.h"
#include "core/SceneNavigator.h"
#include "core/ScreenTransition.h"
#include "core/SoundPackLoader.h"
#include "core/SoundPlayers.h"
#include "network/HttpGet.h"
#include "popups/InstantPurchaseWindow.h"
#include "popups/LevelUpUserPanel.h"
#include "popups/PopupWidgets.h"
#include "popups/ShareWindows.h"
#include "ui/AssetPool.h"
#include "start/GameNotifications.h"
#include "start/LoginProcess.h"
#include "ui/DialogBase.h"
#include "ui/DialogConfirm.h"
#include "ui/GameAlert.h"
#include "ui/ToastMessageBox.h"
#include "ui/ToastMessageComplete.h"
#include "ui/ToastSimpleBox.h"
#include "ui/UIEffects.h"
#include "core/BackgroundPrefabs.h"
#include "ui/UiBasePrefabs.h"
#include "ui/WaitingSingle.h"
#include "tutorial/DialogTalk.h"
#include "tutorial/DialogTip.h"
#include "tutorial/TutorialManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

#include <string>

namespace Norvik {

namespace {

using Popups::widgets::MakeFull;

// A manager of the run may already exist (the boot makes the request queue before this scene loads); a
// second one would only remove itself again.
template <class T>
void AddManager(engine::Scene& scene, const std::string& name, bool ui = false) {
    auto* world = engine::World::Current();
    if (world && world->FindObjectOfType<T>(true)) return;
    scene.CreateObject(name, nullptr, ui).AddComponent<T>();
}

void BuildGameScene(engine::Scene& scene) {
    auto& controllerGo = scene.CreateObject("GameController");
    auto& controller = controllerGo.AddComponent<GameController>();
    controller.SetAideRoot(scene.CreateUIObject("AideRoot", &controllerGo).rectTransform());

    AddManager<SceneLoader>(scene, "SceneLoader");
    AddManager<SceneNavigator>(scene, "SceneNavigator");
    AddManager<BackButtonStack>(scene, "BackButtonStack");
    AddManager<AssetPool>(scene, "AssetPool");
    AddManager<SfxManager>(scene, "SfxManager");
    AddManager<BgmManager>(scene, "BgmManager");
    AddManager<VoiceManager>(scene, "VoiceManager");
    AddManager<GameTimer>(scene, "GameTimer");
    // The chat socket and the whisper history file, which the intro starts and the controller stops.
    AddManager<Chat::WebSocketMgr>(scene, "WebSocketMgr");
    AddManager<Chat::FileChatManager>(scene, "FileChatManager");
    scene.CreateObject("AudioMixerController").AddComponent<AudioMixerController>();
    // The players start without clips; the pack's clips reach them a few frames later.
    scene.CreateObject("SoundPackLoader").AddComponent<SoundPackLoader>();
    // The C key saves a picture of the screen for the whole run (through the capture the window wires).
    scene.CreateObject("SaveScreenshot").AddComponent<SaveScreenshot>();
    // The queue builds its overlay and error dialog under its own object.
    AddManager<Network::HttpGet>(scene, std::string(Network::HttpGet::TAG), true);

    auto& canvasGo = scene.CreateUIObject("Canvas");
    canvasGo.AddComponent<engine::Canvas>();
    // The backdrop layers are world objects at the origin, drawn through the scene's camera behind every
    // canvas.
    auto& background = scene.CreateObject("Background").AddComponent<BackgroundController>();
    auto& bar = GameStatus::Build(scene, canvasGo);
    bar.gameObject().SetTag(GameStatus::TAG);
    auto& popups = MakeFull(scene, "Popups", &canvasGo);
    auto& shareHero = Popups::ShareHeroWindow::Create(popups);
    auto& shareGremlin = Popups::ShareGremlinWindow::Create(popups);
    auto& shareBattle = Popups::ShareBattleWindow::Create(popups);
    // The reward tooltips open the hero and gremlin cards.
    Popups::SetToolTipCards(shareHero, shareGremlin);
    auto& instantPurchase = Popups::InstantPurchaseWindow::Create(popups);
    // The top bar's amounts open the quick purchase for their resource.
    bar.SetInstantPurchase(instantPurchase);
    auto& levelUp = Popups::LevelUpUserPanel::Create(popups);
    auto& shareTarget = Chat::ShareTargetWindow::Create(popups);
    auto& userReport = Chat::UserReportWindow::Create(popups);
    DialogConfirm& confirm = DialogConfirm::Create(popups);
    auto& extendSlot = DialogExtendSlot::Create(popups);
    // The HUD's chat button opens the chat dashboard; the profile window opens from its lines.
    auto& chatDashboard = Chat::ChatDashboardWindow::Create(popups);
    bar.SetChatDashboard(chatDashboard);
    auto& userProfile = Chat::UserProfileWindow::Create(popups);
    MakeFull(scene, "ScreenTransition", &canvasGo).AddComponent<ScreenTransition>();
    ToastMessageBox::Create(MakeFull(scene, "ToastMessageBox", &canvasGo));
    ToastSimpleBox::Create(MakeFull(scene, "ToastSimpleBox", &canvasGo));
    // The completion banners and the alert relay lie above every window; the spinner above them all.
    ToastMessageComplete::Create(MakeFull(scene, "ToastMessageComplete", &canvasGo));
    GameAlert::Create(MakeFull(scene, "GameAlert", &canvasGo));
    auto& waiting = WaitingSingle::Create(MakeFull(scene, "Waiting", &canvasGo));
    // The platform layers of sign-in, notifications and push live for the run.
    AddManager<Start::SocialManager>(scene, "SocialManager");
    AddManager<Start::GooglePlayGamesManager>(scene, "GooglePlayGamesManager");
    AddManager<Start::FacebookManager>(scene, "FacebookManager");
    AddManager<Start::GameNotificationsConsole>(scene, "GameNotificationsConsole");
    AddManager<Start::FirebaseManager>(scene, "FirebaseManager");

    auto& common = scene.CreateObject("GameCommon").AddComponent<GameCommon>();
    common.SetGameStatus(&bar);
    common.SetBgController(&background);
    common.SetWaiting(&waiting);
    common.SetPopup(GameCommon::PopupKind::DialogExtendSlot, extendSlot);
    common.SetPopup(GameCommon::PopupKind::DialogConfirm, confirm);
    common.SetPopup(GameCommon::PopupKind::InstantPurchase, instantPurchase);
    common.SetPopup(GameCommon::PopupKind::LevelUpPanel, levelUp);
    common.SetPopup(GameCommon::PopupKind::ShareHeroWindow, shareHero);
    common.SetPopup(GameCommon::PopupKind::ShareGremlinWindow, shareGremlin);
    common.SetPopup(GameCommon::PopupKind::ShareBattleWindow, shareBattle);
    common.SetPopup(GameCommon::PopupKind::UserProfileWindow, userProfile);
    common.SetPopup(GameCommon::PopupKind::ShareTargetWindow, shareTarget);
    common.SetPopup(GameCommon::PopupKind::UserReportWindow, userReport);

    // The tutorial's engine and overlay, above every screen, for the whole run, with the aide's talk
    // box and tip panel in its dialog layer.
    auto& tutorial = TutorialManager::Create(scene);
    if (auto* dialogRoot = tutorial.GetDialogRoot()) {
        tutorial.SetDlgTalk(&DialogTalk::Build(scene, *dialogRoot));
        tutorial.SetDlgTip(&DialogTip::Build(scene, *dialogRoot));
    }
}

} // namespace

void RegisterGameScene() {
    // The toast box and the confirm dialog make their cells from these prefabs.
    RegisterUiBasePrefabs();
    RegisterBackgroundPrefabs();
    SceneLoader::RegisterScene(SceneKind::Game, BuildGameScene);
}

} // namespace Norvik
