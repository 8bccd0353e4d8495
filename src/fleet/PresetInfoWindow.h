/*
 * Declares the panel in two parts: a view that holds widget references and draws the gauge, and a
 * window that holds the preset, the mode and the click handlers. The window reaches widgets
 * through m_view and other windows through its public references, any of which may be empty.
 * Preset and mode are the only state the display is derived from, so a change to either has to be
 * followed by a redraw.
 */
#pragma once
// The preset scene's information panel: the current preset's name, power upkeep, formation and power
// gauge, and the buttons of the scene's flows for both modes. Owned by the preset scene; it follows
// `PlayerSelect.FleetPresetDeploy` while it lives.
#include "fleet/PresetViewMode.h"
#include "ui/BaseWindow.h"

#include "player/PlayerFleetPreset.h"

#include "engine/core/Math.h"
#include "engine/rx/Subscription.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include <memory>

namespace Norvik {
class UIButtonOne;
class UIEquipSlot;
} // namespace Norvik

namespace Norvik::Fleet {

class FleetOwnWindow;
class FormationEquipWindow;
class PresetDesignWindow;
class PresetOwnWindow;
class PresetRenameWindow;
class PresetScene;
class ProduceAllWindow;

class PresetInfoWindowView : public engine::Behaviour {
public:
    // Fill colour while upkeep is within the maximum; Power swaps it for red above that.
    static constexpr const char* kPowerFill = "#83DDFF";

    engine::Ref<engine::Text> m_presetTitle;
    // This is the name button's own label, not a separate text, so writing it changes the button's
    // caption.
    engine::Ref<engine::Text> m_presetNameLabel;
    engine::Ref<UIButtonOne> m_presetNameButton;
    engine::Ref<engine::Text> m_shipTitle, m_shipNumber;
    engine::Ref<engine::Text> m_formationInfoLabel;
    engine::Ref<UIButtonOne> m_formationButton;
    engine::Ref<engine::Image> m_formationIcon;
    engine::Ref<engine::Text> m_fleetScaleLabel;
    engine::Ref<engine::Text> m_effectNote;
    engine::Ref<engine::GameObject> m_powerRoot;
    engine::Ref<engine::Text> m_powerLabel;
    engine::Ref<engine::Slider> m_powerSlider;
    // Taken from the slider's fill rectangle in Build, so it may be empty.
    engine::Ref<engine::Image> m_powerFill;
    engine::Ref<engine::Text> m_powerNumber;
    engine::Ref<UIButtonOne> m_produceAllButton;
    // Separate from m_normalRoot although both are shown in normal mode, so the two must be
    // switched together.
    engine::Ref<engine::GameObject> m_produceAllRoot;
    engine::Ref<UIButtonOne> m_btnShipOne, m_btnShareOne, m_btnBattleReadyOne, m_btnEditOne;
    engine::Ref<UIButtonOne> m_btnResetOne, m_btnSaveOne, m_btnCancelOne;
    // Exactly one of these should be active: normal for viewing, deploy for editing.
    engine::Ref<engine::GameObject> m_normalRoot, m_deployRoot;

    // The gauge of `upkeep` over `maximum`: "{0}/{1}", red past the maximum, no fill at 0.
    void Power(int upkeep, int maximum);

    // These getters hand out plain pointers that may be null and do not keep the widget alive, so
    // callers should test them and not store them.
    UIButtonOne* BtnMakeFullShip() const { return m_produceAllButton.Get(); }
    UIButtonOne* BtnEdit() const { return m_btnEditOne.Get(); }
    UIButtonOne* BtnReset() const { return m_btnResetOne.Get(); }
    UIButtonOne* BtnSave() const { return m_btnSaveOne.Get(); }
    UIButtonOne* BtnCancel() const { return m_btnCancelOne.Get(); }
    UIButtonOne* BtnShare() const { return m_btnShareOne.Get(); }
    UIButtonOne* BtnShip() const { return m_btnShipOne.Get(); }
    UIButtonOne* BtnPresetName() const { return m_presetNameButton.Get(); }
    UIButtonOne* BtnFormation() const { return m_formationButton.Get(); }
    UIButtonOne* BtnBattleReady() const { return m_btnBattleReadyOne.Get(); }
    engine::GameObject* NormalRoot() const { return m_normalRoot.Get(); }
    engine::GameObject* DeployRoot() const { return m_deployRoot.Get(); }
    engine::GameObject* PowerRoot() const { return m_powerRoot.Get(); }

protected:
    void Start() override;
};

class PresetInfoWindow : public BaseWindow, public WithView<PresetInfoWindowView> {
public:
    using ViewMode = PresetViewMode;
    static constexpr const char* kPrefabAddress = "PresetInfoWindow";
    // The panel's place on the screen below the status bar, along its left edge with room to spare.
    static constexpr engine::Rect kPanelRect{-780, 0, 340, 880};
    // Duration passed to the formation slot's switch animation, in seconds.
    static constexpr float kSwitchSec = 0.1f;
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    using BaseWindow::Init;
    // The using declaration above keeps the base Init overloads callable, since declaring this one
    // would otherwise hide them.
    void Init(ViewMode viewMode);
    // Changes the mode with a disappear and appear around the button swap; use Init for an
    // immediate change.
    void SetViewMode(ViewMode viewMode);
    // Takes the preset as an argument, but the mode comes from m_viewMode, so set that first.
    void UpdateButtons(const std::shared_ptr<Player::PlayerFleetPresetInfo>& preset);
    void UpdateView();
    // Taken by value so that it can be moved into m_presetInfo.
    void UpdateSelectFleetPresetDeploy(std::shared_ptr<Player::PlayerFleetPresetInfo> preset);
    void UpdateSelectFleetFormation(const std::shared_ptr<Player::PlayerFormationInfo>& formation);

    void OnClick_Produce_All_Ships();
    void OnClick_Formation();
    void OnClick_Preset_ChangeName();
    void OnClick_Preset_Edit();
    void OnClick_Preset_Reset();
    void OnClick_Preset_Save();
    void OnClick_Preset_Cancel();
    void OnClick_Preset_Share();
    void OnClick_Preset_Ready();

    FormationEquipWindow* GetFormationEquip() const { return m_formationEquipPopup.Get(); }
    PresetRenameWindow* GetRenamePreset() const { return m_fleetPresetRenamePopUp.Get(); }
    ProduceAllWindow* GetMakeFullShip() const { return m_produceAllWindow.Get(); }
    ViewMode GetViewMode() const { return m_viewMode; }

    // Plain public references, to be filled in after Build. The click handlers do nothing further
    // when the one they need is empty.
    engine::Ref<PresetScene> m_main;
    engine::Ref<PresetDesignWindow> m_design;
    engine::Ref<FleetOwnWindow> m_fleetOwn;
    engine::Ref<PresetOwnWindow> m_presetOwn;
    engine::Ref<FormationEquipWindow> m_formationEquipPopup;
    engine::Ref<PresetRenameWindow> m_fleetPresetRenamePopUp;
    engine::Ref<ProduceAllWindow> m_produceAllWindow;
    // Sits on the formation icon and is set by Build.
    engine::Ref<UIEquipSlot> m_equippedSlot;

protected:
    void Start() override;

private:
    // Null while no preset is selected. The popups are given this same shared object, so a change
    // made through it is seen by each holder, but the panel redraws only when UpdateView runs.
    std::shared_ptr<Player::PlayerFleetPresetInfo> m_presetInfo;
    ViewMode m_viewMode = ViewMode::Normal;
    // Both are kept as members so that the subscriptions made in Start last beyond that call.
    engine::Subscription m_presetSubscribe;
    engine::Subscription m_formationSubscribe;
};

} // namespace Norvik::Fleet
