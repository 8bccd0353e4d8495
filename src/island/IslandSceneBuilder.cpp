// The island scene's layout: the map camera, the markers over the sea, the discover button, the manage
// view with its three panels and the popup layer. Positions and sizes are design values.
#include "island/IslandScene.h"

#include "tutorial/TutorialLinkFromScene.h"

#include "island/IslandCamera.h"
#include "island/IslandCompareWindow.h"
#include "island/IslandDesignWindow.h"
#include "island/IslandInfoWindow.h"
#include "island/IslandPanelWidgets.h"
#include "island/IslandOwnWindow.h"
#include "island/IslandSellWindow.h"
#include "island/IslandWorldWindow.h"

#include "core/SceneLoader.h"
#include "core/StatusBarRoom.h"
#include "core/TermLookup.h"
#include "popups/PopupWidgets.h"
#include "popups/SortPopup.h"
#include "ui/IslandDiscoverButton.h"
#include "ui/UIButtonOne.h"
#include "ui/UIEquipSlot.h"
#include "ui/UIMover.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Norvik::Island {

using namespace Popups::widgets;

namespace {

// Markers are placed around the middle index, 5 / 2 = 2, so an odd count keeps the row centred.
constexpr int kMarkerCount = 5;
constexpr float kMarkerSpacing = 6.0f;

engine::Slider& MakeSlider(engine::Scene& scene, engine::GameObject* parent, engine::Rect r) {
    auto& slider = Popups::widgets::MakeSlider(scene, "Slider", parent, r);
    // These sliders only display an amount; the player must not be able to drag them.
    slider.SetInteractable(false);
    return slider;
}

// Used for the button on the map and for the one in the detail window. The lock, its level text
// and the new mark are sized or placed from `r`: with a height of 80, the 26-high level text is
// centred at 27 and so ends exactly at the top edge, 40.
IslandDiscoverButton& BuildDiscoverButton(engine::Scene& scene, engine::GameObject* parent, engine::Rect r) {
    auto& button = MakeButton(scene, "BtnDiscover", parent, r);
    button.SetLabel(TermLookup::GetValue("button_discover"));
    IslandDiscoverButton::Parts parts;
    parts.button = &button;
    parts.buttonImage = button.gameObject().GetComponent<engine::Image>();
    parts.lockRoot = &MakeRect(scene, "Lock", &button.gameObject(), {0, 0, r.width, r.height});
    // Along the top edge, clear of the centred caption.
    parts.lockLevel = &MakeLabel(scene, "LockLevel", parts.lockRoot, {0, r.height / 2 - 13, r.width, 26});
    parts.lockLevel->SetFontSize(Popups::widgets::kBodySize);
    parts.lockLevel->SetAlignment(engine::TextAnchorKind::MiddleCenter);
    // Centred on the button's upper right corner, so half of it stands out over each edge.
    parts.newIcon = &MakeNewMark(scene, "New", &button.gameObject(), {r.width / 2, r.height / 2, 24, 24}).gameObject();
    // Lock and new mark start hidden; `IslandDiscoverButton` receives them in `parts`, and the
    // scene switches the new mark through `SetIsNewIcon`.
    parts.lockRoot->SetActive(false);
    parts.newIcon->SetActive(false);
    return button.gameObject().AddComponent<IslandDiscoverButton>(parts);
}

IslandOwnWindow& BuildOwnWindow(engine::Scene& scene, engine::GameObject& parent) {
    // Full height of the room below the top bar, down to the screen's foot.
    auto& root = MakeRect(scene, "IslandOwnWindow", &parent, {-300, -30, 460, 900});
    // The view only holds references to the widgets; the window component added below works
    // through it.
    auto& view = root.AddComponent<IslandOwnWindowView>();
    view.m_slotCount = &MakeLabel(scene, "SlotCount", &root, {-100, 420, 200, 50});
    view.m_sortButton = &MakeButton(scene, "BtnSort", &root, {130, 420, 180, 60});
    // Spans -440 to 360 in the 900-high root, which leaves the strip above it for the slot count
    // and the sort button, whose lower edge is at 390.
    auto& viewport = MakeRect(scene, "Viewport", &root, {0, -40, 460, 800});
    auto& content = MakeRect(scene, "Content", &viewport, {0, 0, 460, 800});
    auto& scroll = root.AddComponent<engine::ScrollRect>();
    scroll.SetViewport(viewport.rectTransform());
    scroll.SetContent(content.rectTransform());
    auto& window = root.AddComponent<IslandOwnWindow>();
    window.m_view = &view;
    window.SetScrollView(&scroll);
    // The cells are not built here. The window knows them by this address, which
    // `IslandScene::Register` ties to `IslandOwnOne::Build`.
    window.SetOnePrefab(IslandOwnOne::kPrefabAddress);
    // The panel keeps off the back-button stack because the manage window around it answers Back
    // and leaves for the world view.
    window.SetUseBackButtonStack(false);
    return window;
}

// One size for the foot buttons: 80 high, so rows centred at -318 and -400 lie 2 apart.
UIButtonOne& Button(engine::Scene& scene, const char* name, engine::GameObject* parent, float x, float y) {
    return MakeButton(scene, name, parent, {x, y, 220, 80});
}

IslandInfoWindow& BuildInfoWindow(engine::Scene& scene, engine::GameObject& parent) {
    // Spans -30 to 530 across, beside the owned list, which ends at -70; both share the same
    // height and vertical centre.
    auto& root = MakeRect(scene, "IslandInfoWindow", &parent, {250, -30, 560, 900});
    // Opaque and dark: a full stock's red timer must read on it whatever the map shows behind.
    root.AddComponent<engine::Image>().SetColor(widgets::colors::DeepPanel);
    auto& view = root.AddComponent<IslandInfoWindowView>();
    view.m_title = &MakeLabel(scene, "Title", &root, {0, 420, 500, 50});
    // Spans -274 to 410. Its lower edge stays just above the upper button row, which reaches up to
    // -278, so scrolled content does not run under the buttons.
    auto& viewport = MakeRect(scene, "Viewport", &root, {0, 68, 540, 684});
    // At 700 against the viewport's 684 the content is 16 taller, which leaves a little to scroll.
    // Rows below are placed from its centre, so its edges are at 350 and -350.
    auto& content = MakeRect(scene, "Content", &viewport, {0, 0, 540, 700});
    auto& scroll = root.AddComponent<engine::ScrollRect>();
    scroll.SetViewport(viewport.rectTransform());
    scroll.SetContent(content.rectTransform());

    auto& hero = MakeRect(scene, "Hero", &content, {0, 280, 500, 120});
    hero.AddComponent<engine::Image>();
    // The button sits on the whole hero row, so a tap on the portrait, name or level counts as
    // well.
    view.m_heroButton = &hero.AddComponent<engine::Button>();
    view.m_heroPortrait = &MakeImage(scene, "Portrait", &hero, {-190, 0, 100, 100});
    view.m_heroGrade = &MakeImage(scene, "Grade", &hero, {-120, 40, 40, 40});
    view.m_heroLevel = &MakeLabel(scene, "Level", &hero, {0, 35, 200, 30});
    view.m_heroName = &MakeLabel(scene, "Name", &hero, {0, 0, 200, 30});
    view.m_heroJob = &MakeLabel(scene, "Job", &hero, {0, -35, 200, 30});
    view.m_developeLabel = &MakeLabel(scene, "DevelopeLabel", &hero, {150, 0, 160, 30});
    // Has the same place and size as the portrait. The slot goes to the window itself, not to the
    // view.
    auto& slotRoot = MakeRect(scene, "EquipSlot", &hero, {-190, 0, 100, 100});
    auto& equipSlot = slotRoot.AddComponent<UIEquipSlot>();

    view.m_effectHeading = &MakeLabel(scene, "EffectHeading", &content, {0, 190, 500, 40});
    for (size_t i = 0; i < view.m_effects.size(); ++i) {
        // Rows step down by 50 and are 44 high, which leaves 6 between them: indexes 0, 1 and 2
        // are centred at 140, 90 and 40.
        auto& row = MakeRect(scene, "Effect", &content, {0, 140.0f - 50.0f * static_cast<float>(i), 500, 44});
        auto& item = view.m_effects[i];
        item.root = &row;
        item.icon = &MakeImage(scene, "Icon", &row, {-220, 0, 40, 40});
        item.label = &MakeLabel(scene, "Label", &row, {-60, 0, 260, 40});
        item.number = &MakeLabel(scene, "Number", &row, {160, 0, 200, 40});
    }
    view.m_stockHeading = &MakeLabel(scene, "StockHeading", &content, {0, -30, 500, 40});
    for (size_t g = 0; g < view.m_gauges.size(); ++g) {
        // The same step of 50 below the stock heading: index 0 is centred at -80, index 4 at -280,
        // whose lower edge of -302 is still within the content.
        auto& row = MakeRect(scene, "Gauge", &content, {0, -80.0f - 50.0f * static_cast<float>(g), 500, 44});
        auto& gauge = view.m_gauges[g];
        gauge.root = &row;
        gauge.icon = &MakeImage(scene, "Icon", &row, {-220, 0, 40, 40});
        gauge.current = &MakeLabel(scene, "Current", &row, {-100, 0, 160, 40});
        gauge.gage = &MakeImage(scene, "Gage", &row, {60, 0, 160, 20});
        // Lies exactly over the gauge image, so both must be moved or resized together.
        gauge.slider = &MakeSlider(scene, &row, {60, 0, 160, 20});
        gauge.timer = &MakeLabel(scene, "Timer", &row, {200, 0, 120, 40});
    }
    // Two rows of buttons along the window's foot, inside the screen.
    view.m_harvest = &Button(scene, "BtnHarvest", &root, -140, -318);
    // A child of the harvest button, near its upper right corner, so it moves and hides along with
    // the button.
    view.m_harvestFullMark = &MakeRect(scene, "FullMark", &view.m_harvest->gameObject(), {100, 30, 24, 24});
    view.m_harvestFullMark->SetActive(false);
    view.m_sell = &Button(scene, "BtnSell", &root, 140, -318);
    view.m_visit = &Button(scene, "BtnVisit", &root, -140, -400);
    // Shares its place with the visit button, as the abandon button does with discover. The layout
    // has room for one of each pair at a time, so the buttons of a pair must not be visible
    // together.
    view.m_developeUp = &Button(scene, "BtnDevelopeUp", &root, -140, -400);
    view.m_developeAbandon = &Button(scene, "BtnDevelopeAbandon", &root, 140, -400);
    view.m_discover = &BuildDiscoverButton(scene, &root, {140, -400, 220, 80});

    auto& window = root.AddComponent<IslandInfoWindow>();
    window.m_view = &view;
    // Slot and scroll area belong to the window and not to its view, so they are handed over
    // separately.
    window.m_equipSlot = &equipSlot;
    window.m_scrollRect = &scroll;
    window.SetUseBackButtonStack(false);
    return window;
}

IslandDesignWindow& BuildDesignWindow(engine::Scene& scene, engine::GameObject& parent) {
    // Along the top of the window's layer, just below the top bar.
    auto& root = MakeRect(scene, "IslandDesignWindow", &parent, {0, 380, 700, 140});
    auto& view = root.AddComponent<IslandDesignWindowView>();
    // Banner and progress bar are stacked inside the 140-high root: the banner spans -5 to 65 and
    // the bar -60 to -20.
    auto& banner = MakeRect(scene, "Banner", &root, {0, 30, 700, 70});
    view.m_banner.root = &banner;
    view.m_banner.label = &MakeLabel(scene, "Name", &banner, {40, 0, 500, 60});
    view.m_banner.grade = &MakeImage(scene, "Grade", &banner, {-300, 0, 60, 60});
    auto& progress = MakeRect(scene, "Progress", &root, {0, -40, 600, 40});
    view.m_progress.root = &progress;
    view.m_progress.gage = &MakeImage(scene, "Gage", &progress, {0, 0, 600, 30});
    // A filled image can be drawn in part, which lets this bar show progress without changing its
    // size.
    view.m_progress.gage->SetType(engine::ImageTypeKind::Filled);
    view.m_progress.label = &MakeLabel(scene, "Label", &progress, {0, 0, 600, 30});
    auto& window = root.AddComponent<IslandDesignWindow>();
    window.m_view = &view;
    window.SetUseBackButtonStack(false);
    return window;
}

} // namespace

// Builds one marker in two halves: an object on the map for the animations, and a panel on the
// canvas for texts, gauges and touch. The view holds references to both. `world` may be null, and
// the marker is then built without being entered in any list.
IslandWorldOne& BuildIslandWorldOne(engine::Scene& scene, IslandWorldWindow* world, engine::GameObject& mapRoot, engine::GameObject& panels,
                                    int index) {
    auto& marker = scene.CreateObject("IslandWorldOne", &mapRoot);
    // With five markers, indexes 0 to 4 land at -12, -6, 0, 6 and 12 along the x axis.
    marker.transform().SetLocalPosition({kMarkerSpacing * static_cast<float>(index - kMarkerCount / 2), 0.0f, 0.0f});
    auto& view = marker.AddComponent<IslandWorldOneView>();
    auto& aniRoot = scene.CreateObject("AniRoot", &marker);
    view.m_aniRoot = &aniRoot;
    // Names and animations are matched by index, so `kEnvNames` needs an entry for each slot of
    // `m_envAnis`. All of them start inactive, so none shows before one is chosen.
    for (size_t i = 0; i < view.m_envAnis.size(); ++i) {
        auto& ani = scene.CreateObject(IslandWorldOneView::kEnvNames[i], &aniRoot);
        view.m_envAnis[i] = &ani.AddComponent<engine::SkeletonAnimation>();
        ani.SetActive(false);
    }
    // The marker's interface lies on the canvas, small and high, clear of the sea the player drags.
    const float x = 160.0f * static_cast<float>(index - kMarkerCount / 2);
    // The panels step by 160 from the same middle index, giving -320 to 320 for five; at 150 wide,
    // neighbours stay 10 apart.
    auto& markerUi = MakeRect(scene, "Marker", &panels, {x, 260, 150, 150});
    auto& status = MakeRect(scene, "StatusPanel", &markerUi, {0, 0, 150, 150});
    view.m_statusPanel = &status;
    // Sits on the status panel only, so fading the group leaves the touch area beside it
    // unaffected.
    view.m_canvasGroup = &status.AddComponent<engine::CanvasGroup>();
    // The touch area stays when the status panel hides, so a marker can be tapped while managing.
    auto& touch = MakeRect(scene, "Touch", &markerUi, {0, 0, 120, 120});
    // Alpha 0: the image gives the button an area to be touched but draws nothing.
    touch.AddComponent<engine::Image>().SetColor({1, 1, 1, 0});
    view.m_touchButton = &touch.AddComponent<engine::Button>();
    view.m_title = &MakeLabel(scene, "Title", &status, {0, 60, 150, 30});
    auto& normal = MakeRect(scene, "Normal", &status, {0, -20, 150, 80});
    view.m_normalPanel = &normal;
    view.m_heroImage = &MakeImage(scene, "Hero", &normal, {-50, 20, 40, 40});
    view.m_heroIcon = &MakeRect(scene, "HeroIcon", &normal, {-50, -20, 20, 20});
    view.m_gradeImage = &MakeImage(scene, "Grade", &normal, {50, 20, 40, 40});
    auto& harvest = MakeRect(scene, "Harvest", &normal, {50, -20, 30, 30});
    view.m_harvestButton = &harvest.AddComponent<engine::Button>();
    for (size_t g = 0; g < view.m_gauges.size(); ++g) {
        auto& gauge = view.m_gauges[g];
        // Small gauges side by side, 30 apart and 28 wide: index 0 is at -60 and index 4 at 60,
        // which fits the 150-wide panel.
        auto& root = MakeRect(scene, "Gauge", &normal, {-60.0f + 30.0f * static_cast<float>(g), -40, 28, 8});
        gauge.root = &root;
        gauge.icon = &MakeImage(scene, "Icon", &root, {0, 8, 8, 8});
        auto& bar = MakeRect(scene, "GageBar", &root, {0, 0, 28, 8});
        gauge.gageBar = &bar;
        gauge.gage = &MakeImage(scene, "Gage", &bar, {0, 0, 28, 8});
        gauge.slider = &MakeSlider(scene, &root, {0, 0, 28, 8});
    }
    // Takes the same place as the normal panel, so the two are alternatives and only one should be
    // active at a time.
    auto& develope = MakeRect(scene, "Develope", &status, {0, -20, 150, 80});
    view.m_developePanel = &develope;
    view.m_developeAni = &MakeRect(scene, "DevelopeAni", &develope, {0, 0, 60, 60});
    // The two marks sit in opposite upper corners and can show together without overlapping. Both
    // start hidden.
    view.m_marks.newMark = &MakeNewMark(scene, "NewMark", &status, {-60, 60, 20, 20}).gameObject();
    view.m_marks.fullMark = &MakeRect(scene, "FullMark", &status, {60, 60, 20, 20});
    view.m_marks.newMark->SetActive(false);
    view.m_marks.fullMark->SetActive(false);
    auto& one = marker.AddComponent<IslandWorldOne>();
    // Given last, when the view's references have all been filled in.
    one.SetView(&view);
    if (world) {
        one.SetWorld(world);
        // Markers are appended in build order, so the list runs from left to right along the map.
        world->m_islands.emplace_back(&one);
    }
    return one;
}


// Creates the objects from the map up to the popup layer and then connects them. The windows refer
// to each other and to the scene component, so the references can only be set once all of them
// exist.
void IslandScene::Build(engine::Scene& scene) {
    auto& sceneRoot = scene.CreateObject("IslandScene");
    // Below the persistent scene's bar and shared popups, as the lobby's canvas is.
    auto& canvasGo = scene.CreateUIObject("Canvas");
    canvasGo.AddComponent<engine::Canvas>().SetSortingOrder(-10);

    auto& cameraGo = scene.CreateObject("MapCamera");
    // The camera the map is drawn through and tapped through.
    cameraGo.SetTag("MainCamera");
    auto& camera = cameraGo.AddComponent<engine::Camera>();
    // A perspective camera, so the markers' apparent size and spacing depend on how far away it
    // is.
    camera.SetOrthographic(false);
    camera.SetFieldOfView(60.0f);
    auto& islandCamera = cameraGo.AddComponent<IslandCamera>();
    islandCamera.SetSkyBoxes(std::make_shared<engine::Material>(engine::Material{"skybox_bright"}),
                             std::make_shared<engine::Material>(engine::Material{"skybox_dark"}));

    auto& mapRoot = scene.CreateObject("IslandWorldWindow");
    auto& world = mapRoot.AddComponent<IslandWorldWindow>();
    world.m_islandCamera = &islandCamera;
    world.m_particleCanversRoot = &scene.CreateObject("SeaParticles", &mapRoot);
    // Made before the discover button, the manage window and the popup layer, so the markers come
    // first among these children of the canvas.
    auto& markerPanels = MakeFull(scene, "MarkerPanels", &canvasGo);
    for (int i = 0; i < kMarkerCount; ++i) BuildIslandWorldOne(scene, &world, mapRoot, markerPanels, i);

    auto& discover = BuildDiscoverButton(scene, &canvasGo, {760, -440, 260, 100});
    // The scene's `DoShow` and `DoClose` find this mover through `MoverOf` to slide the button in
    // and out at the right. Without it both steps would be skipped.
    UIMover::Settings mover;
    mover.dir = UIMover::Direction::Right;
    mover.useTweenWhenEnter = true;
    mover.useTweenWhenExit = true;
    discover.gameObject().AddComponent<UIMover>(mover);
    world.m_discoverButton = &discover;

    auto& manageGo = MakeFull(scene, "IslandManageWindow", &canvasGo);
    // Both this layer and the popup layer are fitted below the status bar, so positions within
    // them are measured from the centre of that smaller area.
    FitBelowStatusBar(manageGo);
    auto& manage = manageGo.AddComponent<IslandManageWindow>();
    auto& own = BuildOwnWindow(scene, manageGo);
    auto& info = BuildInfoWindow(scene, manageGo);
    auto& design = BuildDesignWindow(scene, manageGo);
    // A layer of its own beside the manage window, not inside it, so popups do not depend on that
    // window being active.
    auto& popupRoot = MakeFull(scene, "PopupRoot", &canvasGo);
    FitBelowStatusBar(popupRoot);
    auto& sortPopup = Popups::SortPopup::Create(popupRoot);

    auto& island = sceneRoot.AddComponent<IslandScene>();
    island.m_tutorialLink = &sceneRoot.AddComponent<TutorialLinkFromScene>();
    island.m_3dCamera = &camera;
    // The scene's routines treat an empty window reference as already finished, so a line left out
    // here would show no error: the window would simply never be initialised or shown.
    island.m_worldWindow = &world;
    island.m_islandManage = &manage;
    island.m_discoverOne = &discover;
    world.m_islandMain = &island;
    world.m_islandOwn = &own;
    world.m_islandInfo = &info;
    // The markers were built before the scene component existed, so they learn of it only now.
    for (auto& one : world.m_islands) one->SetScene(&island);
    manage.m_islandOwn = &own;
    manage.m_islandInfo = &info;
    manage.m_islandDesign = &design;
    // The Back action needs this reference to switch to the world view; without it Back would do
    // nothing.
    manage.m_islandMain = &island;
    own.m_islandMain = &island;
    // The sort popup lives in the popup layer, while the owned list drives it through this
    // reference.
    own.m_sortPopup = &sortPopup;
    info.m_islandMain = &island;
    // The detail window is linked to the list, the map and the banner, and it gets the popup layer
    // as a root for its own popups.
    info.m_islandOwn = &own;
    info.m_worldOwn = &world;
    info.m_designWindow = &design;
    info.m_popupRoot = &popupRoot;
}

// Must run before the scene is loaded by kind and before a window asks for one of these prefabs.
// The addresses come from the classes' own constants, so this registration and `SetOnePrefab`
// above cannot drift apart.
void IslandScene::Register() {
    SceneLoader::RegisterScene(SceneKind::Island, &IslandScene::Build);
    engine::PrefabRegistry::Register(IslandOwnOne::kPrefabAddress, &IslandOwnOne::Build);
    engine::PrefabRegistry::Register(IslandSellWindow::kPrefabAddress, &IslandSellWindow::Build);
    engine::PrefabRegistry::Register(IslandCompareWindow::kPrefabAddress, &IslandCompareWindow::Build);
}

} // namespace Norvik::Island
