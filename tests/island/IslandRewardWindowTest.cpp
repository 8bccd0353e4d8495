/*
 * Shows a reward window that has no governor level-up to present and checks, on a clock stepped by
 * hand, that it still closes itself after its delay.
 */
#include "IslandWindowFixture.h"

#include "island/IslandRewardWindow.h"

#include "engine/net/HttpService.h"

namespace islandtest {
namespace {

using Norvik::Island::IslandRewardWindow;

TEST_F(IslandWindowsTest, RewardWindowWithoutAGovernorLevelUpClosesAfterTheDelayAlone) {
    auto& go = scene->CreateUIObject("IslandRewardWindow", canvas);
    auto& window = go.AddComponent<IslandRewardWindow>();
    Norvik::IslandReward reward(5);
    reward.hero = Norvik::IslandReward::Hero{9002, 3};
    window.SetData(reward);
    EXPECT_FALSE(window.CanShow());
    bool done = false;
    window.Show(1.0f, [&] { done = true; });
    // 0.9 s falls short of the 1.0 s delay and the next step reaches 1.1 s.
    world.Advance(0.9);
    EXPECT_TRUE(go.activeSelf());
    EXPECT_FALSE(done);
    world.Advance(0.2);
    EXPECT_TRUE(done);
    EXPECT_FALSE(go.activeSelf());
    EXPECT_EQ(engine::net::Http().ActiveCount(), 0u);
}

} // namespace
} // namespace islandtest
