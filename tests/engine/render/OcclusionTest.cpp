#include "engine/render/Occlusion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

DrawCover Opaque(PixelBox box) { return {box, box}; }
DrawCover Translucent(PixelBox box) { return {box, {}}; }

// Draws in order, and which of them are drawn: a draw is left out only when it changes nothing or when one
// later draw paints over every pixel it touches.
TEST(OcclusionTest, OnlyDrawsCoveredWholeByOneLaterOpaqueDrawAreLeftOut) {
    const PixelBox screen{0, 0, 100, 100};
    struct Case {
        const char* name;
        std::vector<DrawCover> draws;
        std::vector<bool> drawn;
    };
    const Case cases[] = {
        {"a quad under a later opaque one is skipped", {Opaque({10, 10, 20, 20}), Opaque({0, 0, 50, 50})}, {false, true}},
        {"a quad over an opaque one is kept", {Opaque({0, 0, 50, 50}), Opaque({10, 10, 20, 20})}, {true, true}},
        {"a quad partly under a later opaque one is kept", {Opaque({40, 40, 60, 60}), Opaque({0, 0, 50, 50})}, {true, true}},
        {"a quad one pixel wider than its cover is kept", {Translucent({0, 0, 51, 50}), Opaque({0, 0, 50, 50})}, {true, true}},
        {"a quad under a later translucent one is kept", {Opaque({10, 10, 20, 20}), Translucent(screen)}, {true, true}},
        {"a translucent quad under an opaque one is skipped", {Translucent({10, 10, 20, 20}), Opaque(screen)}, {false, true}},
        {"an opaque draw touching more than it fills covers only what it fills",
         {Translucent({10, 10, 20, 20}), DrawCover{screen, {15, 15, 100, 100}}},
         {true, true}},
        {"a draw that touches nothing is skipped", {Translucent({}), Opaque({0, 0, 10, 10})}, {false, true}},
        {"covers add up only one at a time: two halves hide nothing",
         {Opaque({10, 10, 90, 90}), Opaque({0, 0, 50, 100}), Opaque({50, 0, 100, 100})},
         {true, true, true}},
        {"the ground and all below a full-screen picture are skipped, what lies over it is kept",
         {Opaque(screen), Opaque(screen), Translucent({10, 10, 30, 30}), Opaque(screen), Translucent({10, 10, 30, 30}), Opaque({40, 40, 60, 60})},
         {false, false, false, true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VisibleDraws(c.draws), c.drawn);
    }
}

// Many small opaque draws after a big one: the covers kept while walking back are bounded, and the big
// one still hides what lies under it.
TEST(OcclusionTest, ManyLaterSmallCoversDoNotCrowdOutALargeOne) {
    std::vector<DrawCover> draws{Translucent({5, 5, 95, 95}), Opaque({0, 0, 100, 100})};
    for (int i = 0; i < 50; ++i) draws.push_back(Opaque({i, 0, i + 1, 1}));
    const std::vector<bool> drawn = VisibleDraws(draws);
    EXPECT_FALSE(drawn[0]);
    for (size_t i = 1; i < draws.size(); ++i) EXPECT_TRUE(drawn[i]) << i;
}

// A large draw partly under a later opaque one is drawn in the pieces around it; pieces that another later
// draw covers whole are left out, and small or little-covered draws stay whole.
TEST(OcclusionTest, LargeDrawsAreCutAroundTheirLargestLaterCover) {
    const PixelBox screen{0, 0, 1280, 720};
    const PixelBox window{100, 100, 1180, 700};
    struct Case {
        const char* name;
        std::vector<DrawCover> draws;
        std::vector<std::vector<PixelBox>> parts;
    };
    const Case cases[] = {
        {"a full-screen picture under a window: the bands around it",
         {Opaque(screen), Opaque(window)},
         {{{0, 0, 1280, 100}, {0, 700, 1280, 720}, {0, 100, 100, 700}, {1180, 100, 1280, 700}}, {window}}},
        {"a translucent shade under a window below a bar: the band above the window is the bar's",
         {Translucent(screen), Opaque({0, 0, 1280, 80}), Opaque({100, 80, 1180, 700})},
         {{{0, 700, 1280, 720}, {0, 80, 100, 700}, {1180, 80, 1280, 700}}, {{0, 0, 1280, 80}}, {{100, 80, 1180, 700}}}},
        {"the largest cover cuts, not the last",
         {Translucent(screen), Opaque(window), Opaque({0, 0, 300, 300})},
         {{{0, 0, 1280, 100}, {0, 700, 1280, 720}, {0, 100, 100, 700}, {1180, 100, 1280, 700}}, {window}, {{0, 0, 300, 300}}}},
        {"a cover of less than a quarter of the draw leaves it whole",
         {Translucent(screen), Opaque({0, 0, 400, 400})},
         {{screen}, {{0, 0, 400, 400}}}},
        {"a small draw stays whole under a large part of a cover",
         {Translucent({0, 0, 100, 100}), Opaque({0, 0, 90, 100})},
         {{{0, 0, 100, 100}}, {{0, 0, 90, 100}}}},
        {"a translucent draw cuts nothing",
         {Opaque(screen), Translucent(window)},
         {{screen}, {window}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VisibleParts(c.draws), c.parts);
    }
}

// A rasteriser fills a rectangle's edges by one rule or another: the pixels touched include every pixel
// the rectangle reaches into, the pixels filled only those that pixel centres and whole-pixel cuts both fill.
TEST(OcclusionTest, RectanglesTouchEveryPixelTheyReachAndFillOnlyWhatEveryRuleFills) {
    struct Case {
        const char* name;
        Rect rect;
        PixelBox touched, filled;
    };
    const Case cases[] = {
        {"whole pixels fill themselves", {0, 0, 1280, 720}, {0, 0, 1280, 720}, {0, 0, 1280, 720}},
        // Centres fill columns 1 to 10, the cut corner and width columns 0 to 9.
        {"fractional edges", {0.6f, 20.25f, 10.6f, 40}, {0, 20, 12, 61}, {1, 21, 10, 60}},
        {"negative corner", {-4.5f, -0.5f, 10, 10}, {-5, -1, 6, 10}, {-4, 0, 5, 9}},
        {"narrower than two pixels", {10.2f, 10.2f, 1.5f, 30}, {10, 10, 12, 41}, {}},
        {"empty", {10, 10, 0, 30}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PixelBox::Touched(c.rect), c.touched);
        EXPECT_EQ(PixelBox::Filled(c.rect), c.filled);
    }
}

} // namespace
