/*
 * Works out slot limits, prices and cell counts from the empire record, and a record's state from
 * its id and status. The functions keep no state, and most read the limit through `LimitOf`.
 */
#include "gremlin/GremlinSlot.h"

#include "player/PlayerEmpire.h"
#include "player/PlayerGremlinInfo.h"

#include <algorithm>
#include <cstdint>

namespace Norvik::Gremlin {

namespace {
constexpr std::int64_t kFirstCost = 100;
constexpr std::int64_t kStepCost = 50;
constexpr std::int64_t kTopCost = 300;
constexpr std::int64_t kSlotsPerStep = 5;

// Without an empire record the limit is 0, so `IsMax` is false, `IsExtendSlot` is true and the
// price is the lowest one.
std::int64_t LimitOf(const Player::PlayerEmpireInfo* empire) { return empire ? empire->gremlin_slot_max : 0; }
} // namespace

GremlinOneStateKind GremlinOneStateOf(const Player::PlayerGremlinInfo* info) {
    if (!info || info->uid <= 0) return GremlinOneStateKind::Empty;
    return info->status == "I" ? GremlinOneStateKind::Hatching : GremlinOneStateKind::Normal;
}

bool GremlinSlot::IsFullSlot(int gremlinCount, const Player::PlayerEmpireInfo* empire) {
    // The null test comes first because this reads the record directly.
    return !empire || gremlinCount >= empire->gremlin_slot_max;
}

int GremlinSlot::GetCostBySlotMax(long long gremlinSlotMax) {
    // The tier never goes below the first: a limit under 30 would otherwise give a negative price.
    const std::int64_t tier = std::max<std::int64_t>(0, (static_cast<std::int64_t>(gremlinSlotMax) - MIN) / kSlotsPerStep);
    // A limit of 47 is tier (47 - 30) / 5 = 3 and costs 3 * 50 + 100 = 250; from 50 on the cap of
    // 300 holds.
    return static_cast<int>(std::min(tier * kStepCost + kFirstCost, kTopCost));
}

bool GremlinSlot::IsMax(const Player::PlayerEmpireInfo* empire) { return LimitOf(empire) >= MAX; }

bool GremlinSlot::IsExtendSlot(const Player::PlayerEmpireInfo* empire) { return LimitOf(empire) < MAX; }

int GremlinSlot::GetCapacity(int gremlinCount) { return std::min(gremlinCount, MAX); }

int GremlinSlot::GetCapacityWithEmptySlot(int gremlinCount, const Player::PlayerEmpireInfo* empire) {
    // With a limit of 12, 10 gremlins give 11 cells and 12 give 12. A roster above its limit keeps
    // all its cells.
    return gremlinCount < LimitOf(empire) ? gremlinCount + 1 : gremlinCount;
}

int GremlinSlot::GetCapacityWithExtendSlot(const Player::PlayerEmpireInfo* empire) {
    const std::int64_t limit = LimitOf(empire);
    if (limit < MIN) return MIN;
    // Cannot pass `MAX`: the highest limit that gets here is 99, which gives 100.
    if (limit < MAX) return static_cast<int>(limit + 1);
    return MAX;
}

GremlinSlot GremlinSlot::Create(int index, const Player::PlayerEmpireInfo* empire) {
    GremlinSlot slot;
    // The limit itself is included: with 30 slots, index 30 is unlocked and 31 is not.
    slot.unlocked = index <= LimitOf(empire);
    slot.cost = GetCostBySlotMax(LimitOf(empire));
    return slot;
}

} // namespace Norvik::Gremlin
