/*
 * Drives the lobby's side-menu entry for the games platform against a recording platform object,
 * so a button press is checked by the calls it leaves in the record. Each test installs its own
 * recorder before entering the lobby, and the entry's visibility then depends on whether that
 * recorder was signed in first. The window is reached only through the menu entry, then its two
 * buttons are clicked in turn.
 */
#include "support/StandinWorld.h"

#include "lobby/GooglePlayWindow.h"
#include "lobby/MainMenu.h"
#include "lobby/MainScene.h"

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RecordingServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace boottest {
namespace {

using namespace Norvik;
using namespace Norvik::Lobby;

class GooglePlayWindowTest : public StandinWorldTest {
protected:
    // Looks the window up afresh on each call and gives null both when none exists and when it is
    // inactive, so one helper serves waiting for opening and for closing.
    GooglePlayWindow* Window() {
        auto* window = World().FindObjectOfType<GooglePlayWindow>();
        return window && window->gameObject().activeInHierarchy() ? window : nullptr;
    }
    // A button without a text yields a marker string, so the comparison fails readably instead of
    // dereferencing null.
    static std::string LabelOf(const engine::Button& button) {
        auto* text = button.gameObject().GetComponentInChildren<engine::Text>(true);
        return text ? text->text() : std::string("(no label)");
    }
};

TEST_F(GooglePlayWindowTest, TheSideMenuOpensItAndItsButtonsOpenThePlatformScreens) {
    auto games = std::make_shared<engine::platform::RecordingGamesPlatform>();
    engine::platform::Platform::SetGamesPlatform(games);
    // Must come before SignInToLobby, since the entry is expected to be active as soon as the
    // lobby is up.
    games->SignIn({});   // a device already signed in to the platform
    SignInToLobby();
    auto* menu = World().FindObjectOfType<MainScene>()->GetMenuSubOwn();
    ASSERT_NE(menu, nullptr);
    auto* entry = menu->m_googlePlay.Get();
    ASSERT_TRUE(entry->gameObject().activeInHierarchy()) << "shown while the platform user is signed in";
    World().Step(2);
    ASSERT_TRUE(engine::testing::Click(*entry->Button()));
    ASSERT_TRUE(Pump([&] { return Window() != nullptr; }));
    auto* window = Window();
    World().Step(2);
    EXPECT_EQ(window->m_title->text(), "Google Play Games");
    EXPECT_EQ(LabelOf(*window->m_btnLeaderboard.Get()), "Leaderboards");
    EXPECT_EQ(LabelOf(*window->m_btnAchievement.Get()), "Achievements");
    EXPECT_TRUE(window->m_btnLeaderboard->interactable());
    EXPECT_TRUE(window->m_btnAchievement->interactable());

    ASSERT_TRUE(engine::testing::Click(*window->m_btnLeaderboard.Get()));
    EXPECT_EQ(games->CountOf("ShowLeaderboardUI"), 1u);
    EXPECT_EQ(games->CountOf("ShowAchievementsUI"), 0u);
    World().Step(2);
    ASSERT_TRUE(engine::testing::Click(*window->m_btnAchievement.Get()));
    EXPECT_EQ(games->CountOf("ShowAchievementsUI"), 1u);
    // Still 1 from the earlier click: the second button must not trigger the first one's screen.
    EXPECT_EQ(games->CountOf("ShowLeaderboardUI"), 1u);

    // The back key closes it and the lobby releases it.
    World().Service<engine::Input>().PressKey(engine::KeyCode::Escape);
    ASSERT_TRUE(Pump([&] { return Window() == nullptr; }));
}

TEST_F(GooglePlayWindowTest, TheMenuEntryIsHiddenWhileThePlatformUserIsSignedOut) {
    auto games = std::make_shared<engine::platform::RecordingGamesPlatform>();
    engine::platform::Platform::SetGamesPlatform(games);
    SignInToLobby();
    auto* menu = World().FindObjectOfType<MainScene>()->GetMenuSubOwn();
    // Checks the entry's own flag, so an inactive parent could not make this pass.
    EXPECT_FALSE(menu->m_googlePlay->gameObject().activeSelf());
    EXPECT_EQ(menu->m_googlePlay->m_title->text(), "Google");
}

} // namespace
} // namespace boottest
