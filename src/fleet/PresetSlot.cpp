/*
 * Derives a preset cell's lock state and price from the empire's slot maximum, counting a null
 * empire as having no slots.
 */
#include "fleet/PresetSlot.h"

#include "player/PlayerEmpire.h"

#include <algorithm>

namespace Norvik::Fleet {

namespace {
int PresetMax(const Player::PlayerEmpireInfo* empire) { return empire ? empire->preset_max : 0; }
} // namespace

int PresetSlot::GetCapacity(const Player::PlayerEmpireInfo* empire) { return std::clamp(PresetMax(empire), 0, MAX); }

PresetSlot PresetSlot::Create(int index, const Player::PlayerEmpireInfo* empire) {
    PresetSlot slot;
    slot.cost = GetCostBySlotMax(PresetMax(empire));
    slot.unlocked = PresetMax(empire) >= index;
    return slot;
}

// Price of the next slot: 2 owned give 100, 7 give 350, and 8 stay at the 350 cap.
int PresetSlot::GetCostBySlotMax(int slotMax) { return std::min(slotMax * kCostPerSlot, kCostMax); }

bool PresetSlot::IsMax(const Player::PlayerEmpireInfo* empire) { return PresetMax(empire) >= MAX; }

} // namespace Norvik::Fleet
