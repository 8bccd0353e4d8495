#pragma once
// The owned-fleet list beside the fleet detail: one recycled cell per owned fleet, filtered and sorted
// through the shared sort popup, with the fleet counter that buys another slot. In the fleet scene a tap
// selects the fleet for the information window; in the preset scene (the Preset format) fleets are
// tapped or dragged onto the preset board. It holds no list between `Close` and the next `Show`. Owned
// by its scene.
#include "fleet/FleetSlot.h"
#include "fleet/FleetSlotPurchase.h"
#include "fleet/FleetViewMode.h"
#include "ui/BaseOne.h"
#include "ui/BaseWindow.h"
#include "ui/RecycleVerticalLayoutGroup.h"

#include "player/PlayerFleet.h"

#include "popups/OwnedSideList.h"
#include "popups/SortPopup.h"
#include "engine/rx/Subscription.h"
#include "ui/UiForward.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Norvik::Player {
struct PlayerFleetPresetInfo;
}
namespace Norvik::Popups {
class SortPopup;
class SortPopupFleet;
} // namespace Norvik::Popups

namespace Norvik::Fleet {

class FleetOwnOneDrag;
class FleetOwnWindow;

class FleetOwnOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_clickButton;
    engine::Ref<engine::Image> m_backgound;
    engine::Ref<engine::RectTransform> m_root;   // the part that slides when the cell is selected
    engine::Ref<engine::GameObject> m_stateNormal;
    engine::Ref<engine::Image> m_fleet;
    engine::Ref<engine::Image> m_fleetGrade;
    engine::Ref<engine::GameObject> m_thumbnailRoot;
    engine::Ref<engine::Image> m_thumbnail;
    engine::Ref<engine::GameObject> m_presetRoot;
    engine::Ref<engine::Image> m_presetIcon;
    engine::Ref<engine::GameObject> m_alertNewIcon;
    engine::Ref<engine::GameObject> m_fleetThumbRoot;
    engine::Ref<engine::Image> m_fleetImage;
    engine::Ref<engine::GameObject> m_stateEmpty;
    engine::Ref<engine::GameObject> m_stateLockDiamond;
    engine::Ref<engine::Text> m_diamonNumber;
    engine::Ref<engine::GameObject> m_stateLockUserLevel;
    engine::Ref<engine::Text> m_userLevelNumber;

    // Shows one face (or none) and gives the background its list sprite.
    void ShowFace(engine::GameObject* face);

protected:
    void OnDestroy() override;
};

class FleetOwnOne : public BaseOwnOne<Player::PlayerFleetInfo> {
public:
    enum class StateKind : int { Empty = 0, Normal = 1, Lock = 2 };
    static constexpr const char* kPrefabAddress = "FleetOwnOne";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    void SetRxInfo(RxInfoPtr rxInfo) override;
    // Keeps the slot and writes its level and price.
    void SetSlot(const FleetSlot& slot);
    const FleetSlot& Slot() const { return m_slot; }
    void SetPresetInfo(std::shared_ptr<Player::PlayerFleetPresetInfo> preset) { m_presetInfo = std::move(preset); }
    const std::shared_ptr<Player::PlayerFleetPresetInfo>& PresetInfo() const { return m_presetInfo; }
    // The slot becomes unlocked and the cell empty.
    void Unlocked();
    bool IsEmpty() const { return m_slot.unlocked && m_stateKind == StateKind::Empty; }
    bool IsPresset() const;
    StateKind GetStateKind() const { return m_stateKind; }
    FleetOwnOneDrag* GetDarg() const { return m_drag.Get(); }
    engine::Button* BtnClick() const;
    FleetOwnOneView* View() const { return m_view.Get(); }
    void OnClick_Selected();

    engine::Ref<FleetOwnOneView> m_view;
    engine::Ref<FleetOwnOneDrag> m_drag;
    engine::Ref<FleetOwnWindow> m_window;

protected:
    void Start() override;
    void UpdateInfo(const InfoPtr& infoOrNull) override;

private:
    void SetStateKind(StateKind kind);

    StateKind m_stateKind = StateKind::Empty;
    FleetSlot m_slot;
    std::shared_ptr<Player::PlayerFleetPresetInfo> m_presetInfo;
};

class FleetOwnWindowView : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_fleetCountBtn;
    engine::Ref<engine::Text> m_fleetCount;
    engine::Ref<UIButtonOne> m_sortButton;
    engine::Ref<engine::Text> m_sortBtnLabel;

protected:
    void Start() override;
};

class FleetOwnWindow : public OwnedSideList<FleetOwnWindowView> {
public:
    using InfoPtr = Player::PlayerFleet::InfoPtr;
    using RxInfoPtr = Player::PlayerFleet::RxInfoPtr;
    // Extend and Simple behave alike; Preset lists observable records and follows the preset board.
    enum class SlotFormatKind : int { Extend = 0, Simple = 1, Preset = 2 };
    // The scene's mode switch, set by whoever builds the window (the fleet dashboard's `SetViewMode`).
    using SetViewModeFn = std::function<void(FleetViewMode, InfoPtr)>;

    static constexpr const char* kPrefabAddress = "FleetOwnWindow";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    FleetOwnWindow();
    ~FleetOwnWindow() override;

    // Creates the fleet sort controller once, then closes the window.
    void Init(Action completed = {}) override;
    // Loads the format's list, then appears; after that the selected fleet's cell is selected and shown.
    // Both always animate.
    void Show(Action completed = {}, bool ani = true) override;
    // Deselects, drops both lists, disappears; at the end no fleet is selected.
    void Close(Action completed = {}, bool ani = true) override;

    int GetNumberOfCells() override;
    void SetupCell(RecycleVerticalLayoutGroup& recycleVerticalLayout, RecycleCell& cell, int cellIndex) override;

    SlotFormatKind GetSlotFormatKind() const { return m_slotFormatKind; }
    void SetSlotFormatKind(SlotFormatKind kind) { m_slotFormatKind = kind; }
    // On: an equipment popup borrows the sort popup, so its changes must not reload this list.
    void EquipPopupOnOff(bool onOff);
    bool IsEquipPopupOn() const { return m_sortFollow.IsCovered(); }

    void SetSelectedOne(FleetOwnOne* one);
    void RemoveId(std::int64_t fleetId);
    // Selects the first listed fleet; returns it, or none.
    InfoPtr SelectFirstOne();
    // The grid grows by the fleet the store gained (after a creation).
    void AddLast();
    InfoPtr GetFirstInfo() const;
    FleetOwnOne* FindOwnOne(std::int64_t fleetId) const;
    FleetOwnOne* GetOneInChildren(const std::function<bool(const FleetOwnOne&)>& predicate, bool includeInactive) const;
    std::vector<FleetOwnOne*> GetOneArray(bool includeInactive) const;
    static std::int64_t SelectedFleetUID();
    static std::int64_t SelectedFleetPresetUID();
    // The preset board's position selection and its remove button.
    void UpdateSelectPresetDesignOne(int slotIndex);
    void RemovePresetDesignOne(int slotIndex);
    FleetOwnOne* GetOneForTutorialPresetEdit() const;

    void OnClick_ExtendSlot();
    void OnClick_Sort();
    // The counter "{0}/{1}" and whether it can be tapped; with `ani` the text pops from 3 to 1.
    void UpdateView(bool ani);

    // The records the grid shows: the format's list, none between `Close` and `Show`.
    const std::vector<InfoPtr>* InfoList() const { return m_infoList; }
    const std::vector<RxInfoPtr>* RxInfoList() const { return m_rxInfoList; }
    Popups::SortPopupFleet* SortControl() const { return m_sortPopupFleet.get(); }

    SetViewModeFn m_setViewMode;

protected:
    void Awake() override;
    void Start() override;

private:
    void LoadInfoList();
    void LoadRxInfoList();
    void LoadFormatList();
    void ReloadGrid();
    void UpdateEmpireInfo();
    void UpdateSelectFleetPresetDeploy();
    InfoPtr RecordAt(int index) const;

    SlotFormatKind m_slotFormatKind = SlotFormatKind::Extend;
    std::unique_ptr<Popups::SortPopupFleet> m_sortPopupFleet;
    std::vector<InfoPtr>* m_infoList = nullptr;
    std::vector<RxInfoPtr>* m_rxInfoList = nullptr;
    FleetSlotPurchase m_slotPurchase;
    engine::Subscription m_empireSubscribe;
    engine::Subscription m_presetDeploySubscribe;
};

} // namespace Norvik::Fleet
