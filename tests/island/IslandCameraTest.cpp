#include "island/IslandCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Norvik::Island::IslandCamera;

struct IslandCameraTest : ::testing::Test {
    engine::testing::TestWorld world;
    engine::Scene* scene = nullptr;
    IslandCamera* camera = nullptr;

    IslandCameraTest() {
        engine::SceneRegistry::Register("IslandCameraTest", [](engine::Scene&) {});
        scene = world.Scenes().LoadScene("IslandCameraTest");
        world.Service<engine::Screen>().SetSize(1280, 720);
        auto& go = scene->CreateObject("MapCamera");
        go.AddComponent<engine::Camera>().SetOrthographic(false);
        camera = &go.AddComponent<IslandCamera>();
        world.Step();
    }

    // Presses at the first point, moves through the others a frame each, releases.
    void Drag(const std::vector<float>& xs) {
        auto& input = engine::Input::Get();
        input.PointerDown({xs.front(), 100});
        world.Step();
        for (size_t i = 1; i < xs.size(); ++i) {
            input.PointerMove({xs[i], 100});
            world.Step();
        }
        input.PointerUp({xs.back(), 100});
        world.Step();
    }
    float X() const { return camera->transform().position().x; }
};

TEST_F(IslandCameraTest, DragsSidewaysPastTheDeadZoneAndStopsAtTheEdges) {
    struct Case {
        const char* name;
        float startX;
        std::vector<float> pointer;
        float expectedX;
    };
    const Case cases[] = {
        {"inside the dead zone", 0, {500, 485}, 0},
        // Small moves add up against the point of the press until they leave the dead zone.
        {"moves add up", 0, {500, 485, 475}, 1.25f},
        {"dragging right moves left", 0, {500, 540}, -2.0f},
        // The sea ends at x = -15 and x = 15 exactly: a drag past an edge stops on it, one short of it
        // goes all the way.
        {"right edge", 10, {1200, 100}, 15},
        {"left edge", -10, {100, 1200}, -15},
        {"just inside the right edge", 13, {500, 460}, 15},
        {"past the right edge by a little", 14, {500, 460}, 15},
        {"just inside the left edge", -13, {500, 540}, -15},
        {"past the left edge by a little", -14, {500, 540}, -15},
        {"from the start to the far edge", -15, {1280, 0}, 15},
        {"the start is the left edge", -15, {0, 1280}, -15},
    };
    // The map opens at (-15, 0, -20), on the left edge.
    EXPECT_FLOAT_EQ(X(), -15);
    EXPECT_FLOAT_EQ(camera->transform().position().y, 0);
    EXPECT_FLOAT_EQ(camera->transform().position().z, -20);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        camera->transform().SetPosition({c.startX, 0, -20});
        Drag(c.pointer);
        EXPECT_NEAR(X(), c.expectedX, 1e-4);
        EXPECT_FLOAT_EQ(camera->transform().position().z, -20);
        EXPECT_FALSE(camera->IsPressed());
    }
}

TEST_F(IslandCameraTest, ZoomHoldsTheDragAndZoomOutReturnsToTheSavedView) {
    camera->transform().SetPosition({4, 0, -20});
    bool zoomed = false;
    camera->ZoomIn({10, 0, 0}, [&] { zoomed = true; });
    world.Advance(1.1);
    ASSERT_TRUE(zoomed);
    // Zoomed, the camera stands 1.6 left of and 13 before the island, with a field of view of 59.
    EXPECT_NEAR(X(), 8.4, 1e-3);
    EXPECT_NEAR(camera->transform().position().z, -13, 1e-3);
    EXPECT_NEAR(camera->GetComponent<engine::Camera>()->fieldOfView(), 59, 1e-3);
    Drag({500, 100});
    EXPECT_NEAR(X(), 8.4, 1e-3);

    bool back = false;
    camera->ZoomOut([&] { back = true; });
    world.Advance(1.1);
    ASSERT_TRUE(back);
    EXPECT_NEAR(X(), 4, 1e-3);
    EXPECT_NEAR(camera->GetComponent<engine::Camera>()->fieldOfView(), 60, 1e-3);
    Drag({500, 400});
    EXPECT_NEAR(X(), 9, 1e-3);
}

} // namespace
