/*
 * Checks both sides of the effect player's start: a widget sound asked for while the player is
 * absent leaves it absent, and the same request is heard once the player is set up. Clearing the
 * singletons before and after each test is what makes the player start out absent.
 */
#include "ui/UISound.h"
#include "ui/UiSfxKind.h"

#include "core/SingletonRegistry.h"
#include "core/SoundPlayers.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

using namespace Norvik;

namespace {

struct UISoundTest : ::testing::Test {
    engine::testing::TestWorld world{0.05f};
    UISoundTest() {
        SingletonRegistry::ResetAllForTests();
        engine::SceneRegistry::Register("UISoundTest", [](engine::Scene&) {});
        world.Scenes().LoadScene("UISoundTest");
    }
    ~UISoundTest() override { SingletonRegistry::ResetAllForTests(); }
};

TEST_F(UISoundTest, WidgetSoundsReachTheEffectPlayerOnlyOnceItIsUp) {
    UISound::PlaySfx(UiSfxKind::ui_popup_reward);
    EXPECT_FALSE(SfxManager::IsInit()) << "a widget sound does not create the player";

    // The IsInit check has to come before this line, because from here on the player exists.
    SfxManager::Instance()->Setup({engine::AudioClip::Create("ui_popup_reward", 1)}, 2);
    UISound::PlaySfx(UiSfxKind::ui_popup_reward);
    EXPECT_TRUE(SfxManager::IsPlaying(SfxKind::ui_popup_reward));
}

} // namespace
