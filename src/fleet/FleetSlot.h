#pragma once
// The fleet slot rules of the fleet screens: the slot limit's bounds, whether the empire may add a fleet,
// the diamond price of the next slot, and the slot state of one list cell (a small value record).
namespace Norvik::Player {
struct PlayerEmpireInfo;
}

namespace Norvik::Fleet {

class FleetSlot {
public:
    static constexpr int MIN = 10;
    static constexpr int MAX = 40;
    static constexpr int Fleet_Min_Slot_Cost = 100;
    static constexpr int Fleet_Max_Slot_Cost = 300;
    static constexpr int Fleet_Inc_Slot_Cost = 50;

    bool unlocked = false;
    int level = 0;     // the empire level that unlocks the cell; 0 for none
    int diamond = 0;   // the price of the next slot

    // True from a `fleet_slot_max` of `MAX` on; false without an empire record.
    static bool IsMax(const Player::PlayerEmpireInfo* empire);
    // True while the fleet count is at or above `fleet_slot_max`; true without an empire record.
    static bool IsFullSlot(int fleetCount, const Player::PlayerEmpireInfo* empire);
    // True while the fleet count is below the empire's `fleet_slot_max`; false without an empire record.
    static bool CanAddSlot(int fleetCount, const Player::PlayerEmpireInfo* empire);
    // The diamonds of the next slot: 100 at a limit of `MIN`, 50 more per slot, at most 300. A limit under
    // `MIN` (or no empire record) prices as `MIN`.
    static int GetDataTableByIndex(const Player::PlayerEmpireInfo* empire);
    // The cell at `index`: unlocked while the limit reaches it, with the next slot's price.
    static FleetSlot Create(int index, const Player::PlayerEmpireInfo* empire);
};

} // namespace Norvik::Fleet
