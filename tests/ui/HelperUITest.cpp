/*
 * Checks how a scroll view is moved to show a target row, by reading the computed position and by
 * jumping or tweening to it.
 */
#include "ui/HelperUI.h"

#include "WidgetFixture.h"

#include "engine/ui/ScrollRect.h"

using namespace Norvik;

namespace {

struct HelperUITest : widgettest::WidgetFixture {
    engine::ScrollRect* Make(float contentHeight, float viewportHeight) {
        auto& view = Panel("view", {960, 540}, {600, viewportHeight});
        auto& content = scene->CreateUIObject("content", &view);
        auto* rt = content.rectTransform();
        // The content hangs from the top edge of the view and grows downwards, so a larger y in
        // the tests means a row further down.
        rt->anchorMin = {0, 1};
        rt->anchorMax = {1, 1};
        rt->pivot = {0.5f, 1};
        rt->sizeDelta = {0, contentHeight};
        auto& scroll = view.AddComponent<engine::ScrollRect>();
        scroll.SetContent(rt);
        scroll.movementType = engine::MovementTypeKind::Clamped;
        return &scroll;
    }
};

} // namespace

TEST_F(HelperUITest, SnapPositionShowsTheTargetRow) {
    struct Case { float content, viewport, y, expected; };
    // The position is 1 - y / (content - viewport), held between 0 and 1. With a range of 1300 -
    // 800 = 500, y = 300 gives 0.4, y = 500 gives 0 and y = -50 is held at 1. Content of 700 fits
    // into 800 and leaves no range, so the result is 1.
    const Case cases[] = {{1300, 800, 300, 0.4f}, {1300, 800, -50, 1.0f}, {700, 800, 300, 1.0f}, {1300, 800, 500, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        auto* scroll = Make(c.content, c.viewport);
        EXPECT_NEAR(HelperUI::SnapPosition(*scroll, {0, c.y}), c.expected, 1e-5);
        engine::DestroyImmediate(&scroll->gameObject());
    }
    HelperUI::SnapTo(nullptr, {0, 10}, true);  // no view: nothing happens
}

TEST_F(HelperUITest, SnapToJumpsOrTweens) {
    auto* scroll = Make(1300, 800);
    world.Step();
    HelperUI::SnapTo(scroll, {0, 300}, false);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.4f, 1e-3);

    // Starts from the 0.4 reached by the jump: after 0.1 s the view is between 0.4 and 1, and by
    // 0.35 s it has arrived at the top.
    HelperUI::SnapTo(scroll, {0, 0}, true);
    world.Advance(0.1);
    const float midway = scroll->verticalNormalizedPosition();
    EXPECT_GT(midway, 0.4f);
    EXPECT_LT(midway, 1.0f);
    world.Advance(0.25);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-3);
}
