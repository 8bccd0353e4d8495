// The gremlin scene's layout: the dashboard with its three tabs (the gremlin list, and the parts and
// pendant lists when their panels are registered), the manage view with the information window, the
// design window and the side list, and the popup layer with the sort popup. Design values for the
// 1920 x 1080 reference screen.
#include "gremlin/GremlinScene.h"

#include "gremlin/GremlinDesignWindow.h"
#include "gremlin/GremlinInfoWindow.h"
#include "gremlin/GremlinOwnBaloon.h"
#include "gremlin/GremlinRoster.h"

#include "hero/HeroSceneWidgets.h"
#include "lobby/OwnedListFrame.h"

#include "core/HelperColor.h"
#include "core/SceneLoader.h"
#include "core/StatusBarRoom.h"
#include "core/TermLookup.h"
#include "popups/SortPopup.h"
#include "tutorial/TutorialLinkFromScene.h"
#include "ui/UIButtonOne.h"
#include "ui/UIMover.h"
#include "ui/UIScaler.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

namespace Norvik::Gremlin {

using namespace Hero::widgets;
using Popups::widgets::MakeButton;
using Popups::widgets::MakeFull;
using Popups::widgets::MakeLabel;
using Popups::widgets::MakeRect;

namespace {

// The parts and pendant tabs, built by the window family that owns them and registered under their class
// names; a tab whose prefab nobody registered has no list.
constexpr const char* kPartsTab = "PartsAllWindow";
// These are plain strings, so nothing ties them to the panels at compile time:
// `PartsAllWindow::kPrefabAddress` repeats the text of `kPartsTab`, and the two must change
// together.
constexpr const char* kPendantTab = "PendantAllWindow";

constexpr engine::Rect kTabArea{0, -40, 1800, 860};
// Measured inside the tab area from its centre: the list's top edge is at -40 + 380 = 340, and the
// button row (centre 380, height 70) ends at 345. A taller list or button makes them overlap.
constexpr engine::Rect kListArea{0, -40, 1780, 760};


// Returns the window hidden and without its `m_dashBoard`, which `BuildDashBoard` sets once the
// dashboard component exists.
GremlinAllWindow& BuildGremlinList(engine::Scene& scene, engine::GameObject& parent, Popups::SortPopup& sortPopup) {
    auto& root = MakeRect(scene, "GremlinAllWindow", &parent, kTabArea);
    auto& view = root.AddComponent<GremlinAllWindowView>();
    auto& slot = MakeButton(scene, "BtnSlot", &root, {120, 380, 220, 70});
    view.m_slotButton = &slot;
    view.m_slotLabel = slot.Label();
    auto& sort = MakeButton(scene, "BtnSort", &root, {360, 380, 220, 70});
    view.m_sortLabel = sort.Label();
    auto& incubator = MakeButton(scene, "BtnIncubator", &root, {620, 380, 260, 70});
    view.m_incubatorButton = &incubator;
    view.m_incubatorLabel = incubator.Label();

    auto& scrollGo = MakeRect(scene, "Scroll", &root, kListArea);
    scrollGo.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.25f});
    auto& scroll = scrollGo.AddComponent<engine::ScrollRect>();
    auto& group = RecycleVerticalLayoutGroup::CreateInScrollView(scroll, scrollGo, GremlinAllOne::kPrefabAddress);
    group.SetPadding({10, 10, 10, 10});
    group.SetCellSize({GremlinAllOne::kWidth, GremlinAllOne::kHeight});
    group.SetSpacing({20, 20});
    // The 1780 width holds two side paddings of 10, three gaps of 20 and four cells, which leaves
    // at most (1780 - 20 - 60) / 4 = 425 per cell. A wider cell or a fifth one needs new numbers
    // here.
    group.SetNumCellPerRow(4);

    auto& empty = MakeEmptyIcon(scene, root);

    auto& window = root.AddComponent<GremlinAllWindow>();
    window.m_view = &view;
    window.m_gremlinScrollView = &scroll;
    window.m_recycleVerticalLayout = &group;
    window.m_sortPopup = &sortPopup;
    window.m_sortPopupBtn = sort.Button();
    window.m_emptyIcon = &empty;
    // Set last, when the window already has its view, scroll view and layout group, because from
    // here on the group may ask it for cells.
    group.SetDataSource(&window);
    root.SetActive(false);
    return window;
}

// Needs `gremlin.m_sortPopup` to be set already, since it is dereferenced for the gremlin list.
GremlinDashBoardWindow& BuildDashBoard(engine::Scene& scene, engine::GameObject& parent, GremlinScene& gremlin) {
    auto& root = MakeDashBoardRoot(scene, "GremlinDashBoardWindow", parent, {0, -50, 1840, 940});

    auto& view = root.AddComponent<GremlinDashBoardWindowView>();
    auto& tabs = MakeRect(scene, "Tabs", &root, {-500, 420, 820, 64});
    auto& group = tabs.AddComponent<engine::ToggleGroup>();
    // The tabs sit 280 apart in a row 820 wide, so an outer tab can be 260 wide before it passes
    // the row's end (280 + 130 = 410).
    const Tab all = MakeTab(scene, "TabGremlins", tabs, -280, group);
    const Tab parts = MakeTab(scene, "TabParts", tabs, 0, group);
    const Tab pendants = MakeTab(scene, "TabPendants", tabs, 280, group);
    // The dashboard component is only added further down, so its toggle handler cannot react to
    // this; that is why the title is painted by hand below.
    all.toggle->SetIsOn(true);
    view.m_gremlinToggle = all.toggle;
    view.m_allListTitle = all.label;
    view.m_gremlinNew = all.fresh;
    view.m_partsToggle = parts.toggle;
    view.m_partsTitle = parts.label;
    view.m_partsNew = parts.fresh;
    view.m_pendantToggle = pendants.toggle;
    view.m_pendantTitle = pendants.label;
    view.m_pendantNew = pendants.fresh;
    // The opened tab's title reads in the open colour from the start.
    PaintTab(all.label, true, GremlinDashBoardWindowView::kTabOn, GremlinDashBoardWindowView::kTabOff);

    auto& list = BuildGremlinList(scene, root, *gremlin.m_sortPopup);
    auto& dashBoard = root.AddComponent<GremlinDashBoardWindow>();
    dashBoard.m_view = &view;
    dashBoard.m_gremlinAllList = &list;
    // Both panels are looked up once, here, so they have to be registered before the scene is
    // built. Either reference may stay empty, and users of `GetPartsAll` and `GetPendantAll` must
    // test for null.
    dashBoard.m_partsAllList = AttachPanel(root, kPartsTab);
    dashBoard.m_pendantAllList = AttachPanel(root, kPendantTab);
    dashBoard.m_main = &gremlin;
    list.m_dashBoard = &dashBoard;
    return dashBoard;
}

GremlinOwnWindow& BuildSideList(engine::Scene& scene, engine::GameObject& parent, GremlinScene& gremlin) {
    // The shared list frame hands over its finished parts, and this stores them under the names
    // the gremlin view uses for them.
    auto keep = [](GremlinOwnWindowView& view, const Lobby::OwnedListParts& parts) {
        view.m_slotButton = parts.counter;
        view.m_slotNumber = parts.count;
        // Light: the plain counter button is dark.
        view.m_slotNumber->SetColor(engine::Color::White());
        view.m_sortPopupBtn = parts.sort->Button();
        view.m_sortText = parts.sort->Label();
    };
    auto& root = Lobby::BuildOwnedList<GremlinOwnWindowView, GremlinOwnWindow>(
        scene, "GremlinOwnWindow", &parent, "BtnSlot", "Label", GremlinOwnOne::kPrefabAddress,
        {GremlinOwnOne::kWidth, GremlinOwnOne::kHeight}, keep);
    auto& window = *root.GetComponent<GremlinOwnWindow>();
    // The same popup object serves the dashboard's gremlin list, so both lists work with one sort
    // popup.
    window.m_sortPopup = gremlin.m_sortPopup;
    window.m_main = &gremlin;
    return window;
}

} // namespace

// The order matters: the sort popup comes first because both lists take it, then the manage view
// and the dashboard, and last the links between windows that need both ends to exist.
void GremlinScene::Build(engine::Scene& scene) {
    auto& sceneRoot = scene.CreateObject("GremlinScene");
    // Inactive until the end of the build, so the scene component does not start before its
    // windows are set. The canvas is a separate root object and is not held back by this.
    sceneRoot.SetActive(false);
    auto& canvasGo = scene.CreateUIObject("Canvas");
    canvasGo.AddComponent<engine::Canvas>().SetSortingOrder(-10);

    // Made before the views because the sort popup needs a parent, although it has to end up in
    // front of them; the sibling calls below put that right.
    auto& popupRoot = MakeFull(scene, "PopupRoot", &canvasGo);
    FitBelowStatusBar(popupRoot);
    auto& gremlin = sceneRoot.AddComponent<GremlinScene>();
    gremlin.m_tutorialLink = &sceneRoot.AddComponent<TutorialLinkFromScene>();
    gremlin.m_sortPopup = &Popups::SortPopup::Create(popupRoot);

    auto& manageGo = MakeFull(scene, "GremlinManageWindow", &canvasGo);
    manageGo.AddComponent<engine::Image>().SetColor({0.03f, 0.06f, 0.12f, 0.6f});
    auto& manage = manageGo.AddComponent<GremlinManageWindow>();
    // A sibling of the manage window and not its child: hiding the window's own object leaves the
    // panels as they are. Made after it, they draw over its dark sheet.
    auto& panels = MakeFull(scene, "GremlinManagePanels", &canvasGo);
    auto* info = GremlinInfoWindow::Build(scene, &panels).GetComponent<GremlinInfoWindow>();
    auto* design = GremlinDesignWindow::Build(scene, &panels).GetComponent<GremlinDesignWindow>();
    auto& own = BuildSideList(scene, panels, gremlin);
    // The hero base class's fields receive the gremlin windows here, in line with the gremlin
    // types that the manage window's getters return.
    manage.m_heroInfo = info;
    manage.m_heroDesign = design;
    manage.m_heroOwn = &own;
    manage.m_gremlinMain = &gremlin;
    gremlin.m_manage = &manage;

    auto& dashBoard = BuildDashBoard(scene, canvasGo, gremlin);
    // Creation order is popups, manage, panels, dashboard. This call and the next sibling call
    // turn it into dashboard, manage, panels, popups, from back to front.
    dashBoard.transform().SetAsFirstSibling();
    gremlin.m_dashBoard = &dashBoard;
    // The popups draw over both views.
    popupRoot.transform().SetAsLastSibling();

    // The information and design windows were built before the side list and the dashboard, so
    // these links can only be set now.
    info->m_gremlinOwn = &own;
    info->m_dashBoardWindow = &dashBoard;
    design->m_gremlinOwn = &own;
    design->m_popupRoot = &popupRoot;
    sceneRoot.SetActive(true);
}

// Must run before the scene is loaded: the two lists name their cells by prefab address only. The
// parts and pendant panels are not registered here.
void GremlinScene::Register() {
    SceneLoader::RegisterScene(SceneKind::Gremlin, &GremlinScene::Build);
    engine::PrefabRegistry::Register(GremlinAllOne::kPrefabAddress, &GremlinAllOne::Build);
    engine::PrefabRegistry::Register(GremlinOwnOne::kPrefabAddress, &GremlinOwnOne::Build);
    GremlinOwnBaloon::Register();
}

} // namespace Norvik::Gremlin
