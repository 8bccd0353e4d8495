/*
 * Sends the sign-in calls to a test server and checks the form they post, what the reply changes
 * in the shared PlayerAccount and what ends up in protected prefs. Building a call can already
 * have effects, such as wiping the typed password or clearing old tokens, so tests prepare the
 * account first, then construct the call, then run it. Run reduces the outcome to one number, and
 * Form turns the posted body back into ordered fields for comparison.
 */
#include "network/actions/HttpActionLogin.h"

#include "network/HttpRequest.h"

#include "NetworkFixture.h"

#include "engine/core/Log.h"
#include "engine/prefs/ProtectedPrefs.h"
#include "engine/json/Json.h"

#include <gtest/gtest.h>

namespace nettest {

using namespace Norvik::Network;
using Norvik::LoginKind;
using testsupport::TestReply;

namespace {

// Gives 0 to 15 for a hex digit of either case. Any other character counts as 0, so a malformed
// escape yields a wrong byte and a failed comparison rather than an error.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 0;
}

// Undoes form encoding: "%26" becomes 2 * 16 + 6 = 38, which is '&', and '+' becomes a space.
std::string Unescape(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // Both hex digits must lie inside the text. In "a%26" the '%' is at 1 and 1 + 2 < 4 holds,
        // while a cut-off "%2" at the end is copied unchanged.
        if (s[i] == '%' && i + 2 < s.size()) {
            out.push_back(static_cast<char>(HexValue(s[i + 1]) * 16 + HexValue(s[i + 2])));
            // Skips the two digits; the loop's own increment then steps past the '%'.
            i += 2;
        } else if (s[i] == '+') {
            out.push_back(' ');
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

// "k=v&k2=v2" as (key, value) pairs in order.
std::vector<std::pair<std::string, std::string>> Form(std::string_view body) {
    std::vector<std::pair<std::string, std::string>> out;
    while (!body.empty()) {
        // The body is split before anything is unescaped, so an '&' or '=' inside a value cannot
        // be taken for a separator: "passwd=p%26ss%3D1" stays one pair with the value "p&ss=1".
        auto amp = body.find('&');
        auto pair = body.substr(0, amp);
        auto eq = pair.find('=');
        // Splits at the first '=' only. A piece without one becomes a key with an empty value,
        // because substr(0, npos) takes the whole piece.
        out.emplace_back(Unescape(pair.substr(0, eq)), eq == std::string_view::npos ? "" : Unescape(pair.substr(eq + 1)));
        // After the last pair the view becomes empty, which ends the loop. A trailing '&' has the
        // same effect and adds no extra pair.
        body = amp == std::string_view::npos ? std::string_view{} : body.substr(amp + 1);
    }
    return out;
}

} // namespace

class LoginCalls : public NetworkTest {
protected:
    // Puts the values into the account that the expected forms repeat. The push token is what
    // registration and quick login send as `token`.
    void SignedIn() {
        auto& account = PlayerAccount::Instance();
        account.AccessToken = "acc";
        account.RefreshToken = "ref";
        account.SetToken("push-1");
    }
    // Sends `call` and pumps until it completes; the status its success callback saw, or -1.
    int Run(const std::shared_ptr<HttpAction>& call) {
        // The failure callback writes here too, so a refused call returns its code, for example
        // 10942, and the third callback gives 0. A result of -1 means that no callback ran.
        int seen = -1;
        // The callbacks hold a reference to the local `seen`, so this function has to pump until
        // the call is complete before it returns.
        call->RequestAsync()->OnCompleted([&](const HttpResponse& r) { seen = ToInt(r.statusCode); },
                                          [&](HttpStatusCode s) { seen = ToInt(s); }, [&](int64_t) { seen = 0; });
        // EXPECT is used because an ASSERT can only stand in a function that returns void.
        EXPECT_TRUE(Pump([&] { return call->IsCompleted(); }));
        return seen;
    }
    // The raw saved text, empty while nothing has been stored. Tests parse it or compare it with
    // "" to see whether a call saved the account.
    std::string StoredAccount() { return engine::ProtectedPrefs::Default().GetString(PlayerAccount::KeySavedData); }
};

TEST_F(LoginCalls, EachCallPostsItsFormToItsPath) {
    using Fields = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        const char* path;
        std::function<std::shared_ptr<HttpAction>()> make;
        Fields fields;
    };
    const Fields tokens = {{"access_token", "acc"}, {"refresh_token", "ref"}};
    // Puts a call's own fields after the two tokens. Fields are compared as a list, so their order
    // in the posted body is part of the check.
    auto with = [&](Fields more) {
        Fields f = tokens;
        f.insert(f.end(), more.begin(), more.end());
        return f;
    };
    // The makers run inside the loop, after the account has been prepared. The join row passes the
    // account's own Passwd, so that password has to be copied before the wipe. The `type` values
    // are the numbers of the LoginKind entries, such as 3 for Facebook.
    const std::vector<Case> cases = {
        {"/v1/register", [&] { return std::make_shared<HttpAction_Login_Register>(screen, "android", "en"); },
         {{"os", "android"}, {"language_code", "en"}, {"token", "push-1"}}},
        {"/v1/guestjoin", [&] { return std::make_shared<HttpAction_Login_GuestLogin>(screen); }, tokens},
        {"/v1/join", [&] { return std::make_shared<HttpAction_Login_EmailJoin>(screen, "a@b.c", PlayerAccount::Instance().Passwd); },
         with({{"email", "a@b.c"}, {"passwd", "p&ss=1"}})},
        {"/v1/login", [&] { return std::make_shared<HttpAction_Login_EmailLogin>(screen, "a@b.c", "pw"); },
         with({{"email", "a@b.c"}, {"passwd", "pw"}})},
        {"/v1/emailregister", [&] { return std::make_shared<HttpAction_Login_EmailRegister>(screen, "a@b.c", "pw"); },
         with({{"email", "a@b.c"}, {"passwd", "pw"}})},
        {"/v1/snsregister", [&] { return std::make_shared<HttpAction_Login_SnsRegister>(screen, LoginKind::Facebook, "fb-9", "fb-cred"); },
         with({{"type", "3"}, {"id", "fb-9"}, {"sns_token", "fb-cred"}})},
        {"/v1/snslogin", [&] { return std::make_shared<HttpAction_Login_SnsLogin>(screen, LoginKind::Google_Play, "gp", "g&=t"); },
         with({{"type", "0"}, {"id", "gp"}, {"sns_token", "g&=t"}})},
        {"/v1/quicklogin", [&] { return std::make_shared<HttpAction_Login_QuickLogin>(screen, "dev-uuid", "ko"); },
         {{"uuid", "dev-uuid"}, {"language_code", "ko"}, {"token", "push-1"}}},
        {"/v1/refresh", [&] { return std::make_shared<HttpAction_Login_RefreshToken>(screen); }, tokens},
        {"/v1/snslist", [&] { return std::make_shared<HttpAction_Login_RegisterStatus>(screen); }, tokens},
        {"/v1/snsunregister", [&] { return std::make_shared<HttpAction_Login_SnsUnregister>(screen, LoginKind::Twitter); },
         with({{"type", "4"}})},
    };
    server.SetDefault(TestReply::Ok(LoginReply(100)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Repeated for each case because building a registration or quick login clears the tokens
        // that later rows expect to send.
        SignedIn();
        // Forgets earlier requests, so that LastRequest cannot return the one from the previous
        // case if this call sends nothing.
        server.ClearRequests();
        PlayerAccount::Instance().Passwd = "p&ss=1";   // what the player typed
        auto call = c.make();
        // Finds the password rows by their last field, so a new row with a password must keep it
        // at the end to get these checks.
        if (c.fields.back().first == "passwd") {
            // The account's typed copy is wiped once the call is built; the call keeps its own.
            EXPECT_EQ(PlayerAccount::Instance().Passwd, "");
            EXPECT_EQ(call->GetDataParams().GetParam("passwd"), c.fields.back().second);
        }
        EXPECT_TRUE(Norvik::HttpRequestKindUtil::VerifyLogin(call->Kind()));
        Run(call);
        auto req = server.LastRequest();
        ASSERT_TRUE(req);
        EXPECT_EQ(req->method, "POST");
        EXPECT_EQ(req->path, c.path);
        EXPECT_EQ(req->headers.Get("Content-Type"), "application/x-www-form-urlencoded");
        // The password "p&ss=1" in the join row shows that values are escaped: sent raw, it would
        // split into two pairs here.
        EXPECT_EQ(Form(req->body), c.fields);
        // The typed password does not outlive the call.
        EXPECT_EQ(call->GetDataParams().GetParam("passwd"), "");
    }
}

TEST_F(LoginCalls, RegistrationStoresTheDeviceIdAndTokensFromACleanAccount) {
    auto& account = PlayerAccount::Instance();
    // Leftovers of an earlier account. None may survive into the new registration, neither in the
    // request nor in the account afterwards.
    account.AccessToken = "stale";
    account.Cookie = "stale-cookie";
    account.EmpireId = 5;
    account.SetUUID("old-uuid");
    server.OnPath("/v1/register", TestReply::Ok(LoginReply(100, R"({"uuid":"U-1","accessToken":"a1","refreshToken":"r1"})"))
                                      .WithHeader("Set-Cookie", "session=s1; Path=/"));
    auto call = std::make_shared<HttpAction_Login_Register>(screen, "android", "en");
    // Checked before Run, because the clearing happens when the call is built and not when the
    // reply arrives.
    EXPECT_EQ(account.AccessToken, "");
    EXPECT_EQ(account.EmpireId, 0);
    EXPECT_EQ(Run(call), 100);
    EXPECT_EQ(server.LastRequest()->Cookie("session"), std::nullopt) << "no stale cookie is sent";
    EXPECT_EQ(account.UUID(), "U-1");
    EXPECT_EQ(account.AccessToken, "a1");
    EXPECT_EQ(account.RefreshToken, "r1");
    // Only the value is kept; the "; Path=/" after it is dropped.
    EXPECT_EQ(account.Cookie, "s1");
    EXPECT_TRUE(account.HaveToken());
    // Stored at once, before any sign-in: a client stopped now still knows the account it made.
    const std::string stored = engine::ProtectedPrefs::Default().GetString(std::string(PlayerAccount::KeySavedData));
    EXPECT_NE(stored.find("U-1"), std::string::npos) << stored;
}

// A registration whose id or tokens are missing, blank or mistyped makes no usable account: it is
// refused with a log line naming the call and the member, and nothing is stored.
TEST_F(LoginCalls, ARegistrationReplyWithoutAnIdOrTokensIsRefusedAndLogged) {
    struct Case {
        const char* name;
        std::string data;
        std::string member;
    };
    // An array in place of the id is logged under the same member as a missing one, and a token of
    // one space counts as no token.
    const std::vector<Case> cases = {
        {"no id", R"({"accessToken":"a1","refreshToken":"r1"})", "data.login.data.uuid"},
        {"id of the wrong kind", R"({"uuid":["U-2"],"accessToken":"a1","refreshToken":"r1"})", "data.login.data.uuid"},
        {"blank token", R"({"uuid":"U-2","accessToken":" ","refreshToken":"r1"})", "data.login.data.accessToken"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.OnPath("/v1/register", TestReply::Ok(LoginReply(100, c.data)));
        // Created anew for each case, so a line logged for one case cannot satisfy the check of
        // the next.
        engine::LogCapture logs;
        // The reply itself says 100. The refusal comes from checking its content, and the caller
        // sees 10901 instead of a success.
        EXPECT_EQ(Run(std::make_shared<HttpAction_Login_Register>(screen, "android", "en")), 10901);
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Warn, "Login_Register: " + c.member)) << c.member;
        EXPECT_FALSE(PlayerAccount::Instance().HaveUUID());
    }
}

TEST_F(LoginCalls, ARegistrationReplyWithoutDataReachesTheCallbackAsLoginFailed) {
    // The reply is written out in full so that the inner `data` member is absent altogether, which
    // ends in the same code as a reply with unusable members.
    server.OnPath("/v1/register", TestReply::Ok(R"({"data":{"login":{"status":100}}})"));
    auto call = std::make_shared<HttpAction_Login_Register>(screen, "android", "en");
    EXPECT_EQ(Run(call), 10901);
    EXPECT_FALSE(PlayerAccount::Instance().HaveUUID());
}

TEST_F(LoginCalls, LoginRepliesSetTheEmpireAndChannel) {
    struct Case {
        const char* name;
        std::string data;
        int64_t empire;
        int channel;
    };
    // Just the first list entry counts, so 88 is not used. Numbers may come as text: "79" and "4"
    // are read as 79 and 4. Members are judged one by one, so a channel sent as an array leaves
    // channel 2 in place while empire 80 beside it is still applied.
    const std::vector<Case> cases = {
        {"first empire wins", R"({"userIdx":1,"empire_list":[{"idx":77,"channel":3},{"idx":88,"channel":1}]})", 77, 3},
        {"empty list keeps both", R"({"userIdx":1,"empire_list":[]})", 9, 2},
        {"absent list keeps both", R"({"userIdx":1})", 9, 2},
        {"channel 0 is ignored", R"({"empire_list":[{"idx":78,"channel":0}]})", 78, 2},
        {"empire id as text", R"({"empire_list":[{"idx":"79","channel":"4"}]})", 79, 4},
        {"a mistyped member keeps the rest", R"({"userIdx":"me","empire_list":[{"idx":80,"channel":[1]}]})", 80, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& account = PlayerAccount::Instance();
        // Empire 9 and channel 2 appear in none of the replies, so a kept value cannot be confused
        // with one that was set.
        account.EmpireId = 9;
        account.SetChannelNum(2);
        // Removes the text saved by the previous case, so what is parsed below was written in this
        // pass.
        engine::ProtectedPrefs::Default().DeleteKey(PlayerAccount::KeySavedData);
        server.ClearRoutes();
        server.OnPath("/v1/login", TestReply::Ok(LoginReply(100, c.data)));
        Run(std::make_shared<HttpAction_Login_EmailLogin>(screen, "a@b.c", "pw"));
        EXPECT_EQ(account.EmpireId, c.empire);
        EXPECT_EQ(account.ChannelNum(), c.channel);
        // Saved after the channel was applied.
        auto stored = engine::json::Parse(StoredAccount());
        ASSERT_TRUE(stored);
        // The saved index counts from 0 while the account counts from 1, so channel 3 is stored as
        // 2. A missing member reads as -1, which matches no case.
        EXPECT_EQ(engine::json::GetInt(*stored, "data[0].channelIdx", -1), c.channel - 1);
    }
}

TEST_F(LoginCalls, EmailRegisterAppliesTheEmpireWithoutSaving) {
    server.OnPath("/v1/emailregister", TestReply::Ok(LoginReply(100, R"({"empire_list":[{"idx":5,"channel":2}]})")));
    Run(std::make_shared<HttpAction_Login_EmailRegister>(screen, "a@b.c", "pw"));
    EXPECT_EQ(PlayerAccount::Instance().EmpireId, 5);
    EXPECT_EQ(PlayerAccount::Instance().ChannelNum(), 2);
    // The empire and channel are in memory only at this point, so they would be lost if the client
    // stopped before a call that saves.
    EXPECT_EQ(StoredAccount(), "");

    server.OnPath("/v1/guestjoin", TestReply::Ok(LoginReply(100)));
    // A guest login in the same test does save, which shows that the empty text above comes from
    // the email call and not from an account that could not be stored.
    Run(std::make_shared<HttpAction_Login_GuestLogin>(screen));
    EXPECT_NE(StoredAccount(), "") << "guest login saves the account";
}

TEST_F(LoginCalls, QuickLoginStartsWithoutTokensAndKeepsTheEmpireOnAnEmptyList) {
    // Everything is filled in first to show what construction clears: the tokens and the cookie
    // go, but the empire and channel stay. Registration differs, as it also resets the empire id
    // to 0.
    auto& account = PlayerAccount::Instance();
    account.Cookie = "c";
    account.AccessToken = "a";
    account.RefreshToken = "r";
    account.EmpireId = 12;
    account.SetChannelNum(4);
    server.OnPath("/v1/quicklogin", TestReply::Ok(LoginReply(100, R"({"userIdx":3,"accessToken":"a2","refreshToken":"r2","empire_list":[]})")));
    auto call = std::make_shared<HttpAction_Login_QuickLogin>(screen, "dev", "en");
    // Checked before Run, so the tokens seen after it can only be those from the reply.
    EXPECT_FALSE(account.HaveToken());
    EXPECT_EQ(Run(call), 100);
    auto req = server.LastRequest();
    EXPECT_EQ(req->headers.Get("Cookie"), "");
    EXPECT_EQ(account.AccessToken, "a2");
    EXPECT_EQ(account.RefreshToken, "r2");
    EXPECT_EQ(account.EmpireId, 12);
    EXPECT_EQ(account.ChannelNum(), 4);
}

TEST_F(LoginCalls, RefreshKeepsTheOldTokenUnlessANewOneCame) {
    struct Case {
        const char* name;
        std::string data;
        std::string expected;
    };
    // A refresh token of blanks and a payload that is an array are treated like a missing token:
    // the old "ref" stays usable.
    const std::vector<Case> cases = {
        {"new token", R"({"refreshToken":"r2"})", "r2"},
        {"missing", R"({"accessToken":"x"})", "ref"},
        {"blank", R"({"refreshToken":"  "})", "ref"},
        {"not an object", R"([1])", "ref"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case changes the refresh token to "r2", so the starting values are restored on
        // each pass.
        SignedIn();
        server.ClearRoutes();
        server.OnPath("/v1/refresh", TestReply::Ok(LoginReply(100, c.data)));
        Run(std::make_shared<HttpAction_Login_RefreshToken>(screen));
        EXPECT_EQ(PlayerAccount::Instance().RefreshToken, c.expected);
        // Holds for the reply with an accessToken of "x" too: this call takes over the refresh
        // token and leaves the access token alone.
        EXPECT_EQ(PlayerAccount::Instance().AccessToken, "acc");
    }
}

TEST_F(LoginCalls, RegisterStatusStoresTheLinkedServices) {
    // google_play is left out on purpose and has to read as not linked.
    server.OnPath("/v1/snslist", TestReply::Ok(LoginReply(100, R"({"email":true,"facebook":true,"twitter":false})")));
    Run(std::make_shared<HttpAction_Login_RegisterStatus>(screen));
    const auto& s = PlayerAccount::Instance().registerStatus;
    EXPECT_TRUE(s.email);
    EXPECT_TRUE(s.facebook);
    EXPECT_FALSE(s.google_play);
    Norvik::Player::PlayerAccountRegisterDto dto(s);
    EXPECT_FALSE(dto.IsGuest());
    EXPECT_EQ(dto.GetStatus(LoginKind::Facebook).color, "#FFFF00");
    EXPECT_EQ(dto.GetStatus(LoginKind::Twitter).text, "info_disconnected");
    // Guest is shown as unused once a service is linked. With no service linked, as in the empty
    // status on the next line, it reads as playing as a guest.
    EXPECT_EQ(dto.GetStatus(LoginKind::Guest).text, "info_notuse");
    EXPECT_EQ(Norvik::Player::PlayerAccountRegisterDto({}).GetStatus(LoginKind::Guest).text, "info_guestplaying");
}

TEST_F(LoginCalls, TheProviderCredentialGoesUnderTheConfiguredFieldAndIsNeverLogged) {
    using Fields = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        const char* name;
        std::string field;   // the setting
        std::function<std::shared_ptr<HttpAction>()> make;
        std::string path;
        Fields fields;
    };
    // Holds characters that mean something in a form, including a ready-made "%2B". That must be
    // escaped again to "%252B", or it would arrive as a plain '+'.
    const std::string secret = "Cred-7f3a%2B/=";
    // The first field names follow the setting, so the renamed case must post `id_token` and no
    // `sns_token`. An empty credential is still posted with its field name.
    const std::vector<Case> cases = {
        {"login, default field", "sns_token", [&] { return std::make_shared<HttpAction_Login_SnsLogin>(screen, LoginKind::Facebook, "fb-1", secret); },
         "/v1/snslogin", {{"type", "3"}, {"id", "fb-1"}, {"sns_token", secret}}},
        {"link, renamed field", "id_token", [&] { return std::make_shared<HttpAction_Login_SnsRegister>(screen, LoginKind::Google_Play, "g-1", secret); },
         "/v1/snsregister", {{"type", "0"}, {"id", "g-1"}, {"id_token", secret}}},
        {"no credential still names the field", "sns_token",
         [&] { return std::make_shared<HttpAction_Login_SnsLogin>(screen, LoginKind::Google_Play, "g-2", ""); }, "/v1/snslogin",
         {{"type", "0"}, {"id", "g-2"}, {"sns_token", ""}}},
    };
    const auto level = engine::Log::GetLevel();
    // Lowers the threshold so that the most detailed lines are captured too; at a higher level the
    // absence of the credential would prove little. The old level is put back after the loop.
    engine::Log::SetLevel(engine::LogLevel::Trace);
    engine::LogCapture logs;
    server.SetDefault(TestReply::Ok(LoginReply(100)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequestLogin::SnsTokenField = c.field;
        // With both tokens empty the form leaves their fields out altogether, which is why the
        // expected lists start at `type`.
        PlayerAccount::Instance().AccessToken.clear();
        PlayerAccount::Instance().RefreshToken.clear();
        server.ClearRequests();
        Run(c.make());
        auto req = server.LastRequest();
        ASSERT_TRUE(req);
        EXPECT_EQ(req->path, c.path);
        EXPECT_EQ(Form(req->body), c.fields);
    }
    // The field name is a static setting, so it has to be put back or later tests would post under
    // the name of the last case.
    HttpRequestLogin::SnsTokenField = "sns_token";
    engine::Log::SetLevel(level);
    EXPECT_FALSE(logs.Contains(secret));
    // Looks for the plain beginning as well, since an escaped credential in a logged body would
    // not match the full text but would still start this way.
    EXPECT_FALSE(logs.Contains("Cred-7f3a"));
}

// Login statuses are moved up by 10000 before the caller sees them, so 942 arrives as 10942.
TEST_F(LoginCalls, LoginStatusesArriveAsLoginCodes) {
    server.OnPath("/v1/login", TestReply::Ok(LoginReply(942)));
    EXPECT_EQ(Run(std::make_shared<HttpAction_Login_EmailLogin>(screen, "a@b.c", "pw")), 10942);
    EXPECT_EQ(PlayerAccount::Instance().EmpireId, 0);
}

TEST_F(LoginCalls, TheSessionCookieIsTakenPerHeaderFromSuccessfulReplies) {
    struct Case {
        const char* name;
        int status;
        std::vector<std::string> setCookies;
        std::string expected;
    };
    // The cookie name must match in full, so "sessionid" and "my_session" are passed over. The
    // value runs from the first '=' to the next ';', which turns "session=a=b; Path=/" into "a=b".
    // A refused reply leaves the old cookie.
    const std::vector<Case> cases = {
        {"bare value", 100, {"session=abc"}, "abc"},
        {"attributes after it", 100, {"session=abc; Path=/; Max-Age=3600"}, "abc"},
        {"among other cookies", 100, {"theme=dark; Path=/", "session=xyz; HttpOnly", "lang=ko"}, "xyz"},
        {"similar name", 100, {"sessionid=zzz", "my_session=q"}, "before"},
        {"no cookie", 100, {}, "before"},
        {"value with equals sign", 100, {"session=a=b; Path=/"}, "a=b"},
        {"refused reply", 121, {"session=never"}, "before"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A marker value that shows whether the cookie was left alone.
        PlayerAccount::Instance().Cookie = "before";
        server.ClearRoutes();
        auto reply = TestReply::Ok(GameReply("EmpireInfo", c.status));
        // Adds one Set-Cookie header per entry instead of joining them, so the session cookie has
        // to be found among several headers.
        for (const auto& v : c.setCookies) reply.WithHeader("Set-Cookie", v);
        server.OnGraphQL("EmpireInfo", reply);
        // Uses an ordinary game call, which shows that taking the cookie is not tied to the
        // sign-in calls.
        Run(std::make_shared<TestCall>(screen, "EmpireInfo"));
        EXPECT_EQ(PlayerAccount::Instance().Cookie, c.expected);
    }
}

} // namespace nettest
