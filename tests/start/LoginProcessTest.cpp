/*
 * Checks the managers that wrap the games platform and the social SDK, with recording services in
 * place of the real ones. The fixture installs the recorders before it builds a world and a scene;
 * a test then adds a manager to that scene and compares the calls the recorder noted. The games
 * manager does its set-up on a world step, the social one as soon as it is added, so the tests
 * differ in whether they step the world. Answers such as a sign-in result have to be set on the
 * recorder before the manager asks for them.
 */
#include "start/LoginProcess.h"

#include "core/SingletonRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RecordingServices.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Norvik::Start::FacebookManager;
using Norvik::Start::GooglePlayGamesManager;
using engine::platform::Platform;

class PlatformManagersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The singletons are cleared before the new world exists, so an instance left from an
        // earlier test cannot make this test's first manager look like a second one.
        Norvik::SingletonRegistry::ResetAllForTests();
        Platform::SetGamesPlatform(games);
        Platform::SetSocialLogin(social);
        world = std::make_unique<engine::testing::TestWorld>();
        engine::SceneRegistry::Register("PlatformManagersTest", [](engine::Scene&) {});
        scene = world->Scenes().LoadScene("PlatformManagersTest");
    }
    void TearDown() override {
        // The world is destroyed first, so its components go while the registry and the platform
        // services are still in place.
        world.reset();
        Norvik::SingletonRegistry::ResetAllForTests();
        Platform::Reset();
        engine::SceneRegistry::Unregister("PlatformManagersTest");
    }
    template <class T> T& Make(const char* name) {
        auto& go = scene->CreateObject(name);
        return go.AddComponent<T>();
    }

    std::shared_ptr<engine::platform::RecordingGamesPlatform> games = std::make_shared<engine::platform::RecordingGamesPlatform>();
    std::shared_ptr<engine::platform::RecordingSocialLogin> social = std::make_shared<engine::platform::RecordingSocialLogin>();
    std::unique_ptr<engine::testing::TestWorld> world;
    engine::Scene* scene = nullptr;
};

TEST_F(PlatformManagersTest, GamesPlatformIsSetUpOnceWithAuthCodeIdTokenAndEmailThenActivated) {
    auto& manager = Make<GooglePlayGamesManager>("GooglePlayGamesManager");
    EXPECT_EQ(GooglePlayGamesManager::Instance(), &manager);
    EXPECT_EQ(games->CountOf("Initialize"), 0u) << "set up when it starts, not when it wakes";
    world->Step();
    // Server auth code, no forced refresh, id token, e-mail.
    EXPECT_EQ(games->LastArgs("Initialize"), (std::vector<std::string>{"true", "false", "true", "true"}));
    auto calls = games->Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "Initialize");
    EXPECT_EQ(calls[1].method, "Activate");
    EXPECT_TRUE(games->IsActive());

    // A second manager removes itself and sets nothing up again.
    Make<GooglePlayGamesManager>("Second");
    // The second manager gets steps in which it could start, so a count still at 1 shows that it
    // set nothing up.
    world->Step(2);
    EXPECT_EQ(games->CountOf("Initialize"), 1u);
    EXPECT_EQ(GooglePlayGamesManager::Instance(), &manager);
    EXPECT_EQ(world->FindObjectsOfType<GooglePlayGamesManager>().size(), 1u);
}

TEST_F(PlatformManagersTest, SocialSdkIsStartedOnWakeAndItsAppEventsActivatedOnceItIsUp) {
    struct Case {
        const char* name;
        bool alreadyUp;
        bool initSucceeds;
        std::vector<std::string> calls;
        bool failureLogged;
    };
    const Case cases[] = {
        {"already initialised", true, true, {"ActivateApp"}, false},
        {"initialised on wake", false, true, {"Init", "ActivateApp"}, false},
        {"fails to initialise", false, false, {"Init"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp hands over whatever recorders the fields hold, so a case tears the fixture down,
        // swaps in new ones with its answers and sets up again. New recorders also begin with an
        // empty call list; otherwise the third case would still see the calls of the second.
        TearDown();
        games = std::make_shared<engine::platform::RecordingGamesPlatform>();
        social = std::make_shared<engine::platform::RecordingSocialLogin>();
        social->answers.initialized = c.alreadyUp;
        social->answers.initSucceeds = c.initSucceeds;
        SetUp();
        // The capture has to be running before the manager is added, because the SDK is started
        // within that call and no world step follows.
        engine::LogCapture capture;
        Make<FacebookManager>("FacebookManager");
        std::vector<std::string> calls;
        for (const auto& call : social->Calls()) calls.push_back(call.method);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(capture.Contains("Failed to Initialize the Facebook SDK"), c.failureLogged);
    }
}

TEST_F(PlatformManagersTest, TheSdkCoveringTheGameStopsTimeUntilItIsShownAgain) {
    Make<FacebookManager>("FacebookManager");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // The flag says whether the game is visible: false sets the time scale to 0, true brings it
    // back to 1.
    social->EmitHide(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    social->EmitHide(true);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(PlatformManagersTest, LoginResultsReachTheLatestCallbackAndEverySubscriber) {
    auto& manager = Make<FacebookManager>("FacebookManager");
    social->answers.signIn = {true, "fb-42", "", "access-token"};
    // With this set the recorder keeps its answers until RunPending, which lets two logins be open
    // at once.
    social->answerLater = true;
    std::vector<std::pair<bool, std::string>> first, second, events;
    auto subscription = std::make_unique<engine::Subscription>(
        manager.evtResult.Subscribe([&](bool ok, const std::string& id) { events.emplace_back(ok, id); }));
    manager.OnFBLogin([&](bool ok, const std::string& id) { first.emplace_back(ok, id); });
    manager.OnFBLogin([&](bool ok, const std::string& id) { second.emplace_back(ok, id); });
    EXPECT_EQ(social->LastArgs("SignIn"), (std::vector<std::string>{"facebook", "public_profile", "email"}));
    social->RunPending();
    EXPECT_TRUE(first.empty()) << "a later login replaces the earlier callback";
    // Both sign-ins are answered, and both answers go to the callback in force by then. The second
    // one hears fb-42 twice, the first hears nothing, and the subscriber gets the same two
    // results.
    EXPECT_EQ(second, (std::vector<std::pair<bool, std::string>>{{true, "fb-42"}, {true, "fb-42"}}));
    EXPECT_EQ(events, second);
    EXPECT_EQ(manager.UserID(), "fb-42");
    EXPECT_EQ(manager.AccessToken(), "access-token");

    // Unsubscribed, the event is quiet; a refused login reports no id and keeps the last good one.
    subscription.reset();
    social->answers.signIn = {false, "", "", ""};
    manager.OnFBLogin([&](bool ok, const std::string& id) { second.emplace_back(ok, id); });
    social->RunPending();
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second.back(), std::make_pair(false, std::string()));
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(manager.UserID(), "fb-42");
}

TEST_F(PlatformManagersTest, ALoginWithoutAWorkingSdkReportsFailureWithoutAskingTheNetwork) {
    social->answers.initSucceeds = false;
    // The recorder would answer a sign-in with success, so a false result with an empty id comes
    // from the manager itself, and it comes before OnFBLogin returns.
    social->answers.signIn = {true, "fb-42", "", "token"};
    auto& manager = Make<FacebookManager>("FacebookManager");
    std::optional<std::pair<bool, std::string>> result;
    manager.OnFBLogin([&](bool ok, const std::string& id) { result.emplace(ok, id); });
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, std::make_pair(false, std::string()));
    EXPECT_EQ(social->CountOf("SignIn"), 0u);
}

} // namespace
