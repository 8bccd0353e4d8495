/*
 * Checks BatchedDrawOrder, which returns the indices of a list of draws in the order to draw them,
 * so that draws of equal state end up next to each other. Hand-made lists pin the exact order.
 * Random lists then check what must hold for any input: no draw is lost or repeated, overlapping
 * draws keep their order, and state changes do not increase. Boxes are given as left, top, right
 * and bottom edges rather than as a size.
 */
#include "engine/render/DrawBatches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace engine;

namespace {

// Only the addresses of these are used, as three distinct texture identities; their values are
// never read.
int s_pageA, s_pageB, s_text;
const PixelBox kScreen{0, 0, 100, 100};

BatchedDraw Draw(PixelBox box, const void* texture, bool blend = true, PixelBox clip = kScreen) { return {box, {texture, blend, clip, false}}; }
BatchedDraw Alone(PixelBox box) { return {box, {nullptr, true, kScreen, true}}; }

// Changes of state between draws drawn in `order` (a draw drawn alone counts as one).
int Changes(const std::vector<BatchedDraw>& draws, const std::vector<std::size_t>& order) {
    // The first draw costs nothing. A draw alone counts even after another draw alone, whose state
    // compares equal.
    int n = 0;
    for (std::size_t j = 1; j < order.size(); ++j)
        if (!(draws[order[j]].state == draws[order[j - 1]].state) || draws[order[j]].state.alone) ++n;
    return n;
}

TEST(DrawBatchesTest, DrawsJoinAnEarlierDrawOfTheirStateOnlyPastDrawsTheyDoNotTouch) {
    struct Case {
        const char* name;
        std::vector<BatchedDraw> draws;
        // Indices into draws, in drawing order: {0, 2, 1, 3} draws the third entry second.
        std::vector<std::size_t> order;
    };
    const Case cases[] = {
        {"an icon and a label, twice, side by side: the icons first, then the labels",
         {Draw({0, 0, 10, 10}, &s_pageA), Draw({10, 0, 40, 10}, &s_text), Draw({0, 20, 10, 30}, &s_pageA), Draw({10, 20, 40, 30}, &s_text)},
         {0, 2, 1, 3}},
        {"a label over the icon it passes keeps its place",
         {Draw({0, 0, 10, 10}, &s_pageA), Draw({5, 5, 40, 10}, &s_text), Draw({0, 0, 10, 10}, &s_pageA)},
         {0, 1, 2}},
        {"a draw stops at the first draw it touches, even past one of its state",
         {Draw({0, 0, 10, 10}, &s_pageA), Draw({50, 50, 60, 60}, &s_pageB), Draw({20, 20, 30, 30}, &s_text), Draw({25, 25, 55, 55}, &s_pageA)},
         {0, 1, 2, 3}},
        {"the same texture blended and not, or under another clip, is another state",
         {Draw({0, 0, 10, 10}, &s_pageA, false), Draw({20, 0, 30, 10}, &s_text), Draw({40, 0, 50, 10}, &s_pageA, true),
          Draw({60, 0, 70, 10}, &s_text, true, {0, 0, 80, 80})},
         {0, 1, 2, 3}},
        {"a draw alone joins nothing and nothing joins it",
         {Alone({0, 0, 10, 10}), Draw({20, 0, 30, 10}, &s_text), Alone({40, 0, 50, 10}), Alone({60, 0, 70, 10})},
         {0, 1, 2, 3}},
        {"a draw moves past draws alone that it does not touch",
         {Draw({0, 0, 10, 10}, &s_text), Alone({20, 0, 30, 10}), Draw({40, 0, 50, 10}, &s_text)},
         {0, 2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BatchedDrawOrder(c.draws), c.order);
    }
}

// Random screens of overlapping draws: the order is every draw once, any two draws sharing a pixel keep
// their order, and there are never more changes of state than in the list's order.
TEST(DrawBatchesTest, ReorderingKeepsTheOrderOfEveryOverlappingPair) {
    // The fixed seed makes a failing round come back on the next run, and SCOPED_TRACE names it.
    std::mt19937 random(7);
    const void* textures[] = {&s_pageA, &s_pageB, &s_text};
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        std::vector<BatchedDraw> draws;
        const int count = 1 + static_cast<int>(random() % 150);
        for (int i = 0; i < count; ++i) {
            const int x = static_cast<int>(random() % 95), y = static_cast<int>(random() % 95);
            // Width and height are 1 to 20, so no box is empty; a box may reach past kScreen, up
            // to 114.
            const PixelBox box{x, y, x + 1 + static_cast<int>(random() % 20), y + 1 + static_cast<int>(random() % 20)};
            if (random() % 10 == 0) draws.push_back(Alone(box));
            else draws.push_back(Draw(box, textures[random() % 3], random() % 4 != 0));
        }
        const std::vector<std::size_t> order = BatchedDrawOrder(draws);
        std::vector<std::size_t> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        std::vector<std::size_t> all(draws.size());
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
        // Must stop the test on failure: the loop below uses the entries of order as indices into
        // position.
        ASSERT_EQ(sorted, all);
        // The inverse of order: {0, 2, 3, 1} gives positions {0, 3, 1, 2}.
        std::vector<std::size_t> position(draws.size());
        for (std::size_t j = 0; j < order.size(); ++j) position[order[j]] = j;
        for (std::size_t a = 0; a < draws.size(); ++a)
            for (std::size_t b = a + 1; b < draws.size(); ++b)
                if (!PixelBox::Intersect(draws[a].touched, draws[b].touched).Empty()) {
                    ASSERT_LT(position[a], position[b]) << a << " and " << b;
                }
        // Here all stands for the list's own order, 0 to n - 1.
        EXPECT_LE(Changes(draws, order), Changes(draws, all));
    }
}

} // namespace
