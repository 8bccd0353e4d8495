/*
 * Checks the rules for buying fleet slots: the price of the next slot, when the slots are full or
 * at their maximum, and which cells are unlocked. The rules are static and read the empire's slot
 * limit through a pointer that may be null, so they run without a scene or a server.
 */
#include "fleet/FleetSlot.h"

#include "player/PlayerEmpire.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

namespace {

using Norvik::Fleet::FleetSlot;
using Norvik::Player::PlayerEmpireInfo;

PlayerEmpireInfo EmpireWith(int slotMax) {
    PlayerEmpireInfo empire;
    empire.fleet_slot_max = slotMax;
    return empire;
}

TEST(FleetSlot, PricesTheNextSlotByTheLimitWithinOneAndThreeHundred) {
    struct Case {
        std::optional<int> slotMax;
        int price;
    };
    // The price is 100 at a limit of 10 and grows by 50 for each slot above it, so 12 gives 100 +
    // 2 * 50 = 200. It reaches its cap of 300 at 14.
    const Case cases[] = {{10, 100}, {11, 150}, {12, 200}, {13, 250}, {14, 300}, {15, 300}, {40, 300}, {41, 300},
                          // A limit under the smallest one prices as the smallest, never below it.
                          {9, 100}, {0, 100}, {-3, 100},
                          // A limit the server should never send does not wrap the price around.
                          {INT_MAX, 300}, {INT_MIN, 100},
                          {std::nullopt, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slotMax ? std::to_string(*c.slotMax) : "no empire");
        // The fallback 0 only fills an unused record, because the case without a limit passes null
        // below.
        const auto empire = EmpireWith(c.slotMax.value_or(0));
        const PlayerEmpireInfo* record = c.slotMax ? &empire : nullptr;
        EXPECT_EQ(FleetSlot::GetDataTableByIndex(record), c.price);
        EXPECT_EQ(FleetSlot::Create(1, record).diamond, c.price);
    }
}

TEST(FleetSlot, TellsFullAndMaximumLimits) {
    struct Case {
        int fleets, slotMax;
        bool full;
    };
    // Full means fleets >= limit, so 11 fleets in 10 slots count as full, and so do 0 in 0.
    const Case cases[] = {{0, 10, false}, {9, 10, false}, {10, 10, true}, {11, 10, true}, {0, 0, true}, {3, 12, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fleets) + " of " + std::to_string(c.slotMax));
        const auto empire = EmpireWith(c.slotMax);
        EXPECT_EQ(FleetSlot::IsFullSlot(c.fleets, &empire), c.full);
        EXPECT_EQ(FleetSlot::CanAddSlot(c.fleets, &empire), !c.full);
    }
    // Without an empire record nothing can be added.
    EXPECT_TRUE(FleetSlot::IsFullSlot(0, nullptr));
    EXPECT_FALSE(FleetSlot::CanAddSlot(0, nullptr));

    for (int slotMax : {10, 39, 40, 41}) {
        SCOPED_TRACE(slotMax);
        const auto empire = EmpireWith(slotMax);
        EXPECT_EQ(FleetSlot::IsMax(&empire), slotMax >= FleetSlot::MAX);
    }
    EXPECT_FALSE(FleetSlot::IsMax(nullptr));
}

TEST(FleetSlot, CellsUpToTheLimitAreUnlocked) {
    const auto empire = EmpireWith(12);
    // Cell indices count from 1 here, so cell 12 is the last one unlocked by a limit of 12. The
    // price depends on the limit and not on the cell, hence 200 for each.
    for (int index : {1, 11, 12, 13, 40}) {
        SCOPED_TRACE(index);
        const FleetSlot slot = FleetSlot::Create(index, &empire);
        EXPECT_EQ(slot.unlocked, index <= 12);
        EXPECT_EQ(slot.level, 0);
        EXPECT_EQ(slot.diamond, 200);
    }
    EXPECT_FALSE(FleetSlot::Create(0, nullptr).unlocked);
}

} // namespace
