/*
 * Steps a world frame by frame and checks that the capture count rises by one per frame while the
 * component is enabled and stands still while it is disabled, then that recording a frame marks it
 * as recording.
 */
#include "core/ScreenShotter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

using namespace Norvik;

TEST(ScreenShotter, CapturesOncePerFrameOnlyWhileEnabled) {
    engine::testing::TestWorld world;
    engine::SceneRegistry::Register("Shots", [](engine::Scene&) {});
    engine::Scene& scene = *world.Scenes().LoadScene("Shots");
    auto& shotter = scene.CreateObject("Shotter").AddComponent<ScreenShotter>();

    world.Step(3);
    EXPECT_EQ(shotter.CaptureCount(), 3);

    shotter.SetEnabled(false);
    world.Step(4);
    EXPECT_EQ(shotter.CaptureCount(), 3);

    // Disabling does not reset the count, so it goes on from 3 to 5.
    shotter.SetEnabled(true);
    world.Step(2);
    EXPECT_EQ(shotter.CaptureCount(), 5);

    EXPECT_FALSE(shotter.IsRecording());
    shotter.RecordFrame();
    EXPECT_TRUE(shotter.IsRecording());
    EXPECT_FALSE(shotter.GetTex2D().has_value());
    engine::SceneRegistry::Unregister("Shots");
}
