/*
 * Runs the download manager against a local HTTP server and checks what it requests, what it
 * stores and which callbacks it runs. Each test gets a fresh temporary download folder, a scene
 * with one asking component and a manager created after the singletons were reset. Tests either
 * queue actions on the manager or start its download routine directly on the asker, then call
 * Pump, which alternates game frames with HTTP waits until the expected state is reached. Results
 * are read back from the server's request log and from the files under the download folder.
 */
#include "start/FileDownManager.h"

#include "core/SingletonRegistry.h"
#include "network/HttpServerInfo.h"
#include "start/HelperNetwork.h"
#include "support/TestServer.h"

#include "engine/core/Scene.h"
#include "engine/fs/Files.h"
#include "engine/fs/Paths.h"
#include "engine/net/HttpService.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace std::chrono_literals;
using Norvik::FileDownManager;
using Norvik::Network::DownloadInfo;
using testsupport::TestReply;
namespace fs = std::filesystem;

// An empty component that gives downloads an owner. It runs the routines a test starts directly,
// and destroying its object shows what happens when the requester disappears before the reply.
class Asker : public engine::Behaviour {};

class FileDownManagerTest : public ::testing::Test {
protected:
    // The order matters: the registry is reset and the download folder set before the manager is
    // first asked for, so nothing from an earlier test is reused and no file lands outside this
    // test's folder.
    void SetUp() override {
        Norvik::SingletonRegistry::ResetAllForTests();
        std::random_device rd;
        m_dir = fs::temp_directory_path() / ("norvik_files_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(m_dir);
        Norvik::Network::HttpServerInfo::SetDownloadFolder(m_dir);
        engine::SceneRegistry::Register("FileDownManagerTest", [](engine::Scene&) {});
        scene = world.Scenes().LoadScene("FileDownManagerTest");
        asker = &scene->CreateObject("Asker").AddComponent<Asker>();
        manager = FileDownManager::Instance();
        // One frame lets the newly created objects settle before a test queues work on them.
        world.Step();
    }
    // Singletons go first, while the download folder is still set. The folder is deleted with an
    // error code, so a file that cannot be removed does not throw out of the teardown.
    void TearDown() override {
        Norvik::SingletonRegistry::ResetAllForTests();
        Norvik::Network::HttpServerInfo::SetDownloadFolder({});
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    // The condition is tested before the first frame, so one that already holds costs no frame,
    // and once more after the deadline, so one met by the last frame still counts. The limit is
    // real time, not game time.
    bool Pump(const std::function<bool()>& pred, std::chrono::milliseconds timeout = 5s) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            if (pred()) return true;
            world.Step();
            engine::net::Http().Wait(1ms);
        }
        return pred();
    }
    // One name serves as both the URL's last part and the stored file: Info("a1") asks for /f/a1
    // and is stored as en/a1.
    DownloadInfo Info(const std::string& name, int32_t size = 0) { return DownloadInfo{server.Url("/f/" + name), "en", name, size}; }
    // The "(missing)" text keeps an absent file distinct from an empty one.
    std::string Read(const std::string& name) { return engine::fs::ReadAll(m_dir / "en" / name).value_or("(missing)"); }
    // Counts GET only, because the manager may first ask for a file's length with HEAD, which
    // transfers no content.
    size_t Gets(const std::string& name) {
        size_t n = 0;
        for (auto& r : server.Requests()) n += r.method == "GET" && r.path == "/f/" + name;
        return n;
    }

    // Declared before the world, so it is destroyed after it and still exists while the world
    // shuts down.
    testsupport::TestServer server;
    fs::path m_dir;
    engine::testing::TestWorld world;
    engine::Scene* scene = nullptr;
    Asker* asker = nullptr;
    FileDownManager* manager = nullptr;
};

TEST_F(FileDownManagerTest, ActionsRunOneAfterAnotherWithTheirFilesTogether) {
    // The first action's files answer after 150 ms and the second's at once. If both actions ran
    // side by side, "b" would finish first and the order check below would fail.
    server.OnPath("/f/a1", TestReply::Ok("first").After(150ms));
    server.OnPath("/f/a2", TestReply::Ok("second").After(150ms));
    server.OnPath("/f/b1", TestReply::Ok("third"));
    std::vector<std::string> done;
    manager->AddFilesInActions(asker, {Info("a1"), Info("a2")}, [&] { done.push_back("a"); });
    manager->AddFilesInActions(asker, {Info("b1")}, [&] { done.push_back("b"); });
    ASSERT_TRUE(Pump([&] { return done.size() == 2; }));
    EXPECT_EQ(done, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Read("a1"), "first");
    EXPECT_EQ(Read("b1"), "third");
    // Both files of the first action were asked for before either answered; the second action only after.
    auto requests = server.Requests();
    // HEAD requests are left out, so exactly three entries remain, one for each file.
    std::vector<std::string> gets;
    for (auto& r : requests)
        if (r.method == "GET") gets.push_back(r.path);
    ASSERT_EQ(gets.size(), 3u);
    EXPECT_EQ(gets.back(), "/f/b1");
    // No further frame is run here, so the action must already be cleared when the pump sees the
    // last callback.
    EXPECT_FALSE(manager->HasActiveAction());
}

// Before a transfer the manager compares the stored length with the one the server names in its
// HEAD reply. An unknown remote length keeps a stored file but still fetches a missing one.
TEST_F(FileDownManagerTest, StoredFilesAreKeptOrReplacedByTheirLength) {
    struct Case {
        const char* name;
        std::string stored;   // empty: no file
        TestReply head;
        size_t gets;
        std::string after;
    };
    // "12345" is 5 bytes and the server says 5, so there is no GET. "123" is 3 bytes against 5, so
    // one GET replaces it with "fresh". With a 404 for HEAD, "old" stays as it is, while the
    // missing file is fetched once.
    const std::vector<Case> cases = {
        {"same length as the remote", "12345", TestReply::Ok("").WithHeader("Content-Length", "5"), 0, "12345"},
        {"other length", "123", TestReply::Ok("").WithHeader("Content-Length", "5"), 1, "fresh"},
        {"remote size unknown, stored", "old", TestReply::Status(404), 0, "old"},
        {"remote size unknown, missing", "", TestReply::Status(404), 1, "fresh"},
    };
    // Each case uses its own name, file0 to file3, so request counts and stored files do not mix
    // between cases.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "file" + std::to_string(n++);
        if (!c.stored.empty()) {
            fs::create_directories(m_dir / "en");
            engine::fs::WriteAll(m_dir / "en" / name, c.stored);
        }
        // HEAD and GET on the same path need different replies, hence two matchers. They capture
        // the name by value because the server keeps them after this loop pass ends.
        server.OnRequest([name](const testsupport::TestRequest& r) { return r.method == "HEAD" && r.path == "/f/" + name; },
                         [head = c.head](const testsupport::TestRequest&) { return head; });
        server.OnRequest([name](const testsupport::TestRequest& r) { return r.method == "GET" && r.path == "/f/" + name; },
                         [](const testsupport::TestRequest&) { return TestReply::Ok("fresh"); });
        bool completed = false;
        manager->AddFilesInActions(asker, {Info(name)}, [&] { completed = true; });
        ASSERT_TRUE(Pump([&] { return completed; }));
        EXPECT_EQ(Gets(name), c.gets);
        EXPECT_EQ(Read(name), c.after);
        // A download may use a tmp_ name next to the target, and none may be left once the action
        // completes.
        EXPECT_FALSE(fs::exists(m_dir / "en" / ("tmp_" + name)));
    }
}

TEST_F(FileDownManagerTest, AnActionWhoseAskerIsGoneCompletesSilentlyAndTheQueueGoesOn) {
    server.OnPath("/f/x", TestReply::Ok("x"));
    server.OnPath("/f/y", TestReply::Ok("y"));
    bool first = false, second = false;
    // The callback belongs to an asker that is destroyed below before any frame runs, so the file
    // must still be stored but the callback must not run.
    manager->AddFilesInActions(asker, {Info("x")}, [&] { first = true; });
    // A null asker is treated like a destroyed one: the file arrives and the callback is skipped.
    manager->AddFilesInActions(nullptr, {Info("y")}, [&] { second = true; });
    engine::Destroy(&asker->gameObject());
    // Waits on the stored file and the empty queue, since neither callback flag can signal the end
    // here.
    ASSERT_TRUE(Pump([&] { return Read("y") == "y" && !manager->HasActiveAction() && manager->QueuedCount() == 0; }));
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(Read("x"), "x");
}

// Completion means that the attempt ended, not that it succeeded: the callback runs in every case
// below, so a caller has to look at the file to learn the outcome.
TEST_F(FileDownManagerTest, FailedOrRefusedDownloadsWriteNothingAndStillComplete) {
    struct Case {
        const char* name;
        std::string url;
        std::string path;
        TestReply reply;
        std::string stored;
    };
    // The last two cases succeed on the server but name a place outside the target folder: %2e%2e
    // is the encoded form of "..", and the path ".." would put escape.txt beside the test folder.
    const std::vector<Case> cases = {
        {"server error, nothing stored", "/f/gone.txt", "en", TestReply::Status(500, "no"), ""},
        {"server error, old file kept", "/f/kept.txt", "en", TestReply::Status(503, "no"), "old"},
        {"cut transfer", "/f/cut.txt", "en", TestReply::Cut(std::string(4000, 'c'), 10), ""},
        {"dropped connection", "/f/drop.txt", "en", TestReply::Dropped(), ""},
        {"encoded parent name", "/f/%2e%2e", "en", TestReply::Ok("evil"), ""},
        {"parent folder", "/f/escape.txt", "..", TestReply::Ok("evil"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = Norvik::HelperNetwork::FileNameOfUrl(c.url);
        if (!c.stored.empty()) {
            fs::create_directories(m_dir / "en");
            engine::fs::WriteAll(m_dir / "en" / file, c.stored);
        }
        server.OnPath(c.url, c.reply);
        bool completed = false;
        // Calls the routine itself instead of the queue, so URL and folder can be chosen freely.
        // Nothing runs until the asker starts it.
        auto routine = manager->DoDownloadFromRemote(server.Url(c.url), c.path, [&] { completed = true; }, {});
        asker->StartRoutine(std::move(routine));
        ASSERT_TRUE(Pump([&] { return completed; }));
        // A previously stored file must survive a failed download. Otherwise nothing may exist
        // under the name; an unsafe name such as ".." is not looked up, because joined to the
        // folder it would point at a directory.
        if (!c.stored.empty()) {
            EXPECT_EQ(Read(file), c.stored);
        } else if (engine::fs::IsSafeName(file)) {
            EXPECT_FALSE(fs::exists(m_dir / "en" / file)) << file;
        }
        // Walks the whole test folder, so a refused body is found even if it was written under an
        // unexpected name.
        for (auto& entry : fs::recursive_directory_iterator(m_dir.parent_path() / m_dir.filename()))
            if (entry.is_regular_file()) {
                EXPECT_NE(engine::fs::ReadAll(entry.path()).value_or(""), "evil") << entry.path();
            }
        EXPECT_FALSE(fs::exists(m_dir / "en" / ("tmp_" + file)));
        EXPECT_FALSE(fs::exists(m_dir.parent_path() / "escape.txt"));
    }
}

TEST_F(FileDownManagerTest, TwoDownloadsOfOneFileShareOneTransfer) {
    // The 100 ms delay keeps the first transfer running while the second routine starts. The
    // second joins it: both callbacks run, yet the server sees one GET.
    server.OnPath("/f/same.txt", TestReply::Ok("same").After(100ms));
    int completed = 0;
    asker->StartRoutine(manager->DoDownloadFromRemote(server.Url("/f/same.txt"), "en", [&] { ++completed; }, {}));
    asker->StartRoutine(manager->DoDownloadFromRemote(server.Url("/f/same.txt"), "en", [&] { ++completed; }, {}));
    ASSERT_TRUE(Pump([&] { return completed == 2; }));
    EXPECT_EQ(Gets("same.txt"), 1u);
    EXPECT_EQ(Read("same.txt"), "same");
}

TEST_F(FileDownManagerTest, StopThroughTheControllersLinkDropsTheQueueAndTheRunningTransfers) {
    server.OnPath("/f/slow", TestReply::Ok("slow").After(2000ms));
    bool completed = false;
    manager->AddFilesInActions(asker, {Info("slow")}, [&] { completed = true; });
    manager->AddFilesInActions(asker, {Info("never")}, [&] { completed = true; });
    // Waits until the server has received the GET, so Stop hits a transfer that is really running
    // while the second action is still queued.
    ASSERT_TRUE(Pump([&] { return Gets("slow") == 1; }));
    // The game controller stops the queue on the way back to login through this link.
    auto* link = Norvik::FileDownManagerLink::Get();
    ASSERT_EQ(link, static_cast<Norvik::IFileDownManager*>(manager));
    link->Stop();
    EXPECT_FALSE(manager->HasActiveAction());
    EXPECT_EQ(manager->QueuedCount(), 0u);
    // The condition is never true, so this simply runs 300 ms of frames to give a late callback
    // the chance to show up.
    Pump([] { return false; }, 300ms);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Read("slow"), "(missing)");
    // The reply is due only after 2000 ms, so zero active requests at this point means that the
    // transfer was cancelled, not finished.
    EXPECT_EQ(engine::net::Http().ActiveCount(), 0u);
}

TEST_F(FileDownManagerTest, ExistsFileByFullNameCreatesNoFolder) {
    // The one-name form has to be checked first, because the two-part form below creates the
    // folder whose absence is tested here.
    EXPECT_FALSE(FileDownManager::ExistsFile("ko/terms.txt"));
    EXPECT_FALSE(fs::exists(m_dir / "ko"));
    EXPECT_FALSE(FileDownManager::ExistsFile("../etc/passwd"));
    EXPECT_FALSE(FileDownManager::ExistsFile("ko", "terms.txt"));
    EXPECT_TRUE(fs::is_directory(m_dir / "ko"));   // the two-part form makes the folder, as it always has
    // The folder exists by now, so the answer depends on the file itself.
    EXPECT_TRUE(FileDownManager::IsNotExistsFile(DownloadInfo{"", "ko", "terms.txt", 0}));
}

TEST_F(FileDownManagerTest, FileSizeReadsLengthsPastTwoGibibytes) {
    struct Case {
        const char* name;
        std::string length;
        bool ok;
        int64_t expected;
    };
    // 3221225472 is above the 32-bit signed limit of 2147483647, and 4294967297 is 2^32 + 1, which
    // would shrink to 1 if cut to 32 bits. Text that is not a number gives size 0 but still counts
    // as answered.
    const std::vector<Case> cases{
        {"three GiB", "3221225472", true, 3221225472LL},
        {"just past 4 GiB", "4294967297", true, 4294967297LL},
        {"small", "1234", true, 1234},
        {"not a number", "12ab", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The element's offset in the vector is its index, giving /big/0 to /big/3.
        const std::string path = "/big/" + std::to_string(&c - cases.data());
        // HEAD only: the reply names the length and sends no body.
        server.OnPath(path, TestReply::Ok("").WithHeader("Content-Length", c.length));
        // Empty until the callback runs, so "no answer yet" differs from an answer of false and 0.
        std::optional<std::pair<bool, int64_t>> answer;
        asker->StartRoutine(Norvik::HelperNetwork::DoFileSize(server.Url(path), [&](bool ok, int64_t size) { answer = {ok, size}; }));
        ASSERT_TRUE(Pump([&] { return answer.has_value(); }));
        EXPECT_EQ(answer->first, c.ok);
        EXPECT_EQ(answer->second, c.expected);
        ASSERT_TRUE(server.LastRequest().has_value());
        EXPECT_EQ(server.LastRequest()->method, "HEAD");
    }
    // An error status reports failure together with size 0, unlike the unreadable length above,
    // which reports success.
    server.OnPath("/big/missing", TestReply::Status(404));
    std::optional<std::pair<bool, int64_t>> missing;
    asker->StartRoutine(Norvik::HelperNetwork::DoFileSize(server.Url("/big/missing"), [&](bool ok, int64_t size) { missing = {ok, size}; }));
    ASSERT_TRUE(Pump([&] { return missing.has_value(); }));
    EXPECT_EQ(*missing, std::make_pair(false, int64_t{0}));
}

} // namespace
