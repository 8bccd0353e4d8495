/*
 * Checks the singleton bases through four small test types: two components that live on scene
 * objects and two plain objects. The component tests follow an instance from its first use,
 * through being found in a scene, duplicated or destroyed, to what a later Instance call returns.
 * The plain test asks for one object from several threads at once. The registry is reset around
 * each test because the instances are shared by the whole process.
 */
#include "core/MonoSingleton.h"
#include "core/Singleton.h"

#include "engine/core/Log.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <thread>

namespace Norvik {

// Stands for a component that is kept in the persistent scene and not made again once destroyed.
// The counter belongs to the object, so it shows how often Init ran on that one.
class TestManager : public MonoSingleton<TestManager> {
public:
    int inits = 0;
    void Init() override { ++inits; }
};

class TestStore : public MonoPlayer<TestStore> {
public:
    int inits = 0;
    void Init() override { ++inits; }
};

class TestService : public Singleton<TestService> {
    // The constructor is private, so the base needs friendship to make the object.
    friend class Singleton<TestService>;
    TestService() { ++s_made; }

public:
    // Atomic because the constructor may run on one of several threads.
    static inline std::atomic<int> s_made{0};
};

class TestPlayerStore : public SingletonPlayer<TestPlayerStore> {
    friend class SingletonPlayer<TestPlayerStore>;
    TestPlayerStore() = default;
};

} // namespace Norvik

using namespace Norvik;

namespace {
struct SingletonTest : ::testing::Test {
    engine::testing::TestWorld world;
    engine::Scene* scene = nullptr;
    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        engine::SceneRegistry::Register("Empty", [](engine::Scene&) {});
        scene = world.Scenes().LoadScene("Empty");
    }
    void TearDown() override { SingletonRegistry::ResetAllForTests(); }
};
} // namespace

TEST_F(SingletonTest, FirstInstanceMakesOnePersistentObjectAndInitsOnce) {
    EXPECT_FALSE(TestManager::IsInit());
    TestManager* m = TestManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(TestManager::IsInit());
    EXPECT_EQ(m->gameObject().GetName(), "Norvik.TestManager");
    EXPECT_EQ(m->gameObject().scene(), &world.Scenes().PersistentScene());
    EXPECT_EQ(TestManager::Instance(), m);
    EXPECT_EQ(m->inits, 1);
}

TEST_F(SingletonTest, ManagerPlacedInASceneIsFoundNotMade) {
    auto& go = scene->CreateObject("placed");
    auto& placed = go.AddComponent<TestManager>();
    EXPECT_EQ(TestManager::Instance(), &placed);
    EXPECT_EQ(placed.inits, 1);
    EXPECT_EQ(world.Scenes().PersistentScene().rootCount(), 1u);
}

TEST_F(SingletonTest, DuplicateDestroysItselfAndKeepsTheInstance) {
    engine::LogCapture capture;
    TestManager* kept = TestManager::Instance();
    auto& dupHost = scene->CreateObject("dup");
    dupHost.AddComponent<TestManager>();
    world.Step();
    EXPECT_TRUE(capture.Contains("Another instance of TestManager is already exist! Destroying self..."));
    // Only the duplicate component is removed; the object it was added to stays and can still be
    // asked.
    EXPECT_EQ(dupHost.GetComponent<TestManager>(), nullptr);
    EXPECT_EQ(TestManager::Instance(), kept) << "the duplicate's removal does not shut the type down";
    EXPECT_EQ(kept->inits, 1);
}

TEST_F(SingletonTest, DestroyedManagerShutsTheTypeDown) {
    TestManager* m = TestManager::Instance();
    engine::Destroy(&m->gameObject());
    // Destroy takes effect at the end of the frame, so a step is needed before the instance counts
    // as gone.
    world.Step();
    EXPECT_EQ(TestManager::Instance(), nullptr);
    EXPECT_EQ(world.FindObjectOfType<TestManager>(), nullptr) << "nothing is made after the shut-down";
}

TEST_F(SingletonTest, PlayerComponentIsMadeAgainWithoutSecondInit) {
    TestStore* first = TestStore::Instance();
    engine::Destroy(&first->gameObject());
    world.Step();
    TestStore* second = TestStore::Instance();
    ASSERT_NE(second, nullptr);
    // A fresh object starts at 0, so 0 means Init was not called for the replacement.
    EXPECT_EQ(second->inits, 0);
    EXPECT_NE(second->gameObject().scene(), &world.Scenes().PersistentScene());
}

TEST_F(SingletonTest, ApplicationQuitForgetsComponentInstances) {
    TestStore* s = TestStore::Instance();
    // Quitting drops the remembered pointer but leaves the object alive, so the next call returns
    // it and makes no second one.
    world.SendApplicationQuit();
    EXPECT_EQ(world.FindObjectOfType<TestStore>(), s);
    EXPECT_EQ(TestStore::Instance(), s) << "found again by search";
}

TEST(PlainSingleton, ThreadsGetTheSameObjectMadeOnce) {
    SingletonRegistry::ResetAllForTests();
    // The count is static and would otherwise carry over from earlier uses.
    TestService::s_made = 0;
    std::vector<TestService*> seen(8);
    std::vector<std::thread> threads;
    // Each thread writes its own element of a vector sized beforehand, so no lock is needed; i is
    // copied because the loop changes it.
    for (int i = 0; i < 8; ++i) threads.emplace_back([&seen, i] { seen[i] = &TestService::Instance(); });
    for (auto& t : threads) t.join();
    for (auto* p : seen) EXPECT_EQ(p, seen[0]);
    EXPECT_EQ(TestService::s_made.load(), 1);
    EXPECT_FALSE(TestPlayerStore::Instance().Dirty());
    TestPlayerStore::Instance().SetDirty(true);
    EXPECT_TRUE(TestPlayerStore::Instance().Dirty());
    SingletonRegistry::ResetAllForTests();
    EXPECT_FALSE(TestService::HasInstance());
}
