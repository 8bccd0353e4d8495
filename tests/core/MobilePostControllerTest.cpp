/*
 * Runs the post-processing controller in a small test world and checks what it writes to a
 * MobilePost component. The fixture resets the singletons, loads an empty "Game" scene and then
 * fetches the controller, so a test starts with no background and adds one if it needs it. One
 * test covers the missing target, where both calls report false; the other applies a full set of
 * values, clears them and looks at what is left.
 */
#include "core/MobilePostController.h"

#include "core/BackgroundController.h"
#include "core/SingletonRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

using namespace Norvik;

namespace {

struct MobilePostControllerTest : ::testing::Test {
    engine::testing::TestWorld world{0.05f};
    engine::Scene* scene = nullptr;
    MobilePostController* controller = nullptr;

    void SetUp() override {
        // The reset comes before Instance below, so a controller kept from an earlier test is not
        // handed out here.
        SingletonRegistry::ResetAllForTests();
        engine::SceneRegistry::Register("Game", [](engine::Scene&) {});
        scene = world.Scenes().LoadScene("Game");
        controller = MobilePostController::Instance();
        ASSERT_NE(controller, nullptr);
    }
    void TearDown() override {
        SingletonRegistry::ResetAllForTests();
        engine::SceneRegistry::Unregister("Game");
    }

    // Puts the MobilePost on a child of the background object, the place where the controller
    // looks for it.
    MobilePost& MakeBackgroundWithPost() {
        auto& bg = scene->CreateObject("Background");
        bg.AddComponent<BackgroundController>();
        return scene->CreateObject("Camera", &bg).AddComponent<MobilePost>();
    }
};

// Blur is off here although clearing turns it on, so the later check on blur proves a change and
// not a leftover.
MobilePostData Vivid() {
    MobilePostData d;
    d.blur = false;
    d.blurAmount = 0.8f;
    d.blurMask = "fx/mask";
    d.passes = 5;
    d.bloom = true;
    d.bloomColor = {1, 0.5f, 0.25f, 1};
    d.bloomAmount = 2;
    d.bloomThreshold = 0.6f;
    d.colorTable = true;
    d.colorTableDimension = ColorTableDimensionKind::Dim3D;
    d.colorTableAmount = 0.7f;
    d.colorTableSource = "fx/lut";
    d.imageFiltering = true;
    d.contrast = 1.1f;
    d.brightness = 0.9f;
    d.saturation = 1.2f;
    d.exposure = 0.3f;
    d.gamma = 2.2f;
    d.chromaticAberration = true;
    d.offset = 0.01f;
    d.vignette = true;
    d.vignetteValue = 0.4f;
    d.material = "PostMobile";
    return d;
}

TEST_F(MobilePostControllerTest, NothingToSetWithoutThePostProcessingUnderTheBackground) {
    EXPECT_FALSE(controller->SettingPostProcessing(Vivid()));
    EXPECT_FALSE(controller->ClearPostProcessing());
    // A background alone is not enough: without a MobilePost beneath it, clearing still reports
    // false.
    scene->CreateObject("Background").AddComponent<BackgroundController>();
    EXPECT_FALSE(controller->ClearPostProcessing());
}

TEST_F(MobilePostControllerTest, SettingCopiesEveryValueAndClearKeepsOnlyTheBlur) {
    MobilePost& post = MakeBackgroundWithPost();
    ASSERT_TRUE(controller->SettingPostProcessing(Vivid()));
    // Comparing through the data base type covers the copied settings in one check and leaves the
    // component's own state out.
    EXPECT_EQ(static_cast<const MobilePostData&>(post), Vivid());

    ASSERT_TRUE(controller->ClearPostProcessing());
    EXPECT_TRUE(post.blurMask.empty());
    EXPECT_FALSE(post.bloom);
    EXPECT_FALSE(post.colorTable);
    EXPECT_FALSE(post.imageFiltering);
    EXPECT_FALSE(post.chromaticAberration);
    EXPECT_FALSE(post.vignette);
    // Clearing resets blur to fixed values instead of switching it off: 0.8 with 5 passes becomes
    // 0.33 with 3.
    EXPECT_TRUE(post.blur);
    EXPECT_FLOAT_EQ(post.blurAmount, 0.33f);
    EXPECT_EQ(post.passes, 3);
    // The switched-off effects keep their values for the next time they are set.
    EXPECT_FLOAT_EQ(post.gamma, 2.2f);
    EXPECT_EQ(post.colorTableSource, "fx/lut");
}

} // namespace
