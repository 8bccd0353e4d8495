/*
 * Region lists in JSON are parsed, applied to the HttpServerInfo singleton and read back as
 * channels, server addresses and terms. The order matters: ResponseInfoFromServer makes a value,
 * ApplyTo stores it, and only then can SetServerInfo turn a picked channel into the static login,
 * game and chat addresses. Later tests run the same code as routines against a loopback server,
 * pumping frames until a callback arrives. The addresses, schemes and download folder are static,
 * so they carry over from test to test unless they are set again.
 */
#include "network/HttpServerInfo.h"

#include "NetworkFixture.h"
#include "player/PlayerPolicy.h"
#include "player/PlayerServer.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <fstream>

namespace nettest {

using namespace Norvik::Network;
using testsupport::TestReply;

namespace {

// Region 7 has two channels and two chat servers, while region 9 has three channels but only two
// chat servers, which leaves B3 without one. The terms are out of order on purpose, and the
// unknown member and the null "ms" must not stop the parse.
const char* kTwoRegions = R"({
  "message": "welcome", "status": 1, "unknown": {"x": 1},
  "resource": {"table": {"size": 10, "url": "http://cdn/t.json"}},
  "region": [
    {"number": 7, "status": 1, "server": {
        "channel_list": ["A1", "A2"],
        "chat": [{"url": "chat-a1", "port": 7001, "status": 1}, {"url": "chat-a2", "port": 7002, "status": 2}],
        "game": {"url": "game-a", "port": 6000}, "login": {"url": "login-a", "port": 5000, "ms": null}}},
    {"number": 9, "status": 1, "server": {
        "channel_list": ["B1", "B2", "B3"],
        "chat": [{"url": "chat-b1", "port": 8001, "status": 1}, {"url": "chat-b2", "port": 8002, "status": 1}],
        "game": {"url": "10.0.0.9", "port": 6100}, "login": {"url": "login-b", "port": 5100}}}
  ],
  "terms": [{"no": 3, "url": "http://x/3.html", "lang": "en"}, {"no": 1, "url": "", "lang": "en"}, {"no": 2, "url": "http://x/2.html", "lang": "en"}]
})";

} // namespace

class ServerInfo : public NetworkTest {
protected:
    HttpServerInfo& Info() { return HttpServerInfo::Instance(); }
    // A failed ASSERT leaves only this helper, not the test that called it, but it does keep an
    // empty result from being dereferenced.
    void ApplyTwoRegions() {
        auto parsed = HttpServerInfo::ResponseInfoFromServer(kTwoRegions);
        ASSERT_TRUE(parsed);
        Info().ApplyTo(std::move(*parsed));
    }
    // The base SetUp has to run first, because it points the game and login addresses at the
    // loopback server. Clearing them afterwards means that a test sees only what SetServerInfo
    // wrote. The schemes are set again because one test switches them to https and wss.
    void SetUp() override {
        NetworkTest::SetUp();
        HttpServerInfo::UrlLogin.clear();
        HttpServerInfo::UrlGame.clear();
        HttpServerInfo::UrlChat.clear();
        HttpServerInfo::HttpScheme = "http";
        HttpServerInfo::WsScheme = "ws";
    }
};

// ApplyTo also hands the channels to PlayerServer, in region order: two from region 7 and then
// three from region 9, so five in all and B1 at index 2.
TEST_F(ServerInfo, MakesOneChannelPerRegionEntry) {
    ApplyTwoRegions();
    auto channels = Norvik::Player::PlayerServer::Instance().GetInfos();
    ASSERT_EQ(channels.size(), 5u);
    EXPECT_EQ(channels[1].channelName, "A2");
    // A channel takes its status from the chat entry at its own index; A2 gets the 2 of chat-a2.
    EXPECT_EQ(channels[1].status, 2);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Channel and chat indexes start at 0 again in each region, and ChannelNumber is the index
        // counted from 1.
        const auto& c = channels[static_cast<size_t>(2 + i)];
        EXPECT_EQ(c.regionUID, 9);
        EXPECT_EQ(c.channelIdx, i);
        EXPECT_EQ(c.chatIdx, i);
        EXPECT_EQ(c.ChannelNumber(), i + 1);
    }
    // B3 has no chat server: closed, and it cannot be picked.
    EXPECT_EQ(channels[4].status, ChannelInfo::kStatusClosed);
    EXPECT_FALSE(Info().SetServerInfo(channels[4]));
    EXPECT_EQ(HttpServerInfo::UrlGame, "");
    EXPECT_EQ(Info().GetRegionsStatus(), std::make_pair(1, std::string("welcome")));
    EXPECT_EQ(Info().GetRegionsInfo().resource.at("table").size, 10);
}

// The login address is scheme, host and port; the game address also gets "/graphql", and the chat
// address uses the web socket scheme. Index 3 is B2, so the chat index 1 selects chat-b2 on port
// 8002.
TEST_F(ServerInfo, SetsTheThreeAddressesOfAPickedChannel) {
    ApplyTwoRegions();
    auto channels = Info().GetChannelInfos();
    ASSERT_TRUE(Info().SetServerInfo(channels[3]));   // region 9, chat index 1
    EXPECT_EQ(HttpServerInfo::UrlLogin, "http://login-b:5100");
    EXPECT_EQ(HttpServerInfo::UrlGame, "http://10.0.0.9:6100/graphql");
    EXPECT_EQ(HttpServerInfo::UrlChat, "ws://chat-b2:8002");
    EXPECT_EQ(HttpUrlLogin::QuickLogin(), "http://login-b:5100/v1/quicklogin");
    EXPECT_EQ(HttpUrlChat::GlobalService(), "ws://chat-b2:8002/GlobalChatService");
    EXPECT_EQ(HttpUrlContent::BaseUrl(), HttpServerInfo::UrlGame);

    // A region that is gone falls back to the first region's servers.
    ChannelInfo stale = channels[0];
    // No region has the number 42, so region 7 is used, with the chat index 0 that the copied
    // channel still holds.
    stale.regionUID = 42;
    ASSERT_TRUE(Info().SetServerInfo(stale));
    EXPECT_EQ(HttpServerInfo::UrlLogin, "http://login-a:5000");
    EXPECT_EQ(HttpServerInfo::UrlChat, "ws://chat-a1:7001");

    // The addresses are stored as finished text, so a new scheme shows only after the next
    // SetServerInfo.
    HttpServerInfo::HttpScheme = "https";
    HttpServerInfo::WsScheme = "wss";
    ASSERT_TRUE(Info().SetServerInfo(channels[1]));
    EXPECT_EQ(HttpServerInfo::UrlGame, "https://game-a:6000/graphql");
    EXPECT_EQ(HttpServerInfo::UrlChat, "wss://chat-a2:7002");
}

// Each case breaks one thing in a freshly parsed list and expects a refusal. Region 7 has two chat
// servers, so index 2 is one too far, and a port must lie between 1 and 65535. A host with a
// slash, a question mark or an at sign would change the shape of the address built from it.
TEST_F(ServerInfo, RefusesIndexesAndAddressesItCannotUse) {
    struct Case {
        const char* name;
        std::function<void(ResponseRegionsInfo&)> spoil;
        int chatIdx;
    };
    const std::vector<Case> cases = {
        {"negative chat index", [](ResponseRegionsInfo&) {}, -1},
        {"chat index past the list", [](ResponseRegionsInfo&) {}, 2},
        {"host with a path", [](ResponseRegionsInfo& r) { r.region[0].server.game.url = "evil.com/x?"; }, 0},
        {"host with user info", [](ResponseRegionsInfo& r) { r.region[0].server.login.url = "a@b"; }, 0},
        {"empty host", [](ResponseRegionsInfo& r) { r.region[0].server.chat[0].url = ""; }, 0},
        {"port zero", [](ResponseRegionsInfo& r) { r.region[0].server.login.port = 0; }, 0},
        {"port too large", [](ResponseRegionsInfo& r) { r.region[0].server.game.port = 70000; }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto parsed = HttpServerInfo::ResponseInfoFromServer(kTwoRegions);
        ASSERT_TRUE(parsed);
        c.spoil(*parsed);
        Info().ApplyTo(std::move(*parsed));
        // The marker shows that a refusal writes nothing. With the bad game port the login server
        // is still usable, yet its address must not be stored, so every part has to be checked
        // before the first one is written.
        HttpServerInfo::UrlLogin = "kept";
        ChannelInfo channel{7, "A1", 0, c.chatIdx, 1};
        EXPECT_FALSE(Info().SetServerInfo(channel));
        EXPECT_EQ(HttpServerInfo::UrlLogin, "kept");
    }
    // An IPv6 address is accepted in its square brackets, as a URL needs it.
    EXPECT_TRUE(HttpServerInfo::IsValidHost("[::1]"));
    EXPECT_TRUE(HttpServerInfo::IsValidHost("game-1.example.org"));
}

// Without regions the reported status is 0 even though the reply says 3, and there is no first
// region to fall back to. The parse itself succeeds; it fails only when the text is not JSON or
// its root is not an object.
TEST_F(ServerInfo, NoRegionsCountsAsClosed) {
    auto parsed = HttpServerInfo::ResponseInfoFromServer(R"({"status":3,"message":"m","region":[]})");
    ASSERT_TRUE(parsed);
    Info().ApplyTo(std::move(*parsed));
    EXPECT_EQ(Info().GetRegionsStatus().first, 0);
    EXPECT_TRUE(Info().GetChannelInfos().empty());
    EXPECT_FALSE(Info().SetServerInfo(ChannelInfo{}));
    EXPECT_TRUE(Info().GetTerms().empty());
    EXPECT_FALSE(HttpServerInfo::ResponseInfoFromServer("not json"));
    EXPECT_FALSE(HttpServerInfo::ResponseInfoFromServer("[1]"));
}

TEST_F(ServerInfo, OneMistypedMemberKeepsItsDefaultAndTheRestBoots) {
    engine::LogCapture log;
    std::string text = kTwoRegions;
    // The search text includes "unknown" because regions and chat servers have a "status": 1 too,
    // and only the top-level one is meant. The length 11 covers just "status": 1 and leaves the
    // rest of the match in place.
    text.replace(text.find(R"("status": 1, "unknown")"), 11, R"("status": "open")");
    text.replace(text.find(R"("port": 6000)"), 12, R"("port": "6000")");   // numeric text is read as a number
    auto parsed = HttpServerInfo::ResponseInfoFromServer(text);
    ASSERT_TRUE(parsed);
    // The mistyped status falls back to 0 and is logged, while the members after it are still
    // read.
    EXPECT_EQ(parsed->status, 0);
    EXPECT_EQ(parsed->message, "welcome");
    ASSERT_EQ(parsed->region.size(), 2u);
    EXPECT_EQ(parsed->region[0].server.game.port, 6000);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "status: expected number"));
    Info().ApplyTo(std::move(*parsed));
    // The top-level status is now 0, but that does not keep a channel from being picked.
    EXPECT_TRUE(Info().SetServerInfo(ChannelInfo{7, "A1", 0, 0, 1}));
}

// Terms come back ordered by number, although the list holds them as 3, 1, 2, and a file name is
// the last part of the url.
TEST_F(ServerInfo, SortsTermsAndChecksTheAgreements) {
    ApplyTwoRegions();
    auto terms = Info().GetTerms();
    ASSERT_EQ(terms.size(), 3u);
    EXPECT_EQ(terms[0].no, 1);
    EXPECT_EQ(terms[1].no, 2);
    EXPECT_EQ(terms[2].no, 3);
    EXPECT_EQ(terms[2].GetFileName(), "3.html");

    using Norvik::Player::PlayerPolicy;
    // (no 1, required, no url), (no 2, required, advertising), (no 3, not required): only no 1 matters.
    std::vector<TermInfo> required = {{0, "", "en", 1, 1, ""}, {1, "", "en", 2, 1, "http://x/2"}, {0, "", "en", 3, 0, "http://x/3"}};
    PlayerPolicy::Clear();
    EXPECT_FALSE(PlayerPolicy::IsRequireAgreesWithUrl(required));
    // Agreeing to number 1 alone is enough: number 2 is advertising and number 3 is not required,
    // so neither is asked about.
    PlayerPolicy::SetAgrees({{1, "", true}});
    ASSERT_TRUE(PlayerPolicy::Save());
    EXPECT_TRUE(PlayerPolicy::IsRequireAgreesWithUrl(required));
    EXPECT_EQ(engine::Prefs::Default().GetString(PlayerPolicy::KeySavedData), R"({"version":1,"data":[{"no":1,"url":"","agree":true}]})");
    // A term with a url must be agreed by its url.
    required[2].require = 1;
    // Number 3 is now required and has a url, and the one saved agreement, for number 1, does not
    // cover it.
    EXPECT_FALSE(PlayerPolicy::IsRequireAgreesWithUrl(required));
    engine::Prefs::Default().SetString(PlayerPolicy::KeySavedData, "{broken");
    // Number 1 on its own had been agreed to, but the agreements are read from the saved text, so
    // broken text leaves none and the check fails.
    EXPECT_FALSE(PlayerPolicy::IsRequireAgreesWithUrl({required[0]}));
    EXPECT_TRUE(PlayerPolicy::Infos().empty());
}

// Terms with the same code are versions of one document. A Korean reader gets service number 3 in
// place of number 1, but still the English privacy text, as it has no Korean version. A French
// reader gets the English versions. Numbers 4 and 5 lack a code or a language, so they cannot be
// matched and are shown to everyone.
TEST(ServerInfoTerms, EachDocumentIsShownOnceInTheReadersLanguage) {
    auto term = [](int no, const char* code, const char* lang) { return TermInfo{0, code, lang, no, 1, std::string("/terms/") + lang + "/" + code}; };
    const std::vector<TermInfo> listed = {term(1, "service", "en"), term(2, "privacy", "en"), term(3, "service", "ko"),
                                          term(4, "", "ko"), term(5, "push", "")};
    struct Case {
        const char* lang;
        std::vector<int> shown;
    };
    for (const Case& c : std::vector<Case>{{"en", {1, 2, 4, 5}}, {"ko", {2, 3, 4, 5}}, {"fr", {1, 2, 4, 5}}}) {
        SCOPED_TRACE(c.lang);
        std::vector<int> shown;
        for (const auto& t : HttpServerInfo::TermsForLanguage(listed, c.lang)) shown.push_back(t.no);
        EXPECT_EQ(shown, c.shown);
    }
}

// Open needs a nonzero status and at least one channel; a valid reply without either is Closed. A
// body that cannot be parsed, an empty one or an HTTP error is Failed.
TEST_F(ServerInfo, AsksTheEndpointWithAnEmptyForm) {
    struct Case {
        const char* name;
        TestReply reply;
        ServerStatusKind expected;
    };
    const std::vector<Case> cases = {
        {"open", TestReply::Ok(kTwoRegions), ServerStatusKind::Open},
        {"status zero", TestReply::Ok(R"({"status":0,"message":"maintenance","region":[{"number":1,"server":{"channel_list":["a"]}}]})"),
         ServerStatusKind::Closed},
        {"no channels", TestReply::Ok(R"({"status":1,"region":[{"number":1,"server":{"channel_list":[]}}]})"), ServerStatusKind::Closed},
        {"not json", TestReply::Ok("<html>"), ServerStatusKind::Failed},
        {"empty body", TestReply::Ok(""), ServerStatusKind::Failed},
        {"server error", TestReply::Status(500, "x"), ServerStatusKind::Failed},
    };
    HttpUrlInfo::SetHost("127.0.0.1");
    HttpUrlInfo::SetPort(server.Port());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Old routes and requests are removed so that LastRequest can only return the request of
        // this case.
        server.ClearRoutes();
        server.ClearRequests();
        server.OnPath("/info", c.reply);
        // An empty optional means that the callback has not run yet, which is what Pump waits on.
        std::optional<ServerStatusKind> result;
        std::string message;
        world.StartRoutine(HttpServerInfo::DoRequestServerStatus([&](ServerStatusKind kind, std::string m) {
            result = kind;
            message = std::move(m);
        }));
        ASSERT_TRUE(Pump([&] { return result.has_value(); }));
        EXPECT_EQ(*result, c.expected);
        auto req = server.LastRequest();
        ASSERT_TRUE(req);
        EXPECT_EQ(req->method, "POST");
        EXPECT_EQ(req->path, "/info");
        EXPECT_EQ(req->body, "");
        if (std::string(c.name) == "status zero") {
            EXPECT_EQ(message, "maintenance");
        }
    }
    HttpUrlInfo::SetPort(20000);
    // The address is put together from the host and port set last, so the new port appears with
    // the loopback host.
    EXPECT_EQ(HttpUrlInfo::BaseUrl(), "http://127.0.0.1:20000/info");
}

// The size from a HEAD request is compared with the size of the stored file. A term is listed when
// no file is stored or when a known remote size differs; contents are never compared.
TEST_F(ServerInfo, ListsTheTermsFilesThatAreNotStoredYet) {
    const auto files = m_dir / "remote";
    std::filesystem::create_directories(files);
    auto write = [](const std::filesystem::path& p, const std::string& text) {
        std::filesystem::create_directories(p.parent_path());
        // The temporary stream closes at the end of the statement, so the whole file is on disk
        // before its size is read.
        std::ofstream(p, std::ios::binary) << text;
    };
    write(files / "same.html", "12345");
    write(files / "changed.html", "1234567");
    write(files / "fresh.html", "abc");
    server.ServeFolder("/terms", files);
    const auto local = m_dir / "downloads";
    HttpServerInfo::SetDownloadFolder(local);
    write(local / "en" / "same.html", "54321");      // same length as remote: not listed
    write(local / "en" / "changed.html", "12");      // other length: listed
    write(local / "en" / "unknown.html", "x");       // remote size unknown, stored: not listed

    ResponseRegionsInfo info;
    // The terms are deliberately not in order of number. Three of them must be dropped before a
    // request is made: number 6 has ".." as its language, which would leave the download folder,
    // number 7 has a file name that decodes to "..", and number 8 has no url.
    info.terms = {{0, "", "en", 4, 1, server.Url("/terms/fresh.html")},
                  {0, "", "en", 1, 1, server.Url("/terms/same.html")},
                  {0, "", "en", 2, 1, server.Url("/terms/changed.html")},
                  {0, "", "en", 3, 1, server.Url("/missing/unknown.html")},
                  {0, "", "en", 5, 1, server.Url("/missing/gone.html")},
                  {0, "", "..", 6, 1, server.Url("/terms/fresh.html")},
                  {0, "", "en", 7, 1, server.Url("/terms/%2e%2e")},
                  {0, "", "en", 8, 1, ""}};
    Info().ApplyTo(info);
    std::optional<int64_t> total;
    world.StartRoutine(Info().DoMakeDowndloadContents([&](int64_t t) { total = t; }));
    ASSERT_TRUE(Pump([&] { return total.has_value(); }));
    std::vector<std::string> listed;
    for (const auto& d : Info().GetDownloadContents()) listed.push_back(d.filename + ":" + std::to_string(d.filesize));
    // changed.html and fresh.html carry their remote sizes. gone.html has no known size but is not
    // stored either, so it is listed with 0, and the total is 7 + 3 + 0 = 10.
    EXPECT_EQ(listed, (std::vector<std::string>{"changed.html:7", "fresh.html:3", "gone.html:0"}));
    EXPECT_EQ(*total, 10);
    // One HEAD per usable term, in term order; unsafe names were never asked for.
    std::vector<std::string> asked;
    for (const auto& r : server.Requests()) asked.push_back(r.method + " " + r.path);
    EXPECT_EQ(asked, (std::vector<std::string>{"HEAD /terms/same.html", "HEAD /terms/changed.html", "HEAD /missing/unknown.html",
                                               "HEAD /terms/fresh.html", "HEAD /missing/gone.html"}));
    // The folder is static and lies inside the temporary directory that TearDown deletes, so it
    // must not stay set for later tests.
    HttpServerInfo::SetDownloadFolder({});
}

} // namespace nettest
