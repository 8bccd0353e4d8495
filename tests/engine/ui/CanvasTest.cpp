/*
 * Checks how a canvas turns the screen size into a scale factor, and how that scale, group alpha
 * and image settings show up in what is drawn and hit. Canvas changes are followed by a
 * world.Step, which refits the canvas, before rectangles are read. WorldRect is in screen pixels
 * and rect() in canvas units, so the two differ by the scale factor.
 */
#include "UiFixture.h"

using namespace engine;

namespace {

struct CanvasTest : uitest::UiFixture {};

TEST_F(CanvasTest, RootCanvasCoversTheScreenAtItsScaleFactor) {
    struct Case {
        const char* name;
        int w, h;
        float match;
        float scale;
    };
    // Match blends the width and height ratios by their logarithms. In the last row they are
    // 2160/1080 = 2 and 1920/1920 = 1; half-way between their base 2 logs, 1 and 0, is 0.5, and
    // 2^0.5 = 1.4142. A plain average would give 1.5.
    const Case cases[] = {
        {"reference size", 1080, 1920, 0, 1},
        {"twice as wide, match width", 2160, 3840, 0, 2},
        {"wider screen, match height", 1440, 1920, 1, 1},
        {"half-way blend", 2160, 1920, 0.5f, 1.41421356f},
    };
    canvas->SetScaleMode(CanvasScaleModeKind::ScaleWithScreenSize);
    canvas->SetReferenceResolution({1080, 1920});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world.Service<Screen>().SetSize(c.w, c.h);
        canvas->SetMatchWidthOrHeight(c.match);
        world.Step();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4);
        Rect r = canvasObject->rectTransform()->WorldRect();
        EXPECT_NEAR(r.x, 0, 0.01);
        EXPECT_NEAR(r.y, 0, 0.01);
        EXPECT_NEAR(r.width, c.w, 0.01);
        EXPECT_NEAR(r.height, c.h, 0.01);
        // In its own units the canvas shrinks as the scale grows: 2160 pixels at scale 2 are 1080
        // units.
        EXPECT_NEAR(canvasObject->rectTransform()->rect().width, c.w / c.scale, 0.01);
    }
}

TEST_F(CanvasTest, ScaledCanvasStillHitsWhereItDraws) {
    canvas->SetScaleFactor(2);
    world.Step();
    // Canvas units (50, 50, 100x100) are screen pixels (100, 100, 200x200).
    auto& ok = MakeButton("ok", nullptr, {50, 50, 100, 100});
    EXPECT_EQ(ok.gameObject().rectTransform()->WorldRect(), (Rect{100, 100, 200, 200}));
    // (290, 290) is inside the drawn 100..300 but outside the unscaled 50..150, so it would miss
    // if hits ignored the scale. (310, 310) is just past the drawn edge.
    engine::testing::TapAt(world, {290, 290});
    engine::testing::TapAt(world, {310, 310});
    EXPECT_EQ(rec.events, std::vector<std::string>{"click ok"});
}

TEST_F(CanvasTest, GroupAlphaMultipliesIntoWhatIsDrawn) {
    auto& outer = Box("outer", nullptr, {0, 0, 10, 10});
    outer.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    auto& inner = ImageBox("inner", &outer, {0, 0, 10, 10});
    inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    auto* image = inner.GetComponent<Image>();
    image->SetColor({1, 1, 1, 0.8f});
    // 0.8 of the image's own alpha times 0.5 for each of the two groups.
    EXPECT_FLOAT_EQ(image->drawnColor().a, 0.2f);
    inner.GetComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    // The outer group drops out: 0.8 * 0.5.
    EXPECT_FLOAT_EQ(image->drawnColor().a, 0.4f);
    // Gone groups no longer count, down to the last one.
    const int before = CanvasGroup::LiveCount();
    // Destroy leaves the removal to a later point, so the count and the alpha are read after a
    // step.
    engine::Destroy(inner.GetComponent<CanvasGroup>());
    world.Step();
    EXPECT_EQ(CanvasGroup::LiveCount(), before - 1);
    // The same 0.4 as before, but now from the outer group: the inner one that shut it out is
    // gone.
    EXPECT_FLOAT_EQ(image->drawnColor().a, 0.4f);
    engine::Destroy(outer.GetComponent<CanvasGroup>());
    world.Step();
    EXPECT_EQ(CanvasGroup::LiveCount(), before - 2);
    EXPECT_FLOAT_EQ(image->drawnColor().a, 0.8f);
}

TEST_F(CanvasTest, ImageNativeSizeAndFillAreKeptInRange) {
    auto& image = *ImageBox("icon", nullptr, {0, 0, 10, 10}).GetComponent<Image>();
    image.SetNativeSize();
    EXPECT_EQ(image.rectTransform().sizeDelta, (Vector2{10, 10})) << "no sprite, no change";
    Sprite s;
    s.name = "gem";
    s.size = {64, 32};
    image.SetSprite(s);
    image.SetNativeSize();
    EXPECT_EQ(image.rectTransform().sizeDelta, (Vector2{64, 32}));
    EXPECT_EQ(image.sprite()->name, "gem");
    image.SetSprite(nullptr);
    EXPECT_EQ(image.sprite(), nullptr);
    // The fill amount is clamped to 0..1 and not rejected, so 1.7 is stored as 1 and -1 as 0.
    image.SetFillAmount(1.7f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 1);
    image.SetFillAmount(-1);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0);
}

// A world that sets no size has a landscape 1920 x 1080 screen, safe area included, and a scaling
// canvas made for that size draws at scale 1 over the whole of it.
TEST(CanvasDefaultsTest, TheScreenAndTheReferenceResolutionAreLandscape1920By1080) {
    // A bare world and not the fixture, so that no screen size has been set before the defaults
    // are read.
    engine::testing::TestWorld world;
    SceneRegistry::Register("UiDefaults", [](Scene&) {});
    Scene* scene = world.Scenes().LoadScene("UiDefaults");
    const auto& screen = world.Service<Screen>();
    EXPECT_EQ(screen.width(), 1920);
    EXPECT_EQ(screen.height(), 1080);
    EXPECT_EQ(screen.safeArea(), (Rect{0, 0, 1920, 1080}));
    auto& go = scene->CreateUIObject("Canvas");
    auto& scaled = go.AddComponent<Canvas>();
    EXPECT_EQ(scaled.referenceResolution(), (Vector2{1920, 1080}));
    scaled.SetScaleMode(CanvasScaleModeKind::ScaleWithScreenSize);
    // Both ratios are 1 here (1920/1920 and 1080/1080), so every blend of them must give 1 as
    // well.
    for (float match : {0.0f, 0.5f, 1.0f}) {
        scaled.SetMatchWidthOrHeight(match);
        world.Step();
        EXPECT_NEAR(scaled.scaleFactor(), 1, 1e-5) << match;
        EXPECT_EQ(go.rectTransform()->WorldRect(), (Rect{0, 0, 1920, 1080})) << match;
    }
}

} // namespace
