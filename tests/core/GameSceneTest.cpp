/*
 * Loads the persistent game scene on top of a start scene and checks what it brings along: the
 * controller, shared popups and managers, with no second copy of one that already exists. The
 * second test then takes the slot-extension dialog from closed through shown and confirmed to
 * closed again, stepping the world by hand between the actions.
 */
#include "core/GameScene.h"

#include "core/BackButtonStack.h"
#include "core/GameCommon.h"
#include "core/GameController.h"
#include "core/HelperScreen.h"
#include "core/SceneLoader.h"
#include "core/SingletonRegistry.h"
#include "network/HttpGet.h"
#include "network/TermText.h"
#include "ui/DialogBase.h"
#include "ui/DialogConfirm.h"
#include "ui/GameAlert.h"
#include "ui/ToastMessageComplete.h"
#include "ui/UIButtonOne.h"
#include "ui/WaitingSingle.h"
#include "support/StartupTexts.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

using namespace Norvik;

namespace {

// Resets the singletons at both ends of a test, because the managers checked here are reached
// through static instances that would otherwise carry over. TearDown unregisters both scene names
// so that the next SetUp can register them again.
struct GameSceneTest : ::testing::Test {
    engine::testing::TestWorld world{0.05f};
    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        testsupport::UseKeysAsStartupTexts();
        world.Service<engine::Screen>().SetSize(static_cast<int>(Norvik::HelperScreen::WIDTH), static_cast<int>(Norvik::HelperScreen::HEIGHT));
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
    // Capturing starts before the load, since a duplicate manager would report itself while the
    // scene is being built.
    engine::LogCapture capture;
    world.Scenes().LoadScene(SceneKindUtil::ToName(SceneKind::Game), engine::LoadSceneMode::Additive);
    world.Step();
    EXPECT_FALSE(capture.Contains(engine::LogLevel::Error, "Another instance"));
    // One object in the world and an unchanged pointer together show that the scene kept the
    // existing queue, neither adding another nor replacing it.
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

// The spinner, the completion banner, the alert relay and the slot-extension dialog are made by the
// persistent scene itself; the dialog opens and answers through the handle every screen uses.
TEST_F(GameSceneTest, MakesTheSpinnerBannerAlertRelayAndTheSlotExtensionDialog) {
    world.Scenes().LoadScene("Start");
    world.Scenes().LoadScene(SceneKindUtil::ToName(SceneKind::Game), engine::LoadSceneMode::Additive);
    world.Step();
    auto* common = GameCommon::Instance();
    ASSERT_NE(common, nullptr);
    // GetWaiting hands out a more general type, so the cast also checks that the spinner is the
    // expected class.
    auto* waiting = dynamic_cast<WaitingSingle*>(common->GetWaiting());
    ASSERT_NE(waiting, nullptr);
    EXPECT_FALSE(waiting->IsShown());
    ASSERT_NE(ToastMessageComplete::Instance(), nullptr);
    EXPECT_FALSE(ToastMessageComplete::Instance()->IsRunning());
    ASSERT_EQ(world.FindObjectsOfType<GameAlert>().size(), 1u);
    EXPECT_TRUE(world.FindObjectsOfType<GameAlert>()[0]->isActiveAndEnabled()) << "it listens from the start";

    // Bound by reference, so the later IsShow calls ask the same handle that other screens use.
    const PopupHandle& handle = common->GetDlgExtendSlot();
    auto* dialog = handle.Get<DialogExtendSlot>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(handle.IsShow());
    dialog->SetTitle("More hero slots?");
    dialog->SetItemNumber(12500);
    bool extended = false;
    // Set before Show so that it is in place when the dialog is answered. It captures a local by
    // reference, which is fine as long as the dialog is closed within this test.
    dialog->onOkAfterClosed = [&extended] { extended = true; };
    dialog->Show(BoxButton::OKCancel);
    world.Step(3);
    EXPECT_TRUE(handle.IsShow());
    ASSERT_NE(dialog->ItemNumber(), nullptr);
    // The number 12500 is shown with a thousands separator.
    EXPECT_EQ(dialog->ItemNumber()->text(), "12,500");
    ASSERT_TRUE(dialog->GetBtnOk() && dialog->GetBtnOk()->Button());
    world.Step(20);
    EXPECT_TRUE(engine::testing::Click(*dialog->GetBtnOk()->Button()));
    // The callback belongs to the end of closing, not to the click, so the world has to run on
    // before the flag and the handle are checked.
    world.Step(30);
    EXPECT_TRUE(extended);
    EXPECT_FALSE(handle.IsShow());
}
