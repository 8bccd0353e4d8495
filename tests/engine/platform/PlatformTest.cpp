#include "engine/platform/Platform.h"

#include "engine/core/Log.h"
#include "engine/platform/RecordingServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

using namespace engine::platform;

class PlatformFixture : public ::testing::Test {
protected:
    void TearDown() override { Platform::Reset(); }
};

TEST_F(PlatformFixture, UrlOpenerPassesOnlyHttpHttpsAndMailto) {
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"http://example.org/notice", true},
        {"HTTPS://example.org/a?b=c", true},
        {"mailto:support@example.org", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"market://details?id=x", false},
        {"ftp://example.org/", false},
        {"http:/example.org", false},
        {"https:///path", false},
        {" http://example.org", false},
        {"https://example.org/\njavascript:x", false},
        {"mailto:", false},
        {"", false},
    };
    auto fake = std::make_shared<RecordingUrlOpener>();
    Platform::SetUrls(fake);
    engine::LogCapture capture;
    std::vector<std::string> opened;
    for (auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(Platform::Urls().Open(c.url), c.opens);
        if (c.opens) opened.push_back(c.url);
    }
    std::vector<std::string> recorded;
    for (auto& call : fake->CallsTo("Open")) recorded.push_back(call.args.at(0));
    EXPECT_EQ(recorded, opened);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warn, "refused to open an address with scheme \"javascript\""));
    EXPECT_FALSE(capture.Contains("passwd"));
}

TEST_F(PlatformFixture, StartsWithDesktopStandInsAndTakesReplacements) {
    EXPECT_NE(dynamic_cast<DesktopUrlOpener*>(&Platform::Urls()), nullptr);
    EXPECT_NE(dynamic_cast<DesktopDeviceInfo*>(&Platform::DeviceInfo()), nullptr);
    auto analytics = std::make_shared<RecordingAnalytics>();
    Platform::SetAnalytics(analytics);
    Platform::Analytics().LogEvent("level_007");
    EXPECT_EQ(analytics->CountOf("LogEvent"), 1u);
    Platform::Reset();
    EXPECT_NE(dynamic_cast<DesktopAnalytics*>(&Platform::Analytics()), nullptr);
    Platform::SetAnalytics(analytics);
    Platform::SetAnalytics(nullptr);
    EXPECT_EQ(dynamic_cast<RecordingAnalytics*>(&Platform::Analytics()), nullptr);
}

TEST(RecordingServices, RecordCallsInOrderWithTheirArguments) {
    RecordingAnalytics analytics;
    analytics.LogEvent(std::string(kAnalyticsEventLevelUp), {{std::string(kAnalyticsParamLevel), int64_t{7}}});
    analytics.SetUserId("Empire");
    auto calls = analytics.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "LogEvent");
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"level_up", "level=7"}));
    EXPECT_EQ(calls[1].method, "SetUserId");
    ASSERT_EQ(analytics.Events().size(), 1u);
    EXPECT_EQ(std::get<int64_t>(analytics.Events()[0].params[0].second), 7);

    RecordingOfferWall offers;
    offers.TrackEvent("start", "install", 0);
    offers.SetPushDisabled(true);
    EXPECT_TRUE(offers.IsPushDisabled());
    EXPECT_EQ(offers.LastArgs("TrackEvent"), (std::vector<std::string>{"start", "install", "0"}));

    RecordingLocalNotifications notifications;
    auto now = std::chrono::system_clock::now();
    EXPECT_TRUE(notifications.Init());
    EXPECT_GT(notifications.Schedule("AP", "full", now + std::chrono::minutes(7)), 0);
    notifications.Schedule("Island", "found", now + std::chrono::minutes(1));
    EXPECT_EQ(notifications.Pending().size(), 2u);
    EXPECT_EQ(notifications.Pending()[0].fireTime, now + std::chrono::minutes(7));
    notifications.CancelAll();
    EXPECT_TRUE(notifications.Pending().empty());
    EXPECT_EQ(notifications.CountOf("Schedule"), 2u);

    RecordingMailComposer mail;
    EXPECT_TRUE(mail.Compose("support@example.org", "Help", "body text"));
    EXPECT_EQ(mail.LastArgs("Compose"), (std::vector<std::string>{"support@example.org", "Help", "body text"}));
}

TEST(RecordingServices, AnswerAsScriptedAndOnlyWhenReleased) {
    RecordingPermissions permissions;
    permissions.answers.byPermission["android.permission.GET_ACCOUNTS"] = PermissionAnswerKind::ShouldAsk;
    permissions.answerLater = true;
    std::vector<PermissionAnswerKind> answers;
    permissions.Request({"android.permission.WRITE_EXTERNAL_STORAGE", "android.permission.GET_ACCOUNTS"},
                        [&](std::vector<PermissionAnswerKind> a) { answers = std::move(a); });
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(permissions.RunPending(), 1u);
    EXPECT_EQ(answers, (std::vector<PermissionAnswerKind>{PermissionAnswerKind::Granted, PermissionAnswerKind::ShouldAsk}));
    EXPECT_FALSE(permissions.IsGranted("android.permission.GET_ACCOUNTS"));

    RecordingGamesPlatform games;
    games.answers.signIn = {false, "", "", "", ""};
    GamesSignInResult result{true, "x", "", "", ""};
    games.SignIn([&](const GamesSignInResult& r) { result = r; });
    EXPECT_FALSE(result.success);
    EXPECT_FALSE(games.IsSignedIn());
    games.answers.signIn = {true, "player-1", "id-token", "", ""};
    games.SignIn([&](const GamesSignInResult& r) { result = r; });
    EXPECT_TRUE(games.IsSignedIn());
    EXPECT_EQ(result.idToken, "id-token");
    EXPECT_EQ(games.GetUserId(), "player-1");
    games.IncrementAchievement("ach-1", 2);
    EXPECT_EQ(games.LastArgs("IncrementAchievement"), (std::vector<std::string>{"ach-1", "2"}));

    RecordingSocialLogin social;
    social.answers.signIn = {true, "fb-1", "", "access-1"};
    SocialLoginResult login;
    social.SignIn("facebook", {"public_profile", "email"}, [&](const SocialLoginResult& r) { login = r; });
    EXPECT_EQ(login.accessToken, "access-1");
    EXPECT_EQ(social.LastArgs("SignIn"), (std::vector<std::string>{"facebook", "public_profile", "email"}));

    RecordingCloudMessaging messaging;
    std::string token;
    messaging.SetEvents({[&](const std::string& t) { token = t; }, {}});
    messaging.EmitToken("push-1");
    EXPECT_EQ(token, "push-1");

    RecordingVideoPlayer video;
    video.answers.end = VideoEndKind::Skipped;
    video.answerLater = true;
    VideoEndKind end = VideoEndKind::Failed;
    video.Play("intro", true, [&](VideoEndKind e) { end = e; });
    EXPECT_TRUE(video.IsPlaying());
    video.RunPending();
    EXPECT_FALSE(video.IsPlaying());
    EXPECT_EQ(end, VideoEndKind::Skipped);
}

TEST(DesktopServices, WriteWhatTheyWouldDoButNoSecrets) {
    engine::LogCapture capture;
    DesktopDeviceInfo device;
    device.answers.uuid = "uuid-secret";
    EXPECT_EQ(device.Uuid(), "uuid-secret");
    DesktopMailComposer mail;
    EXPECT_TRUE(mail.Compose("support@example.org", "Help", "body-secret"));
    DesktopUrlOpener urls;
    EXPECT_TRUE(urls.Open("https://user:pw-secret@example.org/notice?token=tok-secret#frag-secret"));
    DesktopOfferWall offers;
    offers.SetDeviceToken("push-secret");
    DesktopCloudMessaging messaging;
    messaging.answers.token = "push-secret";
    std::string token;
    messaging.SetEvents({[&](const std::string& t) { token = t; }, {}});
    EXPECT_EQ(token, "push-secret");
    DesktopAttribution attribution;
    attribution.TrackEvent("abc123");
    DesktopWebView web;
    EXPECT_FALSE(web.Open("mailto:support@example.org"));
    EXPECT_TRUE(web.Open("https://example.org/terms?sig=web-secret"));

    EXPECT_TRUE(capture.Contains("would open https://example.org/notice"));
    EXPECT_TRUE(capture.Contains("would compose a mail to support@example.org"));
    for (auto& line : capture.Lines()) {
        SCOPED_TRACE(line.message);
        EXPECT_EQ(line.message.find("secret"), std::string::npos);
    }
}

TEST(DesktopServices, WebViewReadsDocumentsAsPlainText) {
    struct Case {
        const char* name;
        std::string document;
        std::string text;
    };
    const Case cases[] = {
        {"plain text keeps its lines", "Terms\n\nYou agree.\n", "Terms\n\nYou agree."},
        {"html blocks and breaks", "<html><head><title>x</title></head><body><h1>Terms</h1><p>One &amp; two</p>line<br>next</body></html>",
         "Terms\n\nOne & two\nline\nnext"},
        {"scripts and styles are dropped", "<style>p{}</style><p>Kept</p><script>alert(1)</script>", "Kept"},
        {"spaces fold", "<p>a   b\n   c</p>", "a b c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DesktopWebView::PlainText(c.document), c.text);
    }
}

TEST(DesktopServices, WebViewOpensLocalDocumentsThatAreFiles) {
    const auto dir = std::filesystem::temp_directory_path() / ("norvik_web_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir / "folder");
    std::ofstream(dir / "terms.html") << "<p>First &lt;rule&gt;</p><p>Second</p>";
    DesktopWebView web;
    web.SetFrame({10, 20, 300, 400});
    EXPECT_TRUE(web.OpenFile(dir / "terms.html"));
    EXPECT_TRUE(web.IsOpen());
    EXPECT_EQ(web.OpenedFile(), dir / "terms.html");
    EXPECT_EQ(web.DocumentText(), "First <rule>\n\nSecond");
    EXPECT_EQ(web.Frame(), (engine::Rect{10, 20, 300, 400}));
    web.Close();
    EXPECT_FALSE(web.IsOpen());
    EXPECT_TRUE(web.DocumentText().empty());
    EXPECT_FALSE(web.OpenFile(dir / "missing.html"));
    EXPECT_FALSE(web.OpenFile(dir / "folder"));
    EXPECT_FALSE(web.IsOpen());
    std::filesystem::remove_all(dir);
}

TEST(DesktopServices, GamesPlatformScreensAreLoggedAndRecorded) {
    engine::LogCapture capture;
    RecordingGamesPlatform games;
    games.ShowLeaderboardUI();
    games.ShowAchievementsUI();
    games.ShowAchievementsUI();
    EXPECT_EQ(games.CountOf("ShowLeaderboardUI"), 1u);
    EXPECT_EQ(games.CountOf("ShowAchievementsUI"), 2u);
    DesktopGamesPlatform desktop;
    desktop.ShowLeaderboardUI();
    desktop.ShowAchievementsUI();
    EXPECT_TRUE(capture.Contains("would show its leaderboards"));
    EXPECT_TRUE(capture.Contains("would show its achievements"));
    EXPECT_FALSE(desktop.Config().has_value());
    desktop.Initialize({true, false, true, true});
    ASSERT_TRUE(desktop.Config().has_value());
    EXPECT_TRUE(desktop.Config()->requestEmail);
}

TEST(DesktopServices, DeviceUuidIsStableAndWellFormed) {
    DesktopDeviceInfo a, b;
    std::string uuid = a.Uuid();
    EXPECT_EQ(uuid, b.Uuid());
    ASSERT_EQ(uuid.size(), 36u);
    EXPECT_EQ(uuid[14], '4');
    EXPECT_EQ(uuid[8], '-');
    EXPECT_FALSE(a.Language().empty());
    EXPECT_FALSE(a.OsName().empty());
}

TEST(DesktopServices, OfferWallConnectsOrRaisesOneFailurePerAttempt) {
    DesktopOfferWall offers;
    int failures = 0;
    auto sub = offers.connectFailure.Subscribe([&] { ++failures; });
    offers.answers.connectSucceeds = false;
    offers.Connect();
    offers.Connect();
    EXPECT_EQ(failures, 2);
    EXPECT_FALSE(offers.IsConnected());
    offers.answers.connectSucceeds = true;
    offers.Connect();
    EXPECT_EQ(failures, 2);
    EXPECT_TRUE(offers.IsConnected());
}

} // namespace
