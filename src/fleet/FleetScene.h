#pragma once
// The fleet scene: the roster on the dashboard, or for one fleet the manage window with its information,
// design and list panels. `SetViewMode` is the one way between the modes; `PlayerSelect.Fleet` is the
// fleet every panel shows. The scene's root component; it ends with the scene.
#include "core/BaseScene.h"
#include "fleet/FleetViewMode.h"

#include "player/PlayerFleet.h"

#include "engine/routine/Routine.h"
#include "ui/UiForward.h"

namespace Norvik::Popups {
class SortPopup;
}

namespace Norvik::Fleet {

class FleetManageWindow;
class FleetDashBoardWindow;

class FleetScene : public BaseScene {
public:
    using InfoPtr = Player::PlayerFleet::InfoPtr;

    static void Build(engine::Scene& scene);
    // Registers the scene builder under its kind and the prefabs of its windows.
    static void Register();

    SceneKind GetSceneKind() const override { return SceneKind::Fleet; }
    // Shows the dashboard through the start routine; back, the bar's navigation and clicks follow its appear.
    void Show(Callback completed) override;
    engine::Routine DoClose(SceneKind nextScene, Callback completed) override;

    // Switches to `viewMode`; `fleetInfo` (may be none) is the fleet the Manage or Make entry starts from.
    void SetViewMode(FleetViewMode viewMode, InfoPtr fleetInfo);
    FleetViewMode GetViewMode() const { return m_viewMode; }

    FleetManageWindow* GetManage() const { return m_fleetManage.Get(); }
    FleetDashBoardWindow* GetDashBoard() const { return m_dashBoard.Get(); }
    // The one sort popup the roster and the owned-fleet list share.
    Popups::SortPopup* GetSortPopup() const { return m_sortPopup.Get(); }
    // The fleet that was selected when Make was last entered.
    const InfoPtr& GetSaveFleetInfo() const { return m_saveFleetInfo; }
    // Whether the start routine has shown the dashboard and released the input.
    bool IsShown() const { return m_shown; }
    // Whether some mode change is still closing or showing its panels.
    bool IsChangingMode() const { return m_changeDone != m_changeSerial; }

    engine::Ref<FleetManageWindow> m_fleetManage;
    engine::Ref<FleetDashBoardWindow> m_dashBoard;
    engine::Ref<engine::Image> m_fleetFrame, m_statusFrame, m_weaponResFrame, m_weaponEvaFrame, m_ownFrame;
    engine::Ref<engine::Text> m_statusText, m_weaponResText, m_weaponEvaText;
    engine::Ref<Popups::SortPopup> m_sortPopup;

protected:
    void Start() override;

private:
    engine::Routine DoStart();
    engine::Routine DoShow(Callback completed);
    void EnterManage(InfoPtr fleetInfo);
    void EnterMake(InfoPtr fleetInfo);
    void ApplyModeColors(FleetViewMode viewMode);
    // A mode change's chain ends; see `IsChangingMode`.
    Callback ChangeDone();

    InfoPtr m_saveFleetInfo;
    FleetViewMode m_viewMode = FleetViewMode::DashBoard;
    bool m_shown = false;
    int m_changeSerial = 0;
    int m_changeDone = 0;
};

} // namespace Norvik::Fleet
