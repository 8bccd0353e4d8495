#pragma once
// The inventory: the empire's items in two main categories (normal items, books) with their sub-category
// bars, a grid of item cells, and the item detail window where an item is used once or all at once (hire
// tickets and books lead to the recruitment and hero scenes instead). The lobby instantiates the window by
// address and releases it when it has closed; the detail window is made for one touched cell and released
// when it closes.
#include "ui/BaseOne.h"
#include "ui/BaseWindow.h"

#include "core/SceneKind.h"
#include "player/PlayerInventory.h"
#include "ui/DialogConfirmItem.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/UiForward.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class GridLayoutGroup;
} // namespace engine

namespace Norvik::Mail {

class InventoryWindow;

// The cell of one item; with category `None` it is a display only (the detail window's).
class InventoryItemOne : public BaseOneInfo<Player::PlayerInventoryInfo> {
public:
    static constexpr const char* kPrefabAddress = "InventoryItemOne";
    static constexpr float kWidth = 200, kHeight = 240;
    static constexpr int kCellTextSize = 28;
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    // The picture of a normal item: the first id of the graded families 511-520, 521-530, 531-540.
    static int NormalImageId(int itemId);
    // The picture of a booster: 608 and 609 show 607, 611 to 616 show 601 to 606.
    static int BoosterImageId(int itemId);
    // The common sprite of a booster's percent mark; empty for none.
    static std::string PercentMark(int itemId);

    void SetData(Player::InventoryCategoryKind category, InfoPtr info);
    void RefreshData();
    void OnClick_ItemOne();
    Player::InventoryCategoryKind Category() const { return m_category; }

    engine::Ref<engine::Image> m_background, m_grade;
    engine::Ref<engine::GameObject> m_normalRoot, m_boosterRoot, m_decoration, m_new;
    engine::Ref<engine::Text> m_normalTitle, m_normalNumber, m_boosterTitle, m_boosterNumber;
    engine::Ref<engine::Image> m_normalImage, m_boosterImage, m_percent;
    engine::Ref<engine::Button> m_button;
    // Whether the cell shows the store's current record of its item (its owned count) or the record it
    // was given (a received count).
    bool m_followStore = true;

protected:
    void Start() override;

private:
    void ClearParts();
    Player::InventoryCategoryKind m_category = Player::InventoryCategoryKind::None;
};

class InventorySubCategoryOne : public engine::Behaviour {
public:
    void SetSelected(bool selected);
    bool IsSelected() const { return m_selected; }

    Player::InventoryCategoryKind m_kind = Player::InventoryCategoryKind::None;
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Text> m_label;
    engine::Ref<engine::GameObject> m_selectedLook, m_unselectedLook, m_new;

private:
    bool m_selected = false;
};

class InventorySubCategory : public engine::Behaviour {
public:
    std::vector<engine::Ref<InventorySubCategoryOne>> m_ones;
};

class InventoryMainCategory : public engine::Behaviour {
public:
    enum class Categorykind : int { Normal = 0, Book = 1 };
    static Categorykind ToCategorykind(Player::InventoryCategoryKind kind);

    void SetSelected(bool selected);
    bool IsSelected() const { return m_selected; }

    Categorykind m_kind = Categorykind::Normal;
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Text> m_label;
    engine::Ref<engine::GameObject> m_selectedLook, m_unselectedLook, m_new;
    engine::Ref<InventorySubCategory> m_sub;

private:
    bool m_selected = false;
};

class InventoryWindow : public BaseWindow {
public:
    static constexpr const char* kPrefabAddress = "InvenWindow";
    static InventoryWindow& Build(engine::Scene& scene, engine::GameObject* parent);

    void Show(Action completed = {}, bool ani = true) override;
    void Close(Action completed = {}, bool ani = true) override;

    void Selected(InventoryMainCategory& main);
    void Selected(InventorySubCategoryOne& sub);
    void UpdateSubOnes();
    void ShowDetailWindow(InventoryItemOne& cell);
    void RefreshAlertTapMainAndSub();
    void SetGroupConstraintCount();

    // The item cells of the list, in order; the showing ones only unless `includeInactive`.
    std::vector<InventoryItemOne*> Cells(bool includeInactive) const;
    InventoryMainCategory* SelectedMain() const { return m_selectedMain.Get(); }
    InventorySubCategoryOne* SelectedSub() const { return m_selectedSub.Get(); }
    bool IsFilled() const { return m_filled; }

    std::array<engine::Ref<InventoryMainCategory>, 2> m_mains;
    engine::Ref<engine::ScrollRect> m_scroll;
    engine::Ref<engine::GridLayoutGroup> m_grid;
    engine::Ref<engine::GameObject> m_empty;
    std::string m_refDetailWindow = "InventoryDetailWindow";

protected:
    void Start() override;

private:
    engine::Routine DoUpdateSubOnes(Player::InventoryCategoryKind kind, std::vector<Player::PlayerInventory::InfoPtr> list);

    engine::Ref<InventoryMainCategory> m_selectedMain;
    engine::Ref<InventorySubCategoryOne> m_selectedSub;
    engine::RoutineHandle m_fill;
    bool m_filled = false;
};

// What the detail window's buttons show: OK-all's visibility and the two labels' term keys.
struct InventoryButtonData {
    bool okAllShown = false;
    std::string okLabel;
    std::string okAllLabel;
    bool operator==(const InventoryButtonData&) const = default;
};

class InventoryDetailWindow : public BaseWindow {
public:
    static constexpr const char* kPrefabAddress = "InventoryDetailWindow";
    static InventoryDetailWindow& Build(engine::Scene& scene, engine::GameObject* parent);

    // The item-id rule (601 to 629) is tested before the category rule.
    static InventoryButtonData GetButtonData(int itemId, Player::InventoryCategoryKind category, int count);
    // Hire tickets go to the recruitment, books to the heroes; `None` for anything else.
    static SceneKind GetSceneKind(Player::InventoryCategoryKind category);

    void SetInfo(InventoryWindow* window, Player::PlayerInventory::InfoPtr record, Player::InventoryCategoryKind category);
    void OkClick_Ok();
    void OkClick_OkAll();
    void OkClick_Close();
    void Close(Action completed = {}, bool ani = true) override;
    bool IsPending() const { return m_pending; }
    int UseAllCount() const { return m_count; }

    engine::Ref<engine::Text> m_title, m_note;
    engine::Ref<engine::Button> m_close;
    engine::Ref<UIButtonOne> m_ok, m_okAll;
    engine::Ref<InventoryItemOne> m_display;

protected:
    void Start() override;

private:
    void Use(int count, bool all);
    void SetPending(bool pending);

    engine::Ref<InventoryWindow> m_window;
    int m_itemId = 0;
    int m_count = 0;
    Player::InventoryCategoryKind m_category = Player::InventoryCategoryKind::None;
    bool m_pending = false;
};

// Registers the inventory window, its cell and the detail window under their addresses.
void RegisterInventoryPrefabs();

} // namespace Norvik::Mail
