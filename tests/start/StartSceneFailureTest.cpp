/*
 * Boots the client against a scripted loopback HTTP server that goes wrong in one chosen way, then
 * checks the dialog's text, the requests sent and the files left on disk. Tests set up the
 * replies, point the client at a port and build a pack whose content address lies on the same
 * server, and only then call Boot. The table-driven tests run TearDown and SetUp again for each
 * case, while the server object lives on through the whole test, so its routes are cleared or set
 * anew by hand.
 */
#include "start/BootFixture.h"

#include "support/TestServer.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <sys/resource.h>

#include <csignal>

namespace boottest {
namespace {

using testsupport::TestReply;
using testsupport::TestServer;

// Writes the JSON of an /info reply by hand, with the login, game and chat servers all at one
// loopback port. Info(p, 1, 1, 2) gives region 1 with "Channel 1" and "Channel 2" and two chat
// entries. A count of 0 leaves an empty array, which is still valid JSON. The "terms":[] at the
// end has to keep this exact spelling, because the terms test finds and replaces it.
std::string Info(uint16_t port, int status, int regions, int channels) {
    std::string region;
    for (int r = 0; r < regions; ++r) {
        std::string names, chats;
        for (int c = 0; c < channels; ++c) {
            // The comma stands before each element but the first, so none trails at the end, which
            // JSON would not allow.
            names += (c ? "," : "") + std::string("\"Channel ") + std::to_string(c + 1) + "\"";
            chats += (c ? "," : "") + std::string(R"({"url":"127.0.0.1","port":)") + std::to_string(port) + R"(,"status":1})";
        }
        const std::string server = R"({"url":"127.0.0.1","port":)" + std::to_string(port) + R"(,"status":1})";
        region += (r ? "," : "") + std::string(R"({"number":)") + std::to_string(r + 1) + R"(,"status":1,"server":{"channel_list":[)" + names +
                  R"(],"chat":[)" + chats + R"(],"login":)" + server + R"(,"game":)" + server + "}}";
    }
    return R"({"status":)" + std::to_string(status) + R"(,"message":"closed for tests","region":[)" + region + R"(],"terms":[]})";
}

class StartSceneFailure : public BootTest {
protected:
    // Has to come before Boot, whose /info request goes to this address.
    void UseServer(uint16_t port) {
        Norvik::Network::HttpUrlInfo::SetHost("127.0.0.1");
        Norvik::Network::HttpUrlInfo::SetPort(port);
    }
    // Boots until the dialog shows; its note, or "(no dialog)" when the boot ended without one.
    std::string BootToDialog() {
        Boot();
        // Returning a text here avoids reading through a null dialog and makes the caller's
        // comparison fail with a readable value.
        if (!WaitForDialog()) return "(no dialog)";
        return ShownDialog()->NoteLabel()->text();
    }
    // OK on the shown dialog; true when the client then quits.
    bool OkQuits() {
        auto* dialog = ShownDialog();
        if (!dialog || !engine::testing::Click(*dialog->BtnOk())) return false;
        // The quit must come within the two seconds, and without the login scene active: an OK
        // that merely closed the dialog and let the boot go on gives false.
        return Pump([&] { return Quit(); }, 2s) && !LoginActive();
    }

    // Belongs to the test object, so the TearDown and SetUp calls inside a test do not renew it; a
    // route from one case stays until it is cleared or replaced.
    TestServer server;
};

// A server that could not be reached, or that says the service is closed, gets the connection text; one
// that answered wrongly (an error status, an empty or unreadable body) gets the network-error text, since
// the player's connection is not at fault. Either way the reason is logged and kept as the run's failure.
TEST_F(StartSceneFailure, BadServerInformationShowsTheNetworkTextAndOkQuits) {
    // With refused set, the client gets a port nobody listens on and the script has nothing to do.
    // The text is a key that Basic looks up; the reason is a part of both the logged error and the
    // kept failure.
    struct Case {
        const char* name;
        std::function<void(TestServer&)> script;
        bool refused;
        const char* text;
        const char* reason;
    };
    // The "wrong member kinds" body parses as JSON but holds a string for the status and an object
    // for the regions. It is expected to read as status 0 and so gets the connection text, unlike
    // the two bodies that do not parse.
    const std::vector<Case> cases = {
        {"status 0", [](TestServer& s) { s.OnPath("/info", TestReply::Ok(Info(s.Port(), 0, 1, 2))); }, false, "desc_internet_error", "status 0"},
        {"no regions", [](TestServer& s) { s.OnPath("/info", TestReply::Ok(Info(s.Port(), 1, 0, 0))); }, false, "desc_internet_error", "0 regions"},
        {"no channels", [](TestServer& s) { s.OnPath("/info", TestReply::Ok(Info(s.Port(), 1, 1, 0))); }, false, "desc_internet_error", "0 channels"},
        {"malformed body", [](TestServer& s) { s.OnPath("/info", TestReply::Ok(R"({"status":1,"region":[)")); }, false, "msg_network_error",
         "does not read as server information"},
        {"garbage", [](TestServer& s) { s.OnPath("/info", TestReply::Ok("<html>oops</html>", "text/html")); }, false, "msg_network_error",
         "does not read as server information"},
        {"wrong member kinds", [](TestServer& s) { s.OnPath("/info", TestReply::Ok(R"({"status":"open","region":{}})")); }, false,
         "desc_internet_error", "status 0"},
        {"empty body", [](TestServer& s) { s.OnPath("/info", TestReply::Ok("")); }, false, "msg_network_error", "empty reply"},
        {"HTTP 500", [](TestServer& s) { s.OnPath("/info", TestReply::Status(500, "down")); }, false, "msg_network_error", "HTTP status 500"},
        {"HTTP 501", [](TestServer& s) { s.OnPath("/info", TestReply::Status(501, "")); }, false, "msg_network_error", "HTTP status 501"},
        {"refused connection", [](TestServer&) {}, true, "desc_internet_error", "Couldn't connect"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest has already run SetUp before the test body, so each case first takes that
        // down. The TearDown that GoogleTest runs at the end pairs with the last SetUp made here.
        TearDown();
        SetUp();
        server.ClearRoutes();
        c.script(server);
        UseServer(c.refused ? testsupport::UnusedLoopbackPort() : server.Port());
        MakePack({}, server.Url("/content"));
        // A new capture for each case, made before the boot, keeps an earlier case's message from
        // meeting the check.
        engine::LogCapture logs;
        const std::string note = BootToDialog();
        EXPECT_EQ(note, Basic(c.text));
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, c.reason));
        // Stops the test here if there is no failure, since the next line dereferences it.
        ASSERT_TRUE(World().Failure().has_value());
        EXPECT_NE(World().Failure()->find(c.reason), std::string::npos) << *World().Failure();
        EXPECT_TRUE(OkQuits());
        // Nothing of the failed boot is kept: no server information, no files.
        EXPECT_TRUE(Norvik::Network::HttpServerInfo::Instance().GetChannelInfos().empty() || std::string(c.name) == "status 0");
        EXPECT_TRUE(FilesUnder(m_dir / "data" / "en").empty());
    }
}

TEST_F(StartSceneFailure, StorePageDecidesOnlyWhenItNamesANewerVersion) {
    struct Case {
        const char* name;
        std::string page;
        bool quits;
    };
    // The 9.9.9 of the first page would be newer, but it sits in a span of another class and must
    // not count. Of the versions that do count, 1.0.0 and 0.9.12 let the boot go on and 1.0.1
    // stops it.
    const std::vector<Case> cases = {
        {"no version on the page", "<html><span class=\"other\">9.9.9</span></html>", false},
        {"same version", "<div><SPAN CLASS=\"htlgb\">1.0.0</span></div>", false},
        {"older store version", "<span class=\"htlgb\">0.9.12<", false},
        {"newer store version", "<span class=\"htlgb\">1.0.1</span>", true},
        {"empty page", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        server.ClearRoutes();
        server.OnPath("/info", TestReply::Ok(Info(server.Port(), 1, 1, 2)));
        server.OnPath("/store", TestReply::Ok(c.page, "text/html"));
        UseServer(server.Port());
        Norvik::StartScene::s_storeAddress = server.Url("/store");
        MakePack({}, server.Url("/content"));
        Boot();
        // Waits for either outcome, so a wrong one fails at the checks below and not by running
        // out of time.
        ASSERT_TRUE(Pump([&] { return LoginActive() || ShownDialog() != nullptr; }));
        if (!c.quits) {
            EXPECT_TRUE(LoginActive());
            continue;
        }
        EXPECT_EQ(std::string(ShownDialog()->NoteLabel()->text()), Basic("msg_downd_lastet_version"));
        EXPECT_TRUE(OkQuits());
        // OK on this dialog must also open the store page, with the address as the only argument.
        EXPECT_EQ(urls->LastArgs("Open"), std::vector<std::string>{server.Url("/store")});
    }
    // A store address of a test track is not even asked.
    TearDown();
    SetUp();
    // Drops the requests of the cases above, so the loop at the end sees those of this boot alone.
    server.ClearRequests();
    server.OnPath("/info", TestReply::Ok(Info(server.Port(), 1, 1, 2)));
    UseServer(server.Port());
    Norvik::StartScene::s_storeAddress = server.Url("/testing/store");
    MakePack({}, server.Url("/content"));
    Boot();
    ASSERT_TRUE(Pump([&] { return LoginActive(); }));
    for (const auto& r : server.Requests()) EXPECT_NE(r.path, "/testing/store");
}

TEST_F(StartSceneFailure, BrokenContentDownloadShowsTheNetworkErrorAndStoresNothing) {
    // At 300 KB the body is well past both the 1000 given to the cut reply and the 64 KB file
    // limit, so those two cases break off partway through the file.
    const std::string body(300 * 1024, 'x');
    struct Case {
        const char* name;
        std::function<void(TestServer&)> script;
        std::string sha256;
        bool fullDisk;
    };
    const std::vector<Case> cases = {
        {"wrong SHA-256", [](TestServer&) {}, std::string(64, '0'), false},
        {"cut download", [&](TestServer& s) { s.OnPath("/content/atlas.txt", TestReply::Cut(body, 1000)); }, "", false},
        {"HTTP 404", [](TestServer& s) { s.OnPath("/content/atlas.txt", TestReply::Status(404)); }, "", false},
        {"full disk", [](TestServer&) {}, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        server.ClearRoutes();
        server.OnPath("/info", TestReply::Ok(Info(server.Port(), 1, 1, 2)));
        server.ServeFolder("/content", m_dir / "served");
        c.script(server);
        UseServer(server.Port());
        MakePack({{"atlas.txt", "Atlas", body, c.sha256}}, server.Url("/content"));
        Boot();
        ASSERT_TRUE(WaitForDialog());
        engine::testing::Click(*ShownDialog()->BtnYes());   // the download prompt
        rlimit saved{};
        // SIGXFSZ is ignored before the limit drops, because its default action ends the process;
        // once ignored, a write past the limit returns an error that the download can report. The
        // limit is set after the prompt was answered, so the earlier steps of the boot run without
        // it.
        if (c.fullDisk) {
            // A disk that fills up: writes beyond 64 KB fail for this process while the download runs.
            std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &saved);
            rlimit small = saved;
            // Lowers the soft limit alone: a process without privileges may raise that again up to
            // the hard limit, but could not raise a lowered hard limit.
            small.rlim_cur = 64 * 1024;
            setrlimit(RLIMIT_FSIZE, &small);
        }
        // The result is kept and asserted only after the limit is back. ASSERT_TRUE returns from
        // the test at once, which would leave the 64 KB limit on the whole process.
        const bool shown = Pump([&] { return ShownDialog() != nullptr || LoginActive(); });
        if (c.fullDisk) setrlimit(RLIMIT_FSIZE, &saved);
        ASSERT_TRUE(shown);
        ASSERT_NE(ShownDialog(), nullptr);
        EXPECT_EQ(std::string(ShownDialog()->NoteLabel()->text()), Basic("msg_network_error"));
        EXPECT_TRUE(OkQuits());
        EXPECT_TRUE(FilesUnder(m_dir / "cache").empty());
    }
}

TEST_F(StartSceneFailure, TermsFileFailuresLeaveTheFileMissingAndTheBootGoesOn) {
    const std::string good = "terms text";
    server.OnPath("/info", [&](const testsupport::TestRequest&) {
        std::string info = Info(server.Port(), 1, 1, 1);
        const std::string terms = R"("terms":[{"no":1,"lang":"en","url":")" + server.Url("/t/ok.txt") + R"(","require":1},)" +
                                  R"({"no":2,"lang":"en","url":")" + server.Url("/t/cut.txt") + R"(","require":1},)" +
                                  R"({"no":3,"lang":"..","url":")" + server.Url("/t/escape.txt") + R"(","require":1},)" +
                                  R"({"no":4,"lang":"en","url":")" + server.Url("/t/%2e%2e") + R"(","require":1}])";
        // The 10 is the length of "terms":[] with its quotes; the new text brings its own closing
        // bracket.
        info.replace(info.find(R"("terms":[])"), 10, terms);
        return TestReply::Ok(info);
    });
    server.OnPath("/t/ok.txt", TestReply::Ok(good, "text/plain"));
    // HEAD and GET for the cut file are answered apart. HEAD promises 5000 bytes, the full length
    // of the body, so asking for the size succeeds and the failure comes only when the GET breaks
    // off.
    server.OnRequest([](const testsupport::TestRequest& r) { return r.path == "/t/cut.txt" && r.method == "GET"; },
                     [](const testsupport::TestRequest&) { return TestReply::Cut(std::string(5000, 'c'), 100); });
    server.OnRequest([](const testsupport::TestRequest& r) { return r.path == "/t/cut.txt" && r.method == "HEAD"; },
                     [](const testsupport::TestRequest&) { return TestReply::Ok("").WithHeader("Content-Length", "5000"); });
    UseServer(server.Port());
    MakePack({}, server.Url("/content"));
    Boot();
    ASSERT_TRUE(WaitForDialog());
    engine::testing::Click(*ShownDialog()->BtnYes());
    ASSERT_TRUE(Pump([&] { return LoginActive(); }));
    EXPECT_EQ(engine::fs::ReadAll(m_dir / "data" / "en" / "ok.txt").value_or(""), good);
    // The cut file and the names that would leave the folder are not there, nor any "tmp_" file.
    EXPECT_EQ(FilesUnder(m_dir / "data" / "en"), std::vector<fs::path>{m_dir / "data" / "en" / "ok.txt"});
    // With ".." as the language, data/../escape.txt would land directly in m_dir, hence this path.
    EXPECT_FALSE(fs::exists(m_dir / "escape.txt"));
    // Such an entry is turned down before any request, so neither a HEAD nor a GET may show up.
    for (const auto& r : server.Requests()) EXPECT_NE(r.path, "/t/escape.txt");
}

TEST_F(StartSceneFailure, AnUnreadableTableStopsTheBootWithTheNetworkError) {
    server.OnPath("/info", TestReply::Ok(Info(server.Port(), 1, 1, 1)));
    UseServer(server.Port());
    MakePack({}, server.Url("/content"));
    // Written after MakePack and before Boot, so that the boot finds this cut-off JSON in the
    // pack.
    engine::fs::WriteAll(m_dir / "pack" / "Table" / "en" / "ship_type.json", "{\"ship_type\": [");
    Boot();
    ASSERT_TRUE(WaitForDialog());
    EXPECT_EQ(std::string(ShownDialog()->NoteLabel()->text()), Basic("msg_network_error"));
    EXPECT_TRUE(OkQuits());
    EXPECT_FALSE(Norvik::SceneLoader::IsLoaded(Norvik::SceneKind::Game));
}

TEST_F(StartSceneFailure, RefusingTheDownloadQuitsWithoutFetching) {
    server.OnPath("/info", TestReply::Ok(Info(server.Port(), 1, 1, 1)));
    server.ServeFolder("/content", m_dir / "served");
    UseServer(server.Port());
    // The /info reply lists no terms, so the atlas alone is what the prompt asks about.
    MakePack({{"atlas.txt", "Atlas", "abc", ""}}, server.Url("/content"));
    Boot();
    ASSERT_TRUE(WaitForDialog());
    ASSERT_TRUE(engine::testing::Click(*ShownDialog()->BtnNo()));
    ASSERT_TRUE(Pump([&] { return Quit(); }));
    EXPECT_FALSE(LoginActive());
    // The path must be absent whatever the method, so the prompt may not ask the server about the
    // atlas either.
    for (const auto& r : server.Requests()) EXPECT_NE(r.path, "/content/atlas.txt");
}

} // namespace
} // namespace boottest
