#pragma once
// The fleet roster of the dashboard: a recycled grid with one row per owned fleet, the fleet counter that
// is also the slot purchase, the create-fleet button and the sort button. A tapped row opens its fleet
// (Manage) or a new design (Make). The list belongs to the sort controller and is dropped on every close.
// Owned by the dashboard; rows live on recycled cells and are never destroyed.
#include "fleet/FleetSlotPurchase.h"

#include "ui/BaseOne.h"
#include "ui/BaseOneView.h"
#include "ui/BaseWindow.h"
#include "ui/RecycleVerticalLayoutGroup.h"

#include "player/PlayerFleet.h"

#include "popups/DashBoardTabList.h"
#include "popups/SortPopup.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Norvik::Popups {
class SortPopupFleet;
} // namespace Norvik::Popups

namespace Norvik::Fleet {

class FleetDashBoardWindow;
class FleetAllWindow;

// A roster row's widgets; its empty face is the add-a-fleet face. The normal face's widgets first.
class FleetAllOneView : public BaseOneView {
public:
    engine::Ref<engine::Image> m_fleet;
    engine::Ref<engine::Image> m_fleetGrade;
    engine::Ref<engine::Image> m_assignPreset;
    engine::Ref<engine::Image> m_assignHeroImage;
    engine::Ref<engine::Image> m_assignHeroSkillIcon;
    engine::Ref<engine::GameObject> m_assignHeroRarity;
    engine::Ref<engine::Text> m_shipAttack;
    engine::Ref<engine::Text> m_shipHeal;
    engine::Ref<engine::Text> m_shipAvoid;
    engine::Ref<engine::Text> m_shipNumber;
    engine::Ref<engine::GameObject> m_alertNewIcon;
    // The lock faces (a slot's diamond price, its required level); the roster never shows them.
    engine::Ref<engine::GameObject> m_stateLockDiamond;
    engine::Ref<engine::Text> m_lockDiamond;
    engine::Ref<engine::GameObject> m_stateLockLevel;
    engine::Ref<engine::Text> m_lockLevel;
};

// One roster row; lives on a recycled cell.
class FleetAllOne : public BaseOneInfo<Player::PlayerFleetInfo> {
public:
    static constexpr const char* kPrefabAddress = "FleetAllOne";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    // Keeps the record and draws the row.
    void SetInfo(InfoPtr info) override;
    // A record is present and stands for a fleet the server knows (uid above 0).
    bool IsManage() const { return m_info && m_info->uid > 0; }
    // The row's tap: its new-arrival badge goes out, then the roster opens the row.
    void OnClick_Selected();

    FleetAllOneView* View() const { return m_view.Get(); }

    engine::Ref<FleetAllOneView> m_view;
    engine::Ref<FleetAllWindow> m_window;

protected:
    void Start() override;
    void UpdateInfo(const InfoPtr& infoOrNull) override;

private:
    void DrawHero(FleetAllOneView& view, const Player::PlayerFleetInfo& fleet);
    void DrawStats(FleetAllOneView& view, const InfoPtr& fleet);
};

class FleetAllWindowView : public engine::Behaviour {
public:
    engine::Ref<UIButtonOne> m_createFleetBtn;
    engine::Ref<engine::Text> m_createFleetBtnText;
    engine::Ref<UIButtonOne> m_slotCountBtn;
    engine::Ref<engine::Text> m_slotCountText;
    engine::Ref<UIButtonOne> m_sortButton;
    engine::Ref<engine::Text> m_sortBtnLabel;

protected:
    void Start() override;
};

class FleetAllWindow : public DashBoardTabList<FleetAllWindowView, FleetDashBoardWindow> {
public:
    using InfoPtr = Player::PlayerFleet::InfoPtr;

    FleetAllWindow();
    ~FleetAllWindow() override;

    // Makes the fleet sort controller over the shared popup once and initialises it.
    void Init(Action completed = {}) override;
    // Activates, enables scrolling, refreshes the list and the counters; no animation of its own.
    void Show(Action completed = {}, bool ani = true) override;
    // Drops the list, deactivates.
    void Close(Action completed = {}, bool ani = true) override;

    int GetNumberOfCells() override;
    void SetupCell(RecycleVerticalLayoutGroup& recycleVerticalLayout, RecycleCell& cell, int cellIndex) override;

    // Opens a row: its record becomes the selection and the scene goes to Manage or Make.
    void SetSelectedOne(FleetAllOne* one);
    void OnClick_CreateFleet();
    void OnClick_ExtendSlot();
    void OnClick_Sort();
    // The row the fleet-hero tutorial points at (the id is not used).
    FleetAllOne* GetOneForTutorial(std::int64_t tutorialId);

    // The rows in the grid's content now, in child order.
    std::vector<FleetAllOne*> GetOneArray() const;
    // The list shown, or null between a close and the next show.
    const std::vector<InfoPtr>* GetInfoList() const { return m_infoList; }
    // Whether a slot purchase is on its way; the counter takes no press meanwhile.
    bool IsRequestingSlot() const { return m_slotPurchase.IsPending(); }

protected:
    void Start() override;

private:
    // Rebuilds the list unless one is held and the sort settings are as the popup last left them.
    void RefreshList();
    void OnSortChanged() override { RefreshList(); }
    // The counter "owned/limit", the create button by the slot rule, and with `ani` the counter's pop.
    void UpdateView(bool ani);

    std::vector<InfoPtr>* m_infoList = nullptr;
    std::unique_ptr<Popups::SortPopupFleet> m_sortPopupFleet;
    FleetSlotPurchase m_slotPurchase;
};

} // namespace Norvik::Fleet
