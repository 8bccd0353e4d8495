/*
 * Builds and runs a shop popup with seven tabs, whose one row of cells is refilled for the chosen
 * kind. SetUp is the hub: it finds the kind in a fixed table, switches its tab on, updates the
 * title and ore panel, and fills pooled cells from the shop table. A pressed cell first sends a
 * request whose answer decides the amount shown in the shared confirm dialog, and the buy or use
 * request goes out only from that dialog's OK handler. Answers arrive later, so callbacks hold a
 * Ref to the window and test it.
 */
#include "popups/InstantPurchaseWindow.h"

#include "popups/PopupWidgets.h"
#include "core/GameCommon.h"
#include "core/HelperColor.h"
#include "core/HelperNumber.h"
#include "core/ResourceAtlas.h"
#include "core/SoundPlayers.h"
#include "data/InfoTermTable.h"
#include "data/ItemTables.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionInventory.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerInventory.h"
#include "start/GameAnalytics.h"
#include "ui/DialogConfirm.h"
#include "ui/DialogConfirmItem.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <any>
#include <cctype>

namespace Norvik::Popups {

using namespace widgets;
using Kind = InstantPurchaseResourceKind;

namespace {

// About 0.47. It overwrites the alpha of 1 that the ground colour is made with, for product cells
// and item cells alike.
constexpr float kCellAlpha = 120.0f / 255.0f;

// What a tab needs to know about its kind. tabTerm is read once when the tabs are built, titleTerm
// on each SetUp, and the order of categories is the order in which their products appear.
struct KindInfo {
    std::string_view tabTerm, titleTerm;
    std::vector<int> categories;
    int ore = 0;  // 1..3 for the ore kinds
};

// The table is indexed by enum value minus one: value 5 reads infos[4], the skystone2 entry with
// category 5 and ore 2. Enum and table must therefore keep the same order. A value outside 1 to 7
// gives null, which SetUp takes as nothing to do.
const KindInfo* InfoOf(Kind kind) {
    static const KindInfo infos[] = {
        {"ap", "popup_msg_buy_ap", {1}, 0},
        {"gold", "popup_msg_buy_gold", {2}, 0},
        {"mineral", "popup_msg_buy_mineral", {3}, 0},
        {"skystone1", "popup_msg_buy_skystone", {4}, 1},
        {"skystone2", "popup_msg_buy_skystone", {5}, 2},
        {"skystone3", "popup_msg_buy_skystone", {6}, 3},
        {"popup_sub_booster", "popup_msg_buy_booster", {12, 13, 14, 15, 16, 17, 18}, 0},
    };
    const int k = static_cast<int>(kind);
    return k >= 1 && k <= 7 ? &infos[k - 1] : nullptr;
}

// Without an atlas the result is an empty optional, which Apply turns into a null sprite, so
// callers need no check of their own.
std::optional<engine::Sprite> CommonSprite(const std::string& name, bool small) {
    auto* atlas = ResourceAtlas::Instance();
    if (!atlas) return std::nullopt;
    return small ? atlas->GetCommonSmall(name) : atlas->GetCommon(name);
}

void Apply(engine::Image* image, const std::optional<engine::Sprite>& sprite) {
    if (image) image->SetSprite(sprite ? &*sprite : nullptr);
}

// Looked up anew at each use, also inside the late callbacks, so no pointer to the shared dialog
// is kept across a request.
DialogConfirm* Confirm() {
    auto* common = GameCommon::Instance();
    return common ? common->GetDlgConfirm().Get<DialogConfirm>() : nullptr;
}

} // namespace

// ---- cells ----

void InstantPurchaseOne::SetBadge(int badge) {
    // The value is stored even when negative; a negative badge hides the decoration and leaves its
    // image as it was.
    m_badge = badge;
    if (auto* root = m_decoRoot.Get()) root->SetActive(badge >= 0);
    if (badge < 0) return;
    if (auto* image = m_decoImage.Get()) {
        const auto sprite = CommonSprite(engine::text::Format("grade_04_{0:D2}", badge), false);
        Apply(image, sprite);
        if (sprite) image->SetNativeSize();
        // The picture is shifted by badge: 0 stays in place, 3 moves by (10, -10), the others by
        // (5, -5).
        engine::Vector2 pos = badge == 0 ? engine::Vector2{0, 0} : badge == 3 ? engine::Vector2{10, -10} : engine::Vector2{5, -5};
        image->rectTransform().SetAnchoredPosition(pos);
    }
}

void InstantPurchaseOne::SetInfo(const ShopItemInfo& row) {
    // Ids 2001 to 2099 get the pink ground, and among shop products only these can carry a badge.
    const bool special = row.id >= 2001 && row.id <= 2099;
    auto color = HelperColor::Make(special ? "#ff4083" : "#50a6ff", 1.0f);
    color.a = kCellAlpha;
    if (auto* bg = m_background.Get()) bg->SetColor(color);
    int badge = -1;
    // A smaller badge number stands for a larger amount: 100 gives 0, 50 gives 1, 20 gives 2.
    // Another amount gives -1, which hides the decoration.
    if (special) badge = row.amount2 == 20 ? 2 : row.amount2 == 50 ? 1 : row.amount2 == 100 ? 0 : -1;
    SetBadge(badge);
    // One sprite serves ten product ids in the 2001..2999 range.
    const long long spriteId = row.id >= 2001 && row.id <= 2999 ? (row.id / 10) * 10 + 1 : row.id;
    // Id 2015 gives 2015 / 10 * 10 + 1 = 2011, while an id outside the range, such as 35, is used
    // unchanged.
    m_iconName = std::to_string(spriteId);
    auto* atlas = ResourceAtlas::Instance();
    Apply(m_icon.Get(), atlas ? atlas->GetShop(static_cast<int>(spriteId)) : std::nullopt);
    // SetSelectedOne reads this id when the cell is pressed, so it must be rewritten whenever the
    // cell is reused.
    Number = row.id;
    if (auto* t = m_title.Get()) t->SetText(row.name);
    if (auto* t = m_price.Get()) t->SetText(HelperNumber::ToCurreny(row.price, false));
    if (auto* c = m_currencyIcon.Get()) {
        // Switched both ways, since a pooled cell may have shown a product of another price type
        // before.
        c->gameObject().SetActive(row.price_type == 1);
        if (row.price_type == 1) Apply(c, CommonSprite("item_diamond", true));
    }
}

// Shows an inventory item in the same kind of cell as a product. It sets the same widgets as
// SetInfo, because the cell may have held a product; the price label carries the owned count and
// the currency icon is hidden.
void InstantPurchaseOne::SetUseItem(int itemId) {
    auto color = HelperColor::Make("#50a6ff", 1.0f);
    color.a = kCellAlpha;
    if (auto* bg = m_background.Get()) bg->SetColor(color);
    m_iconName = std::to_string(itemId);
    auto* atlas = ResourceAtlas::Instance();
    Apply(m_icon.Get(), atlas ? atlas->GetItem(itemId) : std::nullopt);
    Number = itemId;
    const auto* item = ItemTable::Instance().GetInfoById(itemId);
    if (auto* t = m_title.Get()) t->SetText(item ? item->name : std::string());
    const auto owned = Player::PlayerInventory::Instance().GetInfoOrNullById(itemId);
    // An item without an inventory entry counts as 0.
    if (auto* t = m_price.Get()) t->SetText(std::to_string(owned ? owned->item_cnt : 0));
    if (auto* c = m_currencyIcon.Get()) c->gameObject().SetActive(false);
    // The last digit of the id picks the badge: item 121 gives 1 + 2 = 3.
    SetBadge(itemId % 10 + 2);
}

// ---- tabs ----

void InstantPurchaseTabOne::Start() {
    auto* toggle = m_toggle.Get();
    if (!toggle) return;
    engine::Ref<InstantPurchaseTabOne> self(this);
    toggle->onValueChanged.Subscribe([self](bool on) {
        if (auto* me = self.Get()) me->OnChanged(on);
    }).AddTo(*this);
    // A tab runs its handler once when it comes up.
    OnChanged(toggle->isOn());
}

void InstantPurchaseTabOne::OnChanged(bool isOn) {
    if (isOn) {
        SfxManager::Play(SfxKind::ui_btn_tab);
        if (auto* on = m_on.Get()) on->transform().SetLocalScale({1, 1.1f, 1});
        if (auto* deco = m_deco.Get()) deco->SetActive(true);
        // The comparison stops a loop: SetUp records the kind before it switches the tab on, so
        // the handler this triggers finds the kinds equal and does not call SetResKind again. A
        // tab pressed by the player differs and refills the window.
        if (auto* window = m_window.Get(); window && window->ResKind() != m_resourceKind) window->SetResKind(m_resourceKind);
    } else {
        if (auto* on = m_on.Get()) on->transform().SetLocalScale({1, 1, 1});
        if (auto* deco = m_deco.Get()) deco->SetActive(false);
    }
}

// ---- window ----

InstantPurchaseWindow& InstantPurchaseWindow::Create(engine::GameObject& parent) {
    engine::Scene& scene = *parent.scene();
    auto& root = MakeWindowRoot(scene, "InstantPurchaseWindow", &parent);
    auto& panel = MakeRect(scene, "Panel", &root, {0, 0, 1000, 1000});
    panel.AddComponent<engine::Image>();
    auto& w = root.AddComponent<InstantPurchaseWindow>();
    w.m_title = &MakeLabel(scene, "Title", &panel, {0, 440, 800, 70});
    auto& close = MakeButton(scene, "BtnClose", &panel, {440, 440, 90, 90}, UIButtonOne::Kind::Close);
    engine::Ref<InstantPurchaseWindow> self(w);
    close.Button()->onClick.Subscribe([self] {
        if (auto* me = self.Get()) me->Close({}, true);
    }).AddTo(w);

    auto& tabs = MakeRect(scene, "Tabs", &panel, {0, 340, 980, 90});
    w.m_toggleGroup = &tabs.AddComponent<engine::ToggleGroup>();
    // No tab needs to be on while the window is not shown; Show turns this off and Close turns it
    // on again.
    w.m_toggleGroup->allowSwitchOff = true;
    for (int k = 1; k <= 7; ++k) {
        // Tab centres run from -420 for k = 1 to 420 for k = 7, in steps of 140, so the row is
        // centred.
        auto& tab = MakeRect(scene, "Tab", &tabs, {-420.0f + 140.0f * static_cast<float>(k - 1), 0, 130, 80});
        tab.AddComponent<engine::Image>();
        auto& toggle = tab.AddComponent<engine::Toggle>();
        toggle.SetGroup(w.m_toggleGroup.Get());
        auto& on = MakeRect(scene, "On", &tab, {0, 0, 130, 80});
        // The face of the tab (drawn taller when chosen) is a control's light ground under its dark words.
        auto& onImage = on.AddComponent<engine::Image>();
        onImage.SetRaycastTarget(false);
        onImage.SetColor(engine::look::kControl);
        MakeLabel(scene, "Label", &tab, {0, 0, 130, 80}).SetText(InfoTermTable::GetValue(InfoOf(static_cast<Kind>(k))->tabTerm));
        auto& deco = MakeRect(scene, "Deco", &tab, {0, -45, 130, 10});
        deco.SetActive(false);
        auto& one = tab.AddComponent<InstantPurchaseTabOne>();
        one.m_window = &w;
        one.m_resourceKind = static_cast<Kind>(k);
        one.m_toggle = &toggle;
        one.m_on = &on;
        one.m_deco = &deco;
        // Tabs are stored in the order of k, because Tab finds the one for a kind at index k - 1.
        w.m_tabs.emplace_back(one);
    }

    auto& ore = MakeRect(scene, "OrePanel", &panel, {0, 260, 500, 60});
    w.m_orePanel = &ore;
    w.m_oreIcon = &ore.AddComponent<engine::Image>();
    w.m_oreAmount = &MakeLabel(scene, "Amount", &ore, {60, 0, 380, 60});
    ore.SetActive(false);

    auto& viewport = MakeRect(scene, "Scroll", &panel, {0, -80, 960, 560});
    viewport.AddComponent<engine::Image>();
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    auto& content = MakeRect(scene, "Content", &viewport, {0, 0, 960, 560});
    auto& layout = content.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 45;
    scroll.SetContent(content.rectTransform());
    // Vertical scrolling is off for good; SetInfo decides about horizontal scrolling each time the
    // list is filled.
    scroll.vertical = false;
    w.m_scroll = &scroll;
    w.m_content = &content;
    // Only the horizontal part of the position is passed on, to choose the lit page dot.
    scroll.onValueChanged.Subscribe([self](engine::Vector2 v) {
        if (auto* me = self.Get()) me->Onclick_Changed(v.x);
    }).AddTo(w);

    auto& pages = MakeRect(scene, "Pages", &panel, {0, -420, 200, 40});
    w.m_pageRoot = &pages;
    // Four dots at -60, -20, 20 and 60, one for each page that Onclick_Changed can choose.
    for (int i = 0; i < 4; ++i) {
        auto& dot = MakeRect(scene, "Dot", &pages, {-60.0f + 40.0f * static_cast<float>(i), 0, 20, 20}).AddComponent<engine::Image>();
        w.m_dots.emplace_back(dot);
    }
    pages.SetActive(false);
    root.SetActive(false);
    return w;
}

engine::Toggle* InstantPurchaseWindow::Tab(Kind kind) const {
    const int k = static_cast<int>(kind);
    // Checked against the tabs actually built as well, so a kind without a tab gives null and
    // callers skip the toggle.
    if (k < 1 || k > static_cast<int>(m_tabs.size())) return nullptr;
    auto* tab = m_tabs[static_cast<size_t>(k - 1)].Get();
    return tab ? tab->m_toggle.Get() : nullptr;
}

void InstantPurchaseWindow::SetResKind(Kind kind) {
    m_resKind = kind;
    SetUp(kind);
}

void InstantPurchaseWindow::Show(Action completed, bool ani) {
    // From here on the group keeps one tab chosen, so pressing the current tab cannot leave the
    // window without a kind.
    if (auto* group = m_toggleGroup.Get()) group->allowSwitchOff = false;
    BaseWindow::Show(std::move(completed), ani);
}

void InstantPurchaseWindow::Close(Action completed, bool ani) {
    SfxManager::Play(SfxKind::ui_btn_back);
    BaseWindow::Close(std::move(completed), ani);
    // Switching off must be allowed before the current tab is turned off, or the group would hold
    // on to its last chosen toggle. The tab's handler then takes its highlight away.
    if (auto* group = m_toggleGroup.Get()) group->allowSwitchOff = true;
    if (auto* tab = Tab(m_resKind)) tab->SetIsOn(false);
}

// Refills the whole window for a kind, and may be called again for the same kind to refresh
// amounts and counts. An unknown kind returns before anything is changed.
void InstantPurchaseWindow::SetUp(Kind kind) {
    const auto* info = InfoOf(kind);
    if (!info) return;
    // Recorded before the toggle is touched, since the tab's handler compares against it to decide
    // whether to call back into this window.
    m_resKind = kind;
    if (auto* tab = Tab(kind)) tab->SetIsOn(true);
    if (auto* title = m_title.Get()) title->SetText(InfoTermTable::GetValue(info->titleTerm));
    if (auto* ore = m_orePanel.Get()) {
        // The panel shows for the three ore kinds and is hidden for the rest, whose ore number is
        // 0.
        ore->SetActive(info->ore > 0);
        if (info->ore > 0) {
            auto* store = Player::PlayerEmpire::Instance();
            const auto empire = store ? store->GetInfo() : nullptr;
            // A missing store or empire counts as owning 0; otherwise ore 1, 2 or 3 selects
            // element1, element2 or element3.
            const int owned = !empire ? 0 : info->ore == 1 ? empire->element1 : info->ore == 2 ? empire->element2 : empire->element3;
            if (auto* amount = m_oreAmount.Get()) amount->SetText(HelperNumber::ToCurreny(owned, false));
            Apply(m_oreIcon.Get(), CommonSprite("item_rare_" + std::to_string(info->ore), false));
        }
    }
    SetInfo(info->categories);
    // Must come after SetInfo, which resets the number of shown cells that the item cell is
    // appended to.
    if (kind == Kind::Ap) SetAPItems({kApItemId});
}

// Returns the cell at an index, building cells until the pool reaches it: index 4 with two cells
// builds three more. Cells are never removed here, only hidden by SetInfo, so the contents of an
// older cell stay until its next SetInfo or SetUseItem.
InstantPurchaseOne& InstantPurchaseWindow::CellAt(size_t index) {
    while (m_cells.size() <= index) {
        auto* content = m_content.Get();
        engine::Scene& scene = *gameObject().scene();
        auto& go = MakeRect(scene, "InstantPurchaseOne", content, {0, 0, 260, 480});
        go.transform().SetLocalScale({0.83f, 0.83f, 0.83f});
        auto& cell = go.AddComponent<InstantPurchaseOne>();
        cell.m_background = &go.AddComponent<engine::Image>();
        cell.m_button = &go.AddComponent<engine::Button>();
        cell.m_title = &MakeLabel(scene, "Title", &go, {0, 190, 240, 60});
        cell.m_icon = &MakeRect(scene, "Icon", &go, {0, 30, 200, 200}).AddComponent<engine::Image>();
        cell.m_icon->SetRaycastTarget(false);
        cell.m_currencyIcon = &MakeRect(scene, "Currency", &go, {-70, -180, 40, 40}).AddComponent<engine::Image>();
        cell.m_currencyIcon->SetRaycastTarget(false);
        cell.m_price = &MakeLabel(scene, "Price", &go, {20, -180, 180, 60});
        // The cell's ground is a see-through blue or pink over the dark panel: its words are light.
        cell.m_title->SetColor(engine::look::kText);
        cell.m_price->SetColor(engine::look::kText);
        cell.m_decoRoot = &MakeRect(scene, "Deco", &go, {-100, 200, 80, 80});
        cell.m_decoImage = &cell.m_decoRoot->AddComponent<engine::Image>();
        cell.m_decoImage->SetRaycastTarget(false);
        engine::Ref<InstantPurchaseWindow> self(this);
        engine::Ref<InstantPurchaseOne> cellRef(cell);
        // Subscribed once, when the cell is built, and not on each filling, so a reused cell does
        // not answer a press several times. The handler passes the cell itself, whose Number is
        // then current.
        cell.m_button->onClick.Subscribe([self, cellRef] {
            auto* me = self.Get();
            auto* one = cellRef.Get();
            if (me && one) me->OnClick_One(*one);
        }).AddTo(cell);
        m_cells.emplace_back(cell);
    }
    return *m_cells[index].Get();
}

std::vector<InstantPurchaseOne*> InstantPurchaseWindow::ShownCells() const {
    std::vector<InstantPurchaseOne*> out;
    for (const auto& ref : m_cells) {
        // The test looks at the cell's own active flag, so cells count as shown even while the
        // window around them is inactive.
        if (ref && ref->gameObject().activeSelf()) out.push_back(ref.Get());
    }
    return out;
}

// Lists the products of all given categories in one row, category by category, reusing pooled
// cells from the front.
void InstantPurchaseWindow::SetInfo(const std::vector<int>& categories) {
    std::vector<const ShopItemInfo*> rows;
    for (int category : categories) {
        for (const auto* row : ShopTable::Instance().GetInfoListByCategory(category)) rows.push_back(row);
    }
    // More than one category means a long list: page dots, wider spacing and horizontal scrolling.
    // In the kind table that is the booster entry, with seven categories.
    const bool paged = categories.size() > 1;
    if (auto* pages = m_pageRoot.Get()) pages->SetActive(paged);
    if (auto* content = m_content.Get()) {
        if (auto* layout = content->GetComponent<engine::HorizontalLayoutGroup>()) layout->spacing = paged ? 75.0f : 45.0f;
    }
    if (auto* scroll = m_scroll.Get()) {
        scroll->horizontal = paged;
        // A list that cannot scroll goes back to its start, or it would keep the offset left by a
        // paged list.
        if (!paged) scroll->SetHorizontalNormalizedPosition(0);
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        auto& cell = CellAt(i);
        cell.SetInfo(*rows[i]);
        // Filled first, then activated, as the cell may have been hidden by a shorter list.
        cell.gameObject().SetActive(true);
    }
    // Cells beyond the new list are hidden: going from 8 products to 3 hides indexes 3 to 7.
    for (size_t i = rows.size(); i < m_cells.size(); ++i) {
        if (auto* cell = m_cells[i].Get()) cell->gameObject().SetActive(false);
    }
    // The next free index, from which SetAPItems carries on.
    m_shown = rows.size();
}

void InstantPurchaseWindow::SetAPItems(const std::vector<int>& itemIds) {
    for (int itemId : itemIds) {
        // The count moves on with each item, so after 3 products the first item takes index 3 and
        // m_shown becomes 4.
        auto& cell = CellAt(m_shown++);
        cell.SetUseItem(itemId);
        cell.gameObject().SetActive(true);
    }
}

void InstantPurchaseWindow::Onclick_Changed(float v) {
    int page = 0;
    // Each page covers a quarter of the scroll range, and the outer bounds of -0.5 and 1.5 take in
    // some overshoot at the ends. A position of 0.6 is page 3.
    if (v >= -0.5f && v < 0.25f) page = 1;
    else if (v >= 0.25f && v < 0.5f) page = 2;
    else if (v >= 0.5f && v < 0.75f) page = 3;
    else if (v >= 0.75f && v < 1.5f) page = 4;
    // Further outside, the last page and its dots stay as they are.
    if (page == 0) return;
    m_page = page;
    for (size_t i = 0; i < m_dots.size(); ++i) {
        // Dot indexes start at 0 and pages at 1, so page 3 gives the dot at index 2 the page_04
        // sprite and the others page_03.
        Apply(m_dots[i].Get(), CommonSprite(static_cast<int>(i) + 1 == page ? "page_04" : "page_03", false));
    }
}

void InstantPurchaseWindow::OnClick_One(InstantPurchaseOne& cell) {
    SfxManager::Play(SfxKind::ui_card);
    SetSelectedOne(cell);
}

void InstantPurchaseWindow::SetSelectedOne(InstantPurchaseOne& cell) {
    // Copied now, because the cell may be refilled with another product before the answer arrives.
    const std::int64_t id = cell.Number;
    engine::Ref<InstantPurchaseWindow> self(this);
    auto call = std::make_shared<Network::HttpAction_ShopGain_Resource>(engine::Ref<engine::Behaviour>(this), id);
    call->OnCompleted(
        [self, id](const Network::HttpResponse& response) {
            auto* me = self.Get();
            // The pointer form of any_cast gives null when the answer carries another type, so
            // such an answer is dropped here too.
            const auto* extra = std::any_cast<Network::HttpAction_ShopGain_Resource::Extra>(&response.extra);
            // A success without a positive amount goes no further.
            if (me && extra && extra->value > 0) me->Request_Instant_Buy(id, extra->value);
        },
        [self, id](Network::HttpStatusCode status) {
            auto* me = self.Get();
            if (!me) return;
            // Status 400 still leads on to the purchase, with amount 0, which makes the subtitle
            // the plain product name. Other failures end in a toast.
            if (status == static_cast<Network::HttpStatusCode>(400)) me->Request_Instant_Buy(id, 0);
            else ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status));
        });
    call->RequestAsync();
}

// Opens the dialog that fits the id. The amount matters to the shop dialog alone, where 0 means
// that no breakdown is shown.
void InstantPurchaseWindow::Request_Instant_Buy(std::int64_t id, int amount) {
    if (id >= 121 && id <= 124) {
        if (auto owned = Player::PlayerInventory::Instance().GetInfoOrNullById(id)) {
            // An item that is listed but used up ends here with a toast, and no dialog opens.
            if (owned->item_cnt == 0) {
                ToastMessageBox::PutFailed(InfoTermTable::GetValue("toast_item_gone"));
                return;
            }
            PurchaseDetailByItem(static_cast<int>(id));
        }
    }
    if (const auto* row = ShopTable::Instance().GetInfoOrNullById(id)) PurchaseDetailByShop(*row, amount);
}

std::string InstantPurchaseWindow::PurchaseSubtitle(const ShopItemInfo& row, int amount) {
    // Without an amount there is nothing to split. Otherwise the total is shown as base plus
    // extra: with amount2 1000 and amount 1250, the second line holds 1000 and 250.
    if (amount <= 0) return row.name;
    return engine::text::Format("{0}\n({1}: {2} + {3} {4})", row.name, InfoTermTable::GetValue("info_resource_base"),
                                HelperNumber::ToCurreny(row.amount2, false), row.msg_desc,
                                HelperNumber::ToCurreny(amount - row.amount2, false));
}

// Turns a product name into an event name: "Gold Pack (S)+1" becomes "gold_pack__s_plus_1". The
// space and the opening bracket each give an underscore, and the closing bracket is dropped.
std::string InstantPurchaseWindow::AnalyticsName(std::string name) {
    std::string out;
    for (char c : name) {
        if (c == '(') out += '_';
        else if (c == ')') continue;
        else if (c == ' ') out += '_';
        else if (c == '+') out += "_plus_";
        else out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

void InstantPurchaseWindow::PurchaseDetailByShop(const ShopItemInfo& row, int amount) {
    auto* dialog = Confirm();
    if (!dialog) return;
    // The callbacks below run after this method has returned, so they keep the id and not the
    // reference to the row.
    const std::int64_t id = row.id;
    dialog->SetViewMode(ViewMode::ConfirmDiaShop);
    dialog->SetTitle(InfoTermTable::GetValue("popup_purchase"));
    dialog->SetSubTitle(PurchaseSubtitle(row, amount));
    dialog->SetOneList(DialogConfirmItemList{DialogConfirmItemFactory::CreateShop(static_cast<int>(id), 1)});
    if (auto* ok = dialog->GetBtnOk()) ok->SetLabel(InfoTermTable::GetValue("button_purchase"));
    engine::Ref<InstantPurchaseWindow> self(this);
    // The purchase is sent from here, after the player's OK. If the window has gone by then,
    // nothing is bought.
    dialog->onOkAfterClosed = [self, id] {
        if (!self) return;
        auto buy = std::make_shared<Network::HttpAction_Buy_ProductByDiamond>(self, id);
        // Shared by both outcomes, so the dialog is closed after a failure as well; it holds just
        // the id and does not depend on the window.
        auto finish = [id] {
            const std::string en = ShopTable::Instance().GetEnNameById(id);
            if (!en.empty()) {
                if (auto* analytics = GameAnalytics::Instance()) analytics->SetCustom("shop", AnalyticsName(en));
            }
            if (auto* d = Confirm()) d->Close();
        };
        buy->OnCompleted(
            [finish](const Network::HttpResponse&) {
                SfxManager::Play(SfxKind::msg_toast_success);
                ToastMessageBox::Put(InfoTermTable::GetValue("result_buy"), 0);
                finish();
            },
            [finish](Network::HttpStatusCode status) {
                ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status));
                finish();
            });
        buy->RequestAsync();
    };
    dialog->Show(BoxButton::OK);
}

// Asks to use one piece of an owned item. An id missing from the item table leaves the title and
// subtitle empty.
void InstantPurchaseWindow::PurchaseDetailByItem(int itemId) {
    auto* dialog = Confirm();
    if (!dialog) return;
    const auto* item = ItemTable::Instance().GetInfoById(itemId);
    dialog->SetViewMode(ViewMode::ConfirmDiaShop);
    dialog->SetTitle(item ? item->name : std::string());
    dialog->SetSubTitle(item ? item->msg_item_use : std::string());
    dialog->SetOneList(DialogConfirmItemList{DialogConfirmItemFactory::CreateShop(itemId, 1)});
    if (auto* ok = dialog->GetBtnOk()) ok->SetLabel(InfoTermTable::GetValue("button_purchase"));
    engine::Ref<InstantPurchaseWindow> self(this);
    dialog->onOkAfterClosed = [self, itemId] {
        if (!self) return;
        // The 1 is the number of pieces used by one confirmation.
        auto use = std::make_shared<Network::HttpAction_Inven_UseItem>(self, itemId, 1);
        use->OnCompleted(
            [self](const Network::HttpResponse&) {
                ToastMessageBox::Put(InfoTermTable::GetValue("toast_item_use"), 0);
                SfxManager::Play(SfxKind::msg_toast_success);
                // The action-point cells are listed again, whichever tab showed before.
                if (auto* me = self.Get()) me->SetUp(Kind::Ap);
                if (auto* d = Confirm()) d->Close();
            },
            [](Network::HttpStatusCode status) {
                // The list is not refilled on failure; the dialog is closed after the toast, as on
                // success.
                ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status));
                if (auto* d = Confirm()) d->Close();
            });
        use->RequestAsync();
    };
    dialog->Show(BoxButton::OK);
}

} // namespace Norvik::Popups
