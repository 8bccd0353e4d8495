#pragma once
// What the fleet manage window sets on its information and design panels each time it shows: the mode
// and the fleet they present. The panels are `BaseBehaviour`s the scene builder attaches; the manage
// window drives them through the behaviour operations and this interface only.
#include "fleet/FleetViewMode.h"

#include "player/PlayerFleet.h"

namespace Norvik::Fleet {

class IFleetPanel {
public:
    virtual ~IFleetPanel() = default;
    // The mode the panel presents from now on (the information window also applies it at once).
    virtual void SetViewMode(FleetViewMode viewMode) = 0;
    // The fleet the panel presents; none for a cleared panel. The information window redraws at once.
    virtual void SetFleetInfo(Player::PlayerFleet::InfoPtr fleetInfo) = 0;
};

} // namespace Norvik::Fleet
