/*
 * Checks tweens from start to end: easing, delays, loops, sequences, killing and completing,
 * target lookup, and the ready-made moves, fades, shakes, paths and typed text. A test starts a
 * tween on a local or a transform, steps the world by 0.1 s frames through `Run` or `Step`, and
 * compares the value at chosen times. Callbacks count or log into locals, so their number and
 * order are checked as well. Tweens that end kill themselves unless told otherwise, so the tests
 * keep a `TweenHandle` where they ask about a tween afterwards. The setters capture locals or the
 * fixture by reference, and these have to live as long as the world steps the tween.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Shortcuts.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

class Host : public Behaviour {};

struct TweenTest : ::testing::Test {
    engine::testing::TestWorld world{0.1f};
    Scene* scene = nullptr;
    float value = 0;
    std::vector<std::string> log;

    void SetUp() override {
        SceneRegistry::Register("Tweens", [](Scene&) {});
        scene = world.Scenes().LoadScene("Tweens");
    }
    // Gives the tests a tween whose value can be worked out by hand: from the present `value` to
    // `to` in equal parts per frame. The reference is for further setup; a test that looks at the
    // tween after its end takes a handle.
    FloatTween& Linear(float to, float duration) {
        auto& t = DOFloat([this] { return value; }, [this](float v) { value = v; }, to, duration);
        t.SetEase(Ease::Linear);
        return t;
    }
    // Steps until `seconds` of unscaled time have passed since now.
    void Run(double seconds) { world.Advance(seconds); }
};

TEST_F(TweenTest, ScaledTweensStandStillAtTimeScaleZeroUnscaledOnesRun) {
    float scaled = 0, unscaled = 0;
    DOFloat([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 1).SetEase(Ease::Linear);
    // `SetUpdate(true)` makes this tween follow unscaled time.
    DOFloat([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0);
    world.Step(5);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_NEAR(unscaled, 0.5f, 1e-5);
    // At scale 2 a 0.1 s frame counts as 0.2 s for the scaled tween, which stood at 0, and as 0.1
    // s for the unscaled one, which goes from 0.5 to 0.6.
    Time::SetTimeScale(2);
    world.Step(1);
    EXPECT_NEAR(scaled, 0.2f, 1e-5);
    EXPECT_NEAR(unscaled, 0.6f, 1e-5);
}

TEST(Ease, MatchesClosedFormsAtKeyPoints) {
    const float pi = 3.14159265358979f;
    const float c1 = 1.70158f, c3 = c1 + 1;
    // Four parabolas with the same steepness. The first reaches 1 at t = 1/2.75, since 7.5625 is
    // 2.75 squared; each later one is shifted to its own lowest point, and those rise from 0.75 to
    // 0.9375 to 0.984375.
    auto bounceOut = [](float t) {
        const float n = 7.5625f, d = 2.75f;
        if (t < 1 / d) return n * t * t;
        if (t < 2 / d) {
            t -= 1.5f / d;
            return n * t * t + 0.75f;
        }
        if (t < 2.5f / d) {
            t -= 2.25f / d;
            return n * t * t + 0.9375f;
        }
        t -= 2.625f / d;
        return n * t * t + 0.984375f;
    };
    struct Case {
        Ease ease;
        std::function<float(float)> closed;
    };
    // The formulas are written out apart from the engine's code, so an error there can't repeat
    // itself here. `InBounce` is the mirror image of `OutBounce`: both time and value are flipped.
    const std::vector<Case> cases = {
        {Ease::Linear, [](float t) { return t; }},
        {Ease::InSine, [&](float t) { return 1 - std::cos(t * pi / 2); }},
        {Ease::OutSine, [&](float t) { return std::sin(t * pi / 2); }},
        {Ease::InOutSine, [&](float t) { return -(std::cos(pi * t) - 1) / 2; }},
        {Ease::InQuad, [](float t) { return t * t; }},
        {Ease::OutQuad, [](float t) { return 1 - (1 - t) * (1 - t); }},
        {Ease::InOutQuad, [](float t) { return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2; }},
        {Ease::InCubic, [](float t) { return t * t * t; }},
        {Ease::OutCubic, [](float t) { return 1 - std::pow(1 - t, 3.0f); }},
        {Ease::InQuart, [](float t) { return std::pow(t, 4.0f); }},
        {Ease::OutQuint, [](float t) { return 1 - std::pow(1 - t, 5.0f); }},
        {Ease::InExpo, [](float t) { return std::pow(2.0f, 10 * t - 10); }},
        {Ease::OutExpo, [](float t) { return 1 - std::pow(2.0f, -10 * t); }},
        {Ease::InCirc, [](float t) { return 1 - std::sqrt(1 - t * t); }},
        {Ease::OutCirc, [](float t) { return std::sqrt(1 - (t - 1) * (t - 1)); }},
        {Ease::InBack, [&](float t) { return c3 * t * t * t - c1 * t * t; }},
        {Ease::OutBack, [&](float t) { return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f); }},
        {Ease::OutBounce, bounceOut},
        {Ease::InBounce, [&](float t) { return 1 - bounceOut(1 - t); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)));
        for (float t : {0.1f, 0.25f, 0.5f, 0.75f, 0.9f}) {
            SCOPED_TRACE(t);
            // The tolerance leaves room for float rounding in the powers and sines; the ends are
            // compared exactly further down.
            EXPECT_NEAR(EvaluateEase(c.ease, t), c.closed(t), 2e-4);
        }
    }
    // Every ease lands exactly on its ends, and every name parses back.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        // The cast walks the enum by number, so the eases must be numbered without gaps from 0 to
        // `InOutBounce`. An ease added after that one would not be covered.
        auto e = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(EaseName(e)));
        EXPECT_EQ(EvaluateEase(e, 0), 0.0f);
        EXPECT_EQ(EvaluateEase(e, 1), 1.0f);
        Ease parsed{};
        ASSERT_TRUE(ParseEase(EaseName(e), parsed));
        EXPECT_EQ(parsed, e);
    }
    // OutBack overshoots, as its callers (pop-in windows) expect.
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.7f), 1.0f);
}

TEST_F(TweenTest, CustomEaseCurveShapesTheTween) {
    auto& t = Linear(10, 1);
    // The keys put the curve at 0, 1 and 0 for the times 0, 0.5 and 1. An ease need not end at 1:
    // the tween reaches 10 halfway and finishes back at 0.
    t.SetEase(AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}));
    Run(0.5);
    EXPECT_NEAR(value, 10, 1e-4);
    Run(0.5);
    EXPECT_NEAR(value, 0, 1e-4);
}

TEST_F(TweenTest, KillWithoutCompleteNeverCallsOnCompleteKillWithCompleteDoes) {
    auto& a = Linear(1, 1);
    a.OnComplete([&] { log.push_back("a complete"); }).OnKill([&] { log.push_back("a kill"); });
    // Taken while the tween is alive, since the handle is what can still be asked once it has been
    // killed.
    TweenHandle ha = a;
    float other = 0;
    auto& b = DOFloat([&] { return other; }, [&](float v) { other = v; }, 5, 1);
    b.OnComplete([&] { log.push_back("b complete"); }).OnKill([&] { log.push_back("b kill"); });
    TweenHandle hb = b;
    world.Step(3);
    // A plain kill leaves the value where it is, 0.3 after three steps, and calls only `OnKill`.
    ha.Kill();
    // Kill with complete first jumps to the end value 5, then calls `OnComplete`, then `OnKill`.
    hb.Kill(true);
    EXPECT_FALSE(ha);
    EXPECT_FALSE(hb.IsActive());
    EXPECT_FLOAT_EQ(other, 5);
    EXPECT_NEAR(value, 0.3f, 1e-5);
    world.Step(20);
    EXPECT_EQ(log, (std::vector<std::string>{"a kill", "b complete", "b kill"}));
    // Control calls on a dead handle are no-ops.
    ha.Kill(true);
    ha->Complete();
    ha->Restart();
    world.Step(3);
    EXPECT_NEAR(value, 0.3f, 1e-5);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(TweenTest, CompleteJumpsToEndAndCallsOnCompleteOnce) {
    auto& t = Linear(4, 2);
    int completes = 0;
    t.OnComplete([&] { ++completes; }).SetDelay(1);
    TweenHandle h = t;
    // Nothing has been stepped, so the tween is still inside its 1 s delay. `Complete` skips the
    // delay as well as the 2 s of play.
    h.Complete();
    EXPECT_FLOAT_EQ(value, 4);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(h);  // auto-killed
    world.Step(30);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValue) {
    value = 2;
    auto& t = Linear(4, 1);
    int starts = 0;
    t.SetDelay(0.5f).OnStart([&] { ++starts; });
    // 0.4 s lies within the delay of 0.5 s, so nothing has started and nothing has been read from
    // `value`.
    Run(0.4);
    value = 3;  // changed during the delay: the tween starts from here
    EXPECT_EQ(starts, 0);
    Run(0.6);
    EXPECT_EQ(starts, 1);
    // After 1.0 s in all, 0.5 s of play have passed: halfway from 3 to 4. Had the start been read
    // at creation, the result would be 3.
    EXPECT_NEAR(value, 3.5f, 1e-4);
    // Neither the elapsed time nor the duration includes the delay.
    EXPECT_NEAR(t.Elapsed(), 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(t.Duration(), 1);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrementalAtSampleTimes) {
    struct Case {
        LoopType type;
        std::vector<std::pair<double, float>> samples;  // time since start, value
    };
    // A loop boundary belongs to the next loop, so `Restart` shows 0 at 1.0 s; only the last loop
    // stays at its end and shows 10 at 3.0 s. `Yoyo` runs every second loop backwards, and with
    // three loops it ends at 10. `Incremental` adds 10 per loop.
    const std::vector<Case> cases = {
        {LoopType::Restart, {{0.5, 5}, {1.0, 0}, {1.5, 5}, {2.5, 5}, {3.0, 10}}},
        {LoopType::Yoyo, {{0.5, 5}, {1.0, 10}, {1.5, 5}, {2.0, 0}, {2.5, 5}, {3.0, 10}}},
        {LoopType::Incremental, {{0.5, 5}, {1.5, 15}, {2.5, 25}, {3.0, 30}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        value = 0;
        auto& t = Linear(10, 1);
        int steps = 0, completes = 0;
        TweenHandle h = t.SetLoops(3, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
        double at = 0;
        for (auto [time, expected] : c.samples) {
            // Sample times count from the start, so only the difference to the previous sample is
            // stepped.
            Run(time - at);
            at = time;
            SCOPED_TRACE(time);
            EXPECT_NEAR(value, expected, 1e-3);
        }
        // The last loop reports its step too, so three loops give three steps and one completion.
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(h);
    }
}

TEST_F(TweenTest, OneBigStepCrossesLoopsWithEveryStepComplete) {
    auto& t = Linear(1, 0.1f);
    int steps = 0;
    // -1 loops without end, so the tween still plays after any number of rounds.
    t.SetLoops(-1).OnStepComplete([&] { ++steps; });
    // One frame of 0.55 s covers five whole loops of 0.1 s and half of the sixth. Each crossed
    // boundary must be reported, though no frame ends on one.
    world.StepBy(0.55f);
    EXPECT_EQ(steps, 5);
    EXPECT_NEAR(value, 0.5f, 1e-3);
    EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenTest, SequenceAppendJoinInsertAndIntervalsPlaceTweens) {
    Vector3 p;
    auto& go = scene->CreateObject("mover");
    // The times beside the calls are those before `PrependInterval` shifts everything, so the
    // inserted tween really plays from 1.0 to 1.5. The two callbacks are added after the shift and
    // keep their places at 1.0 and at the end, 3.0.
    auto& seq = NewSequence();
    seq.Append(DOLocalMoveX(go.transform(), 10, 1).SetEase(Ease::Linear));  // 0 .. 1
    seq.Join(DOLocalMoveY(go.transform(), 4, 0.5f).SetEase(Ease::Linear));  // 0 .. 0.5
    seq.AppendInterval(0.5f);                                                // 1 .. 1.5
    seq.Append(DOLocalMoveX(go.transform(), 20, 1).SetEase(Ease::Linear));  // 1.5 .. 2.5
    float z = 0;
    seq.Insert(0.5f, DOFloat([&] { return z; }, [&](float v) { z = v; }, 1, 0.5f).SetEase(Ease::Linear));  // 0.5 .. 1
    seq.PrependInterval(0.5f);  // everything moves 0.5 later
    std::vector<double> called;
    seq.InsertCallback(1.0f, [&] { called.push_back(world.Time().time); });
    seq.AppendCallback([&] { called.push_back(world.Time().time); });
    // 2.5 s of tweens and pauses plus the 0.5 s put in front.
    EXPECT_FLOAT_EQ(seq.Duration(), 3.0f);

    struct Sample {
        double time;
        float x, y, z;
    };
    // At 1.25 s the clock without the shift is 0.75: x is at 7.5, y has been done since 0.5, and z
    // is halfway. At 1.8 s the pause holds everything still. At 2.5 s the second x tween is
    // halfway from 10 to 20, having taken its start from where the first one ended.
    const std::vector<Sample> samples = {
        {0.3, 0, 0, 0},   {0.5, 0, 0, 0},     {0.75, 2.5f, 2, 0}, {1.0, 5, 4, 0},   {1.25, 7.5f, 4, 0.5f},
        {1.5, 10, 4, 1},  {1.8, 10, 4, 1},    {2.5, 15, 4, 1},    {3.0, 20, 4, 1},
    };
    double at = 0;
    for (const auto& s : samples) {
        Run(s.time - at);
        at = s.time;
        SCOPED_TRACE(s.time);
        p = go.transform().localPosition();
        EXPECT_NEAR(p.x, s.x, 1e-3);
        EXPECT_NEAR(p.y, s.y, 1e-3);
        EXPECT_NEAR(z, s.z, 1e-3);
    }
    ASSERT_EQ(called.size(), 2u);
    EXPECT_NEAR(called[0], 1.0, 1e-3);
    EXPECT_NEAR(called[1], 3.0, 1e-3);
}

TEST_F(TweenTest, CompleteOnASequenceRunsTheRemainingCallbacksOnce) {
    auto& seq = NewSequence();
    std::map<std::string, int> calls;
    seq.AppendCallback([&] { ++calls["start"]; });
    seq.Append(Linear(1, 1).OnComplete([&] { ++calls["tween"]; }));
    seq.InsertCallback(0.5f, [&] { ++calls["half"]; });
    seq.AppendCallback([&] { ++calls["end"]; });
    seq.OnComplete([&] { ++calls["sequence"]; });
    SequenceHandle h = seq;
    // Passes the callbacks at 0 and 0.5 s, but not the end of the tween at 1 s.
    Run(0.6);
    EXPECT_EQ(calls, (std::map<std::string, int>{{"start", 1}, {"half", 1}}));
    // Only what is still ahead may run: the tween's completion, the end callback and the
    // sequence's own. "start" and "half" must stay at 1.
    h.Complete();
    EXPECT_EQ(calls, (std::map<std::string, int>{{"start", 1}, {"half", 1}, {"tween", 1}, {"end", 1}, {"sequence", 1}}));
    EXPECT_FLOAT_EQ(value, 1);
    // The sequence has killed itself on completion, so this second call and the steps after it
    // change nothing.
    h.Complete();
    Run(2);
    EXPECT_EQ(calls["end"], 1);
    EXPECT_EQ(calls["sequence"], 1);
    EXPECT_FALSE(h);
}

TEST_F(TweenTest, SequenceLoopsReplayChildrenAndCallbacks) {
    auto& seq = NewSequence();
    int ticks = 0;
    seq.Append(Linear(10, 1));
    seq.AppendCallback([&] { ++ticks; });
    seq.SetLoops(2, LoopType::Restart);
    // Half a loop into the second round: the tick at the end of the first has run once, and the
    // value has restarted and is back at 5.
    Run(1.5);
    EXPECT_EQ(ticks, 1);
    EXPECT_NEAR(value, 5, 1e-3);
    Run(0.5);
    EXPECT_EQ(ticks, 2);
    EXPECT_NEAR(value, 10, 1e-3);

    // The loops above leave `value` at 10; without the reset the new tween would go from 10 to 10
    // and the samples would show no movement.
    value = 0;
    auto& yoyo = NewSequence();
    yoyo.Append(Linear(10, 1)).SetLoops(2, LoopType::Yoyo);
    // The second loop plays the child backwards, so 1.5 s gives 5 on the way down and 2.0 s gives
    // 0.
    Run(1.5);
    EXPECT_NEAR(value, 5, 1e-3);
    Run(0.5);
    EXPECT_NEAR(value, 0, 1e-3);
}

TEST_F(TweenTest, DestroyedTargetKillsItsTweensWithoutCallbacks) {
    auto& go = scene->CreateObject("doomed");
    int calls = 0;
    TweenHandle move = DOMove(go.transform(), {5, 0, 0}, 1).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    auto& seq = NewSequence();
    // The sequence itself has no target, but its child scales the doomed transform, and that is
    // enough to end the whole sequence.
    seq.Append(DOScale(go.transform(), 2, 1)).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    SequenceHandle sh = seq;
    float free = 0;
    TweenHandle unrelated = DOFloat([&] { return free; }, [&](float v) { free = v; }, 1, 1);
    // Tweens are looked up by the address of the transform they move, not by the game object.
    EXPECT_TRUE(IsTweening(&go.transform()));
    world.Step(2);
    int before = calls;
    Destroy(&go);
    world.Step(1);  // destroyed at the end of this frame
    world.Step(20);
    EXPECT_FALSE(move);
    EXPECT_FALSE(sh);
    EXPECT_EQ(calls, before + 1);  // only the update of the frame in which Destroy was called
    EXPECT_EQ(free, 1.0f);  // tweens of other targets play on
}

TEST_F(TweenTest, KillCompleteAndQueryByTarget) {
    auto& go = scene->CreateObject("t");
    int completes = 0;
    DOLocalMove(go.transform(), {1, 1, 0}, 1).OnComplete([&] { ++completes; });
    DOScale(go.transform(), 3, 1).OnComplete([&] { ++completes; });
    TweenHandle other = Linear(1, 1);
    EXPECT_TRUE(IsTweening(&go.transform()));
    // Returns how many tweens it completed. `other` moves a float and has no link to the
    // transform, so it is left alone.
    EXPECT_EQ(CompleteTweensOf(&go.transform()), 2);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(go.transform().localScale(), Vector3(3, 3, 3));
    EXPECT_FALSE(IsTweening(&go.transform()));

    DOScale(go.transform(), 1, 1).OnComplete([&] { ++completes; });
    EXPECT_EQ(DOKill(&go.transform()), 1);
    // `DOKill` ends the new scale tween without completing it, so the count stays at 2.
    EXPECT_EQ(completes, 2);
    EXPECT_TRUE(other);
    // An id gives a way to find a tween that has no target to look it up by.
    Linear(1, 1).SetId("fade");
    EXPECT_EQ(TweenManager::Current().KillById("fade"), 1);
}

TEST_F(TweenTest, PauseRestartRewindAndFrom) {
    auto& t = Linear(10, 1);
    // Without this the tween would be gone after completing, and `Restart` and `Rewind` would have
    // nothing to act on.
    t.SetAutoKill(false);
    TweenHandle h = t;
    Run(0.3);
    h->Pause();
    Run(0.5);
    // The 0.5 s spent paused do not count: 0.3 s of play give 3, and the 0.7 s after `Play` finish
    // it.
    EXPECT_NEAR(value, 3, 1e-3);
    EXPECT_FALSE(h.IsPlaying());
    h->Play();
    Run(0.7);
    EXPECT_NEAR(value, 10, 1e-3);
    EXPECT_TRUE(h->IsComplete());
    EXPECT_TRUE(h);  // auto-kill off
    h->Restart();
    EXPECT_NEAR(value, 0, 1e-3);
    Run(0.5);
    EXPECT_NEAR(value, 5, 1e-3);
    // `Rewind` goes back to the start like `Restart` but does not play on, so the value is still 0
    // after another 0.5 s.
    h->Rewind();
    EXPECT_NEAR(value, 0, 1e-3);
    Run(0.5);
    EXPECT_NEAR(value, 0, 1e-3);

    auto& go = scene->CreateObject("pop");
    go.transform().SetLocalScale({1, 1, 1});
    // `From` swaps the ends: the given 0.5 becomes the start and the present scale 1 the goal. The
    // start is applied at once, before any step.
    DOScale(go.transform(), 0.5f, 1).SetEase(Ease::Linear).From();
    EXPECT_EQ(go.transform().localScale(), Vector3(0.5f, 0.5f, 0.5f));
    Run(1);
    EXPECT_EQ(go.transform().localScale(), Vector3(1, 1, 1));
}

TEST_F(TweenTest, RelativeAnchorPosAndSnapping) {
    auto& go = scene->CreateUIObject("panel");
    auto* rect = go.rectTransform();
    rect->SetAnchoredPosition({100, 50});
    // Relative, so -600 is added to the start: x runs from 100 to -500 and passes -200 halfway.
    DOAnchorPos(*rect, {-600, 0}, 1).SetEase(Ease::Linear).SetRelative();
    DOAnchorPosY(*rect, 0.7f, 1, true).SetEase(Ease::Linear);
    Run(0.5);
    EXPECT_NEAR(rect->anchoredPosition().x, -200, 1e-3);
    // y was set by both tweens; the snapped one runs second and wins with whole numbers.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, std::round(rect->anchoredPosition().y));
    Run(0.5);
    EXPECT_NEAR(rect->anchoredPosition().x, -500, 1e-3);
    // The snapped tween ends at 0.7, which rounds to 1.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 1);
}

// The handle is a parameter by value, so the coroutine keeps its own copy across the wait. Times
// are logged in tenths of a second, which equals the frame number in this world.
Routine WaitTween(TweenHandle tween, std::vector<std::string>& log, const TimeState& time) {
    co_await tween;
    log.push_back("done at " + std::to_string(static_cast<int>(std::lround(time.time * 10))));
}

TEST_F(TweenTest, RoutineAwaitsCompletionOrKill) {
    auto& host = scene->CreateObject("host").AddComponent<Host>();
    TweenHandle a = Linear(1, 0.5f);
    float other = 0;
    TweenHandle b = DOFloat([&] { return other; }, [&](float v) { other = v; }, 1, 5);
    host.StartRoutine(WaitTween(a, log, world.Time()));
    host.StartRoutine(WaitTween(b, log, world.Time()));
    // The first tween ends in frame 5 and its routine logs 6. The second would run for 5 s; it is
    // killed after frame 10, and its routine goes on in frame 11.
    world.Step(10);
    b.Kill();
    world.Step(2);
    // Tweens step after routines, so a waiting routine goes on in the frame after the completion.
    EXPECT_EQ(log, (std::vector<std::string>{"done at 6", "done at 11"}));
}

TEST_F(TweenTest, FadeAndColorThroughGetterSetter) {
    Color c{1, 0, 0, 1};
    DOFade([&] { return c; }, [&](Color v) { c = v; }, 0.0f, 1).SetEase(Ease::Linear);
    float alpha = 1;
    DOFade([&] { return alpha; }, [&](float a) { alpha = a; }, 0.5f, 1).SetEase(Ease::Linear);
    Color tint = Color::White();
    DOColor([&] { return tint; }, [&](Color v) { tint = v; }, Color(1, 0, 0, 1), 1).SetEase(Ease::Linear);
    Run(0.5);
    EXPECT_NEAR(c.a, 0.5f, 1e-4);
    // A fade on a color touches only the alpha, so red stays at 1.
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_NEAR(alpha, 0.75f, 1e-4);
    // White to red leaves the red channel at 1 and takes green from 1 to 0, halfway at 0.5.
    EXPECT_NEAR(tint.g, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(tint.r, 1);
}

TEST_F(TweenTest, TextTypesCharactersOverTime) {
    std::string shown = "old!";
    DOText([&] { return shown; }, [&](const std::string& s) { shown = s; }, "Hello", 1);
    struct Sample {
        double time;
        std::string text;
    };
    // The number of typed characters is 5 times the elapsed part, rounded down: 0.5 at 0.1 s gives
    // none, 2.5 at 0.5 s gives "He". The old text stays visible behind the typed part until it is
    // overwritten, hence "Hed!".
    const std::vector<Sample> samples = {{0.1, "old!"}, {0.2, "Hld!"}, {0.5, "Hed!"}, {0.8, "Hell"}, {1.0, "Hello"}};
    double at = 0;
    for (const auto& s : samples) {
        Run(s.time - at);
        at = s.time;
        SCOPED_TRACE(s.time);
        EXPECT_EQ(shown, s.text);
    }
}

TEST(TypedText, CountsCharactersAndKeepsTagsWhole) {
    struct Case {
        std::string text;
        size_t count;
        bool rich;
        std::string expected;
    };
    // With `rich` on, tags cost nothing, and a tag still open at the cut gets its closing tag. A
    // tag after the last counted character is not started, and a `<` that begins no tag counts as
    // a character. With `rich` off every character counts. The Korean rows show that characters
    // are counted and not bytes.
    const std::vector<Case> cases = {
        {"<color=#ff0000>ab</color>cd", 1, true, "<color=#ff0000>a</color>"},
        {"<color=#ff0000>ab</color>cd", 2, true, "<color=#ff0000>ab</color>"},
        {"<color=#ff0000>ab</color>cd", 3, true, "<color=#ff0000>ab</color>c"},
        {"<b>x</b><size=30>y</size>", 1, true, "<b>x</b>"},
        {"<b>x</b><size=30>y</size>", 0, true, ""},
        {"a<b", 2, true, "a<"},
        {"<b>ab</b>", 1, false, "<"},
        {"가나다", 2, true, "가나"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " " + std::to_string(c.count));
        EXPECT_EQ(TypedText(c.text, c.count, c.rich), c.expected);
    }
    EXPECT_EQ(VisibleCharacterCount("<color=#ff0000>ab</color>가", true), 3u);
}

TEST_F(TweenTest, ShakeIsDeterministicUnderASeedAndReturnsHome) {
    auto run = [&](uint32_t seed) {
        auto& go = scene->CreateObject("shaker");
        go.transform().SetLocalPosition({3, 4, 0});
        // Seeds the shared generator right before the shake is made, so each run draws the same
        // numbers whatever drew before it.
        Random::InitState(seed);
        DOShakePosition(go.transform(), 1, 2.0f, 10, 90);
        std::vector<Vector3> path;
        float maxOffset = 0;
        for (int i = 0; i < 10; ++i) {
            world.Step();
            path.push_back(go.transform().localPosition());
            maxOffset = std::max(maxOffset, Vector3::Distance(path.back(), {3, 4, 0}));
        }
        EXPECT_GT(maxOffset, 0.1f);
        // The offset stays within the strength of 2, plus a little for rounding; the lower bound
        // above shows that there was a shake at all.
        EXPECT_LE(maxOffset, 2.0f + 1e-4f);
        // Compared exactly: the last frame must restore the start position, with no remainder of
        // the shake.
        EXPECT_EQ(go.transform().localPosition(), Vector3(3, 4, 0));
        return path;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));

    auto& go = scene->CreateObject("scaler");
    DOShakeScale(go.transform(), 0.5f, 0.3f, 10, 90, true);
    DOShakeRotation(go.transform(), 0.5f, 20);
    world.Step(2);
    // Looked at after 0.2 s of 0.5, while the rotation shake is still running; the five further
    // steps take both shakes past their end.
    EXPECT_NE(go.transform().localEulerAngles().z, 0);
    world.Step(5);
    EXPECT_EQ(go.transform().localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(go.transform().localEulerAngles(), Vector3(0, 0, 0));
}

TEST_F(TweenTest, PunchScaleSwingsAndSettles) {
    auto& go = scene->CreateObject("punch");
    DOPunchScale(go.transform(), {0.5f, 0.5f, 0}, 1, 4, 1);
    float peak = 1;
    for (int i = 0; i < 10; ++i) {
        world.Step();
        peak = std::max(peak, go.transform().localScale().x);
    }
    // The punch goes beyond the resting scale of 1 towards 1.5 and fades out, ending at exactly 1.
    EXPECT_GT(peak, 1.2f);
    EXPECT_EQ(go.transform().localScale(), Vector3(1, 1, 1));
}

TEST_F(TweenTest, PathMovesAtConstantSpeedThroughWaypoints) {
    auto& go = scene->CreateObject("path");
    // The path starts from the object's own position, the origin, so the two legs are 20 units
    // long and take 2 s at 10 units per second. After 1.5 s, 15 units are done: the whole first
    // leg and 5 of the second.
    DOPath(go.transform(), {{10, 0, 0}, {10, 10, 0}}, 2).SetEase(Ease::Linear);
    Run(0.5);
    EXPECT_NEAR(go.transform().position().x, 5, 1e-3);
    Run(1.0);
    EXPECT_NEAR(go.transform().position().x, 10, 1e-3);
    EXPECT_NEAR(go.transform().position().y, 5, 1e-3);
    Run(0.5);
    EXPECT_EQ(go.transform().position(), Vector3(10, 10, 0));

    // A curve passes through its waypoints and ends on the last.
    std::vector<Vector3> pts = {{0, 0, 0}, {5, 5, 0}, {10, 0, 0}};
    // The three points are symmetric about the middle one, so half the path lies at (5, 5).
    Vector3 mid = EvaluatePath(pts, PathType::CatmullRom, 0.5f);
    EXPECT_NEAR(mid.x, 5, 0.05);
    EXPECT_NEAR(mid.y, 5, 0.05);
    EXPECT_EQ(EvaluatePath(pts, PathType::CatmullRom, 1), Vector3(10, 0, 0));
}

TEST_F(TweenTest, TweensMadeInACallbackStartNextFrame) {
    float second = 0;
    Linear(1, 0.2f).OnComplete([&] {
        DOFloat([&] { return second; }, [&](float v) { second = v; }, 1, 1).SetEase(Ease::Linear);
    });
    // The first tween completes in the second step and makes the new one there. That one must not
    // advance in the frame that created it, so it reads 0 here and 0.1 one step later.
    world.Step(2);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FLOAT_EQ(second, 0);
    world.Step(1);
    EXPECT_NEAR(second, 0.1f, 1e-5);
}

} // namespace

namespace {

// A completion that kills its own tween (as deactivating the tween's target does) keeps running with its
// own captures intact, and the tween's callbacks are gone afterwards.
TEST_F(TweenTest, ACompletionThatKillsItsOwnTweenRunsToItsEnd) {
    // Captured by value in the callback. After `held.reset()` below, the callback's copy is the
    // only owner of the string, so the string lives just as long as the callback object does.
    auto held = std::make_shared<std::string>("captured");
    std::string seen;
    FloatTween* tween = nullptr;
    auto& t = Linear(1, 0.5f);
    tween = &t;
    t.OnComplete([held, &seen, &tween] {
        // Kills the tween from inside its own completion. If that destroyed the callback at once,
        // the next line would read a string that is already gone.
        tween->Kill(false);
        seen = *held;
    });
    held.reset();
    Run(1.0);
    EXPECT_EQ(seen, "captured");
    EXPECT_FLOAT_EQ(value, 1.0f);
}

} // namespace
