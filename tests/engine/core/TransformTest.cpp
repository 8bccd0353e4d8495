/*
 * Checks that transforms and rectangles, whose placement is cached, give correct results after
 * changes anywhere up their parent chain. Build makes a plain root with nested rectangles and a
 * spare branch, and a table of changes is applied to two such chains. One chain was read before
 * the change and the other was not, so a stale cache shows up as a difference between them.
 * Further tests check hand-computed sizes and the rules inside a read scope.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace engine {
// GoogleTest finds this through argument-dependent lookup, so it has to be in the namespace of
// Rect; failures then print the numbers.
inline void PrintTo(const Rect& r, std::ostream* os) { *os << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}"; }
} // namespace engine

using namespace engine;

namespace {

// A plain (non-UI) root over three rectangles, the child stretched inside its parent, and a second
// branch to move things into.
struct Chain {
    Transform* root = nullptr;
    RectTransform* grand = nullptr;
    RectTransform* parent = nullptr;
    RectTransform* child = nullptr;
    RectTransform* other = nullptr;
};

// Inside this namespace the function's name hides the type, which is why the code below writes
// engine::Rect. The returned transform belongs to the scene's object.
RectTransform& Rect(Scene& scene, const char* name, GameObject& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 size, Vector2 at) {
    auto* rt = scene.CreateUIObject(name, &parent).rectTransform();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    // With the pivot off centre, a change of size also moves the edges by unequal amounts: 100
    // more in width goes 30 to the left and 70 to the right.
    rt->pivot = {0.3f, 0.6f};
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(at);
    return *rt;
}

Chain Build(Scene& scene) {
    Chain c;
    auto& root = scene.CreateObject("root");
    root.transform().SetLocalPosition({100, 200, 0});
    c.root = &root.transform();
    c.grand = &Rect(scene, "grand", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {800, 600}, {10, 20});
    c.parent = &Rect(scene, "parent", c.grand->gameObject(), {0.1f, 0.2f}, {0.9f, 0.7f}, {-40, 30}, {-15, 25});
    c.child = &Rect(scene, "child", c.parent->gameObject(), {0.25f, 0.25f}, {0.75f, 0.5f}, {10, 20}, {5, -7});
    c.other = &Rect(scene, "other", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 300}, {-500, -400});
    return c;
}

struct PlacementCase {
    const char* name;
    std::function<void(Chain&)> change;
};

// Changes come both through setters and as plain field writes, which call no code that could mark
// a cache as stale. An entry has to alter the child's world rectangle and position or the test
// fails; that is why the last one also moves other after a reparenting that keeps the place.
const PlacementCase kChanges[] = {
    {"parent anchored position", [](Chain& c) { c.parent->SetAnchoredPosition({60, -30}); }},
    {"parent local position", [](Chain& c) { c.parent->SetLocalPosition({12, 34, 0}); }},
    {"grandparent size delta written", [](Chain& c) { c.grand->sizeDelta = {500, 900}; }},
    {"grandparent pivot written", [](Chain& c) { c.grand->pivot = {1, 0}; }},
    {"parent size delta written", [](Chain& c) { c.parent->sizeDelta.x = 300; }},
    {"parent anchors written", [](Chain& c) { c.parent->anchorMax.y = 1; }},
    {"parent sized with its anchors", [](Chain& c) { c.parent->SetSizeWithCurrentAnchors(false, 90); }},
    {"child anchors written", [](Chain& c) { c.child->anchorMin = {0, 0}; }},
    {"plain root moved", [](Chain& c) { c.root->SetLocalPosition({-50, 70, 0}); }},
    {"plain root scaled", [](Chain& c) { c.root->SetLocalScale({2, 0.5f, 1}); }},
    {"grandparent turned", [](Chain& c) { c.grand->SetLocalEulerAngles({0, 0, 90}); }},
    {"grandparent scaled", [](Chain& c) { c.grand->SetLocalScale({1.5f, 1.5f, 1}); }},
    {"child moved to world point", [](Chain& c) { c.child->SetPosition({0, 0, 0}); }},
    {"child reparented", [](Chain& c) { c.child->SetParent(c.other, false); }},
    {"parent reparented", [](Chain& c) { c.parent->SetParent(c.other, false); }},
    {"grandparent reparented keeping its place", [](Chain& c) { c.grand->SetParent(c.other, true); c.other->SetAnchoredPosition({0, 0}); }},
};

struct TransformTest : ::testing::Test {
    engine::testing::TestWorld world;
    Scene* scene = nullptr;
    TransformTest() {
        SceneRegistry::Register("TransformTest", [](Scene&) {});
        scene = world.Scenes().LoadScene("TransformTest");
    }
};

// Every change that moves a rectangle shows in the next read, even after every placement was read (and
// cached) before it: the result matches a twin that saw the change before its first read.
TEST_F(TransformTest, ReadsFollowEveryChangeAfterEarlierReads) {
    for (const auto& c : kChanges) {
        SCOPED_TRACE(c.name);
        Chain warm = Build(*scene);
        // Built the same way but not read until after the change, so it has no earlier placement
        // to fall back on.
        Chain cold = Build(*scene);
        engine::Rect before = warm.child->WorldRect();
        Vector3 beforePosition = warm.child->position();
        (void)warm.grand->WorldRect();
        (void)warm.parent->rect();
        c.change(warm);
        c.change(cold);
        engine::Rect after = warm.child->WorldRect();
        EXPECT_NE(after, before) << "the case must move the child";
        EXPECT_EQ(after, cold.child->WorldRect());
        EXPECT_EQ(warm.child->rect(), cold.child->rect());
        EXPECT_EQ(warm.child->localPosition(), cold.child->localPosition());
        EXPECT_EQ(warm.child->position(), cold.child->position());
        EXPECT_NE(warm.child->position(), beforePosition);
        Vector3 probe{3, 4, 0};
        EXPECT_EQ(warm.child->TransformPoint(probe), cold.child->TransformPoint(probe));
        EXPECT_EQ(warm.child->InverseTransformPoint(probe), cold.child->InverseTransformPoint(probe));
        // Removes both trees, so the scene does not fill up from case to case.
        DestroyImmediate(&warm.root->gameObject());
        DestroyImmediate(&cold.root->gameObject());
    }
}

// Anchors and pivots such as 0.3 have no exact float value, so computed edges are compared with a
// tolerance.
void ExpectRectNear(engine::Rect actual, engine::Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.width, expected.width, 1e-3);
    EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

TEST_F(TransformTest, RectangleFollowsParentChain) {
    Chain c = Build(*scene);
    // grand: 800x600, pivot (0.3, 0.6), at the plain root's origin (100, 200) plus (10, 20).
    ExpectRectNear(c.grand->WorldRect(), {-130, -140, 800, 600});
    // parent: 0.8 * 800 - 40 = 600 wide, 0.5 * 600 + 30 = 330 high.
    ExpectRectNear(c.parent->rect(), {-180, -198, 600, 330});
    // Written directly on the grandparent: the new width has to pass through two levels, 400 to
    // 280 to 150.
    c.grand->sizeDelta = {400, 600};
    EXPECT_NEAR(c.parent->rect().width, 280, 1e-3) << "0.8 * 400 - 40";
    EXPECT_NEAR(c.child->rect().width, 150, 1e-3) << "0.5 * 280 + 10";
}

// While a read scope is open a setter still shows at once; a field written meanwhile shows once the
// scope has closed.
TEST_F(TransformTest, ReadScopeTrustsCachesOnlyUntilSomethingIsSet) {
    Chain c = Build(*scene);
    engine::Rect start = c.child->WorldRect();
    {
        // The scope lasts until the closing brace, so the last check of the test runs after it has
        // ended.
        Transform::ReadScope scope;
        EXPECT_EQ(c.child->WorldRect(), start);
        c.parent->SetAnchoredPosition(c.parent->anchoredPosition() + Vector2{100, 0});
        EXPECT_EQ(c.child->WorldRect().x, start.x + 100);
        c.grand->SetParent(c.other, false);
        EXPECT_NE(c.child->WorldRect().x, start.x + 100) << "a new parent shows inside the scope";
        // The false argument keeps local values, so going back to root restores the earlier
        // placement.
        c.grand->SetParent(c.root, false);
        // A bare field write, deliberately not read until the scope is closed.
        c.parent->sizeDelta.x += 50;
    }
    // The child's anchors span 0.25 to 0.75 of the parent, so 50 more there is 25 here.
    EXPECT_FLOAT_EQ(c.child->WorldRect().width, start.width + 25) << "half of the parent's new width";
}

} // namespace
