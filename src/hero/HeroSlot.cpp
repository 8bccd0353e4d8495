/*
 * Prices and counts hero slots from the empire record alone, keeping no state. Without a record
 * the price is that of the first tier and the slot stays locked.
 */
#include "hero/HeroSlot.h"

#include "player/PlayerEmpire.h"

#include <algorithm>
#include <cstdint>

namespace Norvik {

int HeroSlot::GetCostBySlotMax(const Player::PlayerEmpireInfo* empire) {
    // The tier never goes below the first one: a limit under 30 would otherwise price under 200. 64-bit,
    // so an absurd limit from the server cannot wrap the price around.
    const std::int64_t limit = empire ? std::max<std::int64_t>(empire->max_hero, Hero_Min_Slot_Count) : Hero_Min_Slot_Count;
    // Whole tens only, as the division drops the rest: limits 40 and 45 both cost one increment
    // above the first price.
    const std::int64_t price = (limit - Hero_Min_Slot_Count) / 10 * Hero_Inc_Slot_Cost + Hero_Min_Slot_Cost;
    // Capped while still 64-bit, so the cast to int follows the cap.
    return static_cast<int>(std::min<std::int64_t>(price, Hero_Max_Slot_Cost));
}

int HeroSlot::GetCapacity(int count) { return std::min(count, Hero_Max_Slot_Count); }

bool HeroSlot::IsMax(const Player::PlayerEmpireInfo* empire) { return empire && empire->max_hero >= Hero_Max_Slot_Count; }

// Without a record the slots count as full.
bool HeroSlot::IsFullSlot(int heroCount, const Player::PlayerEmpireInfo* empire) { return !empire || heroCount >= empire->max_hero; }

HeroSlot HeroSlot::Create(int heroIndex, const Player::PlayerEmpireInfo* empire) {
    HeroSlot slot;
    slot.cost = GetCostBySlotMax(empire);
    slot.unlocked = empire && empire->max_hero >= heroIndex;
    return slot;
}

int HeroSlot::GetCapacityWithExtendSlot(const Player::PlayerEmpireInfo* empire) {
    const int limit = empire ? empire->max_hero : 0;
    if (limit < Hero_Min_Slot_Count) return Hero_Min_Slot_Count;
    // One place more than the limit: 30 gives 31.
    if (limit <= Hero_Max_Slot_Count) return limit + 1;
    return Hero_Max_Slot_Count;
}

int HeroSlot::GetCapacityWithEmptySlot(int heroCount, const Player::PlayerEmpireInfo* empire) {
    (void)empire;
    return heroCount;
}

} // namespace Norvik
