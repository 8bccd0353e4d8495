/*
 * Checks the camera's conversions between world and screen points, its rays and the choice of the
 * main camera. The fixture sets up an 800 by 600 screen and one tagged camera at (3, -2, -10), and
 * the expected numbers follow from that position. Tests set the projection they depend on before
 * converting. The last one passes camera rays to the 2D physics query, as a tap on an object
 * would.
 */
#include "engine/input/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Physics2D.h"
#include "engine/input/Screen.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct CameraTest : ::testing::Test {
    engine::testing::TestWorld world;
    Scene* scene = nullptr;
    Camera* cam = nullptr;
    CameraTest() {
        // The scene name has to be registered before LoadScene asks for it; the empty callback
        // leaves the scene bare.
        SceneRegistry::Register("CameraTest", [](Scene&) {});
        scene = world.Scenes().LoadScene("CameraTest");
        world.Service<Screen>().SetSize(800, 600);
        auto& go = scene->CreateObject("Main Camera");
        go.SetTag("MainCamera");
        go.transform().SetPosition({3, -2, -10});
        cam = &go.AddComponent<Camera>();
    }
};

TEST_F(CameraTest, MainIsTheActiveTaggedCamera) {
    auto& other = scene->CreateObject("other").AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    cam->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr) << "an untagged camera is not main";
    other.gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), &other);
}

TEST_F(CameraTest, OrthographicMapsScreenToTheViewRectangle) {
    cam->SetOrthographicSize(5);  // 10 units over 600 pixels
    // The z of a screen point is the distance in front of the camera, so 10 from z = -10 lands on
    // world z = 0.
    Vector3 centre = cam->ScreenToWorldPoint({400, 300, 10});
    EXPECT_NEAR(centre.x, 3, 1e-4);
    EXPECT_NEAR(centre.y, -2, 1e-4);
    EXPECT_NEAR(centre.z, 0, 1e-4);
    // Half the height is 5 units and half the width 5 * 800 / 600, about 6.67, so the corner lies
    // near (9.67, 3).
    Vector3 topRight = cam->ScreenToWorldPoint({800, 600, 10});
    EXPECT_NEAR(topRight.x, 3 + 5 * 800.0f / 600.0f, 1e-4);
    EXPECT_NEAR(topRight.y, 3, 1e-4);
}

TEST_F(CameraTest, ConversionsRoundTrip) {
    struct Case {
        const char* name;
        bool orthographic;
        Vector3 world;
    };
    const Case cases[] = {
        {"ortho centre", true, {3, -2, 0}},
        {"ortho corner", true, {-4, 1.5f, 0}},
        {"ortho far plane", true, {7, 7, 40}},
        {"perspective near", false, {1, 1, 0}},
        {"perspective far", false, {-20, 12, 90}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cam->SetOrthographic(c.orthographic);
        cam->SetFieldOfView(60);
        Vector3 screen = cam->WorldToScreenPoint(c.world);
        EXPECT_NEAR(screen.z, c.world.z + 10, 1e-4);
        Vector3 back = cam->ScreenToWorldPoint(screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-3);
        EXPECT_NEAR(back.y, c.world.y, 1e-3);
        EXPECT_NEAR(back.z, c.world.z, 1e-3);
    }
}

TEST_F(CameraTest, PerspectiveRayPassesThroughThePointUnderTheCursor) {
    cam->SetOrthographic(false);
    cam->SetFieldOfView(60);
    Vector3 target{5, 4, 0};
    Vector3 s = cam->WorldToScreenPoint(target);
    Ray ray = cam->ScreenPointToRay({s.x, s.y});
    // Finds where the ray crosses the target's plane, z = 0, so that x and y can be compared
    // there.
    float t = (target.z - ray.origin.z) / ray.direction.z;
    Vector3 p = ray.GetPoint(t);
    EXPECT_NEAR(p.x, target.x, 1e-3);
    EXPECT_NEAR(p.y, target.y, 1e-3);
    EXPECT_NEAR(ray.direction.Magnitude(), 1, 1e-5);
}

TEST_F(CameraTest, TapOnScreenFindsTheColliderUnderIt) {
    cam->SetOrthographicSize(5);
    auto& island = scene->CreateObject("island");
    island.transform().SetPosition({6, 0, 0});
    island.AddComponent<CircleCollider2D>().radius = 1;
    // This point is about 0.54 from the island's centre, well inside the radius of 1. Pixel (10,
    // 10) below maps to about (-3.5, -6.8), far from it.
    Vector3 s = cam->WorldToScreenPoint({6.5f, 0.2f, 0});
    RaycastHit2D hit = Physics2D::GetRayIntersection(cam->ScreenPointToRay({s.x, s.y}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit.collider->gameObject(), &island);
    EXPECT_FALSE(Physics2D::GetRayIntersection(cam->ScreenPointToRay({10, 10})));
}

} // namespace
