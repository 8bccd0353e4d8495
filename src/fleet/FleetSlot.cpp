#include "fleet/FleetSlot.h"

#include "player/PlayerEmpire.h"

namespace Norvik::Fleet {

bool FleetSlot::CanAddSlot(int fleetCount, const Player::PlayerEmpireInfo* empire) {
    return empire && fleetCount < empire->fleet_slot_max;
}

} // namespace Norvik::Fleet
