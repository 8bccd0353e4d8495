/*
 * Tests how the boot sequence decides whether to ask for Android permissions, and what it
 * remembers between runs. Two tests exercise the stored flag, the stored result and the merging of
 * several answers directly. The other two run a whole boot against a local server: permission
 * answers are set first, then StartServer publishes the server info, then Boot runs until a dialog
 * or the login scene appears. Stored preferences carry the outcome from one run to the next, so
 * they decide which dialog, if any, is shown.
 */
#include "start/PermissionCheck.h"

#include "start/BootFixture.h"
#include "support/TestServer.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace boottest {
namespace {

using engine::platform::PermissionAnswerKind;
using Norvik::PermissionCheck;
using testsupport::TestReply;

constexpr const char* kAccounts = "android.permission.GET_ACCOUNTS";

class PermissionCheckTest : public BootTest {
protected:
    // Must run before Boot, since it points the HTTP host and port at the local server. The same
    // server entry, s, serves as chat, login and game, so every address in the reply leads back to
    // this process.
    void StartServer() {
        const std::string port = std::to_string(server.Port());
        const std::string s = R"({"url":"127.0.0.1","port":)" + port + R"(,"status":1})";
        server.OnPath("/info", TestReply::Ok(R"({"status":1,"region":[{"number":1,"server":{"channel_list":["C1"],"chat":[)" + s +
                                             R"(],"login":)" + s + R"(,"game":)" + s + "}}]}"));
        Norvik::Network::HttpUrlInfo::SetHost("127.0.0.1");
        Norvik::Network::HttpUrlInfo::SetPort(server.Port());
        MakePack({}, server.Url("/content"));
    }
    // Keeps only events prefixed "start_", in recorded order, so tests can compare the exact
    // sequence without unrelated events.
    std::vector<std::string> AnalyticsNames() const {
        std::vector<std::string> out;
        for (auto& e : analytics->Events())
            if (e.name.starts_with("start_")) out.push_back(e.name);
        return out;
    }
    testsupport::TestServer server;
};

TEST_F(PermissionCheckTest, FreshInstallIsFirstWithNoAnswer) {
    EXPECT_TRUE(PermissionCheck::IsFirst());
    // Denied is also the value read when nothing is stored, so only IsFirst tells a fresh install
    // from an earlier refusal.
    EXPECT_EQ(PermissionCheck::Result(), PermissionCheck::ResultKind::Denied);
    PermissionCheck::SetIsFirst(false);
    PermissionCheck::SetResult(PermissionCheck::ResultKind::ShouldAsk);
    EXPECT_FALSE(PermissionCheck::IsFirst());
    EXPECT_EQ(PermissionCheck::Result(), PermissionCheck::ResultKind::ShouldAsk);
    // Reads the raw preference to pin the stored number; the -1 default makes a missing key fail
    // instead of passing as a valid result.
    EXPECT_EQ(engine::Prefs::Default().GetInt(PermissionCheck::KEY_PERMISSION_CHECK_RESULT, -1), 2);
}

TEST_F(PermissionCheckTest, CombinedAnswerTakesTheWorst) {
    using K = PermissionAnswerKind;
    using R = PermissionCheck::ResultKind;
    struct Case {
        const char* name;
        std::vector<K> answers;
        R expected;
    };
    // Severity runs Granted, ShouldAsk, Denied, and position doesn't matter: ShouldAsk, Denied,
    // Granted gives Denied although ShouldAsk comes first.
    const std::vector<Case> cases = {
        {"all granted", {K::Granted, K::Granted, K::Granted}, R::Granted},
        {"one may be asked again", {K::Granted, K::ShouldAsk, K::Granted}, R::ShouldAsk},
        {"refused for good beats ask again", {K::ShouldAsk, K::Denied, K::Granted}, R::Denied},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PermissionCheck::Combine(c.answers), c.expected);
    }
}

TEST_F(PermissionCheckTest, FirstRunExplainsBeforeThePromptAndStoresTheAnswer) {
    permissions->answers.byPermission[kAccounts] = PermissionAnswerKind::ShouldAsk;
    StartServer();
    Boot();
    ASSERT_TRUE(WaitForDialog());
    EXPECT_EQ(std::string(ShownDialog()->NoteLabel()->text()),
              Basic("popup_msg_auth_request") + " \n\n " + Basic("popup_msg_auth_reason"));
    EXPECT_EQ(permissions->CountOf("Request"), 0u);
    EXPECT_FALSE(PermissionCheck::IsFirst());
    // The prompt answers while the application is in the background; the boot waits for the focus.
    World().SetFocus(false);
    ASSERT_TRUE(engine::testing::Click(*ShownDialog()->BtnOk()));
    // The condition is never true, so this just lets the boot run for 200 ms, giving a premature
    // store the chance to show up.
    Pump([] { return false; }, 200ms);
    EXPECT_EQ(permissions->LastArgs("Request").size(), 3u);
    EXPECT_EQ(PermissionCheck::Result(), PermissionCheck::ResultKind::Denied);   // nothing stored yet
    World().SetFocus(true);
    ASSERT_TRUE(Pump([&] { return LoginActive(); }));
    EXPECT_EQ(PermissionCheck::Result(), PermissionCheck::ResultKind::ShouldAsk);
    // The login scene that follows sends its own install event.
    EXPECT_EQ(AnalyticsNames(), (std::vector<std::string>{"start_authority_request_1", "start_authority_request_2",
                                                          "start_authority_explanation", "start_Install"}));
}

TEST_F(PermissionCheckTest, LaterRunsFollowTheStoredAnswer) {
    struct Case {
        const char* name;
        PermissionCheck::ResultKind stored;
        bool missing;
        std::string note;   // empty: no dialog
    };
    const std::vector<Case> cases = {
        {"refused before, still missing", PermissionCheck::ResultKind::Denied, true, "popup_msg_auth_cancel"},
        {"refused before, granted since", PermissionCheck::ResultKind::Denied, false, ""},
        {"granted before", PermissionCheck::ResultKind::Granted, true, ""},
        {"may ask again", PermissionCheck::ResultKind::ShouldAsk, true, "popup_msg_auth_request"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp for the first case and will run TearDown after the
        // last, so this pair keeps the calls balanced while giving each case a new fixture state.
        TearDown();
        SetUp();
        // The server is a member of the test object and outlives TearDown, so the previous case's
        // routes have to be dropped here.
        server.ClearRoutes();
        PermissionCheck::SetIsFirst(false);
        PermissionCheck::SetResult(c.stored);
        // Applies to the "granted before" case too: the permission is missing there, yet no dialog
        // is expected, because the stored Granted decides.
        if (c.missing) permissions->answers.byPermission[kAccounts] = PermissionAnswerKind::Denied;
        StartServer();
        Boot();
        ASSERT_TRUE(Pump([&] { return ShownDialog() || LoginActive(); }));
        if (c.note.empty()) {
            EXPECT_TRUE(LoginActive());
            EXPECT_EQ(permissions->CountOf("Request"), 0u);
            continue;
        }
        ASSERT_NE(ShownDialog(), nullptr);
        // Only the start is compared, as the note may continue with a reason, as on the first run.
        EXPECT_TRUE(std::string(ShownDialog()->NoteLabel()->text()).starts_with(Basic(c.note)));
        engine::testing::Click(*ShownDialog()->BtnOk());
        // A refusal never stops the boot.
        ASSERT_TRUE(Pump([&] { return LoginActive(); }));
    }
}

} // namespace
} // namespace boottest
