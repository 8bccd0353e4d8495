/*
 * Checks the rules for hero slots: what the next slot costs, when the slots are full, how far the
 * limit can grow and which cells are unlocked. The functions under test are static and take the
 * empire record by pointer, so no store or scene is needed. A null pointer stands for a player
 * without an empire and has its own expected result in several checks.
 */
#include "hero/HeroSlot.h"

#include "player/PlayerEmpire.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

namespace {

using Norvik::HeroSlot;
using Norvik::Player::PlayerEmpireInfo;

PlayerEmpireInfo EmpireWith(int maxHero) {
    PlayerEmpireInfo empire;
    empire.max_hero = maxHero;
    return empire;
}

TEST(HeroSlot, PricesTheNextSlotByTensOfTheLimitFromTwoToFiveHundred) {
    struct Case {
        std::optional<int> maxHero;
        int price;
    };
    // From 30 up the price is 200 plus 50 for each further full ten, up to 500. A limit of 89 has
    // five tens above 30, so it costs 450, and 90 reaches 500. INT_MAX and INT_MIN show that the
    // extremes do not overflow.
    const Case cases[] = {{30, 200}, {35, 200}, {39, 200}, {40, 250}, {49, 250}, {50, 300}, {80, 450}, {89, 450},
                          {90, 500}, {95, 500}, {300, 500}, {INT_MAX, 500},
                          // A limit under thirty prices as thirty, never below the first price.
                          {29, 200}, {20, 200}, {0, 200}, {-15, 200}, {INT_MIN, 200}, {std::nullopt, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxHero ? std::to_string(*c.maxHero) : "no empire");
        const auto empire = EmpireWith(c.maxHero.value_or(0));
        const PlayerEmpireInfo* record = c.maxHero ? &empire : nullptr;
        EXPECT_EQ(HeroSlot::GetCostBySlotMax(record), c.price);
        EXPECT_EQ(HeroSlot::Create(1, record).cost, c.price);
    }
}

TEST(HeroSlot, CountsCapacityFullnessAndTheTop) {
    // Capacity follows the count and stops at 300.
    for (const auto& [count, capacity] : {std::pair{0, 0}, {30, 30}, {299, 299}, {300, 300}, {301, 300}, {1000, 300}}) {
        SCOPED_TRACE(count);
        EXPECT_EQ(HeroSlot::GetCapacity(count), capacity);
    }
    struct Case {
        int heroes, maxHero;
        bool full;
    };
    // Full means the heroes have reached or passed the limit, so an empire with a limit of 0 is
    // full without any hero.
    for (const auto& c : {Case{0, 30, false}, Case{29, 30, false}, Case{30, 30, true}, Case{31, 30, true}, Case{0, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.heroes) + " of " + std::to_string(c.maxHero));
        const auto empire = EmpireWith(c.maxHero);
        EXPECT_EQ(HeroSlot::IsFullSlot(c.heroes, &empire), c.full);
        EXPECT_EQ(HeroSlot::GetCapacityWithEmptySlot(c.heroes, &empire), c.heroes);
    }
    EXPECT_TRUE(HeroSlot::IsFullSlot(0, nullptr));
    for (const auto& [maxHero, top, extended] : {std::tuple{20, false, 30}, {29, false, 30}, {30, false, 31}, {299, false, 300},
                                                 {300, true, 301}, {301, true, 300}}) {
        SCOPED_TRACE(maxHero);
        const auto empire = EmpireWith(maxHero);
        EXPECT_EQ(HeroSlot::IsMax(&empire), top);
        EXPECT_EQ(HeroSlot::GetCapacityWithExtendSlot(&empire), extended);
    }
    EXPECT_FALSE(HeroSlot::IsMax(nullptr));
    EXPECT_EQ(HeroSlot::GetCapacityWithExtendSlot(nullptr), 30);
    // A cell is unlocked while the limit reaches its index.
    const auto empire = EmpireWith(31);
    // With a limit of 31, cell 31 is the last unlocked one.
    EXPECT_TRUE(HeroSlot::Create(31, &empire).unlocked);
    EXPECT_FALSE(HeroSlot::Create(32, &empire).unlocked);
    EXPECT_FALSE(HeroSlot::Create(1, nullptr).unlocked);
}

} // namespace
