// The lobby's layout: the content layer with the aide, the menus, the race-war board, the banner and the
// booster icons, the popup layer below the top bar and the profile windows above it.
#include "lobby/MainScene.h"

#include "lobby/AdvertisementBannerWindow.h"
#include "lobby/AdvertisementPopupWindow.h"
#include "lobby/BattleReportPopup.h"
#include "lobby/GooglePlayWindow.h"
#include "lobby/MainMenu.h"
#include "lobby/MyInfoAccountInfo.h"
#include "lobby/NoticeWindow.h"
#include "lobby/WarRaceInfoBoardSimple.h"

#include "core/SceneLoader.h"
#include "core/StatusBarRoom.h"
#include "popups/PopupWidgets.h"
#include "tutorial/TutorialLinkFromScene.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Camera.h"
#include "engine/ui/Canvas.h"

namespace Norvik::Lobby {

namespace {

engine::GameObject& MakeLayer(engine::Scene& scene, const char* name, engine::GameObject& parent) {
    return Popups::widgets::MakeFull(scene, name, &parent);
}

} // namespace

void MainScene::Register() {
    SceneLoader::RegisterScene(SceneKind::Main, &MainScene::Build);
    engine::PrefabRegistry::Register(NoticeWindow::kPrefabAddress, &NoticeWindow::Build);
    engine::PrefabRegistry::Register(BattleReportPopup::kPrefabAddress, &BattleReportPopup::Build);
    engine::PrefabRegistry::Register(GooglePlayWindow::kPrefabAddress, &GooglePlayWindow::Build);
}

void MainScene::Build(engine::Scene& scene) {
    auto& canvasGo = scene.CreateUIObject("Canvas");
    canvasGo.AddComponent<engine::Canvas>().SetSortingOrder(-10);
    auto& rootGo = scene.CreateObject("MainScene");
    // The backdrop (the persistent scene's lobby layers) is drawn through the lobby's own camera.
    auto& cameraGo = scene.CreateObject("LobbyCamera");
    cameraGo.SetTag("MainCamera");
    cameraGo.transform().SetPosition({0, 0, -10});
    cameraGo.AddComponent<engine::Camera>().SetOrthographicSize(5.0f);
    auto& content = MakeLayer(scene, "Content", canvasGo);
    auto& aideRoot = scene.CreateUIObject("AideRoot", &content);
    aideRoot.rectTransform()->SetAnchoredPosition({-520, -60});

    const auto menus = BuildMainMenus(scene, content);
    auto& board = WarRaceInfoBoardSimple::Build(scene, content);
    auto& banner = AdvertisementBannerWindow::Build(scene, content);
    auto& buffs = scene.CreateUIObject("BuffRoot", &content);
    buffs.rectTransform()->SetAnchoredPosition({-700, 330});
    auto& popupRoot = MakeLayer(scene, "PopupRoot", canvasGo);
    FitBelowStatusBar(popupRoot);
    auto& adPopup = AdvertisementPopupWindow::Build(scene, popupRoot);
    // The profile windows hang under their holder, which the status bar's profile button finds by its
    // tag while the lobby is the active scene.
    // They lie above the status bar, like every window the profile opens.
    auto& profileCanvas = scene.CreateUIObject("ProfileCanvas");
    profileCanvas.AddComponent<engine::Canvas>().SetSortingOrder(100);
    engine::AssetSystem::Get().Instantiate(MyInfoAccountInfo::TAG, &profileCanvas);

    auto& lobby = rootGo.AddComponent<MainScene>();
    lobby.m_tutorialLink = &rootGo.AddComponent<TutorialLinkFromScene>();
    lobby.m_contentTrans = content.rectTransform();
    lobby.m_aideRoot = aideRoot.rectTransform();
    lobby.m_popupRoot = popupRoot.rectTransform();
    lobby.m_mainMenuTop = menus.top;
    lobby.m_mainMenuOwn = menus.main;
    lobby.m_subMenuOwn = menus.sub;
    lobby.m_warRaceInfo = &board;
    lobby.m_adPopupWindow = &adPopup;
    lobby.m_adBannerWindow = &banner;
    lobby.m_buffTransform = buffs.rectTransform();
    adPopup.m_mainScene = &lobby;
    banner.m_mainScene = &lobby;
}

} // namespace Norvik::Lobby
