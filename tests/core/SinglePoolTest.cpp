/*
 * Checks the figure pools: how they are preloaded from catalogue locations, how figures go out and
 * come back, and which of them are released when a pool is over its capacity. The fixture puts a
 * few hero and gremlin prefabs in the catalogue and counts how often each is built, so the tests
 * can tell a reused figure from a new one. Spawning and preloading are routines, so the helpers
 * step the world until these finish. Most tests call Preload first, then take a pool from the
 * manager and compare its lists of spawned, unused and removable figures.
 */
#include "core/SinglePool.h"

#include "core/HelperCoroutine.h"
#include "core/SingletonRegistry.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace Norvik;

namespace {

struct SinglePoolTest : ::testing::Test {
    // Declared before the world and so destroyed after it, because the registered prefab functions
    // count in this map.
    std::map<std::string, int> builds;  // instantiations per address
    engine::testing::TestWorld world;

    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        engine::SceneRegistry::Register("PoolTest", [](engine::Scene&) {});
        world.Scenes().LoadScene("PoolTest");
        for (int id : {5, 7, 701, 1001, 1002}) AddFigure("Hero", id);
        AddFigure("Gremlin", 11);
        // An address without digits is skipped when the locations are read.
        assets().Catalog().Add(PrefabLocation("Hero/aide", "Hero"));
    }
    void TearDown() override {
        SingletonRegistry::ResetAllForTests();
        engine::SceneRegistry::Unregister("PoolTest");
    }

    engine::AssetSystem& assets() { return world.Service<engine::AssetSystem>(); }

    static engine::AssetLocation PrefabLocation(const std::string& address, const std::string& label) {
        engine::AssetLocation location;
        location.address = address;
        location.kind = engine::AssetKind::Prefab;
        location.labels = {label};
        return location;
    }

    void AddFigure(const std::string& label, int id) {
        const std::string address = label + "/figure_" + std::to_string(id);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(assets().Catalog().Add(PrefabLocation(address, label)));
        // The function is registered under the same address as the catalogue entry, which ties the
        // location to what gets built.
        assets().RegisterPrefab(address, [this, address, id](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
            ++builds[address];
            // The id is read from the digits in this name, and the figure then renames itself to
            // them alone.
            auto& go = scene.CreateUIObject("figure_" + std::to_string(id) + "(Clone)", parent);
            go.AddComponent<BaseSingle>();
            go.AddComponent<SingleDespawn>();
            return go;
        });
    }

    void Preload() {
        auto handle = HelperCoroutine::Start(SinglePoolManager::DoPreLoadAsync());
        ASSERT_TRUE(world.RunUntil([&] { return !handle.IsRunning(); }, 10));
    }

    // Steps the world until the callback has run, and returns what it was given, which is null for
    // an id without a location. The separate flag is needed because a null result is also an
    // answer.
    engine::GameObject* Spawn(SinglePool& pool, int id) {
        engine::GameObject* got = nullptr;
        bool done = false;
        HelperCoroutine::Start(pool.DoSpawnAsync(id, true, {}, [&](engine::GameObject* go) {
            got = go;
            done = true;
        }));
        // EXPECT and not ASSERT, since ASSERT needs a function returning void.
        EXPECT_TRUE(world.RunUntil([&] { return done; }, 10));
        return got;
    }

    // A figure made by hand, as the screens' own figures are, returned to the hero pool.
    engine::GameObject& MakeLooseFigure(int id) {
        // The name is the bare number, which gives the figure that id.
        auto& go = world.Scenes().GetActiveScene()->CreateUIObject(std::to_string(id));
        go.AddComponent<BaseSingle>().SetKind(SinglePoolKind::Hero);
        return go;
    }
};

TEST_F(SinglePoolTest, PreloadMakesTheHeroAndGremlinPoolsOnce) {
    Preload();
    SinglePool* hero = SinglePoolManager::GetPool(SinglePoolKind::Hero);
    SinglePool* gremlin = SinglePoolManager::GetPool(SinglePoolKind::Gremlin);
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(gremlin, nullptr);
    EXPECT_EQ(hero->MaxCapacity(), 20);
    EXPECT_EQ(gremlin->MaxCapacity(), 5);
    EXPECT_EQ(hero->Name(), "Hero");
    EXPECT_TRUE(hero->HasLocation(1001));
    EXPECT_TRUE(gremlin->HasLocation(11));
    // Locations are divided by label: 11 was added under Gremlin, so the hero pool does not know
    // it.
    EXPECT_FALSE(hero->HasLocation(11));

    // Leaves one idle figure in the pool, so that a second preload that rebuilt or emptied it
    // would show.
    engine::GameObject* figure = Spawn(*hero, 1001);
    ASSERT_NE(figure, nullptr);
    hero->Despawn(figure);
    EXPECT_TRUE(SinglePoolManager::IsPreLoad());
    Preload();  // a second preload does nothing and keeps the pools as they are
    EXPECT_EQ(SinglePoolManager::GetPool(SinglePoolKind::Hero), hero);
    EXPECT_TRUE(hero->ExitsId(1001));
    EXPECT_EQ(SinglePoolManager::Instance()->Pools().size(), 2u);
}

TEST_F(SinglePoolTest, SpawnReusesIdleFiguresByIdAndNamesThemWithTheirDigits) {
    Preload();
    SinglePool& hero = *SinglePoolManager::GetPool(SinglePoolKind::Hero);
    engine::GameObject* first = Spawn(hero, 1001);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetName(), "1001");
    EXPECT_EQ(first->GetComponent<BaseSingle>()->GetId(), 1001);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(hero.GetSpawnedList().size(), 1u);

    // The figure returns itself; it waits deactivated under the pool's root with a flat unit scale.
    first->GetComponent<BaseSingle>()->Despawn();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->parent(), hero.RootGo());
    EXPECT_EQ(first->transform().localScale(), (engine::Vector3{1, 1, 0}));
    EXPECT_TRUE(hero.GetSpawnedList().empty());

    EXPECT_EQ(Spawn(hero, 1001), first);
    EXPECT_EQ(builds["Hero/figure_1001"], 1);

    // An id without a location gives nothing; so does a pool made on demand.
    EXPECT_EQ(Spawn(hero, 4242), nullptr);
    // Fleet was not preloaded, so asking for it makes the pool here, with no locations to spawn
    // from.
    SinglePool& fleet = *SinglePoolManager::GetPool(SinglePoolKind::Fleet);
    EXPECT_EQ(fleet.MaxCapacity(), 5);
    EXPECT_EQ(Spawn(fleet, 1001), nullptr);
}

TEST_F(SinglePoolTest, TrySpawnNeverInstantiates) {
    Preload();
    SinglePool& hero = *SinglePoolManager::GetPool(SinglePoolKind::Hero);
    // The pointer starts at a real object to show that a miss sets it to null.
    engine::GameObject* go = &MakeLooseFigure(1);
    EXPECT_FALSE(hero.TrySpawn(1001, true, go));
    EXPECT_EQ(go, nullptr);
    // Gives a build begun in the background two frames to show up in the count.
    world.Step(2);
    // Reading a missing key of the map adds it with 0, so an address never built compares as 0.
    EXPECT_EQ(builds["Hero/figure_1001"], 0);

    hero.Despawn(Spawn(hero, 1001));
    // Spawned inactive on request, the figure still counts as out and goes to the end of the
    // spawned list.
    ASSERT_TRUE(hero.TrySpawn(1001, false, go));
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(hero.GetSpawnedList().back().Get(), go);
}

TEST_F(SinglePoolTest, TheTwentyFirstReturnedHeroReleasesTheOldestThatMayGo) {
    Preload();
    SinglePool& hero = *SinglePoolManager::GetPool(SinglePoolKind::Hero);
    // The oldest idle figure is an aide, which is never released as surplus.
    std::vector<engine::Ref<engine::GameObject>> figures;
    // Index 0 is 701 and indexes 1 to 20 are 2001 to 2020, one figure more than the capacity of
    // 20. They are held as Ref so that a destroyed one can be tested for below.
    figures.emplace_back(&MakeLooseFigure(701));
    for (int i = 1; i < 21; ++i) figures.emplace_back(&MakeLooseFigure(2000 + i));
    for (int i = 0; i < 20; ++i) hero.Despawn(figures[i].Get());
    EXPECT_EQ(hero.GetUnusedList().size(), 20u);
    EXPECT_TRUE(hero.GetRemovableList().empty());

    // The 21st return goes over the capacity. The search starts at the oldest, passes over 701 and
    // takes 2001, which leaves the unused list at once although the object lives until the frame
    // ends.
    hero.Despawn(figures[20].Get());
    ASSERT_EQ(hero.GetRemovableList().size(), 1u);
    EXPECT_EQ(hero.GetRemovableList()[0].Get(), figures[1].Get());
    EXPECT_EQ(hero.GetUnusedList().size(), 20u);

    world.Step();
    EXPECT_FALSE(figures[1]);  // destroyed at the end of that frame
    EXPECT_TRUE(figures[0]);
    EXPECT_TRUE(hero.GetRemovableList().empty());
    EXPECT_EQ(hero.GetUnusedList().front().Get(), figures[0].Get());

    // Marked figures stay too, so the pool may hold more than its capacity.
    for (int i = 2; i < 21; ++i) figures[i]->GetComponent<BaseSingle>()->m_dontRemove = true;
    // The 20 idle figures may not go and neither may 702 itself, so the list grows to 21.
    hero.Despawn(&MakeLooseFigure(702));
    EXPECT_TRUE(hero.GetRemovableList().empty());
    EXPECT_EQ(hero.GetUnusedList().size(), 21u);
}

TEST_F(SinglePoolTest, PrepareCountsFiguresAlreadyHeldOrOut) {
    Preload();
    SinglePool& hero = *SinglePoolManager::GetPool(SinglePoolKind::Hero);
    ASSERT_NE(Spawn(hero, 5), nullptr);
    // Forgets the build of the figure now out, so the counts below belong to the prepare alone.
    builds.clear();

    bool complete = false;
    // Two figures of 5 are wanted and one is out, so one more is built; 7 is built once. 4242 has
    // no location and must not keep the callback from coming.
    SinglePoolManager::PrepareAysnc(SinglePoolKind::Hero, {5, 5, 7, 4242}, [&] { complete = true; });
    ASSERT_TRUE(world.RunUntil([&] { return complete; }, 20));
    EXPECT_EQ(builds["Hero/figure_5"], 1);
    EXPECT_EQ(builds["Hero/figure_7"], 1);
    EXPECT_TRUE(hero.ExitsId(5));
    EXPECT_TRUE(hero.ExitsId(7));
    // The new 5 and the 7 are idle; the first 5 is still out.
    EXPECT_EQ(hero.GetUnusedList().size(), 2u);
    for (const auto& go : hero.GetUnusedList()) {
        EXPECT_FALSE(go->activeSelf());
        EXPECT_EQ(go->parent(), hero.RootGo());
    }

    // Everything asked for is there now: a second prepare makes nothing.
    complete = false;
    SinglePoolManager::PrepareAysnc(SinglePoolKind::Hero, {5, 7}, [&] { complete = true; });
    ASSERT_TRUE(world.RunUntil([&] { return complete; }, 20));
    EXPECT_EQ(builds["Hero/figure_5"], 1);
}

TEST_F(SinglePoolTest, IgnoresDestroyedOrForeignObjectsAndPurgesStaleEntries) {
    Preload();
    SinglePool& hero = *SinglePoolManager::GetPool(SinglePoolKind::Hero);
    engine::Ref<engine::GameObject> out = Spawn(hero, 1001);
    engine::Ref<engine::GameObject> idle = Spawn(hero, 1002);
    hero.Despawn(idle.Get());

    engine::Destroy(out.Get());
    SinglePoolManager::Despawn(out.Get());  // destroyed earlier in the frame: ignored
    EXPECT_EQ(hero.GetUnusedList().size(), 1u);
    // The name has digits, but without a BaseSingle component the object is not taken in.
    auto& plain = world.Scenes().GetActiveScene()->CreateObject("1003");
    SinglePoolManager::Despawn(&plain);  // no figure
    SinglePoolManager::Despawn(nullptr);
    EXPECT_EQ(hero.GetUnusedList().size(), 1u);

    // Destroyed while idle, without the pool being told; its entry and that of the destroyed
    // spawned figure must both be gone after the frame.
    engine::Destroy(idle.Get());
    world.Step();
    EXPECT_TRUE(hero.GetSpawnedList().empty());
    EXPECT_TRUE(hero.GetUnusedList().empty());
}

// Runs without the fixture, so it resets the singletons and removes its scene itself.
TEST(SingleFigure, IdFromTheDigitsOfItsName) {
    SingletonRegistry::ResetAllForTests();
    engine::testing::TestWorld world;
    engine::SceneRegistry::Register("FigureTest", [](engine::Scene&) {});
    world.Scenes().LoadScene("FigureTest");
    struct Case { const char* name; int id; const char* after; };
    // A name without digits gives -1 and stays as it is. So does 99999999999, which is above the
    // 2147483647 that a 32-bit int can hold.
    const Case cases[] = {{"hero_1203(Clone)", 1203, "1203"}, {"npc", -1, "npc"}, {"701", 701, "701"},
                          {"99999999999", -1, "99999999999"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& go = world.Scenes().GetActiveScene()->CreateObject(c.name);
        auto& single = go.AddComponent<BaseSingle>();
        EXPECT_EQ(single.GetId(), c.id);
        EXPECT_EQ(go.GetName(), c.after);
        // Figure 701 is protected by its id alone; nothing here sets m_dontRemove.
        EXPECT_EQ(single.IsDontRemove(), c.id == 701);
    }
    engine::SceneRegistry::Unregister("FigureTest");
    SingletonRegistry::ResetAllForTests();
}

} // namespace
