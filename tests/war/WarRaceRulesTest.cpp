// The race war's pure rules: tile positions, arrow clocks, the score gauge, texts of shares and bonuses,
// and the season result's comparison.
#include "war/WarRaceScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace wartest {

using namespace Norvik::War;

// Checks the race war's static helpers with plain values, without a scene or a server. Tables pair
// inputs with results, and those for the arrow clocks hold the values on both sides of each limit.
TEST(WarRaceRules, TilePositions) {
    const WarRaceTileVec size{150, 120}, offset{10, 60};
    struct Case {
        int x, y;
        float ex, ey;
    };
    // Columns 1 and 3 lie on the grid, the others here are shifted by the offset: column 4, row 2
    // gives 3 * 150 + 10 = 460 across and -120 - 60 = -180 down. Column -1 is shifted too.
    for (const Case c : {Case{1, 1, 0, 0}, Case{3, 1, 300, 0}, Case{2, 1, 160, -60}, Case{1, 3, 0, -240}, Case{4, 2, 460, -180},
                         Case{0, 1, -140, -60}, Case{-1, 1, -290, -60}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        const auto p = WarRaceMapTileUtil::GetPositionXY(c.x, c.y, size, offset, 0, 0);
        EXPECT_FLOAT_EQ(p.x, c.ex);
        EXPECT_FLOAT_EQ(p.y, c.ey);
    }
    const auto shifted = WarRaceMapTileUtil::GetPositionXY(1, 1, size, offset, -600, 260);
    EXPECT_FLOAT_EQ(shifted.x, -600);
    EXPECT_FLOAT_EQ(shifted.y, 260);
}

TEST(WarRaceRules, ArrowClocks) {
    // Direction from the giving tile to the receiving one, degrees clockwise from straight up.
    auto clockAt = [](float clockwise) {
        // Sine goes to x and cosine to y because the angle starts at straight up: 90 degrees gives
        // (100, 0), to the right.
        const float r = clockwise * std::numbers::pi_v<float> / 180.0f;
        return WarRaceMapTileUtil::GetBuffClock({0, 0}, {100 * std::sin(r), 100 * std::cos(r)});
    };
    struct Case {
        float degrees;
        int clock;
    };
    // The sectors are uneven: 12 reaches to just under 20 degrees on either side, 2 and 4 meet at
    // 90, and 6 begins at 150.
    for (const Case c : {Case{0, 12}, Case{19, 12}, Case{20, 2}, Case{89, 2}, Case{90, 4}, Case{149, 4}, Case{150, 6}, Case{180, 6},
                         Case{-19, 12}, Case{-20, 10}, Case{-90, 8}, Case{-149, 8}, Case{-150, 6}}) {
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(clockAt(c.degrees), c.clock);
    }
}

TEST(WarRaceRules, GaugeFills) {
    struct Case {
        float arvon, tessal, tessalFill, arvonFill;
    };
    // Shares are laid onto 0.025 to 0.975, so a side without points keeps a sliver: 10 of 40 gives
    // 0.025 + 0.95 * 0.25 = 0.2625. No points at all give half each.
    for (const Case c : {Case{0, 0, 0.5f, 0.5f}, Case{30, 10, 0.2625f, 0.7375f}, Case{7, 0, 0.025f, 0.975f}, Case{0, 5, 0.975f, 0.025f}}) {
        const auto [tessal, arvon] = WarRaceInfoView::GaugeFill(c.arvon, c.tessal);
        EXPECT_NEAR(tessal, c.tessalFill, 1e-5);
        EXPECT_NEAR(arvon, c.arvonFill, 1e-5);
    }
}

TEST(WarRaceRules, SeasonResultSides) {
    using Reward = Norvik::Player::PlayerWarRaceResult::Reward;
    struct Case {
        int side, total1, total2;
        bool win;
        int own, otherSide;
    };
    // Equal totals lose. Side 3 is counted with the second total and meets side 1.
    for (const Case c : {Case{1, 300, 200, true, 300, 2}, Case{2, 300, 200, false, 200, 1}, Case{1, 100, 100, false, 100, 2},
                         Case{3, 100, 400, true, 400, 1}}) {
        SCOPED_TRACE(c.side);
        Reward reward;
        reward.total_1 = c.total1;
        reward.total_2 = c.total2;
        const auto data = WarRaceResultWindow::GetResultData(reward, c.side, 5);
        EXPECT_EQ(data.win, c.win);
        EXPECT_EQ(data.ownTotal, c.own);
        EXPECT_EQ(data.otherSide, c.otherSide);
        EXPECT_EQ(data.heroImage, 5);
    }
}

TEST(WarRaceRules, SpritesOfTheCell) {
    EXPECT_EQ(WarRaceMapOne::GetElementSprite(2), "icon_item_08");
    EXPECT_EQ(WarRaceMapOne::GetElementSprite(3), "");
    EXPECT_EQ(WarRaceMapOne::GetBufSprite(101), "icon_war_02");
    EXPECT_EQ(WarRaceMapOne::GetBufSprite(105), "icon_war_06");
    EXPECT_EQ(WarRaceMapOne::GetBufSprite(111), "");
    EXPECT_EQ(WarRaceMapOne::GetEmpriteSprite(1), "marker_war_arvon");
    EXPECT_EQ(WarRaceMapOne::GetEmpriteSprite(0), "");
}

} // namespace wartest
