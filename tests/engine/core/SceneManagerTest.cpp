/*
 * Exercises scene loading, unloading and activation, plus asset cleanup, through a TestWorld's
 * scene manager. The fixture loads "Base" and then subscribes to the manager's three events, which
 * write to a Recorder shared with the behaviour in "Screen". Tests start an asynchronous
 * operation, step frames and compare both the operation's state and the recorded order. Nothing
 * asynchronous finishes until the world is stepped.
 */
#include "engine/core/Scene.h"
#include "engine/routine/Routine.h"
#include "engine/testing/TestWorld.h"
#include "support/Recorder.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Writes an entry on destruction when given a recorder; with the default null it is silent, as in
// "Base".
class Marker : public Behaviour {
public:
    explicit Marker(testsupport::Recorder* r = nullptr) : m_r(r) {}

protected:
    void OnDestroy() override {
        if (m_r) m_r->Add("destroyed " + gameObject().scene()->GetName());
    }

private:
    testsupport::Recorder* m_r;
};

struct SceneManagerTest : ::testing::Test {
    testsupport::Recorder rec;  // outlives the world, whose teardown still records
    engine::testing::TestWorld world;
    void SetUp() override {
        SceneRegistry::Register("Base", [](Scene& s) { s.CreateObject("base").AddComponent<Marker>(); });
        SceneRegistry::Register("Screen", [this](Scene& s) { s.CreateObject("screen").AddComponent<Marker>(&rec); });
        // Loaded before the subscriptions below, so its own load leaves no entry in the recorder.
        world.Scenes().LoadScene("Base");
        world.Scenes().sceneLoaded.Subscribe([this](Scene* s, LoadSceneMode) { rec.Add("loaded " + s->GetName()); }).AddTo(bag);
        world.Scenes().sceneUnloaded.Subscribe([this](Scene* s) { rec.Add("unloaded " + s->GetName()); }).AddTo(bag);
        world.Scenes().activeSceneChanged.Subscribe([this](Scene*, Scene* n) { rec.Add("active " + (n ? n->GetName() : "none")); }).AddTo(bag);
    }
    // Members are destroyed in reverse order, so the bag goes before the world and the recorder.
    SubscriptionBag bag;
};

} // namespace

TEST_F(SceneManagerTest, HeldActivationStopsAtNinetyPercent) {
    auto op = world.Scenes().LoadSceneAsync("Screen");
    op->allowSceneActivation = false;
    // However many frames pass, a held load waits at 0.9 and its scene cannot be looked up yet.
    world.Step(10);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(world.Scenes().GetSceneByName("Screen"), nullptr);
    bool completed = false;
    op->OnCompleted([&](AsyncOperation&) { completed = true; });
    op->allowSceneActivation = true;
    // One frame is enough once released, because the loading itself was already done.
    world.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"loaded Screen"}));
    EXPECT_EQ(world.Scenes().GetActiveScene()->GetName(), "Base") << "additive loads keep the active scene";
}

TEST_F(SceneManagerTest, LoadsCompleteInRequestOrderBehindAHeldOne) {
    auto held = world.Scenes().LoadSceneAsync("Screen");
    held->allowSceneActivation = false;
    auto next = world.Scenes().LoadSceneAsync("Base");
    world.Step(5);
    // The second load is not held itself, yet it waits its turn; releasing the first lets both
    // finish in a single frame.
    EXPECT_FALSE(next->isDone());
    held->allowSceneActivation = true;
    world.Step();
    EXPECT_TRUE(held->isDone());
    EXPECT_TRUE(next->isDone());
    EXPECT_EQ(rec.events, (std::vector<std::string>{"loaded Screen", "loaded Base"}));
    EXPECT_EQ(world.Scenes().sceneCount(), 3u) << "the same scene may be loaded twice";
}

TEST_F(SceneManagerTest, UnloadingTheActiveSceneMovesActivationAndDestroysItsObjects) {
    world.Scenes().LoadScene("Screen", LoadSceneMode::Additive);
    Scene* screen = world.Scenes().GetSceneByName("Screen");
    ASSERT_TRUE(world.Scenes().SetActiveScene(screen));
    // Drops the entries of the load and the activation, leaving the unload sequence alone.
    rec.Clear();
    auto op = world.Scenes().UnloadSceneAsync(screen);
    ASSERT_TRUE(op);
    EXPECT_TRUE(screen->isLoaded()) << "unloading happens in the next frame";
    world.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(screen->isLoaded());
    // Objects are destroyed while their scene can still be named, then activation moves on, and
    // the unloaded event comes last.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"destroyed Screen", "active Base", "unloaded Screen"}));
    EXPECT_EQ(world.Scenes().GetActiveScene()->GetName(), "Base");
    EXPECT_FALSE(world.Scenes().UnloadSceneAsync(world.Scenes().GetActiveScene())) << "the last scene stays";
}

TEST_F(SceneManagerTest, UnknownSceneFailsWithoutAnOperation) {
    EXPECT_EQ(world.Scenes().LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(world.Scenes().LoadScene("Nowhere"), nullptr);
}

TEST_F(SceneManagerTest, RoutineAwaitsALoad) {
    std::vector<std::string> seen;
    // The lambda captures nothing and takes its inputs as parameters, which the coroutine frame
    // holds. Captures would belong to the temporary lambda, which is gone before the routine
    // resumes. The two references refer to objects that outlive the steps.
    world.StartRoutine([](SceneManager& sm, std::vector<std::string>& out) -> Routine {
        auto op = sm.LoadSceneAsync("Screen");
        co_await op;
        // The newest scene is the last in the list, hence sceneCount() - 1.
        out.push_back(sm.GetSceneAt(sm.sceneCount() - 1)->GetName());
    }(world.Scenes(), seen));
    world.Step(world.Scenes().LoadFrames() + 1);
    EXPECT_EQ(seen, std::vector<std::string>{"Screen"});
}

TEST_F(SceneManagerTest, UnloadUnusedAssetsRunsHooksInTheNextFrame) {
    int calls = 0;
    world.AddUnloadUnusedAssetsHook([&] { ++calls; });
    auto op = world.UnloadUnusedAssets();
    // The request alone runs no hook; that waits for the step.
    EXPECT_EQ(calls, 0);
    world.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(op->isDone());
}
