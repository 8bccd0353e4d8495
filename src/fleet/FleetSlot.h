#pragma once
// The fleet slot rule of the fleet screens: whether the empire may add another fleet.
namespace Norvik::Player {
struct PlayerEmpireInfo;
}

namespace Norvik::Fleet {

class FleetSlot {
public:
    // True while the fleet count is below the empire's `fleet_slot_max`; false without an empire record.
    static bool CanAddSlot(int fleetCount, const Player::PlayerEmpireInfo* empire);
};

} // namespace Norvik::Fleet
