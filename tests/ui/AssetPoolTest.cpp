/*
 * Checks how a keyed pool of prefab instances hands out, refills and takes back its cells. The
 * fixture registers a prefab whose builder counts what it makes and whose Marker component notes
 * what is destroyed, so a test can tell reuse from rebuilding. Preload sets up the key "Cell" and
 * Take draws from it; both drive the simulated world until the pool's callback has run. Tests then
 * compare the build count with what the container still caches.
 */
#include "UiBaseFixture.h"

#include "ui/AssetPool.h"

#include "engine/assets/AssetSystem.h"

#include <memory>
#include <set>

using namespace Norvik;

namespace {

struct AssetPoolTest : uibasetest::UiBaseFixture {
    int built = 0;
    // Shared with the cells: the world (in the base fixture) outlives this fixture's own members.
    std::shared_ptr<std::set<uint64_t>> destroyedIds = std::make_shared<std::set<uint64_t>>();
    // Refers to the set that destroyedIds points at, so destroyedIds has to stay declared before
    // it: members are initialised in declaration order.
    std::set<uint64_t>& destroyed = *destroyedIds;
    AssetPool* pool = nullptr;

    // A cell prefab that counts how many were built and which were destroyed.
    class Marker : public engine::Behaviour {
    public:
        std::shared_ptr<std::set<uint64_t>> destroyed;

    protected:
        void OnDestroy() override {
            // The set is assigned after AddComponent has returned, so a Marker without one is
            // possible and is skipped.
            if (destroyed) destroyed->insert(gameObject().GetInstanceID());
        }
    };

    AssetPoolTest() {
        engine::AssetSystem::Get().RegisterPrefab("PoolCell", [this](engine::Scene& s, engine::GameObject* parent) -> engine::GameObject& {
            auto& go = s.CreateUIObject("PoolCell", parent);
            go.AddComponent<Marker>().destroyed = destroyedIds;
            ++built;
            return go;
        });
        pool = AssetPool::Instance();
    }

    // Leaves "Cell" with init instances cached and add as the reserve. EXPECT is used here because
    // the fatal ASSERT macros need a function that returns void.
    AssetPoolContainer& Preload(int init, int add) {
        bool done = false;
        pool->PreLoadAsync({"Cell", "PoolCell", init, add}, [&] { done = true; });
        EXPECT_TRUE(world.RunUntil([&] { return done; }));
        return *pool->GetContainer("Cell");
    }

    std::vector<engine::Ref<engine::GameObject>> Take(int count) {
        std::vector<engine::Ref<engine::GameObject>> got;
        bool done = false;
        pool->GetOneAysnc("Cell", count, [&](AssetPool::Instances list) {
            for (auto* go : list) got.emplace_back(go);
            done = true;
        });
        EXPECT_TRUE(world.RunUntil([&] { return done; }));
        return got;
    }
};

TEST_F(AssetPoolTest, ShortCacheGrowsByTheShortfallPlusTheReserve) {
    auto& container = Preload(0, 5);
    auto got = Take(1);
    EXPECT_EQ(got.size(), 1u);
    // One was wanted and none cached, so the shortfall of 1 plus the reserve of 5 makes 6; one
    // goes out and 5 stay.
    EXPECT_EQ(built, 6);
    EXPECT_EQ(container.CachedCount(), 5);
    EXPECT_FALSE(got[0]->activeSelf()) << "handed out inactive, still under the container";
    EXPECT_EQ(got[0]->parent(), &container.gameObject());
}

TEST_F(AssetPoolTest, HandOutThatLeavesTooFewStartsOneTopUp) {
    auto& container = Preload(4, 5);
    ASSERT_EQ(built, 4);
    auto got = Take(3);
    EXPECT_EQ(got.size(), 3u);
    EXPECT_EQ(built, 4) << "the cache sufficed";
    EXPECT_TRUE(container.IsPreCaching());
    world.RunUntil([&] { return !container.IsPreCaching(); });
    // One cell was left of the 4; the top-up adds the reserve of 5, which makes 9 built and 1 + 5
    // = 6 cached.
    EXPECT_EQ(built, 9);
    EXPECT_EQ(container.CachedCount(), 6);
}

TEST_F(AssetPoolTest, SmallCapacitiesNeverTopUp) {
    auto& container = Preload(1, 5);
    Take(1);
    EXPECT_FALSE(container.IsPreCaching());
    world.Step(10);
    EXPECT_EQ(built, 1);
}

TEST_F(AssetPoolTest, ReturnedInstancesAreReusedNeverDestroyed) {
    auto& container = Preload(2, 0);
    auto got = Take(2);
    ASSERT_EQ(got.size(), 2u);
    auto& list = Screen("List");
    // Puts the cells in the state of ones in use, so that the return has a parent and an active
    // flag to undo.
    for (auto& r : got) {
        r->SetParent(&list, false);
        r->SetActive(true);
    }
    pool->ReturnChilds(&list);
    world.Step();
    EXPECT_TRUE(destroyed.empty());
    EXPECT_EQ(container.CachedCount(), 2);
    EXPECT_FALSE(got[0]->activeSelf());
    EXPECT_EQ(got[0]->parent(), &container.gameObject());

    auto again = Take(2);
    ASSERT_EQ(again.size(), 2u);
    // Sets compare identity alone, whatever order the two come back in.
    std::set<engine::GameObject*> first{got[0].Get(), got[1].Get()}, second{again[0].Get(), again[1].Get()};
    EXPECT_EQ(first, second) << "the same objects come back";
    EXPECT_EQ(built, 2);

    // Returning twice caches once; an object from elsewhere is left alone.
    pool->Return(again[0].Get());
    pool->Return(again[0].Get());
    // again[1] is still out, so the count is 1; caching the same object twice would give 2.
    EXPECT_EQ(container.CachedCount(), 1);
    auto& stranger = Screen("Stranger");
    pool->Return(&stranger);
    EXPECT_EQ(stranger.parent(), canvasObject);
    EXPECT_EQ(container.CachedCount(), 1);
}

TEST_F(AssetPoolTest, ConcurrentHandOutsEachKeepTheInstancesTheyMade) {
    Preload(0, 0);
    std::vector<engine::GameObject*> a, b;
    bool aDone = false, bDone = false;
    pool->GetOneAysnc("Cell", 2, [&](AssetPool::Instances list) {
        a = list;
        aDone = true;
    });
    world.Step();  // the first hand-out has started making its instances
    pool->GetOneAysnc("Cell", 2, [&](AssetPool::Instances list) {
        b = list;
        bDone = true;
    });
    ASSERT_TRUE(world.RunUntil([&] { return aDone && bDone; }));
    EXPECT_EQ(a.size(), 2u);
    EXPECT_EQ(b.size(), 2u);
    std::set<engine::GameObject*> all(a.begin(), a.end());
    all.insert(b.begin(), b.end());
    EXPECT_EQ(all.size(), 4u) << "no instance handed out twice";
}

TEST_F(AssetPoolTest, UnknownKeyAnswersNoneAtOnce) {
    EXPECT_FALSE(pool->Exist("Nothing"));
    bool called = false;
    // Starts as a non-null marker that is never dereferenced, so the null checked below must have
    // come from the callback. No frame is stepped, so the callback has to run inside the call.
    engine::GameObject* got = reinterpret_cast<engine::GameObject*>(1);
    pool->GetOneAysnc("Nothing", [&](engine::GameObject* go) {
        called = true;
        got = go;
    });
    EXPECT_TRUE(called);
    EXPECT_EQ(got, nullptr);
}

TEST_F(AssetPoolTest, PreloadFillsEveryConfiguredPoolInOrder) {
    pool->SetDatas({{"A", "PoolCell", 2, 2}, {"B", "PoolCell", 3, 2}});
    bool done = false;
    // The pointers are passed as arguments because a coroutine copies its parameters into its
    // frame, while captures would stay in the lambda object.
    auto runner = [](AssetPool* p, bool* flag) -> engine::Routine {
        co_await p->DoPreLoadAsync();
        *flag = true;
    };
    pool->StartRoutine(runner(pool, &done));
    ASSERT_TRUE(world.RunUntil([&] { return done; }));
    EXPECT_EQ(pool->GetContainer("A")->CachedCount(), 2);
    EXPECT_EQ(pool->GetContainer("B")->CachedCount(), 3);
    EXPECT_EQ(pool->GetContainer("A")->gameObject().GetName(), "A");
}

} // namespace
