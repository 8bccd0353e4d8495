// The hero scene's layout: the dashboard with its two tabs (the roster and the collection), the manage
// window with the panels it drives, and the popup layer with the sort popups and the profile window.
// Positions and sizes are design values for the 1920 x 1080 reference screen.
#include "hero/HeroScene.h"

#include "hero/HeroAllOne.h"
#include "hero/HeroAllWindow.h"
#include "hero/HeroCollectionOne.h"
#include "hero/HeroCollectionWindow.h"
#include "hero/HeroDashBoardWindow.h"
#include "hero/HeroDesignPrefabs.h"
#include "hero/HeroManagePrefabs.h"
#include "hero/HeroManageWindow.h"
#include "hero/HeroOwnOne.h"
#include "hero/HeroOwnWindow.h"
#include "hero/HeroPrefabs.h"
#include "hero/HeroSceneRoots.h"
#include "hero/HeroSceneWidgets.h"
#include "hero/HeroSort.h"

#include "core/SceneLoader.h"
#include "core/StatusBarRoom.h"
#include "core/TermLookup.h"
#include "popups/SortPopup.h"
#include "ui/UIScaler.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"

namespace Norvik::Hero {

using namespace widgets;
using Popups::widgets::MakeButton;
using Popups::widgets::MakeFull;
using Popups::widgets::MakeLabel;
using Popups::widgets::MakeRect;

namespace {

// The panels of the manage window, each built by the window family that owns it and registered under
// its class name; a panel whose prefab nobody registered is left out.
constexpr const char* kInfoPanel = "HeroInfoWindow";
constexpr const char* kDesignPanel = "HeroDesignWindow";
constexpr const char* kOwnPanel = "HeroOwnWindow";

// The area of a tab's list under the dashboard's tab row, and its grid.
constexpr engine::Rect kTabArea{0, -40, 1800, 860};
constexpr engine::Rect kListArea{0, -40, 1780, 760};
constexpr float kSpacing = 20;


// A scroll view over `root` with a recycled grid of `prefab` cells.
RecycleVerticalLayoutGroup& MakeGrid(engine::Scene& scene, engine::GameObject& root, const char* prefab, engine::Vector2 cell,
                                     int perRow, engine::ScrollRect*& scrollOut) {
    auto& scrollGo = MakeRect(scene, "Scroll", &root, kListArea);
    scrollGo.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.25f});
    auto& scroll = scrollGo.AddComponent<engine::ScrollRect>();
    auto& group = RecycleVerticalLayoutGroup::CreateInScrollView(scroll, scrollGo, prefab);
    group.SetPadding({10, 10, 10, 10});
    group.SetCellSize(cell);
    group.SetSpacing({kSpacing, kSpacing});
    group.SetNumCellPerRow(perRow);
    scrollOut = &scroll;
    return group;
}

// A sort button whose label is a `HeroSort`.
UIButtonOne& MakeSortButton(engine::Scene& scene, engine::GameObject& root, engine::Rect r) {
    auto& button = MakeButton(scene, "BtnSort", &root, r);
    auto& sort = button.gameObject().AddComponent<HeroSort>();
    sort.m_sortTitle = button.Label();
    return button;
}

HeroAllWindow& BuildRoster(engine::Scene& scene, engine::GameObject& parent, Popups::SortPopup& sortPopup) {
    auto& root = MakeRect(scene, "HeroAllWindow", &parent, kTabArea);
    auto& view = root.AddComponent<HeroAllWindowView>();
    auto& slot = MakeButton(scene, "BtnSlot", &root, {120, 380, 220, 70});
    view.m_slotButton = &slot;
    view.m_slotNumber = slot.Label();
    auto& sort = MakeSortButton(scene, root, {360, 380, 220, 70});
    view.m_sortButton = &sort;
    view.m_sortLabel = sort.Label();
    view.m_sortTitle = sort.Label();
    view.m_fireOn = &MakeButton(scene, "BtnFireOn", &root, {640, 380, 300, 70});
    view.m_fireOK = &MakeButton(scene, "BtnFireOk", &root, {590, 380, 200, 70});
    view.m_fireCancel = &MakeButton(scene, "BtnFireCancel", &root, {800, 380, 180, 70});
    view.m_fireOK->gameObject().SetActive(false);
    view.m_fireCancel->gameObject().SetActive(false);

    engine::ScrollRect* scroll = nullptr;
    auto& group = MakeGrid(scene, root, HeroAllOne::kPrefabAddress, {HeroAllWindow::kCellWidth, HeroAllWindow::kCellHeight}, 3, scroll);
    auto& window = root.AddComponent<HeroAllWindow>();
    window.m_view = &view;
    window.m_scrollView = scroll;
    window.m_onePrefab = HeroAllOne::kPrefabAddress;
    window.m_recycleLayoutGroup = &group;
    window.m_emptyIcon = &MakeEmptyIcon(scene, root);
    window.m_sortPopup = &sortPopup;
    window.m_sortPopupBtn = sort.Button();
    group.SetDataSource(&window);
    // Its `Show` activates it, with everything in place.
    root.SetActive(false);
    return window;
}

HeroCollectionWindow& BuildCollection(engine::Scene& scene, engine::GameObject& parent, Popups::SortPopup& sortPopup) {
    auto& root = MakeRect(scene, "HeroCollectionWindow", &parent, kTabArea);
    auto& view = root.AddComponent<HeroCollectionWindowView>();
    auto& sort = MakeSortButton(scene, root, {360, 380, 220, 70});
    view.m_sortButton = &sort;
    view.m_sortLabel = sort.Label();
    engine::ScrollRect* scroll = nullptr;
    auto& group = MakeGrid(scene, root, HeroCollectionOne::kPrefabAddress,
                           {HeroCollectionWindow::kCellWidth, HeroCollectionWindow::kCellHeight}, 6, scroll);
    auto& window = root.AddComponent<HeroCollectionWindow>();
    window.m_view = &view;
    window.m_scrollView = scroll;
    window.m_recycleLayoutGroup = &group;
    window.m_emptyIcon = &MakeEmptyIcon(scene, root);
    window.m_sortPopup = &sortPopup;
    group.SetDataSource(&window);
    root.SetActive(false);
    return window;
}

HeroDashBoardWindow& BuildDashBoard(engine::Scene& scene, engine::GameObject& parent, HeroScene& hero, engine::GameObject& popupRoot) {
    auto& root = MakeDashBoardRoot(scene, "HeroDashBoardWindow", parent, {0, -50, 1840, 940});

    auto& view = root.AddComponent<HeroDashBoardWindowView>();
    auto& tabs = MakeRect(scene, "Tabs", &root, {-630, 420, 560, 64});
    auto& group = tabs.AddComponent<engine::ToggleGroup>();
    const Tab all = MakeTab(scene, "TabAll", tabs, -140, group);
    const Tab collection = MakeTab(scene, "TabCollection", tabs, 140, group);
    all.toggle->SetIsOn(true);
    view.m_allToggle = all.toggle;
    view.m_tabHeroListTitle = all.label;
    view.m_allNew = all.fresh;
    view.m_collectionToggle = collection.toggle;
    view.m_tabCollectionTitle = collection.label;
    view.m_collectionNew = collection.fresh;

    auto& roster = BuildRoster(scene, root, *hero.m_sortPopup);
    auto& album = BuildCollection(scene, root, *hero.m_sortPopupCollection);
    auto& dashBoard = root.AddComponent<HeroDashBoardWindow>();
    dashBoard.m_view = &view;
    dashBoard.m_allWindows = &roster;
    dashBoard.m_collectionWindow = &album;
    dashBoard.m_main = &hero;
    dashBoard.m_popupRoot = &popupRoot;
    roster.m_dashBoard = &dashBoard;
    roster.m_scene = &hero;
    album.m_dashBoard = &dashBoard;
    return dashBoard;
}

} // namespace

void HeroScene::Build(engine::Scene& scene) {
    // Woken once its panels are in place.
    auto [sceneRoot, canvasGo] = MakeSceneRoots(scene, "HeroScene");

    // The manage window lies under its panels; they animate on their own while it waits for them.
    auto& manageGo = MakeFull(scene, "HeroManageWindow", &canvasGo);
    manageGo.AddComponent<engine::Image>().SetColor({0.03f, 0.06f, 0.12f, 0.6f});
    auto& manage = manageGo.AddComponent<HeroManageWindow>();
    auto& panels = MakeFull(scene, "HeroManagePanels", &canvasGo);
    manage.m_heroInfo = AttachPanel(panels, kInfoPanel);
    manage.m_heroDesign = AttachPanel(panels, kDesignPanel);
    manage.m_heroOwn = AttachPanel(panels, kOwnPanel);

    auto& popupRoot = MakeFull(scene, "PopupRoot", &canvasGo);
    FitBelowStatusBar(popupRoot);
    auto& hero = AddLinkedScene<HeroScene>(sceneRoot);
    hero.m_sortPopup = &Popups::SortPopup::Create(popupRoot);
    hero.m_sortPopupCollection = &Popups::SortPopup::Create(popupRoot);
    hero.m_manageWindow = &manage;
    manage.m_heroMain = &hero;
    // The panels reach each other and the scene only through what is tied here.
    engine::Ref<HeroManageWindow> manageRef(&manage);
    WireHeroManagePanels(manage.m_heroInfo.Get(), manage.m_heroOwn.Get(), *hero.m_sortPopup, popupRoot, [manageRef] {
        if (auto* window = manageRef.Get()) window->PlayBackButton();
    });
    engine::Ref<BaseBehaviour> ownRef(manage.m_heroOwn.Get());
    WireHeroDesignPanel(
        manage.m_heroDesign.Get(),
        [ownRef](bool onOff) {
            if (auto* own = dynamic_cast<HeroOwnWindow*>(ownRef.Get())) own->GremlinEquipPopup(onOff);
        },
        [](HeroOwnOne& one) { return one.Info(); }, &popupRoot);
    // The dashboard comes first under the canvas, so the manage view draws over it.
    auto& dashBoard = BuildDashBoard(scene, canvasGo, hero, popupRoot);
    dashBoard.transform().SetAsFirstSibling();
    hero.m_dashBoardWindow = &dashBoard;
    sceneRoot.SetActive(true);
}

void HeroScene::Register() {
    SceneLoader::RegisterScene(SceneKind::Hero, &HeroScene::Build);
    RegisterPrefabs<HeroAllOne, HeroCollectionOne>();
}

} // namespace Norvik::Hero
