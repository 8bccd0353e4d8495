/*
 * Tests the history stack that decides which scene comes next. GetNext takes the scene being left
 * and the one requested, changes the stack and returns the scene to go to. A table drives it
 * through single moves, each from a freshly filled stack, and a second test chains moves so that
 * one result feeds the next. Stacks are written bottom first throughout.
 */
#include "core/SceneNavigator.h"

#include "core/SingletonRegistry.h"

#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Norvik;
using K = SceneKind;

namespace {

struct SceneNavigatorTest : ::testing::Test {
    engine::testing::TestWorld world;
    void SetUp() override { SingletonRegistry::ResetAllForTests(); }
    void TearDown() override { SingletonRegistry::ResetAllForTests(); }

    SceneNavigator& Nav() { return *SceneNavigator::Instance(); }
    // Clears first because the cases share one navigator; the last element pushed ends up on top.
    void Fill(const std::vector<K>& stack) {
        Nav().Clear();
        for (K k : stack) Nav().Push(k);
    }
    // Empties the stack, bottom first.
    std::vector<K> Drain() {
        std::vector<K> out;
        while (true) {
            auto [found, kind] = Nav().Pop();
            if (!found) break;
            // Pop yields the top first, so inserting at the front restores the bottom-first order
            // of the tables.
            out.insert(out.begin(), kind);
        }
        return out;
    }
};

} // namespace

TEST_F(SceneNavigatorTest, GetNextFollowsTheStackRules) {
    struct Case {
        const char* name;
        std::vector<K> before;
        K cur, next, expected;
        std::vector<K> after;
    };
    // Leaving WarBattle follows rules of its own. With Main, WarSelect, WarCampaign and
    // WarSituationRoom stacked, a move to WarCampaign removes everything from WarCampaign upwards
    // and leaves Main and WarSelect. A target that is not on the stack is never met, so the stack
    // ends up empty.
    const Case cases[] = {
        {"forward pushes the scene left", {K::Main}, K::Island, K::Fleet, K::Fleet, {K::Main, K::Island}},
        {"back pops", {K::Main, K::Island}, K::Fleet, K::Back, K::Island, {K::Main}},
        {"back on an empty stack is the lobby", {}, K::Fleet, K::Back, K::Main, {}},
        {"the top is not pushed twice", {K::Main}, K::Main, K::Island, K::Island, {K::Main}},
        {"battle drops its target and above", {K::Main, K::WarSelect, K::WarCampaign, K::WarSituationRoom},
         K::WarBattle, K::WarCampaign, K::WarCampaign, {K::Main, K::WarSelect}},
        {"battle to a target not on the stack empties it", {K::Main, K::WarSelect}, K::WarBattle, K::WarRaid, K::WarRaid, {}},
        {"battle back returns to the ready room", {K::Main, K::WarSelect, K::WarSituationRoom}, K::WarBattle, K::Back,
         K::WarSituationRoom, {K::Main, K::WarSelect}},
        {"battle back on an empty stack is the lobby", {}, K::WarBattle, K::Back, K::Main, {}},
        {"into the battle pushes the ready room", {K::Main}, K::WarSituationRoom, K::WarBattle, K::WarBattle,
         {K::Main, K::WarSituationRoom}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(c.before);
        EXPECT_EQ(Nav().GetNext(c.cur, c.next), c.expected);
        // Drain also empties the stack, so it has to come after GetNext.
        EXPECT_EQ(Drain(), c.after);
    }
}

TEST_F(SceneNavigatorTest, ARoundTripReturnsAlongTheWayIn) {
    Nav().Clear();
    EXPECT_EQ(Nav().GetNext(K::Main, K::Island), K::Island);
    // Main is already on top, so it is not pushed again and the count stays at 1.
    EXPECT_EQ(Nav().GetNext(K::Main, K::Island), K::Island);  // a repeated change from the lobby
    EXPECT_EQ(Nav().Count(), 1);
    EXPECT_EQ(Nav().GetNext(K::Island, K::IslandBuilding), K::IslandBuilding);
    EXPECT_EQ(Nav().GetNext(K::IslandBuilding, K::Back), K::Island);
    EXPECT_EQ(Nav().GetNext(K::Island, K::Back), K::Main);
    EXPECT_EQ(Nav().Count(), 0);
    // From the lobby with nothing stacked, going back stays in the lobby.
    EXPECT_EQ(Nav().GetNext(K::Main, K::Back), K::Main);
}

TEST_F(SceneNavigatorTest, PopOnAnEmptyStackYieldsNone) {
    Nav().Clear();
    auto [found, kind] = Nav().Pop();
    EXPECT_FALSE(found);
    // The flag must be checked before the kind is used; None only fills the place of a missing
    // scene.
    EXPECT_EQ(kind, K::None);
    EXPECT_EQ(Nav().Count(), 0);
}
