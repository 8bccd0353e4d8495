/*
 * Checks canvas matching and scale factors computed from a screen size; the results fit a
 * reference of 1920 x 1080.
 */
#include "core/HelperScreen.h"

#include <gtest/gtest.h>

using Norvik::HelperScreen;

TEST(HelperScreen, CanvasMatchFollowsTheAspectRatio) {
    struct Case { int w, h; float expected; };
    // The match turns to 1 between ratios 1.69 and 1.7. A zero height gives 1 as well.
    const Case cases[] = {
        {1920, 1080, 1.0f}, {2048, 1536, 0.75f}, {2560, 1600, 0.75f}, {2340, 1080, 1.0f},
        {1700, 1000, 1.0f}, {1690, 1000, 0.75f}, {1080, 1920, 0.75f}, {100, 0, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_FLOAT_EQ(HelperScreen::CanvasCalculator(c.w, c.h), c.expected);
    }
}

TEST(HelperScreen, ScalesNeverGoBelowOne) {
    EXPECT_FLOAT_EQ(HelperScreen::Scale(1280, 720), 1.0f);
    EXPECT_FLOAT_EQ(HelperScreen::ScaleX(3840), 2.0f);
    // The larger axis factor counts, here 2 against 1; HalftScale gives the 1.5 halfway between.
    EXPECT_FLOAT_EQ(HelperScreen::Scale(3840, 1080), 2.0f);
    EXPECT_FLOAT_EQ(HelperScreen::HalftScale(3840, 1080), 1.5f);
    EXPECT_FLOAT_EQ(HelperScreen::InverseScale(3840, 2160), 0.5f);
    EXPECT_EQ(HelperScreen::Size(3840, 2160), engine::Vector2(1920, 1080));
    EXPECT_EQ(HelperScreen::HalfSize(1280, 720), engine::Vector2(640, 360));
    EXPECT_FLOAT_EQ(HelperScreen::GetWidthByFactor(1920, 0.25f), 480.0f);
}
