#pragma once
// The shared top-up window for one kind of resource: seven tabs, the design shop's products of the kind
// priced in diamonds (and the owned action-point potion), and a tap that asks the server what the product
// gives now, confirms, then buys it or uses the item. One instance in the persistent scene for the run.
#include "ui/BaseWindow.h"

#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class ToggleGroup;
struct Sprite;
} // namespace engine

namespace Norvik {
struct ShopItemInfo;
}

namespace Norvik::Popups {

enum class InstantPurchaseResourceKind : int {
    None = 0, Ap = 1, Gold = 2, Mineral = 3, Fyrite = 4, Crimsonite = 5, Razulite = 6, Booster = 7,
};

class InstantPurchaseWindow;

// One product or item cell.
class InstantPurchaseOne : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Image> m_background, m_icon, m_currencyIcon, m_decoImage;
    engine::Ref<engine::GameObject> m_decoRoot;
    engine::Ref<engine::Text> m_title, m_price;
    std::int64_t Number = 0;
    int m_badge = -1;               // the decoration badge shown, -1 for none
    std::string m_iconName;         // the sprite the icon shows (by name, also without an atlas)

    void SetInfo(const ShopItemInfo& row);
    void SetUseItem(int itemId);

private:
    void SetBadge(int badge);
};

class InstantPurchaseTabOne : public engine::Behaviour {
public:
    engine::Ref<InstantPurchaseWindow> m_window;
    InstantPurchaseResourceKind m_resourceKind = InstantPurchaseResourceKind::None;
    engine::Ref<engine::Toggle> m_toggle;
    engine::Ref<engine::GameObject> m_on, m_deco;

    void OnChanged(bool isOn);

protected:
    void Start() override;
};

class InstantPurchaseWindow : public BaseWindow {
public:
    static constexpr int kApItemId = 122;

    static InstantPurchaseWindow& Create(engine::GameObject& parent);

    void SetResKind(InstantPurchaseResourceKind kind);
    // The kind by its number, as the top bar's amounts name it (Ap 1, Gold 2, Mineral 3).
    void SetResKind(int kind) { SetResKind(static_cast<InstantPurchaseResourceKind>(kind)); }
    void Show(Action completed = {}, bool ani = true) override;
    void Close(Action completed = {}, bool ani = true) override;
    void SetUp(InstantPurchaseResourceKind kind);
    void SetInfo(const std::vector<int>& categories);
    void SetAPItems(const std::vector<int>& itemIds);
    void Onclick_Changed(float value);
    void OnClick_One(InstantPurchaseOne& cell);
    void SetSelectedOne(InstantPurchaseOne& cell);
    // Opens the confirmation of `id` for the amount the gain query answered.
    void Request_Instant_Buy(std::int64_t id, int amount);

    // The confirmation subtitle of a product; the plain name unless the amount is known.
    static std::string PurchaseSubtitle(const ShopItemInfo& row, int amount);
    // The analytics name of a product from its English name: lower case, "(" to "_", ")" dropped,
    // blanks to "_", "+" to "_plus_".
    static std::string AnalyticsName(std::string englishName);

    InstantPurchaseResourceKind ResKind() const { return m_resKind; }
    std::vector<InstantPurchaseOne*> ShownCells() const;
    engine::Text* Title() const { return m_title.Get(); }
    engine::GameObject* OrePanel() const { return m_orePanel.Get(); }
    engine::Text* OreAmount() const { return m_oreAmount.Get(); }
    engine::GameObject* PageRoot() const { return m_pageRoot.Get(); }
    int Page() const { return m_page; }
    engine::ScrollRect* Scroll() const { return m_scroll.Get(); }
    engine::Toggle* Tab(InstantPurchaseResourceKind kind) const;

private:
    InstantPurchaseOne& CellAt(size_t index);
    void PurchaseDetailByShop(const ShopItemInfo& row, int amount);
    void PurchaseDetailByItem(int itemId);

    InstantPurchaseResourceKind m_resKind = InstantPurchaseResourceKind::None;
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::GameObject> m_orePanel;
    engine::Ref<engine::Text> m_oreAmount;
    engine::Ref<engine::Image> m_oreIcon;
    engine::Ref<engine::ScrollRect> m_scroll;
    engine::Ref<engine::GameObject> m_content;
    engine::Ref<engine::GameObject> m_pageRoot;
    std::vector<engine::Ref<engine::Image>> m_dots;
    engine::Ref<engine::ToggleGroup> m_toggleGroup;
    std::vector<engine::Ref<InstantPurchaseTabOne>> m_tabs;  // Ap to Booster
    std::vector<engine::Ref<InstantPurchaseOne>> m_cells;
    size_t m_shown = 0;
    int m_page = 1;
};

} // namespace Norvik::Popups
