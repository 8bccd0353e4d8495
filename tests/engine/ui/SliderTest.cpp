/*
 * Checks a slider and a dropdown through both their setters and the pointer. The slider test
 * collects each reported value in order, and the dropdown test uses the shared event log, so both
 * can tell a silent change from a reported one. A tap on the dropdown opens its list, a tap on an
 * entry selects and closes, and a tap elsewhere only closes.
 */
#include "UiFixture.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;
using engine::testing::Drag;
using engine::testing::FindByName;
using engine::testing::Tap;
using engine::testing::TapAt;
using Strings = std::vector<std::string>;

namespace {

struct SliderTest : uitest::UiFixture {};

TEST_F(SliderTest, ValueIsClampedRoundedAndFollowsThePointer) {
    auto& go = ImageBox("slider", nullptr, {100, 100, 400, 40});
    auto& slider = go.AddComponent<Slider>();
    auto& fill = Box("fill", &go, {0, 0, 0, 0});
    // The fill shows the value through its right anchor, as a share of the range: 5 of 10 gives
    // 0.5.
    slider.SetFillRect(fill.rectTransform());
    slider.SetMaxValue(10);
    slider.SetWholeNumbers(true);
    std::vector<float> seen;
    slider.onValueChanged.Subscribe([&](float v) { seen.push_back(v); }).AddTo(slider);

    slider.SetValue(3.6f);
    EXPECT_FLOAT_EQ(slider.value(), 4);
    slider.SetValue(99);
    EXPECT_FLOAT_EQ(slider.value(), 10);
    EXPECT_FLOAT_EQ(fill.rectTransform()->anchorMax.x, 1);
    slider.SetValueWithoutNotify(5);
    EXPECT_FLOAT_EQ(fill.rectTransform()->anchorMax.x, 0.5f);
    // The silent set to 5 moved the fill but must not appear here.
    EXPECT_EQ(seen, (std::vector<float>{4, 10}));

    // Press at a quarter of the track, drag to three quarters.
    Drag(world, {200, 120}, {400, 120}, 4);
    // The track runs from x 100 to 500. The press at 200 is a quarter, 2.5, and rounds to 3; the
    // release at 400 is three quarters, 7.5, and rounds to 8.
    EXPECT_FLOAT_EQ(slider.value(), 8);
    EXPECT_FLOAT_EQ(seen[2], 3) << "the press sets the value at once";
}

struct DropdownTest : uitest::UiFixture {};

TEST_F(DropdownTest, TapOpensTheListAndAnOptionSelects) {
    auto& go = ImageBox("dropdown", nullptr, {100, 1000, 300, 60});
    auto& dropdown = go.AddComponent<Dropdown>();
    auto& caption = Box("caption", &go, {0, 0, 300, 60}).AddComponent<Text>();
    dropdown.SetCaptionText(&caption);
    dropdown.AddOptions({"low", "medium", "high"});
    dropdown.onValueChanged.Subscribe([this](int v) { rec.Add("value " + std::to_string(v)); }).AddTo(dropdown);
    // Lies directly below the dropdown, where the list opens. A tap that fell through would add a
    // click to the log, which the check further down would catch.
    MakeButton("under", nullptr, {100, 700, 300, 300});
    EXPECT_EQ(caption.text(), "low");

    Tap(world, go);
    ASSERT_TRUE(dropdown.IsExpanded());
    auto items = dropdown.ListItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(Tap(world, *items[2])) << "the list lies over the button under it";
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.value(), 2);
    EXPECT_EQ(caption.text(), "high");

    // A tap beside the open list only closes it.
    Tap(world, go);
    TapAt(world, {800, 200});
    EXPECT_FALSE(dropdown.IsExpanded());
    // Closing takes effect at once for the dropdown's state, but the list object is looked for
    // only after a further step.
    world.Step();
    EXPECT_EQ(FindByName(world, "Dropdown List"), nullptr);
    EXPECT_EQ(rec.events, Strings{"value 2"});

    dropdown.SetValue(7);
    EXPECT_EQ(dropdown.value(), 2) << "kept within the options";
}

} // namespace
