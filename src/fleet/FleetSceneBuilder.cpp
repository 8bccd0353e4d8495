// The fleet scene's layout: the dashboard with the roster, the manage window with its mode-tinted frames
// and captions, the panels the manage window drives and the popup layer. Positions and sizes are design
// values for the 1920 x 1080 reference screen.
#include "fleet/FleetScene.h"

#include "fleet/FleetAllWindow.h"
#include "fleet/FleetDashBoardWindow.h"
#include "fleet/FleetManageWindow.h"
#include "fleet/FleetManagePrefabs.h"
#include "fleet/FleetPrefabs.h"

#include "core/SceneLoader.h"
#include "core/StatusBarRoom.h"
#include "core/TermLookup.h"
#include "hero/HeroSceneWidgets.h"
#include "popups/PopupWidgets.h"
#include "popups/SortPopup.h"
#include "tutorial/TutorialLinkFromScene.h"
#include "ui/RecycleVerticalLayoutGroup.h"
#include "ui/UIButtonOne.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Norvik::Fleet {

using namespace Popups::widgets;

namespace {

// The panels of the manage window, each built by the window family that owns it and registered under
// its class name; a panel whose prefab nobody registered is left out.
constexpr const char* kInfoPanel = "FleetInfoWindow";
constexpr const char* kDesignPanel = "FleetDesignWindow";
constexpr const char* kFleetOwnPanel = "FleetOwnWindow";
constexpr const char* kShipOwnPanel = "ShipOwnWindow";

constexpr float kCellWidth = 420;
constexpr float kCellHeight = 240;

engine::Text& Caption(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r, const char* term) {
    auto& label = MakeLabel(scene, name, parent, r);
    label.SetText(TermLookup::GetValue(term));
    return label;
}

BaseBehaviour* AttachPanel(engine::GameObject& parent, const char* address) {
    if (!engine::PrefabRegistry::Has(address)) return nullptr;
    auto* go = engine::AssetSystem::Get().Instantiate(address, &parent);
    return go ? go->GetComponent<BaseBehaviour>() : nullptr;
}

FleetAllWindow& BuildRoster(engine::Scene& scene, engine::GameObject& parent) {
    auto& root = MakeRect(scene, "FleetAllWindow", &parent, {0, -40, 1800, 860});
    auto& view = root.AddComponent<FleetAllWindowView>();
    auto& slotCount = MakeButton(scene, "BtnSlotCount", &root, {300, 380, 200, 70});
    view.m_slotCountBtn = &slotCount;
    view.m_slotCountText = slotCount.Label();
    auto& sort = MakeButton(scene, "BtnSort", &root, {530, 380, 220, 70});
    view.m_sortButton = &sort;
    view.m_sortBtnLabel = sort.Label();
    auto& create = MakeButton(scene, "BtnCreateFleet", &root, {780, 380, 240, 70});
    view.m_createFleetBtn = &create;
    view.m_createFleetBtnText = create.Label();

    auto& scrollGo = MakeRect(scene, "Scroll", &root, {0, -40, 1780, 760});
    scrollGo.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.25f});
    auto& scroll = scrollGo.AddComponent<engine::ScrollRect>();
    auto& group = RecycleVerticalLayoutGroup::CreateInScrollView(scroll, scrollGo, FleetAllOne::kPrefabAddress);
    group.SetPadding({10, 10, 10, 10});
    group.SetCellSize({kCellWidth, kCellHeight});
    group.SetSpacing({20, 20});
    group.SetNumCellPerRow(4);

    auto& empty = MakeRect(scene, "EmptyIcon", &root, {0, -40, 600, 120});
    MakeImage(scene, "Icon", &empty, {-240, 0, 80, 80});
    Caption(scene, "Label", &empty, {60, 0, 460, 60}, "info_list_empty");
    empty.SetActive(false);

    auto& window = root.AddComponent<FleetAllWindow>();
    window.m_view = &view;
    window.m_scrollView = &scroll;
    window.m_recycleLayoutGroup = &group;
    window.m_emptyIcon = &empty;
    group.SetDataSource(&window);
    return window;
}

FleetDashBoardWindow& BuildDashBoard(engine::Scene& scene, engine::GameObject& parent) {
    // Pops in from nothing and back: the scale stays where the last close left it.
    auto& root = Hero::widgets::MakeDashBoardRoot(scene, "FleetDashBoardWindow", parent, {0, -50, 1840, 940});
    auto& view = root.AddComponent<FleetDashBoardWindowView>();
    view.m_tabTitle = &MakeLabel(scene, "TabTitle", &root, {-700, 420, 380, 60});
    auto& tab = MakeRect(scene, "TabAll", &root, {-400, 420, 200, 60});
    tab.AddComponent<engine::Image>();
    auto& toggle = tab.AddComponent<engine::Toggle>();
    toggle.SetGraphic(&MakeImage(scene, "Check", &tab, {-75, 0, 40, 40}));
    toggle.SetIsOn(true);
    view.m_allToggle = &toggle;
    // The tab's name is its caption, in its middle; the check box keeps to the left end.
    view.m_allLabel = &MakeLabel(scene, "Label", &tab, {0, 0, 110, 60});
    auto& roster = BuildRoster(scene, root);
    auto& dashBoard = root.AddComponent<FleetDashBoardWindow>();
    dashBoard.m_view = &view;
    dashBoard.m_allList = &roster;
    roster.m_dashBoard = &dashBoard;
    return dashBoard;
}

} // namespace

void FleetScene::Build(engine::Scene& scene) {
    auto& sceneRoot = scene.CreateObject("FleetScene");
    // Below the persistent scene's bar and shared popups, as the lobby's canvas is.
    auto& canvasGo = scene.CreateUIObject("Canvas");
    canvasGo.AddComponent<engine::Canvas>().SetSortingOrder(-10);

    auto& dashBoard = BuildDashBoard(scene, canvasGo);

    // The manage window carries the frames of its areas; its panels lie above it and animate on their
    // own, so the window can hide at once while they close.
    auto& manageGo = MakeFull(scene, "FleetManageWindow", &canvasGo);
    auto& manage = manageGo.AddComponent<FleetManageWindow>();
    auto& fleetFrame = MakeImage(scene, "FleetFrame", &manageGo, {-520, 200, 760, 420});
    auto& statusFrame = MakeImage(scene, "StatusFrame", &manageGo, {-520, -250, 760, 440});
    // The ship design panel takes the upper middle; weapon resistance and evasion share the lower middle.
    auto& resFrame = MakeImage(scene, "WeaponResFrame", &manageGo, {30, -250, 270, 440});
    auto& evaFrame = MakeImage(scene, "WeaponEvaFrame", &manageGo, {310, -250, 270, 440});
    auto& ownFrame = MakeImage(scene, "OwnFrame", &manageGo, {700, -40, 440, 880});
    auto& statusText = Caption(scene, "StatusText", &manageGo, {-520, -60, 500, 44}, "info_ship_status");
    auto& resText = Caption(scene, "WeaponResText", &manageGo, {30, -60, 260, 44}, "info_ship_resist_weapon");
    auto& evaText = Caption(scene, "WeaponEvaText", &manageGo, {310, -60, 260, 44}, "info_ship_evade_weapon");
    auto& panels = MakeFull(scene, "FleetManagePanels", &canvasGo);
    manage.m_infoPanel = AttachPanel(panels, kInfoPanel);
    manage.m_designPanel = AttachPanel(panels, kDesignPanel);
    manage.m_fleetOwn = AttachPanel(panels, kFleetOwnPanel);
    manage.m_shipOwn = AttachPanel(panels, kShipOwnPanel);

    auto& popupRoot = MakeFull(scene, "PopupRoot", &canvasGo);
    FitBelowStatusBar(popupRoot);
    auto& sortPopup = Popups::SortPopup::Create(popupRoot);

    auto& fleet = sceneRoot.AddComponent<FleetScene>();
    fleet.m_tutorialLink = &sceneRoot.AddComponent<TutorialLinkFromScene>();
    fleet.m_fleetManage = &manage;
    fleet.m_dashBoard = &dashBoard;
    fleet.m_fleetFrame = &fleetFrame;
    fleet.m_statusFrame = &statusFrame;
    fleet.m_weaponResFrame = &resFrame;
    fleet.m_weaponEvaFrame = &evaFrame;
    fleet.m_ownFrame = &ownFrame;
    fleet.m_statusText = &statusText;
    fleet.m_weaponResText = &resText;
    fleet.m_weaponEvaText = &evaText;
    fleet.m_sortPopup = &sortPopup;
    manage.m_fleetMain = &fleet;
    dashBoard.m_main = &fleet;
    engine::Ref<FleetDashBoardWindow> board(&dashBoard);
    WireFleetManagePanels({manage.m_infoPanel.Get(), manage.m_fleetOwn.Get(), manage.m_designPanel.Get()}, sortPopup, popupRoot,
                          [board](FleetViewMode viewMode, Player::PlayerFleet::InfoPtr fleetInfo) {
                              if (auto* dash = board.Get()) dash->SetViewMode(viewMode, std::move(fleetInfo));
                          });
    if (auto* roster = dashBoard.GetAllList()) roster->m_sortPopup = &sortPopup;
}

void FleetScene::Register() {
    SceneLoader::RegisterScene(SceneKind::Fleet, &FleetScene::Build);
    RegisterFleetPrefabs();
}

} // namespace Norvik::Fleet
