/*
 * Builds the technology panel and routes its clicks. Cards on the left choose a category, a tab
 * row above the tree chooses a branch, and one shared TechnologyOwn shows that branch. A card
 * click goes up to TechnologyPanelWindow, which marks the card, swaps the tab rows and passes the
 * new kinds to the tree. A tab click goes up only to its own row, which marks the tab and tells
 * the tree itself, so the tree's kind can change while the panel's selected card stays the same.
 */
#include "science/TechnologyPanelWindow.h"

#include "science/TechnologyOwn.h"
#include "science/TechnologyUpgradeWindow.h"
#include "science/TechnologyWidgets.h"

#include "core/HelperColor.h"
#include "core/SoundPlayers.h"
#include "popups/PopupWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <array>

namespace Norvik::Science {

using namespace widgets;

namespace {

// Opaque, so the dashboard under the panel does not show through.
const engine::Color kPanelColor{0.08f, 0.10f, 0.15f, 1};
const engine::Color kCardColor{0.16f, 0.20f, 0.28f, 1};
const engine::Color kTabUnmarked = HelperColor::Make("#808080", 1.0f);
const engine::Color kTabTitleUnmarked = HelperColor::Make("#AEAEAE", 1.0f);

// The viewport of the tree: the content scrolls under it.
constexpr engine::Rect kScrollRect{180, -40, 1500, 720};

// The kind is stored twice: the view reads it for title, icon and description, the card for the
// panel's selection logic, so both must get the same value. The marker and icon ignore raycasts so
// that clicks reach the button on the card itself.
TechnologyPanelOne& MakeCard(engine::Scene& scene, engine::GameObject& parent, TreeKind kind, float y) {
    auto& go = MakeRect(scene, "Card", &parent, {-790, y, 300, 160});
    go.AddComponent<engine::Image>().SetColor(kCardColor);
    auto& view = go.AddComponent<TechnologyPanelOneView>();
    view.m_nodeKind = kind;
    view.m_button = &go.AddComponent<engine::Button>();
    auto& marker = MakeImage(scene, "Selected", &go, {0, 0, 300, 160});
    SetFrameSprite(&marker, Common("frm_tech_card_select"));
    marker.SetColor({0.27f, 0.55f, 0.95f, 0.35f});
    marker.SetRaycastTarget(false);
    view.m_selected = &marker.gameObject();
    view.m_icon = &MakeImage(scene, "Icon", &go, {-95, 0, 90, 90});
    view.m_icon->SetRaycastTarget(false);
    // Room for a two-word name on two lines.
    view.m_selectedTitle = &Caption(scene, "SelectedTitle", &go, {50, 36, 190, 60});
    // Occupies the same rectangle as the selected title; SetSelected keeps just one of the two
    // active.
    view.m_unselectedTitle = &Caption(scene, "UnselectedTitle", &go, {50, 36, 190, 60});
    // Three lines at the least readable size below the name.
    view.m_desc = &Caption(scene, "Desc", &go, {50, -36, 196, 84}, 22);
    auto& card = go.AddComponent<TechnologyPanelOne>();
    card.m_view = &view;
    card.m_nodeKind = kind;
    return card;
}

// Creates one row of four tabs. The row's m_own stays unset here; Build links it to the tree
// afterwards, and until then a tab click only moves the marker.
TechnologyTabOwn& MakeTabRow(engine::Scene& scene, engine::GameObject& parent, const char* name, std::array<TreeKind, 4> kinds) {
    auto& row = MakeRect(scene, name, &parent, {180, 410, 1100, 70});
    auto& own = row.AddComponent<TechnologyTabOwn>();
    // One material instance is shared by the four tabs of the row, so changing it would affect
    // them all.
    const auto gray = std::make_shared<engine::Material>(engine::Material{"GrayScale"});
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // Tabs are 250 wide at a 270 step, which leaves gaps of 20: their x positions are -405,
        // -135, 135 and 405, symmetric about the row's centre.
        auto& go = MakeRect(scene, "Tab", &row, {-405 + 270.0f * static_cast<float>(i), 0, 250, 64});
        auto& tab = go.AddComponent<TechnologyTabOne>();
        tab.m_nodeKind = kinds[i];
        tab.m_background = &go.AddComponent<engine::Image>();
        SetFrameSprite(tab.m_background.Get(), Common("btn_tech_tab"));
        tab.m_button = &go.AddComponent<engine::Button>();
        auto& marker = MakeImage(scene, "Selected", &go, {0, -30, 250, 6});
        marker.SetColor({0.27f, 0.55f, 0.95f, 1});
        marker.SetRaycastTarget(false);
        tab.m_selected = &marker.gameObject();
        tab.m_title = &Caption(scene, "Title", &go, {0, 0, 240, 56}, Popups::widgets::kTabSize);
        tab.m_matGray = gray;
    }
    return own;
}

} // namespace

// ---- Category card ----

void TechnologyPanelOneView::Start() {
    const std::string title = ScienceUtil::GetTitle(m_nodeKind);
    SetText(m_selectedTitle.Get(), title);
    SetText(m_unselectedTitle.Get(), title);
    SetText(m_desc.Get(), ScienceUtil::GetDesc(m_nodeKind));
    SetSprite(m_icon.Get(), ScienceUtil::GetIcon(m_nodeKind));
}

void TechnologyPanelOneView::SetSelected(bool selected) {
    SetActive(m_selected, selected);
    if (auto* t = m_selectedTitle.Get()) t->gameObject().SetActive(selected);
    if (auto* t = m_unselectedTitle.Get()) t->gameObject().SetActive(!selected);
}

// Picks the branch a category opens with. For fleet and weapon it is the first kind in the tab row
// made by Build, so Show finds a tab to mark; formation has no tab row and stands for its own
// tree.
TreeKind TechnologyPanelOne::ChildKindOf(TreeKind kind) {
    switch (kind) {
    case TreeKind::Tech_Fleet: return TreeKind::Tech_Fleet_Body;
    case TreeKind::Tech_Weapon: return TreeKind::Tech_Weapon_Repeater;
    case TreeKind::Tech_Formation: return TreeKind::Tech_Formation;
    case TreeKind::Tech_Alien: return TreeKind::Tech_Alien_Weapon;
    default: return TreeKind::Tech_Fleet_Body;
    }
}

void TechnologyPanelOne::Start() {
    if (auto* view = m_view.Get()) OnClick(view->m_button.Get(), *this, [this] { OnClick_Card(); });
}

void TechnologyPanelOne::OnClick_Card() {
    if (auto* panel = GetComponentInParent<TechnologyPanelWindow>()) panel->OnClick_Card(*this);
}

// ---- Tabs ----

void TechnologyTabOne::Start() {
    SetText(m_title.Get(), ScienceUtil::GetTitle(m_nodeKind));
    OnClick(m_button.Get(), *this, [this] { OnClick_Tab(); });
}

// An unmarked tab is both tinted and drawn with the shared gray material; marking it clears the
// material and restores white, so both must be switched together.
void TechnologyTabOne::SetMarked(bool marked) {
    m_marked = marked;
    SetActive(m_selected, marked);
    if (auto* bg = m_background.Get()) {
        bg->SetMaterial(marked ? nullptr : m_matGray);
        bg->SetColor(marked ? engine::Color::White() : kTabUnmarked);
    }
    if (auto* title = m_title.Get()) title->SetColor(marked ? engine::Color::White() : kTabTitleUnmarked);
}

void TechnologyTabOne::OnClick_Tab() {
    SfxManager::Play(SfxKind::ui_btn_tab);
    if (auto* row = GetComponentInParent<TechnologyTabOwn>()) row->SetSelectedOne(*this);
}

// Passes true to search inactive children as well, so a tab is found even while its row is closed.
// Returns null when the row has no tab of that kind.
TechnologyTabOne* TechnologyTabOwn::GetTab(TreeKind nodeKind) const {
    for (auto* tab : gameObject().GetComponentsInChildren<TechnologyTabOne>(true))
        if (tab->m_nodeKind == nodeKind) return tab;
    return nullptr;
}

// Tabs switched off individually keep their old look. The test is activeSelf, not
// activeInHierarchy, because Show marks the tabs while the row itself may still be hidden. A null
// argument unmarks the active tabs and clears the selection.
void TechnologyTabOwn::Mark(TechnologyTabOne* one) {
    for (auto* tab : gameObject().GetComponentsInChildren<TechnologyTabOne>(true))
        if (tab->gameObject().activeSelf()) tab->SetMarked(tab == one);
    m_selectedOne = one;
}

// Only marks the tab and reveals the row; the tree is not told, so a caller that changes the
// branch must also call SetKind on it, as the panel's SetSelectedOne does. A kind without an
// active tab leaves the row with nothing marked.
void TechnologyTabOwn::Show(TreeKind nodeKind) {
    TechnologyTabOne* marked = nullptr;
    for (auto* tab : gameObject().GetComponentsInChildren<TechnologyTabOne>(true))
        if (tab->gameObject().activeSelf() && tab->m_nodeKind == nodeKind) marked = tab;
    Mark(marked);
    gameObject().SetActive(true);
}

void TechnologyTabOwn::Close() { gameObject().SetActive(false); }

void TechnologyTabOwn::SetSelectedOne(TechnologyTabOne& one) {
    Mark(&one);
    if (auto* own = m_own.Get()) own->SetSelectedOne(one);
}

// ---- Panel ----

engine::GameObject& TechnologyPanelWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeFull(scene, "TechnologyPanelWindow", parent);
    root.AddComponent<engine::Image>().SetColor(kPanelColor);
    auto& window = root.AddComponent<TechnologyPanelWindow>();

    const std::array<TreeKind, 4> cards = {TreeKind::Tech_Fleet, TreeKind::Tech_Weapon, TreeKind::Tech_Formation, TreeKind::Tech_Alien};
    // Cards are 160 high at a step of 185, leaving gaps of 25: y is 300, 115, -70 and -255. The
    // order also matters to Start, which selects the first active card.
    for (std::size_t i = 0; i < cards.size(); ++i) window.m_ones.emplace_back(&MakeCard(scene, root, cards[i], 300 - 185.0f * static_cast<float>(i)));

    // The header stands just above the list it names, inside the room below the top bar.
    auto& sub = MakeRect(scene, "SubRect", &root, {kScrollRect.x, kScrollRect.y + kScrollRect.height / 2 + 40, kScrollRect.width, 50});
    window.m_subRect = &sub;
    window.m_subInfo = &Caption(scene, "SubInfo", &sub, {0, 0, kScrollRect.width - decrease, 50}, 22);

    auto& scrollGo = MakeRect(scene, "Scroll", &root, kScrollRect);
    scrollGo.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.25f});
    auto& scroll = scrollGo.AddComponent<engine::ScrollRect>();
    scroll.SetViewport(scrollGo.rectTransform());
    auto& content = scene.CreateUIObject("Content", &scrollGo);
    auto* crt = content.rectTransform();
    // Both anchors and the pivot sit at the top left corner, so sizeDelta is the content's real
    // size and resizing it grows the content right and down, keeping the tree's start in place.
    crt->anchorMin = {0, 1};
    crt->anchorMax = {0, 1};
    crt->pivot = {0, 1};
    crt->sizeDelta = {2013, 1000};
    crt->SetAnchoredPosition({0, 0});
    scroll.SetContent(crt);
    window.m_scrollRect = &scrollGo;
    auto& own = scrollGo.AddComponent<TechnologyOwn>();
    own.m_scrollView = &scroll;
    own.m_content = &content;
    window.m_own = &own;
    own.m_techDescLabel = &Caption(scene, "TechDesc", &root, {kScrollRect.x, -455, kScrollRect.width, 56}, 22);

    auto& fleetRow = MakeTabRow(scene, root, "TabFleet",
                                {TreeKind::Tech_Fleet_Body, TreeKind::Tech_Fleet_Engine, TreeKind::Tech_Fleet_Armor, TreeKind::Tech_Fleet_Device});
    auto& weaponRow = MakeTabRow(scene, root, "TabWeapon",
                                 {TreeKind::Tech_Weapon_Repeater, TreeKind::Tech_Weapon_Ballista, TreeKind::Tech_Weapon_Beam, TreeKind::Tech_Weapon_Railgun});
    fleetRow.m_own = &own;
    weaponRow.m_own = &own;
    window.m_tabFleet = &fleetRow;
    window.m_tabWeapon = &weaponRow;

    // The research window opens over the tree.
    auto& upgrade = TechnologyUpgradeWindow::Build(scene, &root);
    upgrade.SetActive(false);
    own.m_techUpgradeWindow = upgrade.GetComponent<TechnologyUpgradeWindow>();
    // Hidden until the dashboard's card shows it.
    root.SetActive(false);
    return root;
}

void TechnologyPanelWindow::Init(Action completed) {
    // Set here so that a later Start does not close the rows again, which would hide a fleet row
    // that Show has already opened.
    m_init = true;
    if (auto* row = m_tabFleet.Get()) row->Close();
    if (auto* row = m_tabWeapon.Get()) row->Close();
    BaseWindow::Init(std::move(completed));
}

void TechnologyPanelWindow::Start() {
    SetText(m_subInfo.Get(), Term("tech_research_ship_desc"));
    if (!m_init) {
        m_init = true;
        if (auto* row = m_tabFleet.Get()) row->Close();
        if (auto* row = m_tabWeapon.Get()) row->Close();
    }
    TechnologyPanelOne* first = nullptr;
    for (const auto& card : m_ones)
        if (auto* c = card.Get(); c && c->gameObject().activeInHierarchy() && !first) first = c;
    MarkCard(first);
    // Remembers which row belongs to the starting card, so the first switch to another card can
    // close it. The row is not opened here; Show does that.
    m_selectedTab = nullptr;
    if (first && first->GetKind() == TreeKind::Tech_Fleet) m_selectedTab = m_tabFleet;
    if (first && first->GetKind() == TreeKind::Tech_Weapon) m_selectedTab = m_tabWeapon;
}

void TechnologyPanelWindow::Show(Action /*completed*/, bool ani) {
    if (auto* sub = m_subRect.Get(); sub && m_scrollRect.Get()) {
        const float width = m_scrollRect->rectTransform()->sizeDelta.x - static_cast<float>(decrease);
        sub->rectTransform()->sizeDelta = {width, sub->rectTransform()->sizeDelta.y};
    }
    // The callback may run after this call returns, so it holds a Ref and checks it instead of
    // capturing the raw pointer.
    engine::Ref<TechnologyPanelWindow> self(this);
    BaseWindow::Show(
        [self] {
            auto* me = self.Get();
            if (!me) return;
            // Shown again after the player left it on another card or tree: that card's tab row and tree would
            // stay drawn under the fleet row, so the panel starts over from the fleet card and its hull tree.
            auto* fleet = me->GetOneOrNull(TreeKind::Tech_Fleet);
            auto* own = me->m_own.Get();
            // Either condition forces a restart: leaving on the weapon card changes m_selectedOne,
            // while leaving on the engine tab keeps the fleet card selected and changes only the
            // tree's kind. The first opening skips this.
            if (me->m_shownBefore && fleet && (me->m_selectedOne.Get() != fleet || (own && own->GetKind() != TreeKind::Tech_Fleet_Body)))
                me->SetSelectedOne(*fleet);
            me->m_shownBefore = true;
            if (auto* row = me->m_tabFleet.Get()) row->Show(TreeKind::Tech_Fleet_Body);
        },
        ani);
}

void TechnologyPanelWindow::MarkCard(TechnologyPanelOne* one) {
    for (const auto& card : m_ones)
        if (auto* c = card.Get(); c && c->m_view.Get()) c->m_view->SetSelected(c == one);
    m_selectedOne = one;
}

void TechnologyPanelWindow::OnClick_Card(TechnologyPanelOne& one) {
    SfxManager::Play(SfxKind::ui_btn_tab);
    // Returns before any selection changes, so the previous card, tab row and tree stay as they
    // were.
    if (one.GetKind() == TreeKind::Tech_Alien) {
        ToastTerm("toast_tech_alien_closed", true);
        return;
    }
    SetSelectedOne(one);
}

void TechnologyPanelWindow::SetSelectedOne(TechnologyPanelOne& one) {
    MarkCard(&one);
    // The old row must close before the new one opens: on a click on the card already selected
    // both are the same row, and the reverse order would leave it hidden.
    if (auto* row = m_selectedTab.Get()) row->Close();
    m_selectedTab = GetTab(one);
    if (auto* row = m_selectedTab.Get()) row->Show(one.GetChildKind());
    if (auto* own = m_own.Get()) own->SetKind(one.GetKind(), one.GetChildKind());
}

// Finds only cards active in the hierarchy, so it returns null for every kind while the panel
// itself is hidden.
TechnologyPanelOne* TechnologyPanelWindow::GetOneOrNull(TreeKind nodeKind) const {
    for (const auto& card : m_ones)
        if (auto* c = card.Get(); c && c->gameObject().activeInHierarchy() && c->GetKind() == nodeKind) return c;
    return nullptr;
}

// Null means the category has no tabs, as with formation; SetSelectedOne then shows its tree
// without a row.
TechnologyTabOwn* TechnologyPanelWindow::GetTab(const TechnologyPanelOne& one) const {
    if (one.GetKind() == TreeKind::Tech_Weapon) return m_tabWeapon.Get();
    if (one.GetKind() == TreeKind::Tech_Fleet) return m_tabFleet.Get();
    return nullptr;
}

} // namespace Norvik::Science
