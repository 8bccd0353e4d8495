#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

using namespace engine;

namespace {

const char* kHero = R"({
  "name": "hero",
  "bones": [ {"name": "root"}, {"name": "gun", "parent": "root", "x": 10, "y": 5} ],
  "skins": [ "default", "t3" ],
  "events": { "hit": {"int": 1, "float": 0.5, "string": "base"}, "shot": {} },
  "animations": {
    "idle":   { "duration": 1,
                "events": [ {"name": "hit", "time": 0.25, "int": 7}, {"name": "shot", "time": 0.75, "string": "x"} ],
                "bones": { "gun": [ {"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 4, "y": -2} ] } },
    "attack": { "duration": 0.5, "events": [ {"name": "hit", "time": 0} ] },
    "death":  { "duration": 0.4 }
  }
})";

struct AnimationStateTest : ::testing::Test {
    SkeletonDataPtr data = SkeletonData::FromJson(kHero);
    AnimationState state{data};
    std::vector<std::string> log;

    void SetUp() override {
        ASSERT_TRUE(data);
        state.Start += [this](TrackEntry& e) { log.push_back("start " + e.Animation().Name); };
        state.Interrupt += [this](TrackEntry& e) { log.push_back("interrupt " + e.Animation().Name); };
        state.End += [this](TrackEntry& e) { log.push_back("end " + e.Animation().Name); };
        state.Complete += [this](TrackEntry& e) { log.push_back("complete " + e.Animation().Name); };
        state.Event += [this](TrackEntry& e, const SkeletonEvent& ev) {
            log.push_back(fmt::format("{} {} {:g} {} {}", ev.Name(), ev.Time, ev.Float, ev.Int, ev.String));
        };
    }
    using Log = std::vector<std::string>;
};

TEST_F(AnimationStateTest, EventsFireOncePerLoopAtTheirTimesAlsoAcrossABigStep) {
    state.SetAnimation(0, "idle", true);
    log.clear();
    state.Update(0.3f);
    EXPECT_EQ(log, (Log{"hit 0.25 0.5 7 base"}));
    state.Update(0.45f);  // exactly at 0.75
    state.Update(0.05f);
    EXPECT_EQ(log, (Log{"hit 0.25 0.5 7 base", "shot 0.75 0 0 x"}));
    log.clear();
    state.Update(2.0f);  // 0.8 -> 2.8 crosses two loop ends
    EXPECT_EQ(log, (Log{"complete idle", "hit 0.25 0.5 7 base", "shot 0.75 0 0 x", "complete idle", "hit 0.25 0.5 7 base",
                        "shot 0.75 0 0 x"}));
    EXPECT_NEAR(state.GetCurrent(0)->AnimationTime(), 0.8f, 1e-4);
    EXPECT_NEAR(state.GetCurrent(0)->TrackTime, 2.8f, 1e-4);
}

TEST_F(AnimationStateTest, EventAtTimeZeroFiresOnTheFirstUpdateAndNotAgainInThePass) {
    auto entry = state.SetAnimation(0, "attack", false);
    int own = 0;
    entry->Event += [&](TrackEntry&, const SkeletonEvent&) { ++own; };
    log.clear();
    state.Update(0);
    state.Update(0.2f);
    state.Update(0.4f);
    state.Update(0.4f);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(log, (Log{"hit 0 0.5 1 base", "complete attack"}));
    EXPECT_TRUE(entry->IsComplete());
    EXPECT_EQ(state.GetCurrent(0), entry.get());  // a finished entry holds its last pose
}

TEST_F(AnimationStateTest, CompletePerLoopAndEndOnReplace) {
    auto idle = state.SetAnimation(0, "idle", true);
    int completes = 0, ends = 0;
    idle->Complete += [&](TrackEntry&) { ++completes; };
    idle->End += [&](TrackEntry&) { ++ends; };
    state.Update(1.0f);
    state.Update(0.5f);
    state.Update(0.5f);
    EXPECT_EQ(completes, 2);
    log.clear();
    state.SetAnimation(0, "attack", false);
    EXPECT_EQ(log, (Log{"interrupt idle", "end idle", "start attack"}));
    EXPECT_EQ(ends, 1);
    state.Update(3);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(ends, 1);
}

TEST_F(AnimationStateTest, AddAnimationQueuesAfterTheCurrentOrAtADelay) {
    struct Case {
        std::string name;
        std::string first;
        bool firstLoop;
        float before;  // played before queueing
        float delay;
        float startsAt;  // track time of the first entry when the queued one starts
    };
    const std::vector<Case> cases = {
        {"after one-shot", "attack", false, 0.0f, 0, 0.5f},
        {"after the current loop", "idle", true, 1.4f, 0, 2.0f},
        {"explicit delay", "idle", true, 0.0f, 0.3f, 0.3f},
        {"one-shot already done", "death", false, 0.6f, 0, 0.6f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state.ClearTracks();
        auto first = state.SetAnimation(0, c.first, c.firstLoop);
        if (c.before > 0) state.Update(c.before);
        auto queued = state.AddAnimation(0, "idle", true, c.delay);
        EXPECT_EQ(first->Next(), queued.get());
        float started = -1;
        queued->Start += [&](TrackEntry&) { started = first->TrackTime; };
        for (int i = 0; i < 40 && started < 0; ++i) state.Update(0.1f);
        EXPECT_EQ(state.GetCurrent(0), queued.get());
        // Starts in the update that reaches its time; the rest of that update counts for it.
        EXPECT_GE(started + 1e-4f, c.startsAt);
        EXPECT_LT(started, c.startsAt + 0.1f + 1e-4f);
        EXPECT_NEAR(queued->TrackTime, started - std::max(c.startsAt, c.before), 1e-4);
    }
}

TEST_F(AnimationStateTest, QueuedEntryStartsAfterThePreviousCompletes) {
    state.SetAnimation(0, "attack", false);
    state.AddAnimation(0, "death", false, 0);
    log.clear();
    state.Update(0.6f);
    EXPECT_EQ(log, (Log{"hit 0 0.5 1 base", "complete attack", "interrupt attack", "end attack", "start death"}));
    EXPECT_NEAR(state.GetCurrent(0)->TrackTime, 0.1f, 1e-4);
}

TEST_F(AnimationStateTest, MissingAnimationCompletesAtOnceInTheNextUpdate) {
    LogCapture capture;
    auto entry = state.SetAnimation(0, "nope", true);
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->IsMissingAnimation());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "nope"));
    Log own;
    entry->Start += [&](TrackEntry&) { own.push_back("start"); };
    entry->Complete += [&](TrackEntry&) { own.push_back("complete"); };
    entry->End += [&](TrackEntry&) { own.push_back("end"); };
    state.Update(0.016f);
    EXPECT_EQ(own, (Log{"start", "complete", "end"}));
    EXPECT_EQ(state.GetCurrent(0), nullptr);

    // Queued behind another entry: it passes through at once and the next one plays.
    state.SetAnimation(0, "attack", false);
    state.AddAnimation(0, "gone", false, 0);
    state.AddAnimation(0, "death", false, 0);
    log.clear();
    state.Update(0.6f);
    EXPECT_EQ(log, (Log{"hit 0 0.5 1 base", "complete attack", "interrupt attack", "end attack", "start gone",
                        "complete gone", "end gone", "start death"}));
}

TEST_F(AnimationStateTest, EmptyAnimationEndsTheTrackAfterTheCurrentPass) {
    Skeleton skeleton(data);
    state.SetAnimation(0, "idle", true);
    state.Update(0.5f);
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.FindBone("gun")->X, 12, 1e-4);
    state.AddEmptyAnimation(0, 0, 0);
    log.clear();
    state.Update(0.4f);
    EXPECT_EQ(log, (Log{"shot 0.75 0 0 x"}));
    state.Update(0.2f);
    EXPECT_EQ(log, (Log{"shot 0.75 0 0 x", "complete idle", "interrupt idle", "end idle", "start <empty>",
                        "complete <empty>", "end <empty>"}));
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.FindBone("gun")->X, 10);  // back to the setup pose
}

TEST_F(AnimationStateTest, ClearTrackEndsTheCurrentAndDropsTheQueue) {
    state.SetAnimation(0, "idle", true);
    state.AddAnimation(0, "attack", false, 0);
    state.SetAnimation(1, "death", false);
    log.clear();
    state.ClearTrack(0);
    EXPECT_EQ(log, (Log{"end idle"}));
    state.ClearTracks();
    EXPECT_EQ(log, (Log{"end idle", "end death"}));
    state.Update(5);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(AnimationStateTest, ListenersMaySetAnimationsAndScaleTime) {
    auto attack = state.SetAnimation(0, "attack", false);
    attack->Complete += [&](TrackEntry&) { state.SetAnimation(0, "idle", true); };
    attack->TimeScale = 2;
    state.Update(0.3f);  // attack runs twice as fast: done at 0.25
    ASSERT_NE(state.GetCurrent(0), nullptr);
    EXPECT_EQ(state.GetCurrent(0)->Animation().Name, "idle");
    state.TimeScale = 0;
    state.Update(1);
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->TrackTime, 0);
}

TEST(SkeletonData, RejectsBrokenDescriptors) {
    struct Case {
        std::string text;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"{", "not JSON"},
        {"[]", "top level"},
        {R"({"bones":[{"name":"a","parent":"b"}]})", "unknown parent"},
        {R"({"animations":{"x":{"events":[{"name":"boom","time":0}]}}})", "undeclared event"},
        {R"({"animations":{"x":{"bones":{"arm":[{"time":0}]}}}})", "unknown bone"},
    };
    LogCapture capture;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_EQ(SkeletonData::FromJson(c.text, &error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    auto data = SkeletonData::FromJson(R"({"events":{"e":{}},"animations":{"a":{"events":[{"name":"e","time":0.7}]}}})");
    ASSERT_TRUE(data);
    EXPECT_FLOAT_EQ(data->FindAnimation("a")->Duration, 0.7f);  // no duration: the last event
    EXPECT_EQ(data->FindAnimation("a")->Events[0].Data, data->FindEvent("e"));
}

TEST(SkeletonData, NumbersBeyondTheirFieldsKeepTheDefaults) {
    auto data = SkeletonData::FromJson(R"({"events":{"e":{"int":3000000000,"float":1e39},"f":{"int":-7.9,"float":2.5}},
        "animations":{"a":{"events":[{"name":"f","time":1e300,"int":1e20,"float":-1e40}]}}})");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->FindEvent("e")->Int, 0);
    EXPECT_FLOAT_EQ(data->FindEvent("e")->Float, 0.0f);
    EXPECT_EQ(data->FindEvent("f")->Int, -7);
    EXPECT_FLOAT_EQ(data->FindEvent("f")->Float, 2.5f);
    const auto& key = data->FindAnimation("a")->Events[0];
    EXPECT_FLOAT_EQ(key.Time, 0.0f);
    EXPECT_EQ(key.Int, -7) << "the declared event's value stays";
    EXPECT_FLOAT_EQ(key.Float, 2.5f);
}

struct SkeletonComponentTest : ::testing::Test {
    engine::testing::TestWorld world{0.1f};
    SkeletonDataPtr data = SkeletonData::FromJson(kHero);
    Scene* scene = nullptr;
    void SetUp() override {
        SceneRegistry::Register("Skeletons", [](Scene&) {});
        scene = world.Scenes().LoadScene("Skeletons");
    }
};

TEST_F(SkeletonComponentTest, PlaysOnFrameTimeAndPlacesBonesInTheWorld) {
    auto& go = scene->CreateObject("hero");
    go.transform().SetPosition({100, 0, 0});
    auto& skel = go.AddComponent<SkeletonAnimation>(data);
    ASSERT_TRUE(skel.IsValid());
    skel.loop = true;
    skel.SetAnimationName("idle");
    EXPECT_EQ(skel.AnimationName(), "idle");
    world.Step(5);
    Vector3 gun;
    ASSERT_TRUE(skel.TryGetBoneWorldPosition("gun", gun));
    EXPECT_NEAR(gun.x, 112, 1e-3);
    EXPECT_NEAR(gun.y, 4, 1e-3);
    EXPECT_FALSE(skel.TryGetBoneWorldPosition("wing", gun));
    EXPECT_EQ(gun, Vector3::Zero());

    skel.timeScale = 2;
    world.Step(1);
    EXPECT_NEAR(skel.AnimationState().GetCurrent(0)->TrackTime, 0.7f, 1e-4);
    skel.freeze = true;
    world.Step(3);
    EXPECT_NEAR(skel.AnimationState().GetCurrent(0)->TrackTime, 0.7f, 1e-4);

    EXPECT_TRUE(skel.Skeleton().SetSkin("t3"));
    EXPECT_FALSE(skel.Skeleton().SetSkin("t9"));
    EXPECT_EQ(skel.Skeleton().Skin(), "t3");
    skel.Skeleton().SetColor(Color(1, 0, 0, 1));
    EXPECT_EQ(skel.Skeleton().GetColor(), Color(1, 0, 0, 1));

    // Re-initialising drops tracks; the UI variant behaves the same.
    skel.Initialize(true);
    EXPECT_EQ(skel.AnimationState().GetCurrent(0), nullptr);
    auto& ui = scene->CreateUIObject("fx").AddComponent<SkeletonGraphic>(data);
    auto entry = ui.AnimationState().SetAnimation(0, "attack", false);
    bool done = false;
    entry->Complete += [&](TrackEntry&) { done = true; };
    world.Step(5);
    EXPECT_TRUE(done);
}

} // namespace
