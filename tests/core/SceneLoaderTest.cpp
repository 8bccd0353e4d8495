/*
 * Tests scene names, additive loading and unloading, and the choice of the active scene. The
 * fixture registers a handful of scenes and loads Game first, which stays loaded and active while
 * others come and go beside it. Loads and unloads run as coroutines on the loader, so a test
 * starts one, steps the world and waits for the completion callback. StartRoutine runs a routine
 * up to its first wait before returning, which is why some results are checked without a step.
 * Login is the special case: its load is held for at least a second while progress climbs to 100.
 */
#include "core/SceneLoader.h"

#include "core/SceneKind.h"
#include "core/SingletonRegistry.h"

#include "engine/core/Log.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Norvik;

namespace {

struct SceneLoaderTest : ::testing::Test {
    // At 30 frames a second the one-second hold of Login takes about 30 steps, well inside the
    // limit of 300 used below.
    engine::testing::TestWorld world{1.0f / 30.0f};

    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        // Hero is not in this list; the tests for failed loads and unloads use it as a scene that
        // cannot be found.
        for (SceneKind kind : {SceneKind::Game, SceneKind::Login, SceneKind::Main, SceneKind::Island, SceneKind::WarBattle})
            SceneLoader::RegisterScene(kind, [](engine::Scene& s) { s.CreateObject("root"); });
        world.Scenes().LoadScene("Game");
    }
    void TearDown() override { SingletonRegistry::ResetAllForTests(); }

    SceneLoader& Loader() { return *SceneLoader::Instance(); }
};

// Gathers what one held load shows from outside: the reported percentages, the frames and unscaled
// seconds until the scene counts as loaded, and whether that happened before 100 was reported.
struct HeldLoadRun {
    std::vector<float> percents;
    bool completed = false;
    int framesUntilLoaded = 0;
    double secondsUntilLoaded = 0;
    bool loadedBeforeHundred = false;
};

} // namespace

TEST(SceneKindUtil, ToEnumMatchesExactNamesElseStart) {
    struct Case { const char* name; SceneKind expected; };
    // Matching is exact, so a different case or a trailing space falls back to Start, as does an
    // empty name. None and Back are members too and match themselves instead of falling back.
    const Case cases[] = {
        {"Main", SceneKind::Main},         {"main", SceneKind::Start},       {"IslandBuilding", SceneKind::IslandBuilding},
        {"WarBattle", SceneKind::WarBattle}, {"None", SceneKind::None},       {"Back", SceneKind::Back},
        {"", SceneKind::Start},            {"Main ", SceneKind::Start},      {"DontDestroyOnLoad", SceneKind::Start},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SceneKindUtil::ToEnum(c.name), c.expected);
    }
}

TEST(SceneKindUtil, NamesAndNumbersRoundTrip) {
    // Scanning the numbers instead of listing the kinds means a kind added in this range is
    // covered without a change here. ToName returns plain digits for a number without a member,
    // and that marks the gaps to skip.
    for (int n = 0; n <= 99; ++n) {
        auto kind = static_cast<SceneKind>(n);
        std::string name = SceneKindUtil::ToName(kind);
        if (name == std::to_string(n)) continue;  // not a member
        SCOPED_TRACE(name);
        EXPECT_EQ(SceneKindUtil::ToEnum(name), kind);
    }
    EXPECT_EQ(static_cast<int>(SceneKind::WarSituationRoom), 21);
    EXPECT_EQ(SceneKindUtil::ToName(SceneKind::GremlinMaker), "GremlinMaker");
    EXPECT_EQ(SceneKindUtil::ToName(static_cast<SceneKind>(5)), "5");
}

TEST_F(SceneLoaderTest, HeldLoginLoadClimbsToExactlyHundredBeforeActivating) {
    HeldLoadRun run;
    const double start = world.Time().unscaledTime;
    Loader().StartRoutine(Loader().DoLoadAdditiveAsync(
        SceneKind::Login, [&] { run.completed = true; },
        [&](float p) {
            run.percents.push_back(p);
            // A report below 100 while the scene already counts as loaded would mean it was
            // activated too early.
            if (SceneLoader::IsLoaded(SceneKind::Login) && p < 100.0f) run.loadedBeforeHundred = true;
        }));
    // Already true without a step, because the routine claims the loader during StartRoutine.
    EXPECT_TRUE(Loader().IsLoading());
    // The frame limit makes a stuck load fail the checks below instead of hanging the test.
    while (!SceneLoader::IsLoaded(SceneKind::Login) && run.framesUntilLoaded < 300) {
        world.Step();
        ++run.framesUntilLoaded;
    }
    run.secondsUntilLoaded = world.Time().unscaledTime - start;
    // Completion may follow a few steps after the scene is loaded, so it is awaited separately.
    ASSERT_TRUE(world.RunUntil([&] { return run.completed; }, 10));

    EXPECT_FALSE(Loader().IsLoading());
    EXPECT_GE(run.secondsUntilLoaded, 1.0);
    EXPECT_FALSE(run.loadedBeforeHundred);
    ASSERT_FALSE(run.percents.empty());
    EXPECT_EQ(run.percents.back(), 100.0f);
    // Equal neighbours are allowed, since progress may stand still for a frame; only a drop fails.
    for (size_t i = 1; i < run.percents.size(); ++i) EXPECT_GE(run.percents[i], run.percents[i - 1]) << "at " << i;
    for (float p : run.percents) EXPECT_LE(p, 100.0f);
    // The scene is loaded beside the persistent one but not made active by the load itself.
    EXPECT_TRUE(SceneLoader::IsActiveScene(SceneKind::Game));
}

TEST_F(SceneLoaderTest, OtherScenesFinishAsSoonAsTheEngineHasLoadedThem) {
    bool completed = false;
    Loader().StartRoutine(Loader().DoLoadAdditiveAsync(SceneKind::Island, [&] { completed = true; }));
    ASSERT_TRUE(world.RunUntil([&] { return completed; }, 10));
    EXPECT_TRUE(SceneLoader::IsLoaded(SceneKind::Island));
    // The world is new for this test, so its total time bounds the load time. Half a second is too
    // short for the hold that Login gets.
    EXPECT_LT(world.Time().unscaledTime, 0.5);
}

TEST_F(SceneLoaderTest, SecondLoadWhileLoadingEndsWithoutCallbacks) {
    bool firstDone = false, secondDone = false, secondPercent = false;
    Loader().StartRoutine(Loader().DoLoadAdditiveAsync(SceneKind::WarBattle, [&] { firstDone = true; }));
    // Started while WarBattle is still loading, so this request is dropped and not queued.
    Loader().StartRoutine(Loader().DoLoadAdditiveAsync(
        SceneKind::Island, [&] { secondDone = true; }, [&](float) { secondPercent = true; }));
    ASSERT_TRUE(world.RunUntil([&] { return firstDone; }, 200));
    // The extra steps give a wrongly queued second load the time to show itself.
    world.Step(10);
    EXPECT_FALSE(secondDone);
    EXPECT_FALSE(secondPercent);
    EXPECT_FALSE(SceneLoader::IsLoaded(SceneKind::Island));
}

TEST_F(SceneLoaderTest, UnregisteredSceneLogsAndLeavesTheLoaderFree) {
    engine::LogCapture capture;
    bool done = false;
    Loader().StartRoutine(Loader().DoLoadAdditiveAsync(SceneKind::Hero, [&] { done = true; }));
    // The failure happens inside StartRoutine, and the loader must be free again at once or later
    // loads would be refused.
    EXPECT_FALSE(Loader().IsLoading());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "loading Hero failed"));
    world.Step(5);
    EXPECT_FALSE(done);
    // Back is a request to return, not a scene of its own, so registering it is refused.
    EXPECT_FALSE(SceneLoader::RegisterScene(SceneKind::Back, [](engine::Scene&) {}));
}

TEST_F(SceneLoaderTest, SetActiveIsFalseForAnUnloadedScene) {
    EXPECT_FALSE(SceneLoader::SetActive(SceneKind::Main));
    EXPECT_TRUE(SceneLoader::IsActiveScene(SceneKind::Game));
    // This form loads at once without a routine, and it leaves the active scene as it was until
    // SetActive is called.
    ASSERT_NE(SceneLoader::LoadSceneAdditive(SceneKind::Main), nullptr);
    EXPECT_TRUE(SceneLoader::SetActive(SceneKind::Main));
    auto [scene, kind] = SceneLoader::GetActive();
    EXPECT_EQ(kind, SceneKind::Main);
    EXPECT_EQ(scene, SceneLoader::GetSceneByEnum(SceneKind::Main));
}

// The mode follows the active scene, not the loaded ones: Main gives User only while it is active,
// and making Island active turns it to Back although Main stays loaded.
TEST_F(SceneLoaderTest, NaviModeIsUserOnlyOnTheLobby) {
    EXPECT_EQ(SceneLoader::GetNaviMode(), GameStatus::NaviMode::Back);
    SceneLoader::LoadSceneAdditive(SceneKind::Main);
    EXPECT_EQ(SceneLoader::GetNaviMode(), GameStatus::NaviMode::Back);  // loaded, not active
    SceneLoader::SetActive(SceneKind::Main);
    EXPECT_EQ(SceneLoader::GetNaviMode(), GameStatus::NaviMode::User);
    SceneLoader::LoadSceneAdditive(SceneKind::Island);
    SceneLoader::SetActive(SceneKind::Island);
    EXPECT_EQ(SceneLoader::GetNaviMode(), GameStatus::NaviMode::Back);
}

TEST_F(SceneLoaderTest, UnloadByKindUnloadsAndCompletes) {
    SceneLoader::LoadSceneAdditive(SceneKind::Island);
    SceneLoader::LoadSceneAdditive(SceneKind::Main);
    auto names = [&] {
        std::vector<std::string> out;
        // The argument names scenes to leave out, so Game is missing from the result although it
        // is loaded.
        for (auto* s : SceneLoader::GetLoadedScenes({"Game"})) out.push_back(s->GetName());
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Island", "Main"}));

    bool done = false;
    Loader().StartRoutine(Loader().DoUnLoadAsync(SceneKind::Island, [&] { done = true; }));
    // A real unload needs at least one step, unlike the failing one in the next test.
    EXPECT_FALSE(done);
    ASSERT_TRUE(world.RunUntil([&] { return done; }, 5));
    EXPECT_FALSE(SceneLoader::IsLoaded(SceneKind::Island));
    EXPECT_EQ(names(), (std::vector<std::string>{"Main"}));
}

TEST_F(SceneLoaderTest, UnloadOfASceneNotLoadedStillCompletes) {
    engine::LogCapture capture;
    bool done = false;
    Loader().StartRoutine(Loader().DoUnLoadAsync(SceneKind::Hero, [&] { done = true; }));
    // An unload that fails completes during StartRoutine itself, so a caller waiting for the
    // callback is not left hanging. The error is still logged, and the other scenes stay loaded.
    EXPECT_TRUE(done);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "unloading"));
    EXPECT_TRUE(SceneLoader::IsLoaded(SceneKind::Game));
}
