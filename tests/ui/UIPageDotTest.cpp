/*
 * Checks that a horizontal scroll position selects exactly one of four page dots and clears the
 * others.
 */
#include "ui/UIPageDot.h"

#include "WidgetFixture.h"

using namespace Norvik;

namespace {
struct UIPageDotTest : widgettest::WidgetFixture {};
} // namespace

TEST_F(UIPageDotTest, ScrollPositionSelectsThePageDot) {
    auto& own = Panel("dots");
    std::vector<UIPageDotOne*> dots;
    for (int i = 0; i < 4; ++i) {
        auto& dot = Panel("dot" + std::to_string(i), {}, {}, &own);
        auto& mark = Panel("mark", {}, {}, &dot);
        // Marks start off, so the selection seen after the first step comes from the pager.
        mark.SetActive(false);
        dots.push_back(&dot.AddComponent<UIPageDotOne>(&mark));
    }
    auto& pager = own.AddComponent<UIPageDotOwn>(dots);
    world.Step();
    EXPECT_EQ(pager.Selected(), dots[0]);
    EXPECT_TRUE(dots[0]->IsSelect());

    struct Case { float x; int selected; };
    // The page is x times the dot count, rounded down: 0.74 gives 2.96, so page 2, and 0.75 gives
    // 3. At 1.0 the last page stays selected, while 1.2 lies past the end and selects the first.
    const Case cases[] = {{0.30f, 1}, {0.74f, 2}, {0.75f, 3}, {1.0f, 3}, {0.1f, 0}, {1.2f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        pager.OnValue_Changed({c.x, 0});
        EXPECT_EQ(pager.Selected(), dots[c.selected]);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(dots[i]->IsSelect(), i == c.selected) << i;
    }
}
