/*
 * Checks when the game schedules local notifications: pausing the app schedules what the player is
 * waiting for, and resuming cancels it. What gets scheduled depends on the login tokens, the
 * player's switches and the empire and island data, which SetUp fills so that action points are
 * pending in each test. The push consent call is tested as well, since it flips the switches,
 * clears pending notifications and shows a notice. Recording services keep the scheduled entries
 * for comparison.
 */
#include "start/GameNotifications.h"

#include "core/SingletonRegistry.h"
#include "core/TermLookup.h"
#include "player/PlayerAccount.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerIsland.h"
#include "player/PlayerSetting.h"
#include "ui/ToastSimpleBox.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RecordingServices.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Norvik::Start::GameNotificationsConsole;
using Norvik::Start::RemotePushNotifications;
using Norvik::Player::PlayerSetting;

class GameNotificationsTest : public ::testing::Test {
protected:
    // Preferences must be installed before the switches are set, and the tokens and empire are
    // filled in before the console is created.
    void SetUp() override {
        Norvik::SingletonRegistry::ResetAllForTests();
        std::random_device rd;
        m_dir = fs::temp_directory_path() / ("norvik_notifications_" + std::to_string(rd()));
        fs::create_directories(m_dir);
        engine::Prefs::InstallDefault(std::make_unique<engine::Prefs>(m_dir / "prefs.sqlite"));
        engine::platform::Platform::SetLocalNotifications(notifications);
        engine::platform::Platform::SetOfferWall(offers);
        // Each looked-up term becomes its key in angle brackets, so the tests can tell which key
        // was used without loading text tables.
        Norvik::TermLookup::SetSource([](std::string_view key) { return "<" + std::string(key) + ">"; });
        engine::SceneRegistry::Register("NotificationsTest", [](engine::Scene& scene) {
            Norvik::ToastSimpleBox::Create(scene.CreateUIObject("Toasts"));
        });
        world.Scenes().LoadScene("NotificationsTest");
        auto& account = Norvik::Player::PlayerAccount::Instance();
        account.AccessToken = "a";
        account.RefreshToken = "r";
        auto info = std::make_shared<Norvik::Player::PlayerEmpire::Info>();
        info->name = "Arvonia";
        // With 43 of 50 points, seven are missing, which is the number behind the seven-minute
        // wait checked below.
        info->max_ap = 50;
        info->a_point = 43;
        info->side = 3;
        Norvik::Player::PlayerEmpire::Instance()->UpdateInfo(info, true);
        PlayerSetting::SetIsNotiAll(true);
        console = GameNotificationsConsole::Instance();
        world.Step();
    }
    void TearDown() override {
        Norvik::SingletonRegistry::ResetAllForTests();
        // The term source outlives the fixture, so it is cleared to keep it out of later tests.
        Norvik::TermLookup::SetSource(nullptr);
        engine::platform::Platform::Reset();
        engine::Prefs::InstallDefault(nullptr);
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    std::shared_ptr<engine::platform::RecordingLocalNotifications> notifications = std::make_shared<engine::platform::RecordingLocalNotifications>();
    std::shared_ptr<engine::platform::RecordingOfferWall> offers = std::make_shared<engine::platform::RecordingOfferWall>();
    fs::path m_dir;
    engine::testing::TestWorld world;
    GameNotificationsConsole* console = nullptr;
};

TEST_F(GameNotificationsTest, PauseSchedulesWhatIsPendingAndResumeCancelsIt) {
    ASSERT_TRUE(console && console->IsInitialized());
    auto island = std::make_shared<Norvik::Player::PlayerIsland::Info>();
    island->uid = 1;
    island->status = "E";
    // In milliseconds: 90'000 is the 90 seconds expected for the island notification.
    island->remain_time = 90'000;
    Norvik::Player::PlayerIsland::Instance().AddInfo(island);

    // Taken just before the pause with no frame stepped in between, so the fire times can be
    // compared exactly.
    const auto now = engine::GetClock().UtcNow();
    console->OnApplicationPause(true);
    const auto pending = notifications->Pending();
    // Seven action points missing come back in seven minutes; side 3 has no race war.
    ASSERT_EQ(pending.size(), 2u);
    // "AP" has no angle brackets: this title is fixed text, while the others go through the term
    // lookup.
    EXPECT_EQ(pending[0].title, "AP");
    EXPECT_EQ(pending[0].text, "<toast_max_etc>");
    EXPECT_EQ(pending[0].fireTime - now, std::chrono::minutes(7));
    EXPECT_EQ(pending[1].title, "<button_island>");
    EXPECT_EQ(pending[1].text, "<toast_island_discover>");
    EXPECT_EQ(pending[1].fireTime - now, std::chrono::seconds(90));

    console->OnApplicationPause(false);
    EXPECT_TRUE(notifications->Pending().empty());

    // A switch that is off schedules nothing; full action points schedule nothing.
    PlayerSetting::SetIsNotiIslandFind(false);
    // Changing the returned info is enough, without another UpdateInfo. At 50 of 50 no point is
    // missing, and the island is still waiting but its switch is now off.
    auto info = Norvik::Player::PlayerEmpire::Instance()->GetInfo();
    info->a_point = 50;
    console->OnApplicationPause(true);
    EXPECT_TRUE(notifications->Pending().empty());
}

TEST_F(GameNotificationsTest, NothingIsScheduledWithoutTokens) {
    // Clearing the refresh token alone is enough, although the access token remains and seven
    // points are still missing.
    Norvik::Player::PlayerAccount::Instance().RefreshToken.clear();
    EXPECT_FALSE(console->IsInitialized());
    console->OnApplicationPause(true);
    EXPECT_TRUE(notifications->Pending().empty());
}

TEST_F(GameNotificationsTest, PushConsentSwitchesAllFourAndShowsTheDatedNotice) {
    offers->Connect();
    // Something has to be pending first, or the empty list after withdrawing consent would prove
    // nothing.
    console->OnApplicationPause(true);
    ASSERT_FALSE(notifications->Pending().empty());
    RemotePushNotifications::SetEnabled(false);
    // Negating the joined "or" requires all four switches to be off; the "and" further down
    // requires all four to be on.
    EXPECT_FALSE(PlayerSetting::IsNotiApFull() || PlayerSetting::IsNotiIslandFind() || PlayerSetting::IsNotiWarRaceStart() ||
                 PlayerSetting::IsNotiGremlinBorn());
    // Withdrawing consent cancels what was already scheduled, without waiting for the app to
    // resume.
    EXPECT_TRUE(notifications->Pending().empty());
    // Gives the toast box a frame to show the notice before its text is read.
    world.Step();
    auto* box = Norvik::ToastSimpleBox::Instance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Note()->text(), "<toast_adinfo_disagree>");
    RemotePushNotifications::SetEnabled(true);
    EXPECT_TRUE(PlayerSetting::IsNotiApFull() && PlayerSetting::IsNotiIslandFind() && PlayerSetting::IsNotiWarRaceStart() &&
                PlayerSetting::IsNotiGremlinBorn());
    if (offers->IsConnected()) {
        EXPECT_FALSE(offers->IsPushDisabled());
    }
}

} // namespace
