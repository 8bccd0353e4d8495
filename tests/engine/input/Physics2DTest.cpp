/*
 * Checks 2D raycasts and point queries against box and circle colliders at known places. Box and
 * Circle each put an object with one collider into the test scene, and the expected distances,
 * points and normals follow from its position and size. Later changes to scale, active state or
 * enabled state have to show in the next query, with no world step in between.
 */
#include "engine/input/Physics2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Physics2DTest : ::testing::Test {
    engine::testing::TestWorld world;
    Scene* scene = nullptr;
    Physics2DTest() {
        SceneRegistry::Register("PhysicsTest", [](Scene&) {});
        scene = world.Scenes().LoadScene("PhysicsTest");
    }
    BoxCollider2D& Box(const char* name, Vector2 at, Vector2 size) {
        auto& go = scene->CreateObject(name);
        go.transform().SetPosition({at.x, at.y, 0});
        auto& c = go.AddComponent<BoxCollider2D>();
        // The full width and height, not half: size 2 at x = 10 covers 9 to 11.
        c.size = size;
        return c;
    }
    CircleCollider2D& Circle(const char* name, Vector2 at, float radius) {
        auto& go = scene->CreateObject(name);
        go.transform().SetPosition({at.x, at.y, 0});
        auto& c = go.AddComponent<CircleCollider2D>();
        c.radius = radius;
        return c;
    }
};

TEST_F(Physics2DTest, RaycastHitsTheNearestCollider) {
    auto& far = Box("far", {10, 0}, {2, 2});
    auto& near = Circle("near", {5, 0}, 1);
    Box("behind", {-5, 0}, {2, 2});
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, &near);
    EXPECT_NEAR(hit.distance, 4, 1e-4);
    EXPECT_NEAR(hit.point.x, 4, 1e-4);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4);

    // The direction is not of unit length, yet distances stay in world units: the far box is at 9,
    // not at 4.5.
    auto all = Physics2D::RaycastAll({0, 0}, {2, 0});
    ASSERT_EQ(all.size(), 2u) << "the one behind the origin is not on the ray";
    EXPECT_EQ(all[1].collider, &far);
    EXPECT_NEAR(all[1].distance, 9, 1e-4);

    near.gameObject().SetActive(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider, &far);
    // The far box begins at x = 9, just past the limit of 8.5.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 8.5f)) << "beyond the distance";
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));
}

TEST_F(Physics2DTest, RayFromInsideHitsAtDistanceZeroAndScaleGrowsShapes) {
    auto& box = Box("box", {0, 0}, {2, 2});
    RaycastHit2D hit = Physics2D::Raycast({0.5f, 0.5f}, {0, 1});
    EXPECT_EQ(hit.collider, &box);
    EXPECT_FLOAT_EQ(hit.distance, 0);
    EXPECT_EQ(Physics2D::Raycast({0.5f, 0.5f}, {0, 0}).collider, &box) << "a cast without a direction tests its origin";
    EXPECT_FALSE(Physics2D::Raycast({1.5f, 0.5f}, {0, 0}));

    // The scaled half width is 3, so x = 2.9 is inside, while the half height stays 1 and y = 1.1
    // is outside.
    box.transform().SetLocalScale({3, 1, 1});
    EXPECT_TRUE(box.OverlapPoint({2.9f, 0}));
    EXPECT_FALSE(box.OverlapPoint({2.9f, 1.1f}));
    RaycastHit2D fromAbove = Physics2D::Raycast({0, 5}, {0, -1});
    // From y = 5 down to the top edge at y = 1.
    EXPECT_NEAR(fromAbove.distance, 4, 1e-4);
    EXPECT_NEAR(fromAbove.normal.y, 1, 1e-4);
}

TEST_F(Physics2DTest, OverlapPointFindsTheTopmostOfOverlappingColliders) {
    Box("ground", {0, 0}, {10, 10});
    auto& button = Circle("building", {1, 1}, 1);
    // Both colliders cover this point at the same z, and the later created circle is the expected
    // answer.
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1}), &button);
    EXPECT_EQ(Physics2D::OverlapPointAll({1.5f, 1}).size(), 2u);
    // Disabling the collider alone is enough to hide it from queries; its object stays active.
    button.SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1})->GetName(), "ground");
    EXPECT_EQ(Physics2D::OverlapPoint({50, 50}), nullptr);
}

} // namespace
