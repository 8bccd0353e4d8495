/*
 * Checks routines started through the shared runner object: its reuse, running in sequence,
 * stopping, and its replacement after being disabled. Test routines write to a log owned by the
 * fixture, so the log shows how far a body got. The fixture loads a scene before each test, and
 * tests move time on by stepping the world.
 */
#include "core/HelperCoroutine.h"

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Norvik;

namespace {

// Creating the routine does not run its body; starting it runs the body up to the first co_await.
// The name is taken by value so the suspended routine owns it, while the log is held by reference
// and must outlive it.
engine::Routine Record(std::vector<std::string>& log, std::string name, int frames) {
    log.push_back(name + " start");
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
    log.push_back(name + " end");
}

struct HelperCoroutineTest : ::testing::Test {
    // Declared before the world, so it is destroyed after it and outlasts routines still waiting
    // there.
    std::vector<std::string> log;
    engine::testing::TestWorld world;
    void SetUp() override {
        engine::SceneRegistry::Register("Empty", [](engine::Scene&) {});
        world.Scenes().LoadScene("Empty");
    }
};

} // namespace

TEST_F(HelperCoroutineTest, RunnerIsPersistentAndMadeOnce) {
    HelperCoroutine* runner = HelperCoroutine::Instance();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->gameObject().GetName(), "HelperCoroutine");
    EXPECT_EQ(runner->gameObject().scene(), &world.Scenes().PersistentScene());
    EXPECT_EQ(HelperCoroutine::Instance(), runner);
}

TEST_F(HelperCoroutineTest, ArrayRunsRoutinesOneAfterAnother) {
    bool done = false;
    std::vector<engine::Routine> routines;
    routines.push_back(Record(log, "a", 2));
    routines.push_back(Record(log, "b", 1));
    HelperCoroutine::StartArray([&] { done = true; }, std::move(routines));
    ASSERT_TRUE(world.RunUntil([&] { return done; }, 20));
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "a end", "b start", "b end"}));
}

TEST_F(HelperCoroutineTest, StopAndStopCoroutine) {
    auto handle = HelperCoroutine::Start(Record(log, "long", 100));
    EXPECT_TRUE(handle.IsRunning());
    HelperCoroutine::Stop(handle);
    // Start already ran the body up to its first wait, hence the start entry that stays in the
    // log.
    world.Step(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(log, std::vector<std::string>{"long start"});

    auto again = HelperCoroutine::Start(Record(log, "again", 100));
    EXPECT_FALSE(HelperCoroutine::StopCoroutine(HelperCoroutine::Instance(), again).IsRunning());
    EXPECT_FALSE(again.IsRunning());
    // Without an owner the handle comes back unchanged.
    auto third = HelperCoroutine::Start(Record(log, "third", 100));
    EXPECT_TRUE(HelperCoroutine::StopCoroutine(nullptr, third).IsRunning());
}

TEST_F(HelperCoroutineTest, DisablingDestroysTheRunnerAndTheNextUseMakesANewOne) {
    HelperCoroutine* first = HelperCoroutine::Instance();
    engine::Ref<engine::GameObject> firstObject(&first->gameObject());
    auto handle = HelperCoroutine::Start(Record(log, "x", 100));
    first->SetEnabled(false);
    world.Step();
    // The first pointer dangles by now, so the object's life is read through the Ref.
    EXPECT_FALSE(firstObject.IsAlive());
    EXPECT_FALSE(handle.IsRunning());
    HelperCoroutine* second = HelperCoroutine::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isActiveAndEnabled());
}
