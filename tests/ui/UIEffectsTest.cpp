/*
 * Checks the visual effects: spine animations, the touch effect pool, a fill bar, a blur and the
 * typewriter text. The spine tests share a small skeleton with two animations of known length and
 * advance the world past their ends or events. An effect's visibility is its object's active flag,
 * which the tests read to tell a running effect from a finished one. The typewriter tests depend
 * on frame timing and on the order of the calls that turn its pages.
 */
#include "ui/TouchParticleEffect.h"
#include "ui/TypeWriterEffect.h"
#include "ui/UIEffects.h"
#include "ui/UIFxSpineGraphic.h"

#include "WidgetFixture.h"

#include "engine/input/Input.h"

using namespace Norvik;

namespace {

struct UIEffectsTest : widgettest::WidgetFixture {
    // "burst": 1 s with the event "hit" at 0.25 s and 0.75 s; "idle": 0.5 s.
    engine::SkeletonDataPtr data = engine::SkeletonData::FromJson(R"({"name":"fx","bones":[{"name":"root"}],
        "events":{"hit":{}},
        "animations":{"burst":{"duration":1,"events":[{"name":"hit","time":0.25},{"name":"hit","time":0.75}]},
                      "idle":{"duration":0.5}}})");

    // Builds an effect that plays "burst"; check names the skeleton event to report to the
    // handler.
    UIFxSpineGraphic& Fx(const std::string& check, bool loop) {
        auto& go = Panel("fx");
        auto& graphic = go.AddComponent<engine::SkeletonGraphic>(data);
        return go.AddComponent<UIFxSpineGraphic>(&graphic, UIFxSpineGraphic::Settings{"burst", check, loop});
    }
};

} // namespace

TEST_F(UIEffectsTest, OneShotFxHidesAtItsEndAndMaintainedStays) {
    auto& once = Fx("", false);
    // Switched off first, so the next check proves that Play activates the object itself.
    once.gameObject().SetActive(false);
    once.Play();
    EXPECT_TRUE(once.gameObject().activeSelf());
    world.Advance(1.1);
    EXPECT_FALSE(once.gameObject().activeSelf());

    // The same animation ends after 1 s, but this play leaves the object active until Stop.
    once.MaintainPlay();
    world.Advance(1.5);
    EXPECT_TRUE(once.gameObject().activeSelf());
    once.Stop();
    EXPECT_FALSE(once.gameObject().activeSelf());
}

TEST_F(UIEffectsTest, FxReportsItsEventOncePerOccurrence) {
    auto& checked = Fx("hit", false);
    // A check name that is just a space counts as no event, so this handler stays silent while the
    // same animation plays.
    auto& blank = Fx(" ", false);
    checked.SetEvent(Done("checked"));
    blank.SetEvent(Done("blank"));
    checked.Play();
    blank.Play();
    // Passes both hits, at 0.25 s and 0.75 s, hence two reports from one play.
    world.Advance(1.1);
    EXPECT_EQ(log, (std::vector<std::string>{"checked", "checked"}));

    // Disabling clears the handler.
    checked.Play();
    checked.gameObject().SetActive(false);
    // Plays through both hits again, now without a handler, so the count stays at 2.
    checked.Play();
    world.Advance(1.1);
    EXPECT_EQ(Count("checked"), 2);
}

TEST_F(UIEffectsTest, TouchPoolGrowsOnlyWhenEveryEffectIsBusy) {
    auto& parent = Panel("effects");
    auto& host = Panel("touch");
    // The factory is called to fill the pool with ten effects, which are placed under the given
    // parent and kept inactive until a touch uses them.
    auto& touch = host.AddComponent<TouchParticleEffect>(
        [this] {
            auto& go = scene->CreateUIObject("touch effect");
            auto& graphic = go.AddComponent<engine::SkeletonGraphic>(data);
            return &go.AddComponent<TouchEffect>(&graphic);
        },
        parent.rectTransform());
    ASSERT_EQ(touch.PoolSize(), 10u);
    EXPECT_FALSE(touch.EffectAt(0)->gameObject().activeSelf());
    EXPECT_EQ(touch.EffectAt(0)->transform().parent(), parent.rectTransform());

    auto& input = engine::Input::Get();
    // Steps once per tap. The eleven taps must all fall within the 0.5 s of "idle", or an early
    // effect would be free again and the pool would not grow.
    auto tap = [&](engine::Vector2 at) {
        input.PointerDown(at);
        world.Step();
        input.PointerUp(at);
    };
    for (int i = 0; i < 11; ++i) tap({100.0f + i, 200});
    // Ten effects are busy, so the eleventh tap adds one at index 10, placed at x 100 + 10 = 110.
    EXPECT_EQ(touch.PoolSize(), 11u);
    EXPECT_TRUE(touch.EffectAt(10)->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(touch.EffectAt(10)->transform().position().x, 110);

    world.Advance(0.6);  // "idle" has ended for every effect
    EXPECT_FALSE(touch.EffectAt(0)->gameObject().activeSelf());
    // The first effect is idle again and gets reused, so the pool stays at eleven.
    tap({300, 300});
    EXPECT_EQ(touch.PoolSize(), 11u);
    EXPECT_TRUE(touch.EffectAt(0)->gameObject().activeSelf());
}

TEST_F(UIEffectsTest, FillBarAndBlurKeepTheirFigures) {
    auto& full = scene->CreateObject("full");
    full.transform().SetLocalScale({2, 1, 1});
    auto& fill = scene->CreateObject("fill");
    fill.transform().SetLocalScale({5, 3, 1});
    // The bar starts empty: x goes to 0 and the fill's own y of 3 is kept. The full object's x
    // scale of 2 is the reference, so 0.5 gives 1.
    auto& bar = scene->CreateObject("bar").AddComponent<SpriteFillBar>(&full.transform(), &fill.transform());
    EXPECT_FLOAT_EQ(fill.transform().localScale().x, 0);
    EXPECT_FLOAT_EQ(fill.transform().localScale().y, 3);
    bar.SetFillBar(0.5f);
    EXPECT_FLOAT_EQ(fill.transform().localScale().x, 1);

    auto& blur = scene->CreateObject("camera").AddComponent<PostEffectBlur>();
    blur.m_downsample = 2;
    // A downsample of 2 divides both sides by 4 here: 1920 to 480 and 1080 to 270.
    EXPECT_EQ(blur.BlurSize(1920, 1080), (engine::Vector2{480, 270}));
    EXPECT_FALSE(blur.IsBlurring());
    blur.m_intensity = 0.5f;
    EXPECT_TRUE(blur.IsBlurring());
    blur.Off();
    EXPECT_FALSE(blur.IsBlurring());
}

TEST_F(UIEffectsTest, TypewriterTypesThePageThenWaitsForATap) {
    world.SetFrameTime(1.0f / 64);  // frames that add up exactly, so waits end on the planned frame
    auto& go = Panel("dialog");
    auto& text = go.AddComponent<engine::Text>();
    text.SetText("abcdefghijklmnopqrst");  // 20 characters
    // The object is off while the component is added, so typing begins at the SetActive(true)
    // below, with the text set above as the first page.
    go.SetActive(false);
    auto& typer = go.AddComponent<TypeWriterEffect>(&text, 0.0625f, 0.5f, 1);
    go.SetActive(true);
    EXPECT_EQ(text.text(), "a");
    // The first letter appears on activation, and 0.625 s adds ten more at 0.0625 s each, making
    // 11.
    world.Advance(0.625);
    EXPECT_EQ(text.text().size(), 11u);
    world.Advance(0.625);  // 20 x 0.0625 s: the whole page stands
    EXPECT_EQ(text.text(), "abcdefghijklmnopqrst");
    // The 0.5 s wait starts at 1.25 s, when the page's full typing time is over: 0.49 s is too
    // early and 0.51 s is enough.
    world.Advance(0.49);
    EXPECT_FALSE(typer.text_full);
    world.Advance(0.02);
    EXPECT_TRUE(typer.text_full);
    typer.End_Typing();  // past the last page: the effect ends
    world.Step(2);
    EXPECT_TRUE(typer.text_exit);
    EXPECT_FALSE(go.activeSelf());
}

TEST_F(UIEffectsTest, TypewriterTapShowsThePageWholeAtTheNextStep) {
    auto& go = Panel("dialog");
    auto& text = go.AddComponent<engine::Text>();
    go.SetActive(false);
    auto& typer = go.AddComponent<TypeWriterEffect>(&text, 0.05f, 0.5f, 1);
    go.SetActive(true);
    // Adds a second page. The first stays empty because the text component was given no text.
    typer.Get_Typing(2, "second page");
    world.Advance(0.6);
    EXPECT_TRUE(typer.text_full);  // the first page is empty
    // The call depends on the state: with text_full set it turns to the next page, and while
    // letters are still being typed it asks for the whole page.
    typer.End_Typing();
    // At 0.05 s a letter, only a few of the 11 letters stand, so the next call falls in the middle
    // of typing.
    world.Advance(0.12);
    EXPECT_LT(text.text().size(), 11u);
    typer.End_Typing();
    // Longer than one 0.05 s typing step, so the request has taken effect, but shorter than the
    // 0.5 s wait, so text_full is still false.
    world.Advance(0.06);
    EXPECT_EQ(text.text(), "second page");
    EXPECT_FALSE(typer.text_full);
}
