#pragma once
// The preset scene: the player's fleet presets, the board of the current one and, in edit mode, the
// owned fleets to deploy on it. The scene runs the flows that change a preset (deploy, reset, save,
// cancel, ready, production); `PlayerSelect.FleetPresetDeploy` is the preset every window shows. While
// editing that preset is a copy of the stored one, so only a server reply changes the store. The scene's
// root component; it ends with the scene.
#include "core/BaseScene.h"
#include "fleet/PresetViewMode.h"

#include "player/PlayerFleetPreset.h"

#include "engine/routine/Routine.h"
#include "engine/rx/Subscription.h"
#include "ui/UiForward.h"

#include <memory>
#include <optional>

namespace Norvik::Fleet {

class FleetOwnOne;
class FleetOwnWindow;
class FormationEquipWindow;
class PresetDesignWindow;
class PresetInfoWindow;
class PresetOwnWindow;
class ProduceAllWindow;

class PresetScene : public BaseScene {
public:
    using ViewMode = PresetViewMode;
    using InfoPtr = std::shared_ptr<Player::PlayerFleetPresetInfo>;
    static constexpr const char* kEditFrame = "#BC0707";
    static constexpr const char* kEditCaption = "#FFC682";
    static constexpr const char* kNormalFrame = "#173059";
    static constexpr const char* kNormalCaption = "#00AEEF";

    static void Build(engine::Scene& scene);
    // Registers the scene builder under its kind and the prefabs of its windows.
    static void Register();

    SceneKind GetSceneKind() const override { return SceneKind::FleetPreset; }
    void Show(Callback completed) override;
    engine::Routine DoClose(SceneKind nextScene, Callback completed) override;
    void PlayBackButton() override;

    void SetViewMode(ViewMode viewMode);
    ViewMode GetViewMode() const { return m_viewMode; }
    void PresetReset();
    void PresetSave();
    void CancelEdit();
    void Share();
    void PresetReady();
    void ProduceAllShips();
    std::vector<std::int64_t> GetFleetIdsFromFleetPresetDeploy() const;
    void UpdateSelectFleetPresetDeploy(InfoPtr preset) { m_info = std::move(preset); }
    // The preset the board edits: in edit mode the shown preset, first copied when it is the store's own
    // record, so the store keeps what the server last confirmed.
    InfoPtr GetEditablePreset();

    void Request_FleetPreset_Update(int slot, int formationId, const Player::PlayerFleetPresetInfo& preset);
    void Request_FleetPreset_DefaultSlot(int presetIndex);
    void Request_FleetPreset_Cost_CreateShipToMax(int slot);
    void Request_Fleet_Preset_CreateShipToMax(int slot);

    PresetInfoWindow* GetInfoPanel() const { return m_presetInfo.Get(); }
    PresetDesignWindow* GetDesignPanel() const { return m_presetDesign.Get(); }
    FleetOwnWindow* GetFleetOwn() const { return m_fleetOwn.Get(); }
    PresetOwnWindow* GetPresetOwn() const { return m_presetOwn.Get(); }
    FormationEquipWindow* GetFormationEquipPupup() const { return m_formationEquipPopup.Get(); }
    ProduceAllWindow* GetProduceAllWindow() const { return m_produceAllWindow.Get(); }
    const InfoPtr& GetInfo() const { return m_info; }
    const std::optional<Player::PlayerFleetPresetInfo>& GetInfoSave() const { return m_infoSave; }
    // Whether the start steps have shown the windows and released the input.
    bool IsShown() const { return m_shown; }
    // Whether a request of the scene's own flows is under way.
    bool IsRequesting() const { return m_requesting; }

    engine::Ref<PresetInfoWindow> m_presetInfo;
    engine::Ref<PresetDesignWindow> m_presetDesign;
    engine::Ref<FleetOwnWindow> m_fleetOwn;
    engine::Ref<PresetOwnWindow> m_presetOwn;
    engine::Ref<FormationEquipWindow> m_formationEquipPopup;
    engine::Ref<ProduceAllWindow> m_produceAllWindow;
    engine::Ref<engine::Image> m_presetFrame, m_formationFrame, m_fleetSizeFrame, m_ownFrame;
    engine::Ref<engine::Text> m_formationText, m_fleetSizeText;

protected:
    void Start() override;

private:
    engine::Routine DoStart();
    engine::Routine DoShow(Callback completed);
    void Deploy(FleetOwnOne& cell);
    void ApplyModeColors(ViewMode viewMode);
    // Puts the store's record of the shown preset back on show (forced); the saved copy without one.
    void RestoreStored();

    ViewMode m_viewMode = ViewMode::Normal;
    InfoPtr m_info;
    std::optional<Player::PlayerFleetPresetInfo> m_infoSave;
    bool m_shown = false;
    bool m_requesting = false;
    engine::Subscription m_ownOneSubscribe;
    engine::Subscription m_deploySubscribe;
};

} // namespace Norvik::Fleet
