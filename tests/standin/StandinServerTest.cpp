// The stand-in's sockets under large and many chat messages and oversized requests.
#include "StandinProcess.h"
#include "StandinServer.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/net/WebSocketClient.h"
#include "support/StandinChatClient.h"
#include "support/TestServer.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <random>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Each test changes config first and then starts the server, because the limits under test are
// handed over at construction.
class StandinServerLimitsTest : public ::testing::Test {
protected:
    // Two random numbers in the folder name keep runs side by side from sharing a database. Port 0
    // lets the system choose a free port, which tests read back with Port(). The minimum password
    // cost keeps the registrations behind each chat socket quick; the test about hashing raises
    // it.
    void SetUp() override {
        std::random_device rd;
        m_dir = fs::temp_directory_path() / ("norvik_standin_limits_" + std::to_string(rd()) + std::to_string(rd()));
        config.port = 0;
        config.worldFolder = standin::SampleWorldFolder();
        config.dataFolder = m_dir;
        config.passwordCost = standin::StandinPasswordCost::Minimum();
    }
    // The clients go first, while the server they are connected to still exists. The server goes
    // before its data folder is deleted, since it works on the files in there. With an error code,
    // remove_all reports a failure without throwing.
    void TearDown() override {
        clients.clear();
        server.reset();
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    void Start() {
        server = std::make_unique<standin::StandinServer>(config);
        ASSERT_TRUE(server->IsListening()) << server->Error();
    }
    // The flags are atomic because the callbacks that set them may run on another thread than the
    // test that polls them.
    struct Chat {
        engine::net::WebSocketClient client;
        std::atomic<bool> open{false};
        std::atomic<bool> closed{false};
    };
    // Returns before the handshake is over, so callers wait for open or closed. Each Chat has its
    // own allocation: the callbacks and the callers keep references to it, and these must survive
    // the vector growing on a later call. The size is taken after the insertion, so the empires
    // are named Limit1, Limit2 and so on, and no two share a name.
    Chat& Connect() {
        auto& chat = *clients.emplace_back(std::make_unique<Chat>());
        engine::net::WebSocketEvents events;
        events.onOpen = [&chat] { chat.open = true; };
        events.onClose = [&chat](const engine::net::WebSocketCloseInfo&) { chat.closed = true; };
        chat.client.SetEvents(events);
        chat.client.SetMessageLimit(32 * 1024 * 1024);
        // A chat socket belongs to a signed-in empire.
        const std::string token = testsupport::MakeChatEmpire(*server, "Limit" + std::to_string(clients.size()));
        EXPECT_TRUE(chat.client.Connect("ws://127.0.0.1:" + std::to_string(server->Port()) + "/GlobalChatService", {}, {{"access_token", token}}));
        return chat;
    }

    fs::path m_dir;
    standin::StandinConfig config;
    std::unique_ptr<standin::StandinServer> server;
    std::vector<std::unique_ptr<Chat>> clients;
};

TEST_F(StandinServerLimitsTest, ChatSocketGivesBackTheBufferOfALargeMessage) {
    // The 15 MiB message has to fit under this limit, or the socket would be closed instead of
    // read.
    config.chatMessageLimit = 16 * 1024 * 1024;
    Start();
    auto& chat = Connect();
    ASSERT_TRUE(testsupport::WaitFor([&] { return chat.open.load(); }));
    chat.client.Send(std::string(15 * 1024 * 1024, 'm'));
    chat.client.Send("small");
    // A count of 2 means the small message was read after the large one, so the buffer is measured
    // once the large message is done with.
    ASSERT_TRUE(testsupport::WaitFor([&] { return server->ChatMessageCount() == 2; }, std::chrono::seconds(20)));
    // The socket stays open and holds a small buffer, not the 15 MiB it needed for a moment.
    EXPECT_LE(server->ChatBufferBytes(), 16u * 1024u);
    EXPECT_EQ(server->ChatSessionCount(), 1u);
    EXPECT_FALSE(chat.closed.load());
}

TEST_F(StandinServerLimitsTest, ChatMessagesAndSocketsAreCappedBySettings) {
    config.chatMessageLimit = 1024;
    config.maxChatSessions = 2;
    Start();
    auto& first = Connect();
    auto& second = Connect();
    // Both ends are awaited: the client can see its socket open before the server's count includes
    // it, and the third socket must meet a full house.
    ASSERT_TRUE(testsupport::WaitFor([&] { return first.open && second.open && server->ChatSessionCount() == 2; }));
    // A third socket is refused while two are open.
    auto& third = Connect();
    // The refusal reaches the client as a close without an open before it.
    ASSERT_TRUE(testsupport::WaitFor([&] { return third.closed.load(); }));
    EXPECT_FALSE(third.open.load());
    EXPECT_EQ(server->ChatSessionCount(), 2u);
    // A message within the limit is read; one over it closes that socket only.
    first.client.Send(std::string(1024, 'a'));
    // Exactly 1024 bytes is still within the limit of 1024; the 1025 bytes sent next are one too
    // many. Waiting for the count here makes sure the first message was taken before the socket is
    // closed by the second.
    ASSERT_TRUE(testsupport::WaitFor([&] { return server->ChatMessageCount() == 1; }));
    first.client.Send(std::string(1025, 'b'));
    ASSERT_TRUE(testsupport::WaitFor([&] { return first.closed && server->ChatSessionCount() == 1; }));
    EXPECT_FALSE(second.closed.load());
    // The message over the limit was not counted.
    EXPECT_EQ(server->ChatMessageCount(), 1u);
    // Its place is free again.
    auto& fourth = Connect();
    ASSERT_TRUE(testsupport::WaitFor([&] { return fourth.open && server->ChatSessionCount() == 2; }));
}

TEST_F(StandinServerLimitsTest, ChatClientThatDoesNotReadIsClosedOnceItFallsBehind) {
    namespace beast = boost::beast;
    namespace websocket = beast::websocket;
    // Each line below carries 60 KiB of text, so about four of them fill this queue and the next
    // one goes past it.
    config.chatSendLimit = 256 * 1024;
    Start();
    // A client of the same room that reads nothing after its handshake.
    const std::string quietToken = testsupport::MakeChatEmpire(*server, "Quiet");
    boost::asio::io_context io;
    // A plain synchronous Beast stream reads only when the test calls read, which is what makes
    // this client fall behind.
    websocket::stream<boost::asio::ip::tcp::socket> quiet(io);
    quiet.next_layer().connect({boost::asio::ip::make_address("127.0.0.1"), server->Port()});
    // The token travels as a cookie on the upgrade request, so the decorator has to be in place
    // before the handshake sends it.
    quiet.set_option(websocket::stream_base::decorator(
        [&](websocket::request_type& request) { request.set(beast::http::field::cookie, "access_token=" + quietToken); }));
    quiet.read_message_max(64 * 1024 * 1024);
    quiet.handshake("127.0.0.1", "/GlobalChatService");
    // The quiet client must be in the room before the first line is sent, or it would miss lines
    // that the counts below include.
    ASSERT_TRUE(testsupport::WaitFor([&] { return server->ChatSessionCount() == 1; }));

    testsupport::RawChatClient loud(*server, testsupport::MakeChatEmpire(*server, "Loud"));
    ASSERT_TRUE(loud.WaitOpen());
    const std::string line = R"({"flag":5,"language_code":"en","text":")" + std::string(60 * 1024, 'l') + R"("})";
    size_t sent = 0;
    size_t mostQueued = 0;
    // The system's socket buffers fill first; then the stand-in's own queue for the quiet client.
    while (server->ChatSessionsFallenBehind() == 0 && sent < 2000) {
        loud.Send(line);
        ++sent;
        // The loud client reads its own lines back: it never falls behind.
        ASSERT_TRUE(testsupport::WaitFor([&] { return loud.Frames().size() == sent + 1; })) << sent;
        mostQueued = std::max(mostQueued, server->ChatQueuedBytes());
    }
    ASSERT_EQ(server->ChatSessionsFallenBehind(), 1u) << sent << " lines sent";
    // The queue may exceed its limit by the line that crosses it, plus 1024 bytes of allowance:
    // 262144 + 61481 + 1024 = 324649 bytes at most.
    EXPECT_LE(mostQueued, config.chatSendLimit + line.size() + 1024);
    // What the quiet client still reads ends with the policy close, and none of the dropped lines.
    size_t received = 0;
    beast::flat_buffer buffer;
    beast::error_code ec;
    // The bound stops the loop even if every frame got through; the check on received would then
    // fail. Consuming the buffer after each read keeps it from collecting all the frames.
    while (!ec && received <= sent + 1) {
        quiet.read(buffer, ec);
        buffer.consume(buffer.size());
        if (!ec) ++received;
    }
    // Beast reports closed when a proper close frame ended the connection. A reset would give
    // another error and leave no close code to check.
    EXPECT_EQ(ec, websocket::error::closed) << ec.message();
    EXPECT_EQ(quiet.reason().code, websocket::close_code::policy_error);
    EXPECT_LT(received, sent + 1);
    // The dropped client must also give back its queue; otherwise its bytes would still be counted
    // here.
    ASSERT_TRUE(testsupport::WaitFor([&] { return server->ChatSessionCount() == 1 && server->ChatQueuedBytes() == 0; }));
    // The room goes on for the client that reads.
    EXPECT_FALSE(loud.IsClosed());
    loud.Send(line);
    EXPECT_TRUE(loud.Frame(sent + 1).has_value());
}

// True when the server ended the connection (or `fd` failed), within `timeout`.
bool EndedByServer(int fd, std::chrono::milliseconds timeout) {
    // The socket option takes seconds and microseconds apart: 900 ms becomes 0 s and 900000 µs,
    // 10000 ms becomes 10 s and 0 µs. It stays set on the socket after this function returns, so
    // later reads by the caller have the same timeout.
    timeval tv{static_cast<time_t>(timeout.count() / 1000), static_cast<suseconds_t>((timeout.count() % 1000) * 1000)};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    char byte;
    const ssize_t n = ::recv(fd, &byte, 1, 0);
    // Zero is an orderly close. EAGAIN or EWOULDBLOCK means the timeout passed with the connection
    // still open, while another error, such as a reset, counts as ended. If data arrives instead,
    // one byte of it is consumed and the answer is false.
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

TEST_F(StandinServerLimitsTest, ConnectionsThatNeverFinishARequestMakeRoomAtTheCap) {
    config.maxConnections = 8;
    // Only the cap acts here, not the header time.
    config.headerTimeout = std::chrono::seconds(120);
    config.idleTimeout = std::chrono::seconds(120);
    Start();
    std::vector<int> halfOpen;
    // Fills the cap with a connection that sends half a request line, or nothing at all.
    auto openHalf = [&] {
        const int fd = standintest::Connect(server->Port());
        ASSERT_GE(fd, 0);
        // Connections at even places send the first 12 bytes of a request, those at odd places
        // stay silent, so both kinds are among the ones closed later.
        if (halfOpen.size() % 2 == 0) {
            ASSERT_EQ(::send(fd, "GET /info HT", 12, MSG_NOSIGNAL), 12);
        }
        halfOpen.push_back(fd);
        // The first eight are awaited by their own number; from the ninth on, halfOpen is longer
        // than the cap and only the count of 8 can match. Waiting for one at a time fixes the
        // order in which the server sees them, which the check by age at the end relies on.
        ASSERT_TRUE(testsupport::WaitFor([&] { return server->ConnectionCount() == 8 || server->ConnectionCount() == halfOpen.size(); }));
    };
    for (int i = 0; i < 8; ++i) openHalf();
    ASSERT_EQ(server->ConnectionCount(), 8u);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // With all eight places taken, this call gets in only if the server closes a half-open
        // connection. Once it is answered and gone, 7 remain, and openHalf fills the last place
        // for the next round.
        EXPECT_EQ(standintest::HttpCall(server->Port(), "POST", "/info", {}, "text/plain", std::chrono::seconds(20)).status, 200);
        ASSERT_TRUE(testsupport::WaitFor([&] { return server->ConnectionCount() == 7; }));
        openHalf();
    }
    EXPECT_EQ(server->ConnectionsShed(), 3u);
    // The three that waited longest were closed; the others are still open.
    for (size_t i = 0; i < halfOpen.size(); ++i) {
        SCOPED_TRACE(i);
        // Eleven connections were opened and three shed, so indices 0 to 2 must be closed. An open
        // one uses up its whole timeout, hence the short 50 ms for those; the closed ones return
        // as soon as the close is seen.
        EXPECT_EQ(EndedByServer(halfOpen[i], std::chrono::milliseconds(i < 3 ? 10000 : 50)), i < 3);
        ::close(halfOpen[i]);
    }
}

TEST_F(StandinServerLimitsTest, ANewConnectionHasAShortTimeForItsHeadersAndAKeptOneItsIdleTime) {
    // The two times are far apart so that the cause of a close is clear: one seen within 30
    // seconds cannot come from the idle time of 120 seconds.
    config.headerTimeout = std::chrono::milliseconds(300);
    config.idleTimeout = std::chrono::seconds(120);
    Start();
    struct Case {
        const char* name;
        std::string sent;
    };
    for (const auto& c : {Case{"nothing", ""}, Case{"part of the request line", "GET /in"},
                          Case{"headers without their end", "GET /info HTTP/1.1\r\nHost: 127.0.0.1\r\n"}}) {
        SCOPED_TRACE(c.name);
        const int fd = standintest::Connect(server->Port());
        ASSERT_GE(fd, 0);
        if (!c.sent.empty()) {
            ASSERT_EQ(::send(fd, c.sent.data(), c.sent.size(), MSG_NOSIGNAL), static_cast<ssize_t>(c.sent.size()));
        }
        // Closed long before the idle time.
        EXPECT_TRUE(EndedByServer(fd, std::chrono::seconds(30)));
        ::close(fd);
    }
    // A kept-alive connection waits for its next request beyond the header time.
    const int fd = standintest::Connect(server->Port());
    ASSERT_GE(fd, 0);
    const std::string request = "GET /info HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    ASSERT_EQ(::send(fd, request.data(), request.size(), MSG_NOSIGNAL), static_cast<ssize_t>(request.size()));
    char buf[65536];
    ASSERT_GT(::recv(fd, buf, sizeof buf, 0), 0);
    // 900 ms is three times the header time, so a server that applied it to a connection between
    // requests would have closed this one.
    EXPECT_FALSE(EndedByServer(fd, std::chrono::milliseconds(900)));
    ASSERT_EQ(::send(fd, request.data(), request.size(), MSG_NOSIGNAL), static_cast<ssize_t>(request.size()));
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    // The first 12 characters are the version and status, "HTTP/1.1 200"; fewer would leave
    // nothing to compare.
    ASSERT_GT(n, 12);
    EXPECT_EQ(std::string(buf, 12), "HTTP/1.1 200");
    ::close(fd);
}

TEST_F(StandinServerLimitsTest, TheConnectionCapStaysBelowTheDescriptorLimit) {
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
    // The test can only lower the limit, so it is skipped where the limit is already at or below
    // 400.
    if (before.rlim_cur != RLIM_INFINITY && before.rlim_cur <= 400) GTEST_SKIP() << "descriptor limit already " << before.rlim_cur;
    rlimit low = before;
    // Only the soft limit changes. The hard limit stays, so the process may raise the soft one
    // again without extra rights.
    low.rlim_cur = 400;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    config.maxConnections = 2048;
    engine::LogCapture logs;
    // Built here and not through Start, so that the old limit is back before any assertion can
    // leave the test. The log capture has to exist already, as the warning is expected from the
    // construction.
    server = std::make_unique<standin::StandinServer>(config);
    ::setrlimit(RLIMIT_NOFILE, &before);
    ASSERT_TRUE(server->IsListening()) << server->Error();
    // Of the 2048 asked for, between 200 and 399 must be left: below the descriptor limit, but
    // still a useful number.
    EXPECT_LT(server->Service().Config().maxConnections, 400u);
    EXPECT_GE(server->Service().Config().maxConnections, 200u);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warn, "descriptor limit of 400"));
}

TEST_F(StandinServerLimitsTest, PasswordHashesRunBesideOtherRequestsAndSuccessMeansSaved) {
    // The slow cost keeps registrations busy long enough for the information request to arrive
    // among them. Six registrations on two workers also means that some have to queue.
    config.passwordCost = standin::StandinPasswordCost::Interactive();
    config.passwordWorkers = 2;
    Start();
    constexpr int kRegistrations = 6;
    std::atomic<int> answered{0};
    std::vector<int> statuses(kRegistrations, 0);
    // One int for each thread, written without a lock. A vector of bool would pack neighbours into
    // shared bytes and make these writes a data race.
    std::vector<int> savedWhenAnswered(kRegistrations, 0);
    std::vector<std::thread> threads;
    for (int i = 0; i < kRegistrations; ++i)
        threads.emplace_back([&, i] {
            const std::string email = "user" + std::to_string(i) + "@mail.test";
            auto reply = standintest::HttpCall(server->Port(), "POST", "/v1/emailregister", "email=user" + std::to_string(i) + "%40mail.test&passwd=pw" +
                                                                                             std::to_string(i),
                                               "application/x-www-form-urlencoded", std::chrono::seconds(120));
            auto parsed = engine::json::Parse(reply.body);
            statuses[i] = parsed ? engine::json::GetInt(*parsed, "data.login.status") : -1;
            // Looked up as soon as the reply is in, so an answer sent before the account was
            // stored would be caught as 0.
            savedWhenAnswered[i] = server->Service().Store().FindByEmail(email).has_value() ? 1 : 0;
            ++answered;
        });
    // Every registration has reached the server before the server information is asked.
    ASSERT_TRUE(testsupport::WaitFor([&] { return server->ConnectionCount() + answered.load() >= kRegistrations; }, std::chrono::seconds(20)));
    const auto info = standintest::HttpCall(server->Port(), "GET", "/info");
    // Read right after the reply and before the joins. A value below six shows that the
    // information request did not have to wait for all the hashes.
    const int answeredBeforeInfo = answered.load();
    for (auto& t : threads) t.join();
    EXPECT_EQ(info.status, 200);
    EXPECT_LT(answeredBeforeInfo, kRegistrations);
    for (int i = 0; i < kRegistrations; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(statuses[i], standin::StandinService::kSuccess);
        EXPECT_EQ(savedWhenAnswered[i], 1);
    }
    // The hashes are the slow kind, and the passwords sign in.
    const auto account = server->Service().Store().FindByEmail("user3@mail.test");
    ASSERT_TRUE(account.has_value());
    EXPECT_EQ(server->Service().Store().CheckPassword(*account, "pw3"), standin::StandinStore::PasswordCheck::Right);
    EXPECT_EQ(server->Service().Store().CheckPassword(*account, "pw4"), standin::StandinStore::PasswordCheck::Wrong);
    auto login = standintest::HttpCall(server->Port(), "POST", "/v1/login", "email=user3%40mail.test&passwd=pw3");
    auto parsed = engine::json::Parse(login.body);
    ASSERT_TRUE(parsed.has_value()) << login.body;
    EXPECT_EQ(engine::json::GetInt(*parsed, "data.login.status"), standin::StandinService::kSuccess);
    login = standintest::HttpCall(server->Port(), "POST", "/v1/login", "email=user3%40mail.test&passwd=pw4");
    parsed = engine::json::Parse(login.body);
    ASSERT_TRUE(parsed.has_value()) << login.body;
    EXPECT_EQ(engine::json::GetInt(*parsed, "data.login.status"), standin::StandinService::kLoginWrongPassword);
}

TEST_F(StandinServerLimitsTest, ARegistrationWaitingOnTheStoreHoldsUpNoOtherRequest) {
    Start();
    // Another connection holds the database's write lock, as a slow synced commit would: the changes
    // of the registrations wait for it.
    sqlite3* other = nullptr;
    // BEGIN IMMEDIATE takes the write lock at once instead of at the first write, so it is held
    // before any registration starts.
    ASSERT_EQ(sqlite3_open(server->Service().Store().FilePath().string().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    constexpr int kRegistrations = 2;
    std::atomic<int> answered{0};
    std::vector<int> statuses(kRegistrations, 0);
    std::vector<std::thread> threads;
    // The calls run one after another, so a server thread blocked by a registration would stall
    // the first of them.
    auto infoCalls = [&](int count) {
        int ok = 0;
        for (int i = 0; i < count; ++i) {
            if (standintest::HttpCall(server->Port(), "GET", "/info").status == 200) ++ok;
        }
        return ok;
    };
    for (int r = 0; r < kRegistrations; ++r) {
        threads.emplace_back([&, r] {
            const std::string n = std::to_string(r);
            auto reply = standintest::HttpCall(server->Port(), "POST", "/v1/emailregister",
                                               "email=held" + n + "%40mail.test&passwd=secret" + n,
                                               "application/x-www-form-urlencoded", std::chrono::seconds(60));
            auto parsed = engine::json::Parse(reply.body);
            statuses[r] = parsed ? engine::json::GetInt(*parsed, "data.login.status") : -1;
            ++answered;
        });
        // The first registration's change is waiting on the lock when the second is asked (the second
        // is read on the server's thread while the first waits).
        EXPECT_EQ(infoCalls(30), 30);
    }
    // Checked while the lock is still held; neither registration may report success before its
    // change is stored.
    EXPECT_EQ(answered.load(), 0) << "the server information was answered meanwhile, the registrations not";
    // The rollback gives up the lock without changing the data, and the waiting registrations can
    // go on. It has to come before the joins, which wait for their replies.
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    for (auto& t : threads) t.join();
    for (int r = 0; r < kRegistrations; ++r) {
        SCOPED_TRACE(r);
        // The lock was held for a moment only: each change waited for it and was saved.
        EXPECT_EQ(statuses[r], standin::StandinService::kSuccess);
        EXPECT_TRUE(server->Service().Store().FindByEmail("held" + std::to_string(r) + "@mail.test").has_value());
    }
}

TEST_F(StandinServerLimitsTest, OversizedRequestIsAnsweredWithItsStatus) {
    Start();
    // A body of 5 MiB is refused with 413, the HTTP status for content that is too large. No
    // account may result from it, and the next request must still be answered.
    auto reply = standintest::HttpCall(server->Port(), "POST", "/v1/register", std::string(5 * 1024 * 1024, 'x'));
    EXPECT_EQ(reply.status, 413);
    EXPECT_EQ(server->Service().Store().AccountCount(), 0u);
    EXPECT_EQ(standintest::HttpCall(server->Port(), "POST", "/info").status, 200);
}

} // namespace
