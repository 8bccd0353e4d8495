#pragma once
// The popup in which the player picks the part for one slot of a ship design: the parts the slot may take,
// the slot's current part in the before panel beside the part looked at in the after panel, and Equip,
// Switch or Unequip. In Make mode a choice goes into the design record only; in Manage mode it is one
// `Fleet_EquipDevice`, and a refusal keeps the popup open. Weapons are filtered and ordered through the
// shared sort popup. The ship design window opens it for one slot; it lives in the scene's popup layer,
// hidden between openings.
#include "fleet/FleetViewMode.h"
#include "ui/BaseOne.h"
#include "ui/BaseWindow.h"
#include "ui/EquipPopupWindow.h"
#include "ui/WithView.h"

#include "core/GameKindUtil.h"
#include "player/PlayerFleetPart.h"
#include "popups/SortPopup.h"

#include "engine/core/Object.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Norvik::Popups {
class SortPopupWeaponEquip;
}

namespace Norvik::Fleet {

class FleetOwnWindow;
class FleetPartEquipWindow;

class FleetPartEquipWindowView : public engine::Behaviour {
public:
    // One stat line of a panel.
    struct OptionData {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> title;
        engine::Ref<engine::Text> desc;

        // An icon number above 0 takes the common sprite "icon_stat_{0:D3}" (enabled only when it exists),
        // 0 disables the icon; then the texts, then the line is shown or hidden.
        void Set(bool visible, int iconNumber, const std::string& titleText, const std::string& descText) const;
    };
    // One panel: name, level, the four weapon lines under their root and the note.
    struct PartPanel {
        engine::Ref<engine::Text> name;
        engine::Ref<engine::Text> level;
        engine::Ref<engine::GameObject> optionsRoot;
        std::array<OptionData, 4> options;   // main, then sub 1 to 3
        engine::Ref<engine::GameObject> noteRoot;
        engine::Ref<engine::Text> noteDesc;
    };

    engine::Ref<engine::GameObject> m_topPanel;
    engine::Ref<engine::GameObject> m_beforePanel;
    PartPanel m_cur;
    PartPanel m_next;
    engine::Ref<UIButtonOne> m_btnDeployOne, m_btnSwitchOne, m_btnUnEquipOne, m_sortButton;
    engine::Ref<engine::Text> m_sortBtnLabel;

protected:
    void Start() override;
};

class FleetPartEquipOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::Image> m_partIcon;
    engine::Ref<engine::Image> m_gradeIcon;
    engine::Ref<engine::Text> m_levelLabel;
    engine::Ref<engine::GameObject> m_assignRoot;
    engine::Ref<engine::GameObject> m_selectedImage;
    engine::Ref<engine::Text> m_equipText;

protected:
    void Start() override;
};

// One part of the list.
class FleetPartEquipOne : public BaseOneInfo<Player::PlayerFleetPartInfo> {
public:
    static constexpr const char* kPrefabAddress = "FleetPartEquipOne";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    void SetInfo(InfoPtr info) override;
    void Clear() override;
    // Marking shows the selected frame.
    void SetSelected(bool value, bool ani = false) override;
    engine::Button* GetButton() const;
    FleetPartEquipOneView* View() const { return m_view.Get(); }
    // The cell's tap: the window it lies in takes it.
    void OnClick_Selected();

    engine::Ref<FleetPartEquipOneView> m_view;

protected:
    void Start() override;
    void UpdateInfo(const InfoPtr& infoOrNull) override;
};

class FleetPartEquipWindow : public BaseWindow, public WithView<FleetPartEquipWindowView> {
public:
    using RxInfoPtr = Player::PlayerFleetPart::RxInfoPtr;
    using InfoPtr = Player::PlayerFleetPart::InfoPtr;
    using Callback = std::function<void()>;

    static constexpr const char* kPrefabAddress = "FleetPartEquipWindow";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    // Which buttons show, by the after-panel part, the current part and the slot kind.
    using ButtonState = EquipButtons;
    static ButtonState ButtonsFor(FleetPartKind kind, const Player::PlayerFleetPartInfo* next, const Player::PlayerFleetPartInfo* cur);

    FleetPartEquipWindow();
    ~FleetPartEquipWindow() override;

    // Creates the weapon sort controller the first time; it neither hides the window nor runs `completed`.
    void Init(Action completed = {}) override;
    // The slot's kind, its current part (none for an empty slot), the choice list and the groups of the
    // other device slots; the current part is moved to the front.
    void SetData(FleetPartKind partKind, InfoPtr partInfoCur, std::vector<RxInfoPtr> rxInfoList, std::vector<int> partGroupsInOtherSlots);
    // Opens the popup for slot `deviceNum` (-1 for weapon, armor and engine).
    void Show(FleetViewMode viewMode, int deviceNum, FleetViewMode fleetViewKind);
    using BaseWindow::Show;
    // Forgets both parts and the mark, then closes; when the close is done: the owned-fleet list follows
    // the sort popup again, the one-shot close callback, the lifted slot goes back, then the callback of
    // the action that closed it. `completed` is not used.
    void Close(Action completed = {}, bool ani = true) override;

    void OnClick_One(FleetPartEquipOne* one);
    void OnClick_Deploy();
    void OnClick_Switch();
    void OnClick_UnEquip();
    void OnClick_Sort();
    // A touch on the dim area outside the panels closes the popup.
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    engine::RectTransform* GetEquipSlotPostion() override;

    FleetPartEquipOne* GetOneOrNull(int index) const;
    FleetPartEquipOne* FindOneById(std::int64_t id) const;
    // The shown cells in list order.
    std::vector<FleetPartEquipOne*> ShownOnes() const;
    FleetPartKind GetPartKind() const { return m_partKind; }
    int GetDeviceNumber() const { return m_deviceNumber; }
    const InfoPtr& GetPartInfoCur() const { return m_partInfoCur; }
    const InfoPtr& GetPartInfoNext() const { return m_partInfoNext; }
    FleetPartEquipOne* GetSelectedOne() const { return m_selectedOne.Get(); }
    // An equip request waits for its reply; the three buttons are off meanwhile.
    bool IsRequestPending() const { return m_requestPending; }

    Callback onDeployed, onSwitched, onUnequipped;

    engine::Ref<engine::RectTransform> m_equippedSlot;
    engine::Ref<engine::GameObject> m_sortRoot;
    engine::Ref<Popups::SortPopup> m_sortPopup;
    engine::Ref<engine::ScrollRect> m_scrollRect;
    engine::Ref<FleetOwnWindow> m_fleetOwnWindow;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PrepareList();
    void FillCells();
    void UpdatePanels();
    void UpdateButtons();
    void ReloadWeapons();
    void Mark(FleetPartEquipOne* one);
    void Choose(const Callback& callback);
    void Equip(int partId, const Callback& callback);
    void Request_Equip(std::int64_t fleetUid, int partId, const Callback& callback);

    FleetViewMode m_viewMode = FleetViewMode::Manage;
    FleetPartKind m_partKind = FleetPartKind::None;
    int m_deviceNumber = -1;
    InfoPtr m_partInfoCur;
    InfoPtr m_partInfoNext;
    std::vector<RxInfoPtr> m_rxInfoList;
    FleetViewMode m_fleetViewKind = FleetViewMode::Manage;
    engine::Ref<FleetPartEquipOne> m_selectedOne;
    bool m_isNeedUpdateCur = false;
    std::vector<int> m_partGroupsInOtherSlots;
    std::unique_ptr<Popups::SortPopupWeaponEquip> m_sortPopupWeapon;
    Callback m_selectedOnClicked;
    bool m_requestPending = false;
    Popups::SortPopupFollower m_sortFollower;
};

} // namespace Norvik::Fleet
