#pragma once
// The fleet detail panel of the fleet scene's manage view. In Manage mode it shows the selected fleet
// (hull class, commander, ships, power, six stats, weapon resistance and evasion, preset membership) with
// disband, body upgrade, make and produce; in Make mode the design being made with make-OK and cancel.
// It sends the fleet creation and the disband, opens the hero assignment and body upgrade windows and the
// stat balloon. It follows `PlayerSelect.Fleet` for its whole life, shown or not. Owned by the scene.
#include "fleet/FleetCalculatorStatKind.h"
#include "fleet/FleetViewMode.h"
#include "fleet/IFleetPanel.h"
#include "ui/BaseWindow.h"

#include "player/PlayerFleet.h"

#include "engine/core/Math.h"
#include "engine/rx/Subscription.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Norvik {
class UIEquipSlot;
class UIMover;
} // namespace Norvik

namespace Norvik::Network {
class HttpAction;
}

namespace Norvik::Fleet {

class FleetInfoStatBaloon;
class FleetInfoStatOne;
class FleetOwnWindow;

// One menu entry: a title and its button.
class FleetInfoMenuOne : public engine::Behaviour {
public:
    static FleetInfoMenuOne& Create(engine::Scene& scene, engine::GameObject* parent, engine::Rect rect);

    void Title(const std::string& text);
    void LabelColor(engine::Color color);
    engine::Button* Button() const { return m_button.Get(); }
    engine::Text* Label() const { return m_title.Get(); }

    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Button> m_button;
};

class FleetInfoWindowView : public engine::Behaviour {
public:
    static constexpr int kWeaponKinds = 4;

    std::vector<engine::Ref<engine::GameObject>> m_basicForms;   // shown in Manage
    std::vector<engine::Ref<engine::GameObject>> m_makeForms;    // shown in Make
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_fleetName;
    engine::Ref<engine::Button> m_heroButton;
    engine::Ref<engine::Image> m_heroPortrait;
    engine::Ref<engine::Image> m_heroGrade;
    engine::Ref<engine::GameObject> m_heroAdd;
    engine::Ref<engine::Text> m_heroName;
    engine::Ref<engine::Text> m_heroJob;
    engine::Ref<engine::Text> m_heroLevel;
    engine::Ref<engine::GameObject> m_presetRoot;
    engine::Ref<engine::Image> m_presetDefaultIcon;
    engine::Ref<engine::Text> m_presetName;
    engine::Ref<engine::Button> m_presetButton;
    engine::Ref<engine::GameObject> m_presetBtnDeco;
    engine::Ref<engine::GameObject> m_presetInfoRoot;
    engine::Ref<engine::Button> m_presetInfoClose;
    std::vector<engine::Ref<engine::Image>> m_presetIcons;       // one per preset index
    engine::Ref<engine::Text> m_statTitle;
    engine::Ref<engine::Text> m_shipClassName;
    engine::Ref<engine::Text> m_shipClassDesc;
    engine::Ref<engine::Text> m_shipNumber;
    engine::Ref<engine::Image> m_shipGage;
    engine::Ref<FleetInfoStatOne> m_fleetStatAttack, m_fleetStatAccuracy, m_fleetStatRange, m_fleetStatReload, m_fleetStatHeal,
        m_fleetStatAvoid;
    engine::Ref<engine::Text> m_statResistanceTitle;
    std::array<engine::Ref<engine::Text>, kWeaponKinds> m_statResistanceDetailNumber;
    engine::Ref<engine::Text> m_statEvadeTitle;
    std::array<engine::Ref<engine::Text>, kWeaponKinds> m_statEvadeDetailNumber;
    // The weapon kinds' names beside the resistance numbers, then beside the evasion numbers.
    std::array<engine::Ref<engine::Text>, kWeaponKinds * 2> m_weaponNames;
    std::array<const char*, kWeaponKinds * 2> m_weaponTerms{};
    engine::Ref<engine::Text> m_powerTitle;
    engine::Ref<engine::Text> m_powerNumber;
    engine::Ref<FleetInfoMenuOne> m_menuDiscard, m_menuUpgrade, m_menuMake, m_menuProduce, m_menuMakeOk, m_menuMakeCancel;

    engine::Button* BtnMakeOk() const;
    engine::Button* BtnMakeCancel() const;
    engine::Button* BtnDisband() const;
    engine::Button* BtnUpgrade() const;
    engine::Button* BtnMake() const;
    engine::Button* BtnProduce() const;
    engine::Button* BtnHero() const { return m_heroButton.Get(); }
    engine::Button* BtnPreset() const { return m_presetButton.Get(); }
    // The stat row of a headline kind (attack to evasion); null for the per-weapon kinds.
    FleetInfoStatOne* StatOne(FleetInfoStatKind kind) const;

protected:
    void Start() override;
};

// The result window of a disband: the ships and hull that were given up.
class FleetDisbandWindow : public BaseWindow {
public:
    static constexpr const char* kPrefabAddress = "FleetDisbandWindow";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    void SetInfo(const Player::PlayerFleetInfo& fleet);

    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_subTitle;
    engine::Ref<engine::Button> m_okButton;
    engine::Ref<engine::Text> m_okLabel;
    engine::Ref<engine::Button> m_closeButton;

protected:
    void Start() override;
};

class FleetInfoWindow : public BaseWindow, public IFleetPanel, public WithView<FleetInfoWindowView> {
public:
    using InfoPtr = Player::PlayerFleet::InfoPtr;
    using SetViewModeFn = std::function<void(FleetViewMode, InfoPtr)>;

    static constexpr const char* kPrefabAddress = "FleetInfoWindow";
    // Addresses of the popups this window opens that other screens build.
    static constexpr const char* kHeroEquipWindow = "HeroEquipWindow";
    static constexpr const char* kBodyUpgradeWindow = "FleetBodyUpgradeWindow";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    // Scrolls to the top, then hides (the base initialisation).
    void Init(Action completed = {}) override;
    // Scrolls to the top, shows, and the menu bar slides in.
    void Show(Action completed = {}, bool ani = true) override;
    // Closes, and the menu bar slides out.
    void Close(Action completed = {}, bool ani = true) override;

    // The manage window's hand-over before each show: the mode, applied at once, and the fleet, drawn.
    void SetViewMode(FleetViewMode viewMode) override {
        m_viewMode = viewMode;
        UpdateViewMode();
    }
    void SetFleetInfo(InfoPtr fleetInfo) override { UpdateFleetInfo(std::move(fleetInfo)); }
    FleetViewMode GetViewMode() const { return m_viewMode; }
    // Manage: the basic forms and the preset area; Make: the make forms.
    void UpdateViewMode();
    void SetInfoCur(InfoPtr fleet) { m_fleetInfoCur = std::move(fleet); }
    void SetInfoNext(InfoPtr fleet) { m_fleetInfoNext = std::move(fleet); }
    void UpdateFleetInfo(InfoPtr fleet);
    void UpdateSelectFleet(InfoPtr fleet);
    const InfoPtr& GetInfoCur() const { return m_fleetInfoCur; }
    // The full drawing of the current fleet, or the cleared one without a fleet.
    void UpdateView();

    // The next hull (`body_type` + 1) is a researched technology that is not locked.
    static bool CanUpgradeBody(const Player::PlayerFleetInfo& fleet);
    void EnableAssignHeroButton(bool enabled);
    // Whether a creation or a disband waits for its reply; the buttons that send them are off meanwhile.
    bool IsRequestPending() const { return m_requestPending; }

    void OnClick_Fleet_Hero();
    void OnClick_Fleet_Disband();
    void OnClick_Fleet_BodyUpgrade();
    void OnClick_Fleet_Make();
    void OnClick_Fleet_MakeCancel();
    void OnClick_Fleet_MakeOk();
    void OnClick_Fleet_Produce() {}
    void OnClick_PresetInfos();
    void OnClick_AutoClose_PresetInfo();
    void OnPointerDown_Stat_Baloon(FleetInfoStatKind kind, engine::GameObject& target);
    void OnPointerUp_Stat_Baloon(FleetInfoStatKind kind);

    BaseWindow* GetHeroEquipPopup() const { return m_heroEquipPopUp.Get(); }
    UIEquipSlot* GetEquipSlot() const { return m_equipSlot.Get(); }
    FleetInfoStatBaloon* GetStatBaloon() const { return m_statBaloon.Get(); }

    engine::Ref<UIEquipSlot> m_equipSlot;
    engine::Ref<UIMover> m_fleetMenu;
    engine::Ref<FleetOwnWindow> m_fleetOwn;
    engine::Ref<FleetInfoStatBaloon> m_statBaloon;
    engine::Ref<BaseWindow> m_fleetBodyUpgrade;
    engine::Ref<FleetDisbandWindow> m_fleetDisband;
    engine::Ref<BaseWindow> m_heroEquipPopUp;
    engine::Ref<engine::ScrollRect> m_scrollRect;
    // Where the popups this window opens are placed; the window itself without one.
    engine::Ref<engine::GameObject> m_popupRoot;
    // The scene's mode switch (the fleet dashboard's `SetViewMode`), set by whoever builds the window.
    SetViewModeFn m_setViewMode;

protected:
    void Awake() override;
    void Start() override;

private:
    void Subscribe();
    void ClearView();
    void DrawFleet(const Player::PlayerFleet::InfoPtr& fleet);
    void DrawHero(const Player::PlayerFleet::InfoPtr& fleet);
    void DrawPreset(const Player::PlayerFleetInfo& fleet);
    void DrawStats(const Player::PlayerFleetInfo& fleet);
    void SetMakeOk(bool interactable);
    void SetMenuInteractable(const engine::Ref<FleetInfoMenuOne>& menu, bool on);
    BaseWindow* OpenByAddress(const char* address, engine::Ref<BaseWindow>& held);
    void Request_Activate(const Player::PlayerFleetInfo& designed);
    void Request_Disband(const Player::PlayerFleetInfo& fleet);
    void EndRequest();
    // Sends one of the window's requests (none may be on its way): it stays pending, with the menu drawn
    // for it, until the reply; a success ends it, runs `done` on the window and redraws; a refusal is
    // toasted and ends it.
    void SendRequest(std::shared_ptr<Network::HttpAction> call, std::function<void(FleetInfoWindow&)> done);

    InfoPtr m_fleetInfoCur;
    InfoPtr m_fleetInfoNext;
    FleetViewMode m_viewMode = FleetViewMode::Manage;
    bool m_requestPending = false;
    engine::Subscription m_fleetSubscribe;
};

} // namespace Norvik::Fleet
