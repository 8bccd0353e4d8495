/*
 * Checks the end states, timing and completion callbacks of the scale, move and fade animators.
 * Tests advance the world to just before and just after the expected end, then read the log that
 * the Done callbacks write to. For the scaler and the mover, a play cut short by a disable jumps
 * to its end state and still reports once, while a play replaced by a newer one stays silent.
 * Closing code that waits for such a callback depends on this difference.
 */
#include "ui/UIFader.h"
#include "ui/UIMover.h"
#include "ui/UIScaler.h"

#include "WidgetFixture.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

using namespace Norvik;
using engine::Ease;

namespace {

struct UIAnimatorTest : widgettest::WidgetFixture {
    float ScaleOf(engine::GameObject& go) { return go.transform().localScale().x; }
};

} // namespace

TEST_F(UIAnimatorTest, ScalerPopsFromItsKindsStartScaleAndCompletesOnce) {
    // The start scale depends on the kind and is in place as soon as the component is added,
    // before a play begins. The end scale is 1 for the three kinds, so One has no visible change
    // when it opens but still has to complete.
    struct Case { UIScaler::UIType type; float start; };
    const Case cases[] = {{UIScaler::UIType::Full, 1.5f}, {UIScaler::UIType::Pop, 0.65f}, {UIScaler::UIType::One, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        log.clear();
        auto& go = Panel("pop");
        auto& scaler = go.AddComponent<UIScaler>(UIScaler::Settings{.uiType = c.type});
        EXPECT_FLOAT_EQ(ScaleOf(go), c.start);
        scaler.PlayForward(Done("shown"), Ease::OutBack);
        // No callback at 0.1 s and one by 0.32 s bracket the duration. The extra 0.5 s further
        // down would expose a second call.
        world.Advance(0.1);
        EXPECT_TRUE(log.empty());
        world.Advance(0.22);
        EXPECT_FLOAT_EQ(ScaleOf(go), 1.0f);
        EXPECT_EQ(Count("shown"), 1);
        world.Advance(0.5);
        EXPECT_EQ(Count("shown"), 1);
        // Removes the panel before the next case, so a scaler from an earlier case can't add to
        // the log.
        engine::DestroyImmediate(&go);
    }
}

TEST_F(UIAnimatorTest, ScalerBackwardShrinksOnlyOnePanels) {
    auto& pop = Panel("pop");
    auto& popScaler = pop.AddComponent<UIScaler>(UIScaler::Settings{.uiType = UIScaler::UIType::Pop});
    // A Pop panel starts at 0.65. Putting it at its shown size makes the later check for 1 prove
    // that PlayBackward left the scale alone.
    popScaler.SetScale(1);
    popScaler.PlayBackward(Done("pop closed"), Ease::InBack);
    EXPECT_EQ(Count("pop closed"), 1);  // at once, no animation
    EXPECT_FLOAT_EQ(ScaleOf(pop), 1.0f);

    auto& one = Panel("one");
    auto& oneScaler = one.AddComponent<UIScaler>(UIScaler::Settings{.uiType = UIScaler::UIType::One});
    // A One panel already stands at 1, so it can shrink without SetScale. It is still running at
    // 0.16 s and has reached 0 by 0.22 s.
    oneScaler.PlayBackward(Done("one closed"), Ease::InBack);
    world.Advance(0.16);
    EXPECT_EQ(Count("one closed"), 0);
    world.Advance(0.06);
    EXPECT_EQ(Count("one closed"), 1);
    EXPECT_FLOAT_EQ(ScaleOf(one), 0.0f);
}

TEST_F(UIAnimatorTest, ScalerDisabledMidwayCompletesOnceAndRestartsFromTheStartScale) {
    auto& go = Panel("window");
    // Default settings give a start scale of 1.5, the same as the Full kind.
    auto& scaler = go.AddComponent<UIScaler>();
    scaler.PlayForward(Done("first"), Ease::OutBack);
    world.Advance(0.14);
    EXPECT_LT(ScaleOf(go), 1.5f);
    EXPECT_EQ(Count("first"), 0);
    go.SetActive(false);
    EXPECT_EQ(Count("first"), 1) << "a caller waiting for the show hears of it";
    // The disable puts the panel at the end of the running play, not at the scale it had reached.
    EXPECT_FLOAT_EQ(ScaleOf(go), 1.0f);
    world.Advance(0.5);
    // Enabling again restores the start scale but starts no play: 0.5 s later the scale is still
    // 1.5 and the callback count is still one.
    go.SetActive(true);
    EXPECT_FLOAT_EQ(ScaleOf(go), 1.5f);
    world.Advance(0.5);
    EXPECT_FLOAT_EQ(ScaleOf(go), 1.5f);
    EXPECT_EQ(Count("first"), 1);

    // A shrink that waits (a closing one-panel) is heard of too when the panel goes away under it.
    auto& one = Panel("one");
    auto& oneScaler = one.AddComponent<UIScaler>(UIScaler::Settings{.uiType = UIScaler::UIType::One});
    oneScaler.PlayBackward(Done("shrunk"), Ease::InBack);
    world.Advance(0.05);
    one.SetActive(false);
    EXPECT_EQ(Count("shrunk"), 1);
    // The end of a backward play is 0, so the disable leaves the panel there and not at 1.
    EXPECT_FLOAT_EQ(ScaleOf(one), 0.0f);
    log.clear();

    scaler.PlayForward(Done("second"), Ease::OutBack);
    scaler.PlayForward(Done("third"), Ease::OutBack);  // replaces the second, which never completes
    world.Advance(0.4);
    EXPECT_EQ(log, std::vector<std::string>{"third"});
}

TEST_F(UIAnimatorTest, ScalerOnUnscaledTimeRunsWhileTheGameIsPaused) {
    auto& paused = Panel("paused");
    auto& unpaused = Panel("unpaused");
    auto& scaled = paused.AddComponent<UIScaler>();
    auto& unscaled = unpaused.AddComponent<UIScaler>();
    // Only this scaler ignores the time scale; the other keeps the default and serves as the
    // comparison.
    unscaled.SetIgnoreTimeScale(true);
    engine::Time::SetTimeScale(0);
    scaled.PlayForward(Done("scaled"), Ease::OutBack);
    unscaled.PlayForward(Done("unscaled"), Ease::OutBack);
    world.Advance(0.4);
    // The time scale is global, so it goes back to 1 as soon as the paused stretch is over.
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(log, std::vector<std::string>{"unscaled"});
    EXPECT_FLOAT_EQ(ScaleOf(paused), 1.5f);
}

TEST_F(UIAnimatorTest, MoverExitDestinationScalesWithTheScreen) {
    // The offset is panel size times distance times a screen factor. Left at 1920 wide gives 400 x
    // 1.5 = 600, so x is 960 - 600 = 360. At 3840 the factor is 2 and x is 960 - 1200 = -240. At
    // 1280 the result equals that of 1920, so the factor does not drop below 1 there. Vertical
    // moves use the height: 300 x 1.5 x 2 = 900 at 2160 high. Diagonals keep the full vertical
    // offset of 450 but divide the horizontal one by 3.5, about 171.
    struct Case { const char* name; UIMover::Direction dir; int screenW, screenH; engine::Vector2 expected; };
    // Panel 400 x 300 at (960, 540), distance 1.5.
    const Case cases[] = {
        {"left 1920", UIMover::Direction::Left, 1920, 1080, {360, 540}},
        {"left 3840", UIMover::Direction::Left, 3840, 2160, {-240, 540}},
        {"left 1280", UIMover::Direction::Left, 1280, 720, {360, 540}},
        {"right", UIMover::Direction::Right, 1920, 1080, {1560, 540}},
        {"top 2160 high", UIMover::Direction::Top, 1920, 2160, {960, 1440}},
        {"bottom", UIMover::Direction::Bottom, 1920, 1080, {960, 90}},
        {"top right", UIMover::Direction::TopRightDiagonal, 1920, 1080, {960 + 400 * 1.5f / 3.5f, 990}},
        {"down left", UIMover::Direction::DownLeftDiagonal, 1920, 1080, {960 - 400 * 1.5f / 3.5f, 90}},
        {"none", UIMover::Direction::None, 1920, 1080, {960, 540}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The size is set before the mover exists, so the expected value holds whether the mover
        // reads the screen on creation or on request.
        world.Service<engine::Screen>().SetSize(c.screenW, c.screenH);
        auto& go = Panel("mover");
        auto& mover = go.AddComponent<UIMover>(UIMover::Settings{.dir = c.dir});
        const engine::Vector2 d = mover.ExitDestination();
        EXPECT_NEAR(d.x, c.expected.x, 1e-3);
        EXPECT_NEAR(d.y, c.expected.y, 1e-3);
        engine::DestroyImmediate(&go);
    }
}

TEST_F(UIAnimatorTest, MoverJumpsUnlessAskedToTween) {
    auto& still = Panel("still");
    auto& noDir = still.AddComponent<UIMover>();
    // Without a direction the exit place is the panel's own place, yet the callback still runs,
    // within the same call.
    noDir.Exit(Done("none exit"), true);
    EXPECT_EQ(log, std::vector<std::string>{"none exit"});
    EXPECT_EQ(still.rectTransform()->anchoredPosition(), (engine::Vector2{960, 540}));

    auto& go = Panel("side");
    // exitWhenAwake moves the panel out as soon as the component is added (960 - 600 = 360), which
    // gives PlayForward a distance to cover.
    auto& mover = go.AddComponent<UIMover>(UIMover::Settings{.dir = UIMover::Direction::Left, .exitWhenAwake = true});
    EXPECT_EQ(go.rectTransform()->anchoredPosition(), (engine::Vector2{360, 540}));
    // Tweening on enter was not requested, so the panel jumps and the ease has no effect.
    mover.PlayForward(Done("entered"), Ease::OutBack);
    EXPECT_EQ(Count("entered"), 1);  // same call
    EXPECT_EQ(go.rectTransform()->anchoredPosition(), (engine::Vector2{960, 540}));
}

TEST_F(UIAnimatorTest, TweenedMoverCompletesAtTheEndOrWhenDisabledAndAReplacedOneNever) {
    auto& go = Panel("side");
    // The exit place is 960 + 400 x 1.5 = 1560, and the panel also shrinks to half size on the way
    // out.
    auto& mover = go.AddComponent<UIMover>(UIMover::Settings{.dir = UIMover::Direction::Right,
                                                             .scaleWhenExit = {0.5f, 0.5f, 1},
                                                             .useTweenWhenExit = true});
    mover.PlayBackward(Done("exited"), Ease::OutBack);
    // About half of the duration: a linear move has covered some 300 of the 600 units, so x is
    // near 1260. The tolerance of 30 leaves room for whole frames.
    world.Advance(0.16);
    const float x = go.rectTransform()->anchoredPosition().x;
    EXPECT_NEAR(x, 960 + 600 * 0.5f, 30);  // linear, whatever ease was asked for
    EXPECT_TRUE(log.empty());
    world.Advance(0.16);
    EXPECT_EQ(log, std::vector<std::string>{"exited"});
    EXPECT_EQ(go.rectTransform()->anchoredPosition(), (engine::Vector2{1560, 540}));
    EXPECT_FLOAT_EQ(go.transform().localScale().x, 0.5f);

    // A disable finishes the move at once, so a close waiting for it goes on; a new play replaces it.
    mover.SetUseTweenWhenEnter(true);
    // Entering has to tween here; a jump would complete in this call and leave the disable nothing
    // to finish.
    mover.Enter(Done("enter finished by disable"), true);
    world.Advance(0.1);
    go.SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"exited", "enter finished by disable"}));
    EXPECT_EQ(go.rectTransform()->anchoredPosition(), (engine::Vector2{960, 540})) << "in its entered place";
    go.SetActive(true);
    mover.Exit(Done("exit finished by disable"), true);
    world.Advance(0.1);
    // For an exit the disable ends at the exit place, so the panel lands at 1560 and not back at
    // 960.
    go.SetActive(false);
    EXPECT_EQ(log.back(), "exit finished by disable");
    EXPECT_EQ(go.rectTransform()->anchoredPosition(), (engine::Vector2{1560, 540}));
    go.SetActive(true);
    mover.Enter(Done("enter replaced"), true);
    world.Advance(0.1);
    // Takes over from the running enter, whose callback is dropped: even 0.5 s later the log holds
    // only the exit's name.
    mover.Exit(Done("exit last"), true);
    world.Advance(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"exited", "enter finished by disable", "exit finished by disable", "exit last"}));
}

TEST_F(UIAnimatorTest, MoverOnAnInactiveObjectJumps) {
    auto& go = Panel("side");
    auto& mover = go.AddComponent<UIMover>(UIMover::Settings{.dir = UIMover::Direction::Bottom, .useTweenWhenExit = true});
    go.SetActive(false);
    // Tweening is requested, but the object is inactive, so the mover goes straight to its exit
    // place (540 - 300 x 1.5 = 90) and reports in this call. A waiting caller needs no further
    // frame.
    mover.Exit(Done("exited"), true);
    EXPECT_EQ(log, std::vector<std::string>{"exited"});
    EXPECT_EQ(go.rectTransform()->anchoredPosition(), (engine::Vector2{960, 90}));
}

TEST_F(UIAnimatorTest, FaderStartsHiddenAndFadesOverItsDuration) {
    auto& go = Panel("fader");
    // The panel has no CanvasGroup yet; the fader adds one and sets its alpha to 0.
    auto& fader = go.AddComponent<UIFader>();
    auto* group = go.GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);

    fader.PlayForward(Done("visible"), Ease::Linear);
    // Still fading at 0.28 s and finished by 0.32 s, which brackets the fade's duration.
    world.Advance(0.28);
    EXPECT_TRUE(log.empty());
    world.Advance(0.04);
    EXPECT_EQ(log, std::vector<std::string>{"visible"});
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);

    fader.Invisible(Done("invisible"));
    world.Advance(0.32);
    EXPECT_EQ(Count("invisible"), 1);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);

    go.SetActive(false);
    // On an inactive object the fader reports at once but leaves alpha at 0. This differs from the
    // mover, which does jump to its end state.
    fader.Visible(Done("inactive"));
    EXPECT_EQ(Count("inactive"), 1);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

TEST_F(UIAnimatorTest, FaderUsesTheGroupTheObjectHas) {
    auto& go = Panel("fader");
    auto& own = go.AddComponent<engine::CanvasGroup>();
    // Starts fully visible so that the 0 below proves the fader took over this group. The count of
    // one shows that it added no second group.
    own.SetAlpha(1);
    go.AddComponent<UIFader>();
    EXPECT_EQ(go.GetComponents<engine::CanvasGroup>().size(), 1u);
    EXPECT_FLOAT_EQ(own.alpha(), 0.0f);
}
