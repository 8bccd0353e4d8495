/*
 * Runs UI tweens in simulated time, checking their values midway and after the end, and that a
 * tween dies with its target. Time moves only through Step, so the step counts decide how far each
 * tween has run.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/Scene.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Graphic.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct UiTweensTest : ::testing::Test {
    // Each step is 0.1 s, so ten steps span a one-second tween.
    engine::testing::TestWorld world{0.1f};
    Scene* scene = nullptr;
    void SetUp() override {
        SceneRegistry::Register("Empty", [](Scene&) {});
        scene = world.Scenes().LoadScene("Empty");
    }
};
} // namespace

TEST_F(UiTweensTest, FadesAndTypesUiParts) {
    auto& canvas = scene->CreateUIObject("canvas");
    canvas.AddComponent<Canvas>();
    auto& group = canvas.AddComponent<CanvasGroup>();
    auto& img = scene->CreateUIObject("img", &canvas).AddComponent<Image>();
    auto& label = scene->CreateUIObject("label", &canvas).AddComponent<Text>();
    // Linear easing makes the value at half time exactly the midpoint, which the 0.5 checks need.
    DOFade(group, 0.0f, 1.0f).SetEase(Ease::Linear);
    DOColor(img, Color(1, 0, 0, 1), 1.0f).SetEase(Ease::Linear);
    DOText(label, "hello", 1.0f);
    world.Step(5);
    EXPECT_NEAR(group.alpha(), 0.5f, 1e-4);
    EXPECT_NEAR(img.color().g, 0.5f, 1e-4);
    // Half of five letters is 2.5, and only whole letters are shown: two.
    EXPECT_EQ(label.text(), "he");
    // Eleven steps in total, one more than needed, so rounding in the summed 0.1 s steps cannot
    // leave a tween just short of its end.
    world.Step(6);
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
    EXPECT_EQ(img.color(), Color(1, 0, 0, 1));
    EXPECT_EQ(label.text(), "hello");
}

TEST_F(UiTweensTest, DestroyingTheGraphicKillsItsFadeWithoutCompletion) {
    auto& canvas = scene->CreateUIObject("canvas");
    canvas.AddComponent<Canvas>();
    auto& go = scene->CreateUIObject("img", &canvas);
    auto& img = go.AddComponent<Image>();
    bool completed = false;
    TweenHandle h = DOFade(img, 0.0f, 1.0f).OnComplete([&] { completed = true; });
    // The fade is only 0.2 s in when its target goes; the 20 steps afterwards would have completed
    // it had it survived.
    world.Step(2);
    Destroy(&go);
    world.Step(20);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(h);
}
