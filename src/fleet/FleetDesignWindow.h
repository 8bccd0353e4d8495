#pragma once
// The ship design panel of the fleet scene's manage view: the hull of the fleet being looked at and its six
// part slots (weapon, armor, engine, devices 1 to 3). A slot tap opens the part equipment window for that
// slot. It follows `PlayerSelect.Fleet` for its whole life and only reads it; the ship body list and the
// part equipment window write it. Owned by the scene; the equipment popup lives in the scene's popup layer.
#include "fleet/FleetViewMode.h"
#include "fleet/IFleetPanel.h"
#include "ui/BaseWindow.h"

#include "core/GameKindUtil.h"
#include "core/SfxKind.h"
#include "player/PlayerFleet.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/rx/Subscription.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Norvik {
class ResourceSingleImage;
class UIEquipSlot;
} // namespace Norvik

namespace Norvik::Popups {
class SortPopup;
}

namespace Norvik::Fleet {

class FleetOwnWindow;
class FleetPartEquipWindow;

class FleetDesignPartView : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::GameObject> m_add;
    engine::Ref<engine::Image> m_gradeIcon;
    engine::Ref<engine::Text> m_levelLabel;
    engine::Ref<engine::Text> m_title;
};

// One part slot of the design panel.
class FleetDesignPart : public engine::Behaviour {
public:
    static constexpr float kShowDuration = 0.5f;

    // The caption of an empty slot of the kind ("slot_ship_device_{0}" filled with the number for devices).
    static std::string EmptyCaption(FleetPartKind kind, int deviceNumber);

    FleetPartKind Kind() const { return m_kind; }
    int DeviceNumber() const { return m_deviceNumber; }
    engine::Button* Button() const { return m_button.Get(); }
    UIEquipSlot* EquipSlot() const { return m_equipSlot.Get(); }
    FleetDesignPartView* View() const { return m_view.Get(); }

    // Pops in from nothing over `m_showDuration` (OutElastic).
    void Show();
    // Scaled to nothing at once.
    void Close();
    // The empty look: add marker, the kind's caption, no level, icon or grade frame.
    void Clear();
    // Draws the part `partId` with its grade and level (grade, level).
    void SetData(std::int64_t partId, std::pair<int, int> gradeLevel);

    engine::Ref<FleetDesignPartView> m_view;
    FleetPartKind m_kind = FleetPartKind::None;
    int m_deviceNumber = 0;
    engine::Ref<engine::GameObject> m_add;
    engine::Ref<engine::Button> m_button;
    engine::Ref<UIEquipSlot> m_equipSlot;
    float m_showDuration = kShowDuration;
};

// Sits on a slot for its layout's effects; it keeps a factor that every enable resets.
class FleetDesignPartEffect : public engine::Behaviour {
public:
    engine::Ref<FleetDesignPart> m_part;
    float m_factor = 0;

protected:
    void Awake() override;
    void OnEnable() override { m_factor = 0; }
};

class FleetDesignWindowView : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> m_fleetSinlgeRoot;
    engine::Ref<ResourceSingleImage> m_resFleetSingle;

protected:
    // The loaded hull picture is let go whenever the view is switched off.
    void OnDisable() override;
};

class FleetDesignWindow : public BaseWindow, public IFleetPanel, public WithView<FleetDesignWindowView> {
public:
    using InfoPtr = Player::PlayerFleet::InfoPtr;

    static constexpr const char* kPrefabAddress = "FleetDesignWindow";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    // Where the hull picture's root lies and its scale, by ship image id (the body type).
    struct HullPlacement {
        engine::Vector2 position;
        float scale = 1;
    };
    static HullPlacement PlacementOf(int imageId);
    // The ship-size sound of a change of the shown record: the new record's class sound when both are
    // present, different records and of different classes; `none` otherwise (also for a class outside 1..4).
    static SfxKind ShipSizeSound(const Player::PlayerFleetInfo* shown, const Player::PlayerFleetInfo* next);

    // Readies the part equipment window, then shows with the slots popping in once the show is done.
    // Always animated.
    void Show(Action completed = {}, bool ani = true) override;
    // Slots to nothing, then the animated close.
    void Close(Action completed = {}, bool ani = true) override;

    // The manage window's hand-over before each show.
    void SetViewMode(FleetViewMode viewMode) override { m_viewMode = viewMode; }
    void SetFleetInfo(InfoPtr fleetInfo) override { SetInfoCur(std::move(fleetInfo)); }
    FleetViewMode GetViewMode() const { return m_viewMode; }
    // Takes the record (sound check, then redraw).
    void SetInfoCur(InfoPtr fleet);
    void UpdateSelectFleet(InfoPtr fleet);
    // Keeps a second record after the sound check against the shown one; the shown record stays.
    void SetInfoNext(InfoPtr fleet);
    const InfoPtr& GetInfoCur() const { return m_fleetInfoCur; }
    const InfoPtr& GetInfoNext() const { return m_fleetInfoNext; }

    // Opens the part equipment window for one slot; `devicePartSlotNumber` is -1 for weapon, armor and
    // engine and 1 to 3 for the devices.
    void OnClick_FleetPartOwn(FleetPartKind partKind, int devicePartSlotNumber);
    void OnClick_FleetPartOwn_Weapon() { OnClick_FleetPartOwn(FleetPartKind::Weapon, -1); }
    void OnClick_FleetPartOwn_Armor() { OnClick_FleetPartOwn(FleetPartKind::Armor, -1); }
    void OnClick_FleetPartOwn_Engine() { OnClick_FleetPartOwn(FleetPartKind::Engine, -1); }
    // The slot widget of a slot: devices 2 and 3 by number, any other number the first device.
    UIEquipSlot* GetEquippedSlot(FleetPartKind kind, int deviceNum) const;

    FleetDesignPart* GetPartWeapon() const { return m_partWeapon.Get(); }
    FleetDesignPart* GetPartArmor() const { return m_partArmor.Get(); }
    FleetDesignPart* GetPartEngine() const { return m_partEngine.Get(); }
    // Device slot 1 to 3; null for another number.
    FleetDesignPart* GetPartDevice(int number) const;
    // The part equipment window, made in the popup layer on the first show.
    FleetPartEquipWindow* GetEquipPopUp() const { return m_fleetPartEquipPopUp.Get(); }

    engine::Ref<FleetOwnWindow> m_fleetOwn;
    engine::Ref<FleetDesignPart> m_partDevice1, m_partDevice2, m_partDevice3;
    engine::Ref<FleetDesignPart> m_partWeapon, m_partArmor, m_partEngine;
    engine::Ref<FleetPartEquipWindow> m_fleetPartEquipPopUp;
    // The shared sort popup the equipment window borrows, and where it opens; set by whoever builds the
    // panel (the window itself without a layer).
    engine::Ref<Popups::SortPopup> m_sortPopup;
    engine::Ref<engine::GameObject> m_popupRoot;

protected:
    void Awake() override;
    void Start() override;

private:
    void Subscribe();
    void TakeRecord(InfoPtr fleet);
    void Redraw();
    void DrawHull(int imageId);
    FleetPartEquipWindow* EnsureEquipPopUp();
    template <class F> void ForEachPart(F&& f) const;

    InfoPtr m_fleetInfoCur;
    InfoPtr m_fleetInfoNext;
    FleetViewMode m_viewMode = FleetViewMode::Manage;
    engine::Subscription m_fleetSubscribe;
};

} // namespace Norvik::Fleet
