#pragma once
// The fleet scene's dashboard: the roster of every fleet under a tab title and the "all" tab. It pops in
// and out by scale and never goes on the back-button stack. Owned by the fleet scene.
#include "fleet/FleetViewMode.h"
#include "ui/BaseWindow.h"

#include "player/PlayerFleet.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

namespace Norvik::Fleet {

class FleetScene;
class FleetAllWindow;

class FleetDashBoardWindowView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_tabTitle;
    engine::Ref<engine::Toggle> m_allToggle;
    engine::Ref<engine::Text> m_allLabel;

protected:
    void Start() override;
};

class FleetDashBoardWindow : public BaseDashBoardWindow, public WithView<FleetDashBoardWindowView> {
public:
    // Initialises the roster, then hides the dashboard and runs `completed`.
    void Init(Action completed = {}) override;
    // Appears; once it has, the roster is shown, then `completed`.
    void Show(Action completed = {}, bool ani = true) override;
    // Disappears; once it has, the roster is closed, then `completed`. A hidden dashboard has nothing to
    // play and completes at once.
    void Close(Action completed = {}, bool ani = true) override;

    // The roster's way to the scene's modes.
    void SetViewMode(FleetViewMode viewMode, Player::PlayerFleet::InfoPtr fleetInfo);

    FleetAllWindow* GetAllList() const { return m_allList.Get(); }

    engine::Ref<FleetAllWindow> m_allList;
    engine::Ref<FleetScene> m_main;
};

} // namespace Norvik::Fleet
