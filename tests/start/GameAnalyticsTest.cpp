/*
 * Checks how the analytics facade passes game events on to its back-ends, using platform services
 * that record each call. The facade forwards a call to every back-end in its list, and each one
 * turns it into its own event names or setter calls. The services and a fresh preference store are
 * installed before the facade is created. The store also holds the mark that limits the
 * first-install event to one sending, so tests of that event advance the world's clock and
 * recreate the facade to imitate a new launch.
 */
#include "start/GameAnalytics.h"

#include "core/SingletonRegistry.h"
#include "player/PlayerEmpire.h"

#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RecordingServices.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <stdexcept>

namespace {

using Norvik::GameAnalytics;
using Norvik::IGameAnalytics;
namespace fs = std::filesystem;

// A back-end that fails on every call, for the forwarding order.
class ThrowingAnalytics : public IGameAnalytics {
public:
    void FirstInstall() override { throw std::runtime_error("down"); }
    void SetUserLevel(int) override { throw std::runtime_error("down"); }
    void SetUserLevelUp(int) override {}
    // The forwarding test sends this call, so the exception is thrown while the facade is still
    // going through its list.
    void CheckTerm() override { throw std::runtime_error("down"); }
    void SelectSide(int) override {}
    void SelectLogin(int) override {}
    void SetUserId(const std::string&) override {}
    void SetUserFriendCount(int) override {}
    void SetCustom(const std::string&, const std::string&) override {}
    void TrackTutorial(const std::string&) override {}
    void TrackTutorialSuccess() override {}
};

class GameAnalyticsTest : public ::testing::Test {
protected:
    // Preferences and services come before the facade: the empty store makes this a first launch,
    // and the recorders must be in place before anything is sent.
    void SetUp() override {
        Norvik::SingletonRegistry::ResetAllForTests();
        std::random_device rd;
        m_dir = fs::temp_directory_path() / ("norvik_analytics_" + std::to_string(rd()));
        fs::create_directories(m_dir);
        engine::Prefs::InstallDefault(std::make_unique<engine::Prefs>(m_dir / "prefs.sqlite"));
        engine::platform::Platform::SetAnalytics(analytics);
        engine::platform::Platform::SetAttribution(attribution);
        engine::platform::Platform::SetOfferWall(offerWall);
        engine::SceneRegistry::Register("GameAnalyticsTest", [](engine::Scene&) {});
        world.Scenes().LoadScene("GameAnalyticsTest");
        facade = GameAnalytics::Instance();
        world.Step();
    }
    void TearDown() override {
        Norvik::SingletonRegistry::ResetAllForTests();
        engine::platform::Platform::Reset();
        engine::Prefs::InstallDefault(nullptr);
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    // Takes the first argument of each LogEvent call, the event name, in sending order. Other
    // analytics calls, such as SetUserId, are left out.
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (auto& c : analytics->CallsTo("LogEvent")) out.push_back(c.args.front());
        return out;
    }
    // Flattens each call to one line, method first and then its arguments, so TrackEvent with
    // "level", "007" and "0" reads "TrackEvent level 007 0".
    std::vector<std::string> OfferWall() const {
        std::vector<std::string> out;
        for (auto& c : offerWall->Calls()) {
            std::string line = c.method;
            for (auto& a : c.args) line += " " + a;
            out.push_back(line);
        }
        return out;
    }

    // The fixture shares ownership of the recorders with the platform, so a test can read the
    // calls and change the prepared answers while the back-ends use them.
    std::shared_ptr<engine::platform::RecordingAnalytics> analytics = std::make_shared<engine::platform::RecordingAnalytics>();
    std::shared_ptr<engine::platform::RecordingAttribution> attribution = std::make_shared<engine::platform::RecordingAttribution>();
    std::shared_ptr<engine::platform::RecordingOfferWall> offerWall = std::make_shared<engine::platform::RecordingOfferWall>();
    fs::path m_dir;
    engine::testing::TestWorld world;
    GameAnalytics* facade = nullptr;
};

TEST_F(GameAnalyticsTest, EachBackEndSendsItsOwnEventNames) {
    // The offer wall gets events only while connected; the next test covers the opposite.
    offerWall->answers.connected = true;
    facade->SetUserLevel(7);
    // One level-up gives two analytics events, the numbered levelup_007 and the plain level_up.
    facade->SetUserLevelUp(7);
    facade->SelectSide(1);
    facade->SelectSide(2);
    facade->SelectLogin(-1);
    facade->SelectLogin(3);
    // 99 matches no known login kind and is dropped, so both expected lists hold only guest and
    // facebook.
    facade->SelectLogin(99);
    facade->CheckTerm();
    facade->SetUserFriendCount(12);
    facade->SetCustom("start", "game_start");
    facade->TrackTutorial("battle_1");
    facade->TrackTutorialSuccess();
    // Levels are padded to three digits in event names, 7 becoming 007, while the friend count is
    // not. A custom event joins its two parts with an underscore, so "start" and "game_start" give
    // start_game_start.
    EXPECT_EQ(Events(), (std::vector<std::string>{"level_007", "levelup_007", "level_up", "select_nation_arvon", "select_nation_tessal",
                                                  "login_select_guest", "login_select_facebook", "term_agreement", "friendcount_12",
                                                  "start_game_start", "tutorial_battle_1", "tutorial_success"}));
    EXPECT_EQ(analytics->LastArgs("LogEvent"), std::vector<std::string>{"tutorial_success"});
    // The offer wall gets category and action as separate arguments, and the level also as a plain
    // number through SetUserLevel. The friend count arrives as a setter call only, without an
    // event.
    EXPECT_EQ(OfferWall(), (std::vector<std::string>{
                               "SetUserLevel 7", "TrackEvent level 007 0", "SetUserLevel 7",
                               "TrackEvent levelup 007 0", "TrackEvent start select_nation_arvon 0", "TrackEvent start select_nation_tessal 0",
                               "TrackEvent start login_select_guest 0", "TrackEvent start login_select_facebook 0",
                               "TrackEvent start terms_agreement 0", "SetUserFriendCount 12", "TrackEvent start game_start 0",
                               "TrackEvent tutorial battle_1 0", "TrackEvent tutorial success 0"}));
    EXPECT_EQ(attribution->LastArgs("TrackEvent"), std::vector<std::string>{Norvik::GameAnalyticsAdjust::s_tokenTutorialComplete});
}

TEST_F(GameAnalyticsTest, DisconnectedOfferWallAndMissingEmpireSendNothing) {
    // The offer wall is left unconnected here, so only the analytics service records the event.
    facade->SetCustom("scene", "lobby");
    EXPECT_TRUE(offerWall->CallsTo("TrackEvent").empty());
    // Without an argument the id has to come from the player's empire, which this test does not
    // fill in, so no id is sent.
    facade->SetUserId();
    EXPECT_TRUE(analytics->CallsTo("SetUserId").empty());
    EXPECT_EQ(Events(), std::vector<std::string>{"scene_lobby"});
    EXPECT_TRUE(attribution->Calls().empty());
}

TEST_F(GameAnalyticsTest, FirstInstallIsSentOnceFiveRealSecondsAfterStart) {
    // 4.9 s stays short of the five-second wait, and another 0.2 s passes it.
    world.Advance(4.9);
    EXPECT_TRUE(Events().empty());
    world.Advance(0.2);
    EXPECT_EQ(Events(), std::vector<std::string>{"first_install"});
    EXPECT_EQ(attribution->LastArgs("TrackEvent"), std::vector<std::string>{Norvik::GameAnalyticsAdjust::s_tokenFirstInstall});
    EXPECT_TRUE(engine::Prefs::Default().HasKey(GameAnalytics::KEY_FIRST_INSTALL));

    // The next launch finds the mark; a cleared store sends it again, and an unready service skips it.
    for (bool cleared : {false, true}) {
        SCOPED_TRACE(cleared ? "cleared store" : "second launch");
        analytics->ClearCalls();
        // Deleting the store removes the mark, so the facade sees a first launch again, this time
        // with the analytics service not ready.
        if (cleared) engine::Prefs::Default().DeleteAll();
        analytics->answers.ready = !cleared;
        // The old facade is destroyed before the registry is reset. The next Instance call then
        // builds a new one that reads the mark afresh, as a new launch would.
        engine::DestroyImmediate(&GameAnalytics::Instance()->gameObject());
        Norvik::SingletonRegistry::ResetAllForTests();
        GameAnalytics::Instance();
        world.Advance(5.5);
        EXPECT_TRUE(Events().empty());
        // Holds in both rounds: the second launch finds the old mark, and the cleared store gets a
        // new one although the analytics service was not ready.
        EXPECT_TRUE(engine::Prefs::Default().HasKey(GameAnalytics::KEY_FIRST_INSTALL));
        // The attribution service has no readiness of its own: it hears the install of a cleared store.
        EXPECT_EQ(attribution->CountOf("TrackEvent"), cleared ? 2u : 1u);
    }
}

TEST_F(GameAnalyticsTest, AFailingBackEndLosesOnlyItsOwnEvent) {
    ThrowingAnalytics broken;
    // Registered first, so a fault that stopped the forwarding would silence every real back-end.
    auto& list = *facade;
    // This back-end is taken out and added again behind the broken one, because its events are the
    // ones read below.
    list.Remove(facade->gameObject().GetComponent<Norvik::GameAnalyticsGoogle>());
    list.Add(&broken);
    list.Add(facade->gameObject().GetComponent<Norvik::GameAnalyticsGoogle>());
    list.Add(&broken);   // twice: still once
    // Three real back-ends plus the broken one make 4; the repeated Add does not count.
    EXPECT_EQ(list.Count(), 4u);
    facade->CheckTerm();
    EXPECT_EQ(Events(), std::vector<std::string>{"term_agreement"});
    // Removing twice shows that an absent entry is ignored. The broken back-end is a local that
    // ends before TearDown resets the facade, so it must be off the list by then.
    list.Remove(&broken);
    list.Remove(&broken);
    EXPECT_EQ(list.Count(), 3u);
}

} // namespace
