/*
 * Checks where layout groups put their children, by comparing world rectangles with positions
 * worked out by hand. The fixture builds one group with a number of equal boxes and keeps them in
 * creation order, so an index names the same child wherever the layout moves it. Some tests force
 * a rebuild and read the result at once; others change something and step the world, which shows
 * that the change alone leads to a new layout on the next frame. Y grows upwards, so the first row
 * has the highest y.
 */
#include "UiFixture.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

#include <functional>

using namespace engine;

namespace {

// A 400x1000 group at the screen's lower-left corner, so child corners read as screen pixels.
struct LayoutGroupTest : uitest::UiFixture {
    GameObject* groupObject = nullptr;
    std::vector<GameObject*> children;

    // The padding differs on each side so that a mixed-up side shows: 10 left, 20 right, 30 top,
    // 40 bottom. That leaves 370 by 930 inside the group, and a 50 high child at the upper left
    // sits at y 1000 - 30 - 50 = 920. Children are appended, so a test that builds several groups
    // must clear the list first.
    template <class G>
    G& MakeGroup(int childCount, Vector2 childSize = {100, 50}) {
        groupObject = &Box("group", nullptr, {0, 0, 400, 1000});
        auto& g = groupObject->AddComponent<G>();
        g.padding = {10, 20, 30, 40};
        for (int i = 0; i < childCount; ++i) children.push_back(&Box("child" + std::to_string(i), groupObject, {0, 0, childSize.x, childSize.y}));
        return g;
    }
    Rect At(int i) const { return children[static_cast<size_t>(i)]->rectTransform()->WorldRect(); }
};

struct LayoutCase {
    const char* name;
    // Takes the common base class, so one table can hold settings for both directions; the group
    // is built before this runs.
    std::function<void(HorizontalOrVerticalLayoutGroup&)> setup;
    bool vertical;
    std::vector<Rect> expected;  // each child's world rectangle
};

TEST_F(LayoutGroupTest, HorizontalAndVerticalPlaceChildrenWithPaddingSpacingAndAlignment) {
    // With spacing 5, three children need 3 * 50 + 2 * 5 = 160 of the 930 inside. Centred, they
    // start (930 - 160) / 2 = 385 below the top padding, so the first child has y 1000 - 30 - 385
    // - 50 = 535. Where width is shared in a row, each child gets (370 - 2 * 5) / 3 = 120.
    const std::vector<LayoutCase> cases = {
        {"vertical upper left", [](auto& g) { g.spacing = 5; }, true,
         {{10, 920, 100, 50}, {10, 865, 100, 50}, {10, 810, 100, 50}}},
        {"vertical middle center", [](auto& g) { g.spacing = 5; g.childAlignment = TextAnchorKind::MiddleCenter; }, true,
         {{145, 535, 100, 50}, {145, 480, 100, 50}, {145, 425, 100, 50}}},
        {"vertical reversed", [](auto& g) { g.spacing = 5; g.reverseArrangement = true; }, true,
         {{10, 810, 100, 50}, {10, 865, 100, 50}, {10, 920, 100, 50}}},
        {"vertical controls width, expands", [](auto& g) { g.childControlWidth = true; g.childForceExpandWidth = true; }, true,
         {{10, 920, 370, 50}, {10, 870, 370, 50}, {10, 820, 370, 50}}},
        {"horizontal upper right", [](auto& g) { g.spacing = 5; g.childAlignment = TextAnchorKind::UpperRight; }, false,
         {{70, 920, 100, 50}, {175, 920, 100, 50}, {280, 920, 100, 50}}},
        {"horizontal lower left", [](auto& g) { g.childAlignment = TextAnchorKind::LowerLeft; }, false,
         {{10, 40, 100, 50}, {110, 40, 100, 50}, {210, 40, 100, 50}}},
        {"horizontal shares width by flexibility", [](auto& g) { g.spacing = 5; g.childControlWidth = true; g.childForceExpandWidth = true; }, false,
         {{10, 920, 120, 50}, {135, 920, 120, 50}, {260, 920, 120, 50}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, At(0) would still point at a child of the previous case's group, which is
        // destroyed at the end of each round.
        children.clear();
        HorizontalOrVerticalLayoutGroup* g = nullptr;
        if (c.vertical)
            g = &MakeGroup<VerticalLayoutGroup>(3);
        else
            g = &MakeGroup<HorizontalLayoutGroup>(3);
        c.setup(*g);
        LayoutRebuilder::ForceRebuild(*groupObject->rectTransform());
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(At(i), c.expected[static_cast<size_t>(i)]);
        }
        DestroyImmediate(groupObject);
    }
}

TEST_F(LayoutGroupTest, GridFillsRowsFromTheStartCorner) {
    auto& grid = MakeGroup<GridLayoutGroup>(7);
    grid.cellSize = {100, 50};
    grid.spacing = {10, 5};
    // With three columns fixed, child i stands in column i % 3 and row i / 3. Child 4 is in column
    // 1 of row 1: x 10 + 110 = 120, y 920 - 55 = 865.
    grid.constraint = GridConstraintKind::FixedColumnCount;
    grid.constraintCount = 3;
    LayoutRebuilder::ForceRebuild(*groupObject->rectTransform());
    EXPECT_EQ(At(0), (Rect{10, 920, 100, 50}));
    EXPECT_EQ(At(2), (Rect{230, 920, 100, 50}));
    EXPECT_EQ(At(4), (Rect{120, 865, 100, 50}));
    EXPECT_EQ(At(6), (Rect{10, 810, 100, 50})) << "the seventh cell starts the third row";
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(*groupObject->rectTransform()), 30 + 40 + 3 * 50 + 2 * 5);

    grid.startCorner = GridCornerKind::UpperRight;
    grid.childAlignment = TextAnchorKind::UpperCenter;
    LayoutRebuilder::ForceRebuild(*groupObject->rectTransform());
    // Three columns need 320 of the 370 inside: centred that is 25 in from the padding.
    EXPECT_EQ(At(0), (Rect{255, 920, 100, 50}));
    // Filling now runs from right to left, so the third child takes the leftmost column, at 10 +
    // 25 = 35.
    EXPECT_EQ(At(2), (Rect{35, 920, 100, 50}));
}

TEST_F(LayoutGroupTest, ContentSizeFitterTakesThePreferredSizeOfItsGroup) {
    auto& g = MakeGroup<VerticalLayoutGroup>(3);
    g.spacing = 5;
    auto& fitter = groupObject->AddComponent<ContentSizeFitter>();
    fitter.verticalFit = FitModeKind::PreferredSize;
    LayoutRebuilder::ForceRebuild(*groupObject->rectTransform());
    EXPECT_FLOAT_EQ(groupObject->rectTransform()->rect().height, 30 + 40 + 3 * 50 + 2 * 5);
    // The group shrinks from 1000 to 230 high with its lower edge still at 0, so the first child
    // moves down to 230 - 30 - 50 = 150.
    EXPECT_EQ(At(0), (Rect{10, 150, 100, 50}));
}

TEST_F(LayoutGroupTest, ChangesAreLaidOutOnTheNextFrame) {
    auto& g = MakeGroup<VerticalLayoutGroup>(3);
    g.spacing = 5;
    // No forced rebuild here or below: the step alone has to bring the layout up to date.
    world.Step();
    EXPECT_EQ(At(2), (Rect{10, 810, 100, 50}));

    children[1]->SetActive(false);
    world.Step();
    EXPECT_EQ(At(2), (Rect{10, 865, 100, 50})) << "a hidden child leaves its slot";

    // Only two children are laid out at this point, so the wider gap counts once: 920 - 50 - 15 =
    // 855.
    g.spacing = 15;
    world.Step();
    EXPECT_EQ(At(2), (Rect{10, 855, 100, 50}));

    children.push_back(&Box("late", groupObject, {0, 0, 100, 50}));
    world.Step();
    EXPECT_EQ(At(3), (Rect{10, 790, 100, 50}));

    // Child 0 now opts out and child 1 is still hidden, which makes child 2 the first in the
    // column.
    children[0]->AddComponent<LayoutElement>().ignoreLayout = true;
    world.Step();
    EXPECT_EQ(At(2), (Rect{10, 920, 100, 50}));
}

TEST_F(LayoutGroupTest, LabelTextChangeResizesFittedRow) {
    auto& g = MakeGroup<HorizontalLayoutGroup>(0);
    // The group must control the label's size, or the label would keep its 10 by 10 box whatever
    // its text needs.
    g.childControlWidth = true;
    g.childControlHeight = true;
    auto& fitter = groupObject->AddComponent<ContentSizeFitter>();
    fitter.horizontalFit = FitModeKind::PreferredSize;
    auto& label = Box("label", groupObject, {0, 0, 10, 10}).AddComponent<Text>();
    label.SetFontSize(20);
    label.SetText("Hello");
    world.Step();
    // Five characters at 10 each make 50, between the left and right padding. The longer text has
    // twelve characters and so needs 120.
    EXPECT_FLOAT_EQ(groupObject->rectTransform()->rect().width, 10 + 20 + 50);
    label.SetText("Hello, world");
    world.Step();
    EXPECT_FLOAT_EQ(groupObject->rectTransform()->rect().width, 10 + 20 + 120);
    EXPECT_FLOAT_EQ(label.rectTransform().rect().height, 20);
}

} // namespace
