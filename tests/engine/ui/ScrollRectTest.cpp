/*
 * Checks a vertical scroll view by setting its normalized position and by dragging across it, then
 * reading how far the content has moved. The content hangs from the top of the viewport, so its
 * anchored y is the distance scrolled: 0 at the top and 500 at the bottom. Clicks on a button
 * inside the list go to the event log and scroll reports to a separate list. The fixture starts
 * with clamped movement and no inertia, so that a drag ends exactly where the pointer leaves it;
 * the inertia test switches both.
 */
#include "UiFixture.h"

#include "engine/ui/ScrollRect.h"

using namespace engine;
using engine::testing::Drag;
using engine::testing::Tap;
using Strings = std::vector<std::string>;

namespace {

// A vertical list: viewport 800 high at y 100..900, content 1300 high pinned to the viewport's top.
struct ScrollRectTest : uitest::UiFixture {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Button* cellButton = nullptr;
    std::vector<Vector2> changes;

    ScrollRectTest() {
        auto& view = ImageBox("scroll", nullptr, {0, 100, 600, 800});
        view.AddComponent<RectMask2D>();
        scroll = &view.AddComponent<ScrollRect>();
        auto& c = scene->CreateUIObject("content", &view);
        content = c.rectTransform();
        // Anchored to the whole top edge, so a width delta of 0 means as wide as the viewport, and
        // the top pivot makes anchored y read 0 when the tops meet.
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 1300};
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        scroll->horizontal = false;
        scroll->movementType = MovementTypeKind::Clamped;
        scroll->inertia = false;
        // A cell near the top of the list (in content units: 0..600 wide, top 0..200 down).
        auto& cell = scene->CreateUIObject("cell", &c);
        auto* rt = cell.rectTransform();
        rt->anchorMin = rt->anchorMax = {0, 1};
        rt->pivot = {0, 1};
        rt->sizeDelta = {600, 200};
        rt->SetAnchoredPosition({0, 0});
        cell.AddComponent<Image>();
        cellButton = &cell.AddComponent<Button>();
        cellButton->onClick.Subscribe([this] { rec.Add("click cell"); }).AddTo(*cellButton);
        scroll->onValueChanged.Subscribe([this](Vector2 p) { changes.push_back(p); }).AddTo(*scroll);
        world.Step();
        // The first step may already report a position, so the list is emptied to leave each test
        // only its own changes.
        changes.clear();
    }
};

TEST_F(ScrollRectTest, NormalizedPositionMapsToContentOffset) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "starts at the top";
    // 1 - 300 / (1300 - 800) = 0.4: the content's top moved 300 up.
    scroll->SetVerticalNormalizedPosition(0.4f);
    EXPECT_NEAR(content->anchoredPosition().y, 300, 0.01);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.4f, 1e-4);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->anchoredPosition().y, 500, 0.01);
    // Two positions were set above, 0.4 and 0, but reports come with the step, so only the last
    // one shows up.
    world.Step();
    ASSERT_EQ(changes.size(), 1u) << "one change report per frame";
    EXPECT_NEAR(changes[0].y, 0, 1e-4);

    // Content no taller than the view rests at the top and reads as such.
    content->sizeDelta.y = 500;
    scroll->SetVerticalNormalizedPosition(1);
    world.Step();
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01);
}

TEST_F(ScrollRectTest, DragStartingOnAButtonScrollsAndDoesNotClick) {
    // At rest the cell covers y 700 to 900, so the press lands on the button. The pointer then
    // goes up by 200, and the content follows by the same amount.
    Vector2 onCell{300, 800};
    Drag(world, onCell, {300, 1000}, 5);
    EXPECT_TRUE(rec.events.empty()) << "the drag took the press from the button";
    EXPECT_NEAR(content->anchoredPosition().y, 200, 0.01);
    EXPECT_FALSE(changes.empty());
    EXPECT_FALSE(cellButton->IsPressed());
    EXPECT_FALSE(scroll->IsDragging());

    // Small jitter under the threshold still clicks.
    scroll->SetVerticalNormalizedPosition(1);
    // Back at the top, the cell is under the pointer again for the short drag, which moves only
    // about 6.4 pixels.
    world.Step();
    Drag(world, {300, 700}, {304, 705}, 2);
    EXPECT_EQ(rec.events, Strings{"click cell"});
}

TEST_F(ScrollRectTest, ClampedContentStopsAtBothEnds) {
    Drag(world, {300, 500}, {300, 200}, 4);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01) << "cannot pull the top down";
    // 1800 of pointer travel against a range of 1300 - 800 = 500, so clamping has to stop it.
    Drag(world, {300, 150}, {300, 1950}, 4);
    EXPECT_NEAR(content->anchoredPosition().y, 500, 0.01) << "cannot push beyond the bottom";
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4);
}

TEST_F(ScrollRectTest, InertiaKeepsMovingAfterReleaseAndElasticSpringsBack) {
    scroll->inertia = true;
    // Without limits no edge can stop the flick, so movement after the release comes from inertia
    // alone.
    scroll->movementType = MovementTypeKind::Unrestricted;
    Drag(world, {300, 300}, {300, 500}, 4);
    float afterDrag = content->anchoredPosition().y;
    world.Step(10);
    EXPECT_GT(content->anchoredPosition().y, afterDrag + 1) << "the flick carries on";

    scroll->movementType = MovementTypeKind::Elastic;
    // Clears the speed left from the flick, so that the return to the top is the work of the
    // spring.
    scroll->StopMovement();
    content->SetAnchoredPosition({0, -200});  // pulled down past the top
    world.Advance(2);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1);
}

TEST_F(ScrollRectTest, ScrolledOutCellTakesNoTap) {
    // The content moves up by 500, which puts the cell at y 1200 to 1400, while the viewport ends
    // at 900.
    scroll->SetVerticalNormalizedPosition(0);  // cell now above the viewport
    world.Step();
    EXPECT_FALSE(Tap(world, cellButton->gameObject()));
    EXPECT_TRUE(rec.events.empty());
}

} // namespace
