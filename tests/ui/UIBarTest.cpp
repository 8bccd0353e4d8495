/*
 * Checks three bar widgets by setting values and reading back the scene objects they control. The
 * graph clamps its value and resizes and shifts a fill image, the star bar switches icons on and
 * off, and the gage sets an image's fill amount.
 */
#include "ui/UIBar.h"

#include "WidgetFixture.h"

#include "engine/ui/Graphic.h"

using namespace Norvik;

namespace {
struct UIBarTest : widgettest::WidgetFixture {};
} // namespace

TEST_F(UIBarTest, GraphGrowsFromTheCentreLineWithItsSign) {
    auto& bar = Panel("graph");
    auto& graphObject = Panel("fill", {0, 7}, {50, 20}, &bar);
    auto* image = &graphObject.AddComponent<engine::Image>();
    auto& graph = bar.AddComponent<UIBarGraph>(image, -100, 100);
    // Values are clamped to -100..100 first. The width is the clamped value without its sign, and
    // x is half the signed value, which keeps one edge on the centre line: 30 gives width 30 at x
    // 15, spanning 0 to 30. Zero counts as red. Height 20 and y 7 stay as the panel had them.
    struct Case { int value; int stored; float width, x; bool red; };
    const Case cases[] = {{-150, -100, 100, -50, true}, {0, 0, 0, 0, true}, {30, 30, 30, 15, false}, {250, 100, 100, 50, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        graph.SetValue(c.value);
        auto* rt = graphObject.rectTransform();
        EXPECT_EQ(graph.Value(), c.stored);
        EXPECT_FLOAT_EQ(rt->sizeDelta.x, c.width);
        EXPECT_FLOAT_EQ(rt->sizeDelta.y, 20);
        EXPECT_FLOAT_EQ(rt->anchoredPosition().x, c.x);
        EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 7);
        EXPECT_EQ(image->color().r == 1 && image->color().b == 0, c.red);
    }
}

TEST_F(UIBarTest, StarsLightOnlyTheNumberedIcon) {
    auto& bar = Panel("stars");
    std::vector<engine::GameObject*> icons;
    for (int i = 0; i < 5; ++i) icons.push_back(&Panel("star" + std::to_string(i), {}, {}, &bar));
    auto& stars = bar.AddComponent<UIBarStar>(icons);
    struct Case { int num; int lit; };
    // Numbers count from 1, so 3 lights index 2. Zero and 6 fall outside the five icons and light
    // none, written as -1 because no index matches it.
    for (const Case& c : {Case{3, 2}, Case{1, 0}, Case{0, -1}, Case{6, -1}}) {
        SCOPED_TRACE(c.num);
        stars.SetNumber(c.num);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(icons[i]->activeSelf(), i == c.lit) << i;
    }
    stars.Close();
    EXPECT_FALSE(bar.activeSelf());
    // Show both reactivates the closed bar and sets its number.
    stars.Show(5);
    EXPECT_TRUE(bar.activeSelf());
    EXPECT_TRUE(icons[4]->activeSelf());
}

TEST_F(UIBarTest, GageFillsAndLabels) {
    auto& bar = Panel("gage");
    auto& image = Panel("fill", {}, {}, &bar).AddComponent<engine::Image>();
    auto& gage = bar.AddComponent<UIBarGage>(&image, nullptr);
    gage.SetValue(0.4f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.4f);
    gage.SetLabel("no label");  // absent label: nothing set
    gage.SetVisible(false);
    EXPECT_FALSE(gage.Visible());
}
