/*
 * Checks the components that fit the UI to the screen, and the progress bar, in a world whose
 * screen starts at 2400 by 1080 with one canvas. The screen tests change the size, safe area or
 * keyboard height on the screen service, step a frame so that the components take the change up,
 * and read anchors, positions or scales back. The progress tests drive the singleton bar directly
 * and need no screen change.
 */
#include "core/ProgressBarAni.h"
#include "core/SafeAreaFitter.h"
#include "core/ScreenKeyboardPanel.h"
#include "core/ScreenRescaling.h"
#include "core/SingletonRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

using namespace Norvik;

namespace {

struct ScreenUtilitiesTest : ::testing::Test {
    // Frames last 0.02 s; the simulated progress test counts on this for its 100 frames.
    engine::testing::TestWorld world{0.02f};
    engine::Scene* scene = nullptr;
    engine::GameObject* canvas = nullptr;

    ScreenUtilitiesTest() {
        SingletonRegistry::ResetAllForTests();
        engine::SceneRegistry::Register("ScreenTest", [](engine::Scene&) {});
        scene = world.Scenes().LoadScene("ScreenTest");
        screen().SetSize(2400, 1080);
        canvas = &scene->CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        world.Step();
    }
    // The body runs before the members are destroyed, so the singletons go while the world still
    // exists.
    ~ScreenUtilitiesTest() override { SingletonRegistry::ResetAllForTests(); }
    engine::Screen& screen() { return world.Service<engine::Screen>(); }
    engine::RectTransform& Panel(const char* name) {
        auto& go = scene->CreateUIObject(name, canvas);
        auto* rt = go.rectTransform();
        // None of these anchors is 0 or 1, so an axis the fitter leaves alone can be told from one
        // it has set to the screen's edge.
        rt->anchorMin = {0.1f, 0.2f};
        rt->anchorMax = {0.9f, 0.8f};
        return *rt;
    }
};

void ExpectAnchors(const engine::RectTransform& rt, engine::Vector2 min, engine::Vector2 max) {
    EXPECT_NEAR(rt.anchorMin.x, min.x, 1e-5);
    EXPECT_NEAR(rt.anchorMin.y, min.y, 1e-5);
    EXPECT_NEAR(rt.anchorMax.x, max.x, 1e-5);
    EXPECT_NEAR(rt.anchorMax.y, max.y, 1e-5);
}

} // namespace

TEST_F(ScreenUtilitiesTest, SafeAreaSetsTheAnchorsOfTheFittedAxes) {
    struct Case { const char* name; bool x, y; engine::Rect safe; engine::Vector2 min, max; };
    // Expected anchors are the safe rectangle's edges divided by the screen size: 120 / 2400 =
    // 0.05 on the left, (120 + 2160) / 2400 = 0.95 on the right, 54 / 1080 = 0.05 at the bottom.
    // An axis that is not fitted keeps the anchors from Panel.
    const Case cases[] = {
        {"whole screen", true, true, {0, 0, 2400, 1080}, {0, 0}, {1, 1}},
        {"notch left", true, true, {120, 0, 2280, 1080}, {0.05f, 0}, {1, 1}},
        {"only y", false, true, {120, 54, 2160, 972}, {0.1f, 0.05f}, {0.9f, 0.95f}},
        {"only x", true, false, {120, 54, 2160, 972}, {0.05f, 0.2f}, {0.95f, 0.8f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen().SetSafeArea(c.safe);
        auto& rt = Panel("safe");
        // No frame is stepped before the check, so the fitting has to happen while the component
        // is being added.
        rt.gameObject().AddComponent<SafeAreaFitter>(c.x, c.y);
        ExpectAnchors(rt, c.min, c.max);
        // Removed at once, so that no fitter of this case is left when the next one changes the
        // safe area.
        engine::DestroyImmediate(&rt.gameObject());
    }
}

TEST_F(ScreenUtilitiesTest, SafeAreaFollowsARotationOnlyWhenItChanges) {
    auto& rt = Panel("safe");
    auto& fitter = rt.gameObject().AddComponent<SafeAreaFitter>();
    ExpectAnchors(rt, {0, 0}, {1, 1});
    rt.anchorMin = {0.3f, 0.3f};  // moved by someone else: kept while the safe area stays the same
    world.Step();
    ExpectAnchors(rt, {0.3f, 0.3f}, {1, 1});

    // Size and safe area change before the same step, so the fitter sees them together; the top
    // anchor is (100 + 2200) / 2400.
    screen().SetSize(1080, 2400);
    screen().SetSafeArea({0, 100, 1080, 2200});
    world.Step();
    ExpectAnchors(rt, {0, 100 / 2400.0f}, {1, 2300 / 2400.0f});
    EXPECT_EQ(fitter.LastSafeArea(), (engine::Rect{0, 100, 1080, 2200}));
}

TEST_F(ScreenUtilitiesTest, RescalingFollowsHalfTheScreensGrowth) {
    struct Case { int w, h; float scale; };
    // Half of the growth over 1920 wide is added: 3840 is twice that and gives 1.5, 2400 is 1.25
    // times and gives 1.125. A smaller screen stays at 1 and does not shrink the content.
    const Case cases[] = {{1920, 1080, 1.0f}, {3840, 2160, 1.5f}, {1280, 720, 1.0f}, {2400, 1080, 1.125f}};
    auto& go = scene->CreateObject("content");
    auto& rescaling = go.AddComponent<ScreenRescaling>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        screen().SetSize(c.w, c.h);
        world.Step();
        EXPECT_FLOAT_EQ(rescaling.Scale(), c.scale);
        EXPECT_FLOAT_EQ(go.transform().localScale().z, c.scale);
    }
}

TEST_F(ScreenUtilitiesTest, KeyboardPanelRisesWhileEditingAndReturnsOnce) {
    auto& panel = Panel("form");
    // Both anchors sit on one point of the bottom edge, so the anchored y is a height above that
    // edge.
    panel.anchorMin = panel.anchorMax = {0.5f, 0};
    panel.SetAnchoredPosition({10, 200});
    auto& fieldObject = scene->CreateUIObject("field", &panel.gameObject());
    auto& field = fieldObject.AddComponent<engine::InputField>();
    auto& keyboard = panel.gameObject().AddComponent<ScreenKeyboardPanel>(&panel.gameObject(), std::vector<engine::InputField*>{&field});
    world.Step();

    screen().SetKeyboardHeight(400);  // visible 680: 1080 - 680 + 340
    // The 340 is half of the visible 680, so 400 + 340 = 740 is the middle of the area above the
    // keyboard.
    EXPECT_FLOAT_EQ(keyboard.GetKeyboardHeightRatio(), 740);
    EXPECT_TRUE(keyboard.IsKeyboardOpen());
    world.Step();
    EXPECT_FLOAT_EQ(panel.anchoredPosition().y, 200);  // not editing

    field.ActivateInputField();
    world.Step();
    EXPECT_TRUE(keyboard.IsFocused());
    EXPECT_FLOAT_EQ(panel.anchoredPosition().y, 740);
    EXPECT_FLOAT_EQ(panel.anchoredPosition().x, 10);

    field.DeactivateInputField();
    world.Step();
    EXPECT_FLOAT_EQ(panel.anchoredPosition().y, 200);
    // The panel is put back once only; a reset on each idle frame would pull 321 back to 200.
    panel.SetAnchoredPosition({10, 321});  // later moves are the screen's own
    world.Step();
    EXPECT_FLOAT_EQ(panel.anchoredPosition().y, 321);

    // A failed query counts as a closed keyboard, although the height of 400 is still set.
    screen().SetVisibleHeightQueryFails(true);
    EXPECT_FLOAT_EQ(keyboard.GetKeyboardHeightRatio(), 0);
    EXPECT_FALSE(keyboard.IsKeyboardOpen());
}

TEST_F(ScreenUtilitiesTest, ProgressBarShowsModeTargetAndWholePercent) {
    auto& root = scene->CreateUIObject("progress", canvas);
    auto& slider = root.AddComponent<engine::Slider>();
    auto& text = scene->CreateUIObject("label", &root).AddComponent<engine::Text>();
    auto* bar = ProgressBarAni::Instance();
    ASSERT_NE(bar, nullptr);
    bar->SetParts(&root, &slider, &text);
    bar->SetMode(ProgressBarAni::Mode::Down);
    bar->TargetName = "Table";
    // The slider takes the exact fraction, while the label cuts the percent instead of rounding
    // it: 57.9 shows as 57.
    bar->SetPercentValue(57.9f);
    EXPECT_NEAR(slider.value(), 0.579f, 1e-5);
    EXPECT_EQ(text.text(), "download:Table ...57");
    bar->SetMode(static_cast<ProgressBarAni::Mode>(9));
    EXPECT_EQ(bar->ModeName(), "download");
    bar->Close();
    EXPECT_FALSE(root.activeSelf());
    EXPECT_FLOAT_EQ(slider.value(), 0);
}

TEST_F(ScreenUtilitiesTest, SimulatedProgressFillsOverItsDurationAndFinishesFaster) {
    auto* bar = ProgressBarAni::Instance();
    bar->OnSimulateMode(ProgressBarAni::Mode::Load, "Atlas", 2.0f);
    int frames = 0;
    // The limit of 1000 ends the loop if the fraction never reaches 1.
    while (bar->SimulateFraction() < 1 && frames < 1000) {
        world.Step();
        bar->UpdateSimulate();
        ++frames;
    }
    EXPECT_NEAR(frames, 100, 1);  // 2 s of 20 ms frames

    // Starting again takes the fraction back from 1: ten frames are 0.2 s of 2 s, hence 0.1.
    bar->OnSimulateMode(ProgressBarAni::Mode::Load, "Atlas", 2.0f);
    for (int i = 0; i < 10; ++i) {
        world.Step();
        bar->UpdateSimulate();
    }
    EXPECT_NEAR(bar->SimulateFraction(), 0.1f, 1e-4);
    // UpdateSimulate is no longer called from here, so the routine itself has to bring the
    // fraction to 1.
    auto handle = bar->StartRoutine(bar->DoOffSimulate());
    const bool done = world.RunUntil([&] { return !handle.IsRunning(); }, 20);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(bar->SimulateFraction(), 1.0f);
    // Filling up does not end the simulation; the bar still reports it as running.
    EXPECT_TRUE(bar->IsSimulating());
}
