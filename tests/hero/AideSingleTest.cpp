/*
 * Checks how the single current aide figure is loaded, swapped and returned, in a test world whose
 * time moves only when a test advances it. The fixture builds an empty scene with a "stage" object
 * at (300, 50) that serves as the target parent. A load with no aide, or for the other side,
 * spawns a figure and leaves its parent to the caller. A load for the same side brings the
 * existing object to the given parent, gliding or at once depending on the last argument. A
 * callback reports the end of each load, and returning a figure deactivates it without clearing
 * the current one.
 */
#include "hero/AideSingle.h"

#include "core/SingletonRegistry.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

using namespace Norvik;
using Norvik::Hero::AideSingle;

namespace {

struct AideSingleTest : ::testing::Test {
    engine::testing::TestWorld world;
    engine::Transform* stage = nullptr;

    void SetUp() override {
        // Singletons outlive a test within one process, so an aide left by an earlier test would
        // break the check that none is current.
        SingletonRegistry::ResetAllForTests();
        // The name has to be registered before LoadScene can use it. The builder is empty, so the
        // test adds the stage itself.
        engine::SceneRegistry::Register("AideTest", [](engine::Scene&) {});
        world.Scenes().LoadScene("AideTest");
        auto& go = world.Scenes().GetActiveScene()->CreateUIObject("stage");
        go.transform().SetPosition({300, 50, 0});
        stage = &go.transform();
    }
    void TearDown() override {
        // gtest calls this before the fixture's members are destroyed, so the reset happens while
        // the world still exists.
        SingletonRegistry::ResetAllForTests();
        engine::SceneRegistry::Unregister("AideTest");
    }

    // The Tessal aide as hero content: a pooled figure made from the catalogue by the hero pool.
    void AddTessalContent() {
        engine::AssetLocation location;
        location.address = "Hero/figure_702";
        location.kind = engine::AssetKind::Prefab;
        location.labels = {"Hero"};
        auto& assets = world.Service<engine::AssetSystem>();
        ASSERT_TRUE(assets.Catalog().Add(location));
        // The prefab is registered under the same address as the catalogue entry, and the pool
        // gets that same location below.
        assets.RegisterPrefab(location.address, [](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
            auto& go = scene.CreateUIObject("figure_702(Clone)", parent);
            go.AddComponent<BaseSingle>();
            go.AddComponent<SingleDespawn>();
            return go;
        });
        SinglePoolManager::GetPool(SinglePoolKind::Hero)->SetResourceLocations({location});
    }

    // True once the callback has run, false if the limit of 120 is reached first. Tests that look
    // at the moment of loading call AideSingle::Load directly.
    bool Load(EmpireSideKind side, engine::Transform* parent) {
        bool loaded = false;
        AideSingle::Load(side, parent, [&loaded] { loaded = true; }, false);
        return world.RunUntil([&] { return loaded; }, 120);
    }
};

TEST_F(AideSingleTest, FirstLoadSpawnsTheSideFigureWithoutMovingItAndRegistersTheReturnLink) {
    ASSERT_EQ(AideSingle::Current(), nullptr);
    EXPECT_EQ(Hero::AideSingleLink::Get(), nullptr);
    ASSERT_TRUE(Load(EmpireSideKind::Arvon, stage));
    auto* aide = AideSingle::Current();
    ASSERT_NE(aide, nullptr);
    EXPECT_EQ(aide->GetId(), 701);
    EXPECT_EQ(aide->GetEmpireSide(), EmpireSideKind::Arvon);
    EXPECT_TRUE(aide->gameObject().activeInHierarchy());
    EXPECT_NE(aide->transform().parent(), stage) << "a new figure is placed by the caller";

    // The game controller's return path reaches the figure: back to the pool, still current.
    auto* link = Hero::AideSingleLink::Get();
    ASSERT_NE(link, nullptr);
    link->Return(false, {});
    EXPECT_EQ(AideSingle::Current(), aide);
    EXPECT_FALSE(aide->gameObject().activeSelf());
}

TEST_F(AideSingleTest, LoadAfterReturnEntersFromTheLeftAndGlidesToTheParentInSevenTenths) {
    ASSERT_TRUE(Load(EmpireSideKind::Arvon, stage));
    auto* aide = AideSingle::Current();
    AideSingle::Return(false);

    bool loaded = false;
    // Called without the helper, since that would pump frames and the start position below must be
    // read before the glide moves the figure.
    AideSingle::Load(EmpireSideKind::Arvon, stage, [&loaded] { loaded = true; }, false);
    EXPECT_EQ(AideSingle::Current(), aide) << "the same object comes back";
    EXPECT_TRUE(aide->gameObject().activeSelf());
    EXPECT_EQ(aide->transform().parent(), stage);
    EXPECT_FLOAT_EQ(aide->transform().position().x, -1175);
    EXPECT_FLOAT_EQ(aide->transform().position().y, 125);

    // Half of the 0.7 glide gives 0.5 * 0.5 = 0.25 of the way: -1175 + 1475 * 0.25 = -806.25. The
    // tolerance of 40 allows for the frame step.
    world.Advance(0.35);
    EXPECT_FALSE(loaded);
    // In-quadratic: a quarter of the way at half the time.
    EXPECT_NEAR(aide->transform().position().x, -1175 + (300 + 1175) * 0.25, 40);
    // 0.35 + 0.4 = 0.75, just past the end of the glide.
    world.Advance(0.4);
    EXPECT_TRUE(loaded);
    EXPECT_NEAR(aide->transform().position().x, 300, 0.01);
    EXPECT_NEAR(aide->transform().position().y, 50, 0.01);

    // A figure that stayed active glides from where it stands.
    auto& other = world.Scenes().GetActiveScene()->CreateUIObject("other");
    other.transform().SetPosition({0, 0, 0});
    loaded = false;
    AideSingle::Load(EmpireSideKind::Arvon, &other.transform(), [&loaded] { loaded = true; }, false);
    // No jump back to -1175: the entry from the left belongs to a figure that was inactive.
    EXPECT_NEAR(aide->transform().position().x, 300, 0.01);
    world.Advance(0.75);
    EXPECT_TRUE(loaded);
    EXPECT_NEAR(aide->transform().position().x, 0, 0.01);
}

TEST_F(AideSingleTest, LoadOfTheOtherSideReturnsTheOldAideAndSpawnsTheNewFromContent) {
    AddTessalContent();
    ASSERT_TRUE(Load(EmpireSideKind::Arvon, stage));
    auto* arvon = AideSingle::Current();
    ASSERT_TRUE(Load(EmpireSideKind::Tessal, stage));
    auto* tessal = AideSingle::Current();
    ASSERT_NE(tessal, nullptr);
    EXPECT_NE(tessal, arvon);
    EXPECT_EQ(tessal->GetId(), 702);
    EXPECT_EQ(tessal->GetEmpireSide(), EmpireSideKind::Tessal);
    // The old pointer can still be read because the swap deactivates the figure and does not
    // destroy it.
    EXPECT_FALSE(arvon->gameObject().activeSelf()) << "the Arvon aide went back to the pool";
    EXPECT_NE(tessal->transform().parent(), stage);
}

TEST_F(AideSingleTest, TutorialLoadPlacesTheAideAtOnceAndReturnWithoutAideDoesNothing) {
    // No aide has been loaded yet, so both values of the flag are tried with nothing to return.
    AideSingle::Return(false);
    AideSingle::Return(true);
    ASSERT_TRUE(Load(EmpireSideKind::Arvon, stage));
    bool loaded = false;
    // With true as the last argument the callback runs inside the call. No frame is advanced
    // before the parent and position are checked.
    AideSingle::Load(EmpireSideKind::Arvon, stage, [&loaded] { loaded = true; }, true);
    EXPECT_TRUE(loaded);
    auto* aide = AideSingle::Current();
    EXPECT_EQ(aide->transform().parent(), stage);
    EXPECT_FLOAT_EQ(aide->transform().position().x, 300);
}

} // namespace
