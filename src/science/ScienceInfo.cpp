/*
 * Builds the navigator as a tree of hidden and visible columns and then runs it. Build makes two
 * chains of columns, puts a panel per kind under the last column of each, and hands the technology
 * leaves their upgrade windows. When the component wakes, the slot graphs are loaded and dealt out
 * to the leaves, and Start sets up the root items and the button. After that OnClick_Node expands
 * or collapses the tapped column, while m_shown decides whether the whole layer is up or fading
 * away.
 */
#include "science/ScienceInfo.h"

#include "science/Reinforce.h"
#include "science/ScienceLeaf.h"
#include "science/ScienceTreeNode.h"
#include "science/ScienceContent.h"
#include "science/TechnologyAlienUpgradeWindow.h"
#include "science/TechnologyUpgradeWindow.h"
#include "science/TechnologyWidgets.h"

#include "core/HelperColor.h"
#include "core/StatusBarRoom.h"
#include "ui/UIButtonOne.h"

#include "engine/assets/AssetSystem.h"
#include "engine/assets/JsonAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

#include <boost/json.hpp>

#include <string>

namespace Norvik::Science {

using namespace widgets;
using Kind = ScienceTreeNodeKind;
using ViewKind = ScienceTreeNode::ViewKind;

namespace {

const engine::Log s_log("science");

// Columns are measured to their centres from a line this far in from the navigator's left edge: a column
// that slid left of a leaf (its centre 20 left of the line) still shows its title whole, and a leaf panel
// fits between it and the right edge.
constexpr float kColumnsInset = 130;
constexpr float kRootReinforceX = 410;
constexpr float kRootTechnologyX = 1250;
constexpr float kListX = 1220;
// From the leaf's place to 20 short of the screen's right edge, clear of the top bar.
constexpr engine::Vector2 kLeafPanelSize{1520, 860};

// Makes one card with the labels of both layouts. The orientation is only stored here, and the
// rect starts at the landscape size in either case.
ScienceTreeItem& BuildItem(engine::Scene& scene, engine::GameObject& parent, ScienceTreeItem::Orientation orientation) {
    auto& go = MakeRect(scene, "ScienceTreeItem", &parent, {0, 0, ScienceTreeItem::kLandscapeSize.x, ScienceTreeItem::kLandscapeSize.y});
    auto& view = go.AddComponent<ScienceTreeItemView>();
    view.m_background = &go.AddComponent<engine::Image>();
    view.m_background->SetColor({0.12f, 0.16f, 0.26f, 1});
    view.m_button = &go.AddComponent<engine::Button>();
    view.m_icon = &MakeImage(scene, "Icon", &go, {-372, 0, 160, 160});
    view.m_icon->SetRaycastTarget(false);
    auto label = [&](const char* name, engine::Rect r, int fontSize) {
        auto& l = MakeLabel(scene, name, &go, r);
        l.SetColor(HelperColor::Text_Basic());
        l.SetFontSize(fontSize);
        l.SetAlignment(engine::TextAnchorKind::MiddleCenter);
        return &l;
    };
    view.m_landscapeTitle = label("LandscapeTitle", {90, 45, 700, 60}, 34);
    view.m_landscapeDesc = label("LandscapeDesc", {90, -35, 700, 90}, 24);
    view.m_portroitTitle = label("PortraitTitle", {0, -180, 312, 105}, 30);
    view.m_portroitDesc = label("PortraitDesc", {0, -250, 312, 60}, 22);
    view.m_portroitDesc->gameObject().SetActive(false);
    auto& item = go.AddComponent<ScienceTreeItem>();
    item.m_view = &view;
    item.m_orientation = orientation;
    return item;
}

ScienceTreeNode& BuildNode(engine::Scene& scene, engine::GameObject& parent, const char* name, float x, ViewKind viewKind, int items,
                           bool active) {
    const auto size = ScienceTreeNode::GetSizeForRectTrans(viewKind);
    auto& go = MakeRect(scene, name, &parent, {x, -20, size.x, size.y});
    auto* rt = go.rectTransform();
    rt->anchorMin = {0, 0.5f};
    rt->anchorMax = {0, 0.5f};
    // An anchored position is relative to the anchors, so it is written again once they have moved
    // to the left edge; x then counts from there.
    rt->SetAnchoredPosition({x, -20});
    auto& node = go.AddComponent<ScienceTreeNode>();
    node.m_viewKind = viewKind;
    node.m_isLeaf = viewKind == ViewKind::Custom;
    auto& list = MakeFull(scene, "Items", &go);
    auto& group = list.AddComponent<engine::VerticalLayoutGroup>();
    group.spacing = 20;
    group.childAlignment = engine::TextAnchorKind::MiddleCenter;
    node.m_items = &list;
    const auto orientation = viewKind == ViewKind::List ? ScienceTreeItem::Orientation::Landscape : ScienceTreeItem::Orientation::Portrait;
    for (int i = 0; i < items; ++i) BuildItem(scene, list, orientation);
    go.SetActive(active);
    return node;
}

// The panel's centre lies 20 + 1520 / 2 = 780 right of the node's, so its left edge begins 20
// right of the node's centre. Panels of one node share this place and would overlap if two were
// active.
template <class Leaf> Leaf& BuildLeaf(engine::Scene& scene, engine::GameObject& node, const std::string& name) {
    auto& go = MakeRect(scene, name.c_str(), &node, {20 + kLeafPanelSize.x / 2, 0, kLeafPanelSize.x, kLeafPanelSize.y});
    go.AddComponent<engine::Image>().SetColor({0.05f, 0.08f, 0.15f, 0.9f});
    auto& leaf = go.AddComponent<Leaf>();
    go.SetActive(false);
    return leaf;
}

// Sets both directions together. A column holds a single child, so linking a second one would
// replace the first.
void Link(ScienceTreeNode& parent, ScienceTreeNode& child) {
    parent.m_child = &child;
    child.m_parent = &parent;
}

engine::CanvasGroup* GroupOf(const engine::Ref<ScienceTreeNode>& node) {
    auto* n = node.Get();
    return n ? n->gameObject().GetComponent<engine::CanvasGroup>() : nullptr;
}

} // namespace

// The navigator layer, the popup layer and the corner button are siblings under one root, so
// hiding the navigator leaves the button on the screen to bring it back.
engine::GameObject& ScienceInfo::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeFull(scene, "ScienceInfo", parent);
    auto& navigator = MakeFull(scene, "Navigator", &root);
    // Opaque, so the dashboard and panels under it do not show through its columns.
    navigator.AddComponent<engine::Image>().SetColor({0.02f, 0.04f, 0.09f, 1});
    auto& columns = MakeFull(scene, "Columns", &navigator);
    auto* columnsRect = columns.rectTransform();
    // With the pivot on the right edge, the negative width comes off the left side alone: in a
    // parent 1920 wide the columns run from 130 to 1920.
    columnsRect->pivot = {1, 0.5f};
    columnsRect->sizeDelta = {-kColumnsInset, 0};

    auto& reinforceRoot = BuildNode(scene, columns, "ReinforceRoot", kRootReinforceX, ViewKind::Single, 1, true);
    reinforceRoot.gameObject().AddComponent<engine::CanvasGroup>();
    auto& reinforceList = BuildNode(scene, columns, "ReinforceList", kListX, ViewKind::List, 3, false);
    auto& reinforceLeaf = BuildNode(scene, columns, "ReinforceLeaf", 0, ViewKind::Custom, 0, false);
    Link(reinforceRoot, reinforceList);
    Link(reinforceList, reinforceLeaf);
    // The kind stored in each leaf is what BuildGraphs matches against the content, so a kind
    // missing from this list gets no panel and no slots.
    for (auto kind : {ScienceReinforceKind::Building, ScienceReinforceKind::Weapon, ScienceReinforceKind::Fleet}) {
        auto& leaf = BuildLeaf<ScienceLeafReinforce>(scene, reinforceLeaf.gameObject(), "LeafReinforce" + std::to_string(static_cast<int>(kind)));
        leaf.m_reinforceKind = kind;
    }

    auto& techRoot = BuildNode(scene, columns, "TechnologyRoot", kRootTechnologyX, ViewKind::Single, 1, true);
    techRoot.gameObject().AddComponent<engine::CanvasGroup>();
    auto& techList = BuildNode(scene, columns, "TechnologyList", kListX, ViewKind::List, 4, false);
    auto& techSubList = BuildNode(scene, columns, "TechnologySubList", kListX, ViewKind::List, 4, false);
    auto& techLeaf = BuildNode(scene, columns, "TechnologyLeaf", 0, ViewKind::Custom, 0, false);
    Link(techRoot, techList);
    Link(techList, techSubList);
    Link(techSubList, techLeaf);

    auto& popups = MakeFull(scene, "PopupRoot", &root);
    FitBelowStatusBar(popups);
    // Both pointers stay null if the window's prefab is not registered by the time Build runs. The
    // leaves then hold empty references, and a tap on their cells opens nothing.
    TechnologyUpgradeWindow* research = nullptr;
    TechnologyAlienUpgradeWindow* alien = nullptr;
    auto& assets = engine::AssetSystem::Get();
    if (engine::PrefabRegistry::Has(TechnologyUpgradeWindow::kPrefabAddress))
        if (auto* go = assets.Instantiate(TechnologyUpgradeWindow::kPrefabAddress, &popups)) research = go->GetComponent<TechnologyUpgradeWindow>();
    if (engine::PrefabRegistry::Has(TechnologyAlienUpgradeWindow::kPrefabAddress))
        if (auto* go = assets.Instantiate(TechnologyAlienUpgradeWindow::kPrefabAddress, &popups))
            alien = go->GetComponent<TechnologyAlienUpgradeWindow>();
    // Both stay hidden until a cell opens one.
    if (research) research->gameObject().SetActive(false);
    if (alien) alien->gameObject().SetActive(false);
    using TK = ScienceTechnologyKind;
    // These leaves share the same two window objects; each chooses between them by its kind when a
    // cell is tapped.
    for (auto kind : {TK::Weapon_Repeater, TK::Ship, TK::Engine, TK::Armor, TK::Device, TK::Fomation, TK::Alien_Weapon, TK::Alien_Device}) {
        auto& leaf = BuildLeaf<ScienceLeafTechnology>(scene, techLeaf.gameObject(), "LeafTechnology" + std::to_string(static_cast<int>(kind)));
        leaf.m_techKind = kind;
        leaf.m_techUpgradeWindow = research;
        leaf.m_oneAlienUpgrade = alien;
    }

    // Wide enough for its caption on one line at the caption size.
    auto& button = MakeButton(scene, "BtnNavigator", &root, {830, -500, 230, 64});
    button.gameObject().rectTransform()->sizeDelta = {230, 64};
    // Agrees with m_shown, which starts false, so the first tap on the button shows the layer.
    navigator.SetActive(false);

    // Added after the leaves exist, so BuildGraphs finds them however early the content arrives.
    auto& info = root.AddComponent<ScienceInfo>();
    info.m_reinforceNodeRoot = &reinforceRoot;
    info.m_techNodeRoot = &techRoot;
    info.m_navigator = &navigator;
    info.m_btnNavigator = &button;
    return root;
}

void ScienceInfo::Register() { engine::PrefabRegistry::Register(kPrefabAddress, &ScienceInfo::Build); }

// The flag also turns true when the content is missing or does not load, so IsGraphReady means
// that loading is over, not that the leaves have slots.
void ScienceInfo::Awake() {
    LoadContentOnce(*this, &ScienceInfo::m_graphReady, kGraphAddress, "navigator graphs",
                    [](ScienceInfo& me, const boost::json::value& graphs) { me.BuildGraphs(graphs); });
}

void ScienceInfo::Start() {
    auto firstItem = [](const engine::Ref<ScienceTreeNode>& node, Kind kind) {
        if (auto* n = node.Get()) {
            const auto items = n->GetItems();
            if (!items.empty()) items.front()->SetKind(kind);
        }
    };
    firstItem(m_reinforceNodeRoot, Kind::Reinforce);
    firstItem(m_techNodeRoot, Kind::Tech);
    if (auto* button = m_btnNavigator.Get()) {
        button->SetLabel(Term("tech_navigator"));
        OnClick(button, *this, [this] { OnClick_Navigator(); });
    }
}

// Pairs leaves and graphs by tree and kind. The tree "technology" selects technology leaves, and
// any other name is taken as reinforcement. The first entry that fits a leaf wins.
void ScienceInfo::BuildGraphs(const boost::json::value& document) {
    const auto* root = document.if_object();
    const auto* leaves = root ? root->if_contains("leaves") : nullptr;
    if (!leaves || !leaves->is_array()) {
        s_log.Warn("the navigator graphs have no leaves");
        return;
    }
    auto& scene = *gameObject().scene();
    for (auto* leaf : GetLeaves()) {
        for (const auto& value : leaves->as_array()) {
            const auto* graph = value.if_object();
            const auto* tree = graph ? graph->if_contains("tree") : nullptr;
            const auto* kind = graph ? graph->if_contains("kind") : nullptr;
            // An entry lacking either field is skipped without a warning. The kind has to be
            // written as an integer: 2 is accepted, while 2.0 is parsed as a double and skipped.
            if (!tree || !tree->is_string() || !kind || !kind->is_int64()) continue;
            const int k = static_cast<int>(kind->as_int64());
            const bool technology = tree->as_string() == "technology";
            const bool match = technology ? leaf->IsTechnology(static_cast<ScienceTechnologyKind>(k))
                                          : leaf->IsReinforce(static_cast<ScienceReinforceKind>(k));
            if (!match) continue;
            leaf->BuildSlots(scene, *graph);
            break;
        }
    }
}

// The argument asks for inactive objects too, which is needed because Build leaves the panels
// inactive.
std::vector<ScienceLeafBase*> ScienceInfo::GetLeaves() const { return gameObject().GetComponentsInChildren<ScienceLeafBase>(true); }

// Reaches only the leaves that exist at the time of the call, so it has to come after Build. Until
// then a tap on a reinforcement cell opens no window.
void ScienceInfo::SetReinforceUpgradeWindow(ReinforceUpgradeWindow* window) {
    for (auto* leaf : GetLeaves())
        if (auto* reinforce = dynamic_cast<ScienceLeafReinforce*>(leaf)) reinforce->m_reinforceOneUpgrade = window;
}

// The roots exclude each other: the technology root stands at 1250 and the lists are built at
// 1220, so expanding one root hides the other to make room.
void ScienceInfo::OnClick_Node(ScienceTreeNode* treeNode, ScienceTreeItem* treeItem) {
    if (!treeNode) return;
    auto* tech = m_techNodeRoot.Get();
    auto* reinforce = m_reinforceNodeRoot.Get();
    if (treeNode->IsExpanded()) {
        // Only a root has a counterpart to bring back; for deeper columns the reference is empty
        // and the callback does nothing.
        engine::Ref<ScienceTreeNode> other(treeNode == tech ? reinforce : treeNode == reinforce ? tech : nullptr);
        treeNode->Collapse(treeItem, [other] {
            if (auto* o = other.Get()) o->gameObject().SetActive(true);
        });
        return;
    }
    if (treeNode == tech && reinforce) reinforce->gameObject().SetActive(false);
    if (treeNode == reinforce && tech) tech->gameObject().SetActive(false);
    treeNode->Expand(treeItem);
}

// Each tween starts from the alpha the group has at that moment, so a caller that wants another
// starting value sets it first, as Show does.
void ScienceInfo::FadeRoots(float to) {
    for (const auto* root : {&m_reinforceNodeRoot, &m_techNodeRoot}) {
        auto* group = GroupOf(*root);
        if (!group) continue;
        engine::Ref<engine::CanvasGroup> g(group);
        engine::DOFade([g] { return g.Get() ? g->alpha() : 0.0f; },
                       [g](float a) {
                           if (auto* c = g.Get()) c->SetAlpha(a);
                       },
                       to, kFadeSeconds)
            .SetLink(*this);
    }
}

void ScienceInfo::Show() {
    m_shown = true;
    if (auto* layer = m_navigator.Get()) layer->SetActive(true);
    for (const auto* root : {&m_reinforceNodeRoot, &m_techNodeRoot})
        if (auto* group = GroupOf(*root)) group->SetAlpha(0);
    FadeRoots(1);
}

// m_shown drops at once, but the layer stays active until the fade is over, since switching it off
// now would hide the roots before they could fade.
void ScienceInfo::Close() {
    m_shown = false;
    FadeRoots(0);
    engine::Ref<engine::GameObject> layer(m_navigator.Get());
    engine::Ref<ScienceInfo> self(this);
    // Serves as a timer: it animates nothing and only its completion counts. If Show is called 0.1
    // seconds after Close, m_shown is true again when the 0.3 seconds end, and the layer is left
    // active.
    engine::DOFloat([] { return 0.0f; }, [](float) {}, 1, kFadeSeconds)
        .OnComplete([self, layer] {
            auto* me = self.Get();
            if (auto* l = layer.Get(); me && l && !me->m_shown) l->SetActive(false);
        })
        .SetLink(*this);
}

// Because m_shown changes at the start of a fade, a tap in the middle of one already asks for the
// opposite.
void ScienceInfo::OnClick_Navigator() {
    if (m_shown) Close();
    else Show();
}

} // namespace Norvik::Science
