/*
 * Answers slot questions from the empire record's `fleet_slot_max` and keeps no state, so an
 * answer changes as soon as the record does.
 */
#include "fleet/FleetSlot.h"

#include "player/PlayerEmpire.h"

#include <algorithm>
#include <cstdint>

namespace Norvik::Fleet {

bool FleetSlot::IsMax(const Player::PlayerEmpireInfo* empire) { return empire && empire->fleet_slot_max >= MAX; }

bool FleetSlot::IsFullSlot(int fleetCount, const Player::PlayerEmpireInfo* empire) { return !CanAddSlot(fleetCount, empire); }

bool FleetSlot::CanAddSlot(int fleetCount, const Player::PlayerEmpireInfo* empire) {
    return empire && fleetCount < empire->fleet_slot_max;
}

int FleetSlot::GetDataTableByIndex(const Player::PlayerEmpireInfo* empire) {
    // 64-bit, so an absurd limit from the server cannot wrap the price around.
    const std::int64_t limit = empire ? std::max<std::int64_t>(empire->fleet_slot_max, MIN) : MIN;
    // A limit of 12 gives 100 + 2 * 50 = 200; from 14 on the cap below holds it at 300.
    const std::int64_t price = Fleet_Min_Slot_Cost + (limit - MIN) * Fleet_Inc_Slot_Cost;
    return static_cast<int>(std::min<std::int64_t>(price, Fleet_Max_Slot_Cost));
}

FleetSlot FleetSlot::Create(int index, const Player::PlayerEmpireInfo* empire) {
    FleetSlot slot;
    slot.unlocked = empire && empire->fleet_slot_max >= index;
    slot.level = 0;
    // The price follows the limit, not `index`, so cells made from one record carry the same
    // figure.
    slot.diamond = GetDataTableByIndex(empire);
    return slot;
}

} // namespace Norvik::Fleet
