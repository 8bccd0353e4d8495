#include "core/GameScene.h"

#include "core/BackButtonStack.h"
#include "core/GameCommon.h"
#include "core/GameController.h"
#include "core/SceneLoader.h"
#include "core/SingletonRegistry.h"
#include "network/HttpGet.h"
#include "network/TermText.h"
#include "ui/DialogConfirm.h"
#include "support/StartupTexts.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

using namespace Norvik;

namespace {

struct GameSceneTest : ::testing::Test {
    engine::testing::TestWorld world{0.05f};
    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        testsupport::UseKeysAsStartupTexts();
        world.Service<engine::Screen>().SetSize(1080, 1920);
        RegisterGameScene();
        engine::SceneRegistry::Register("Start", [](engine::Scene&) {});
    }
    void TearDown() override {
        SingletonRegistry::ResetAllForTests();
        engine::SceneRegistry::Unregister("Start");
        engine::SceneRegistry::Unregister("Game");
    }
};

} // namespace

TEST_F(GameSceneTest, HoldsTheControllerTheSharedPopupsAndTheManagersOfTheRun) {
    world.Scenes().LoadScene("Start");
    // The boot makes the request queue before it loads the persistent scene.
    Network::HttpGet* queue = Network::HttpGet::Instance();
    ASSERT_NE(queue, nullptr);
    engine::LogCapture capture;
    world.Scenes().LoadScene(SceneKindUtil::ToName(SceneKind::Game), engine::LoadSceneMode::Additive);
    world.Step();
    EXPECT_FALSE(capture.Contains(engine::LogLevel::Error, "Another instance"));
    EXPECT_EQ(world.FindObjectsOfType<Network::HttpGet>().size(), 1u);
    EXPECT_EQ(Network::HttpGet::Instance(), queue);

    GameController* controller = GameController::Instance();
    ASSERT_NE(controller, nullptr);
    EXPECT_NE(controller->AideRoot(), nullptr);
    ASSERT_NE(GameCommon::Instance(), nullptr);
    EXPECT_NE(GameCommon::Instance()->GetGameStatus(), nullptr);
    EXPECT_NE(GameCommon::Instance()->GetDlgConfirm().Get<DialogConfirm>(), nullptr);
    EXPECT_NE(GameCommon::Instance()->GetBgCcntroller(), nullptr);
    EXPECT_NE(BackButtonStack::Instance(), nullptr);
    EXPECT_NE(SceneLoader::Instance(), nullptr);
    EXPECT_TRUE(SceneLoader::IsActiveScene(SceneKind::Start));  // the persistent scene never becomes active
}
