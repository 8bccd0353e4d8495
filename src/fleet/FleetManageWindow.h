#pragma once
// The fleet scene's manage view: on the back-button stack while shown, it holds the fleet information
// window, the ship design window, the owned-fleet list and the ship body list. The scene builder attaches
// the panels (any may be absent); the window drives them through the behaviour operations, and sets the
// mode and the fleet on the information and design panels through `IFleetPanel`. Owned by the scene.
#include "fleet/FleetViewMode.h"
#include "ui/BaseWindow.h"

#include "player/PlayerFleet.h"

namespace Norvik::Fleet {

class FleetScene;
class IFleetPanel;

class FleetManageWindow : public BaseWindow {
public:
    using InfoPtr = Player::PlayerFleet::InfoPtr;

    // Each panel runs its `Init`, then the window hides itself and runs `completed`.
    void Init(Action completed = {}) override;
    // Shows itself at once (stacked), then the panels of the mode stored by `SetInfo`; `completed` is not used.
    void Show(Action completed = {}, bool ani = true) override;
    // Hides itself at once (unstacked, then `completed`) while the panels close with their animation; the
    // selection of the fleet ends with it.
    void Close(Action completed = {}, bool ani = true) override;
    // Back from the manage view returns to the dashboard.
    void PlayBackButton() override;

    // The mode and the fleet (may be none) of the next `Show`.
    void SetInfo(FleetViewMode viewMode, InfoPtr fleetInfo);
    FleetViewMode GetViewMode() const { return m_viewMode; }
    const InfoPtr& GetFleetInfo() const { return m_fleetInfo; }

    BaseBehaviour* GetInfoPanel() const { return m_infoPanel.Get(); }
    BaseBehaviour* GetDesignPanel() const { return m_designPanel.Get(); }
    BaseBehaviour* GetFleetOwn() const { return m_fleetOwn.Get(); }
    BaseBehaviour* GetShipOwn() const { return m_shipOwn.Get(); }
    FleetScene* GetScene() const { return m_fleetMain.Get(); }

    engine::Ref<FleetScene> m_fleetMain;
    engine::Ref<BaseBehaviour> m_infoPanel;
    engine::Ref<BaseBehaviour> m_designPanel;
    engine::Ref<BaseBehaviour> m_fleetOwn;
    engine::Ref<BaseBehaviour> m_shipOwn;

private:
    // Mode and fleet onto a panel that takes them (the information and design panels).
    void Present(BaseBehaviour* panel) const;

    FleetViewMode m_viewMode = FleetViewMode::Manage;
    InfoPtr m_fleetInfo;
};

} // namespace Norvik::Fleet
