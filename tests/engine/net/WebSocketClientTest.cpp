#include "engine/net/WebSocketClient.h"

#include "support/TestCertificates.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace {

using namespace engine::net;
using namespace testsupport;
using namespace std::chrono_literals;

// Collects the client's events as they come from the worker thread.
class EventLog {
public:
    WebSocketEvents Events() {
        WebSocketEvents e;
        e.onOpen = [this] { Add("open"); };
        e.onMessage = [this](const std::string& text) { Add("message:" + text); };
        e.onBinary = [this](const std::string& bytes) { Add("binary:" + std::to_string(bytes.size())); };
        e.onClose = [this](const WebSocketCloseInfo& info) {
            Add("close:" + std::to_string(info.code) + (info.reason.empty() ? "" : ":" + info.reason));
        };
        e.onError = [this](const std::string&) { Add("error"); };
        return e;
    }

    std::vector<std::string> Lines() const {
        std::lock_guard lock(m_mutex);
        return m_lines;
    }

    size_t Count() const { return Lines().size(); }

    bool Has(const std::string& line) const {
        auto lines = Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    bool HasPrefix(const std::string& prefix) const {
        for (auto& l : Lines()) {
            if (l.starts_with(prefix)) return true;
        }
        return false;
    }

private:
    void Add(std::string line) {
        std::lock_guard lock(m_mutex);
        m_lines.push_back(std::move(line));
    }

    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

class WebSocketFixture : public ::testing::Test {
protected:
    void SetUp() override {
        server.EnableWebSocket("/GlobalChatService");
        client.SetEvents(log.Events());
    }

    bool ConnectAndWaitOpen() {
        return client.Connect(server.WsUrl("/GlobalChatService")) && WaitFor([&] { return log.Has("open"); });
    }

    TestServer server;
    EventLog log;
    WebSocketClient client;
};

TEST_F(WebSocketFixture, SendsCookiesAndHeadersOnTheHandshake) {
    client.SetCookie("access_token", "old");
    client.SetCookie("refresh_token", "r-1");
    client.SetCookie("access_token", "a-2");
    ASSERT_TRUE(client.Connect(server.WsUrl("/GlobalChatService"), {{"X-First", "1"}, {"X-Second", "2"}}, {{"lang", "en"}}));
    ASSERT_TRUE(WaitFor([&] { return log.Has("open"); }));
    EXPECT_TRUE(client.IsOpen());

    auto handshakes = server.WsHandshakes();
    ASSERT_EQ(handshakes.size(), 1u);
    const auto& h = handshakes[0];
    EXPECT_EQ(h.path, "/GlobalChatService");
    EXPECT_EQ(h.Cookie("access_token"), "a-2");
    EXPECT_EQ(h.Cookie("refresh_token"), "r-1");
    EXPECT_EQ(h.Cookie("lang"), "en");
    EXPECT_EQ(h.headers.GetAll("Cookie").size(), 1u);
    std::vector<std::string> order;
    for (auto& [name, value] : h.headers) {
        if (name.starts_with("X-")) order.push_back(name + "=" + value);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"X-First=1", "X-Second=2"}));
}

TEST_F(WebSocketFixture, MessagesKeepTheirOrderBothWays) {
    server.WsSendOnConnect({"hello"});
    server.WsOnMessage([](const std::string& text) { return std::vector<std::string>{"re:" + text}; });
    ASSERT_TRUE(ConnectAndWaitOpen());
    const int count = 200;
    for (int i = 0; i < count; ++i) client.Send("m" + std::to_string(i));
    ASSERT_TRUE(WaitFor([&] { return log.Count() == 2u + count; }));
    server.WsPush("pushed");
    ASSERT_TRUE(WaitFor([&] { return log.Has("message:pushed"); }));

    std::vector<std::string> sent, expected{"open", "message:hello"};
    for (int i = 0; i < count; ++i) {
        sent.push_back("m" + std::to_string(i));
        expected.push_back("message:re:m" + std::to_string(i));
    }
    expected.push_back("message:pushed");
    EXPECT_EQ(server.WsReceived(), sent);
    EXPECT_EQ(log.Lines(), expected);
}

TEST_F(WebSocketFixture, ServerCloseRaisesCloseWithItsCode) {
    ASSERT_TRUE(ConnectAndWaitOpen());
    server.WsCloseAll(4001, "bye");
    ASSERT_TRUE(WaitFor([&] { return log.HasPrefix("close"); }));
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"open", "close:4001:bye"}));
    EXPECT_EQ(client.State(), WebSocketStateKind::Closed);
}

TEST_F(WebSocketFixture, DroppedConnectionRaisesErrorThenClose) {
    ASSERT_TRUE(ConnectAndWaitOpen());
    server.WsDropAll();
    ASSERT_TRUE(WaitFor([&] { return log.HasPrefix("close"); }));
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"open", "error", "close:1006"}));
    EXPECT_FALSE(client.IsOpen());
}

TEST_F(WebSocketFixture, ClientCloseEndsTheSessionOnBothSidesAndDetaches) {
    ASSERT_TRUE(ConnectAndWaitOpen());
    client.Send("last");
    client.Close(1000, "done");
    ASSERT_TRUE(WaitFor([&] { return server.WsOpenCount() == 0 && client.State() == WebSocketStateKind::Closed; }));
    EXPECT_EQ(server.WsReceived(), std::vector<std::string>{"last"});
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"open"});

    // The next connection has the events again.
    ASSERT_TRUE(client.Connect(server.WsUrl("/GlobalChatService")));
    ASSERT_TRUE(WaitFor([&] { return log.Count() == 2; }));
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"open", "open"}));
}

TEST_F(WebSocketFixture, LateMessagesReachOnlyTheEventsSetLast) {
    ASSERT_TRUE(ConnectAndWaitOpen());
    EventLog replacement;
    client.SetEvents(replacement.Events());
    server.WsPush("to the new events");
    ASSERT_TRUE(WaitFor([&] { return replacement.Count() == 1; }));
    EXPECT_EQ(replacement.Lines(), std::vector<std::string>{"message:to the new events"});

    client.SetEvents({});
    server.WsPush("late");
    server.WsCloseAll(4000, "bye");
    ASSERT_TRUE(WaitFor([&] { return client.State() == WebSocketStateKind::Closed; }));
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"open"});
    EXPECT_EQ(replacement.Lines(), std::vector<std::string>{"message:to the new events"});
}

TEST_F(WebSocketFixture, ClientDestroyedByItsOwnHandlerStopsAtOnce) {
    std::vector<std::string> greeting;
    for (int i = 0; i < 50; ++i) greeting.push_back("m" + std::to_string(i));
    server.WsSendOnConnect(greeting);
    auto own = std::make_unique<WebSocketClient>();
    std::atomic<int> seen{0};
    std::atomic<bool> destroyed{false};
    WebSocketEvents events;
    events.onMessage = [&](const std::string&) {
        if (++seen == 3) {
            own.reset();
            destroyed = true;
        }
    };
    events.onClose = [&](const WebSocketCloseInfo&) { seen += 1000; };
    own->SetEvents(events);
    ASSERT_TRUE(own->Connect(server.WsUrl("/GlobalChatService")));
    ASSERT_TRUE(WaitFor([&] { return destroyed && server.WsOpenCount() == 0; }));
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(seen, 3);
}

// The owner ends its client first; a handler running after that would touch a destroyed owner (which
// the address and thread sanitizers see even where this count cannot).
TEST_F(WebSocketFixture, NoHandlerRunsAfterTheDestructorReturnsWhileMessagesStreamIn) {
    std::vector<std::string> stream(400, std::string(64, 'x'));
    server.WsSendOnConnect(stream);
    std::atomic<bool> gone{false};
    std::atomic<int> late{0};
    struct Owner {
        explicit Owner(std::atomic<bool>& g) : gone(g) {}
        std::atomic<bool>& gone;
        std::vector<std::string> lines;
        std::unique_ptr<WebSocketClient> client = std::make_unique<WebSocketClient>();
        ~Owner() {
            client.reset();
            gone = true;
        }
    };
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        gone = false;
        auto owner = std::make_unique<Owner>(gone);
        std::atomic<int> seen{0};
        WebSocketEvents events;
        Owner* raw = owner.get();
        events.onMessage = [raw, &gone, &late, &seen](const std::string& text) {
            if (gone) ++late;
            raw->lines.push_back(text);
            ++seen;
        };
        owner->client->SetEvents(events);
        ASSERT_TRUE(owner->client->Connect(server.WsUrl("/GlobalChatService")));
        ASSERT_TRUE(WaitFor([&] { return seen >= 1 + round * 30; }));
        owner.reset();
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(late, 0);
}

TEST_F(WebSocketFixture, SilentServerIsReportedLostWithinTheIdleLimit) {
    server.WsSetSilent(true);
    client.SetKeepAlive(300ms);
    ASSERT_TRUE(ConnectAndWaitOpen());
    auto opened = std::chrono::steady_clock::now();
    ASSERT_TRUE(WaitFor([&] { return log.HasPrefix("close"); }, 3s));
    // Not before the idle limit; the bounded wait above is the upper bound.
    EXPECT_GE(std::chrono::steady_clock::now() - opened, 250ms);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"open", "error", "close:1006"}));
}

TEST_F(WebSocketFixture, QuietLiveServerAnswersPingsAndStays) {
    client.SetKeepAlive(200ms);
    ASSERT_TRUE(ConnectAndWaitOpen());
    std::this_thread::sleep_for(800ms);
    EXPECT_TRUE(client.IsOpen());
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"open"});
}

TEST_F(WebSocketFixture, BinaryFramesAreNotDeliveredAsText) {
    ASSERT_TRUE(ConnectAndWaitOpen());
    server.WsPushBinary(std::string("\0\1\2", 3));
    server.WsPush("text");
    ASSERT_TRUE(WaitFor([&] { return log.Count() == 3; }));
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"open", "binary:3", "message:text"}));

    // Without a binary handler they are dropped.
    WebSocketEvents textOnly = log.Events();
    textOnly.onBinary = nullptr;
    client.SetEvents(textOnly);
    server.WsPushBinary("bytes");
    server.WsPush("after");
    ASSERT_TRUE(WaitFor([&] { return log.Count() == 4; }));
    EXPECT_EQ(log.Lines().back(), "message:after");
}

TEST_F(WebSocketFixture, MessageOverTheLimitEndsTheConnectionWith1009) {
    client.SetMessageLimit(1024);
    ASSERT_TRUE(ConnectAndWaitOpen());
    server.WsPush(std::string(1024, 'a'));
    server.WsPush(std::string(1025, 'b'));
    ASSERT_TRUE(WaitFor([&] { return log.HasPrefix("close"); }));
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"open", "message:" + std::string(1024, 'a'), "error", "close:1009"}));
}

TEST_F(WebSocketFixture, SendsNothingWhileDownAndReconnects) {
    client.Send("before");
    ASSERT_TRUE(ConnectAndWaitOpen());
    EXPECT_FALSE(client.Connect(server.WsUrl("/GlobalChatService")));
    client.Send("a");
    ASSERT_TRUE(WaitFor([&] { return server.WsReceived().size() == 1; }));
    server.WsCloseAll();
    ASSERT_TRUE(WaitFor([&] { return log.HasPrefix("close"); }));
    client.Send("while closed");

    ASSERT_TRUE(client.Connect(server.WsUrl("/GlobalChatService")));
    ASSERT_TRUE(WaitFor([&] { return client.IsOpen(); }));
    client.Send("b");
    ASSERT_TRUE(WaitFor([&] { return server.WsReceived().size() == 2; }));
    EXPECT_EQ(server.WsReceived(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(server.WsHandshakes().size(), 2u);
}

TEST_F(WebSocketFixture, RefusesAddressesThatAreNotWebSocket) {
    for (const char* url : {"http://127.0.0.1:1/x", "ws://", "ws://127.0.0.1:99999/x", "ws://user@127.0.0.1/x", "ftp://h/"}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(client.Connect(url));
    }
    EXPECT_EQ(client.State(), WebSocketStateKind::Idle);
    EXPECT_EQ(log.Count(), 0u);
}

TEST(WebSocketClient, RefusedConnectRaisesErrorThenClose) {
    EventLog log;
    WebSocketClient client;
    client.SetEvents(log.Events());
    ASSERT_TRUE(client.Connect("ws://127.0.0.1:" + std::to_string(UnusedLoopbackPort()) + "/GlobalChatService"));
    ASSERT_TRUE(WaitFor([&] { return log.HasPrefix("close"); }));
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"error", "close:1006"}));
}

TEST(WebSocketClient, SilentServerNeverBlocksTheCaller) {
    SilentListener silent;
    EventLog log;
    WebSocketClient client;
    client.SetEvents(log.Events());
    client.SetConnectTimeout(300ms);
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(client.Connect("ws://127.0.0.1:" + std::to_string(silent.Port()) + "/GlobalChatService"));
    // Still connecting and nothing reported: the call did not wait for the connect time-out.
    EXPECT_EQ(client.State(), WebSocketStateKind::Connecting);
    EXPECT_EQ(log.Count(), 0u);
    ASSERT_TRUE(WaitFor([&] { return log.HasPrefix("close"); }));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 250ms);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"error", "close:1006"}));
}

TEST(WebSocketClient, CloseWhileConnectingCancelsQuietly) {
    SilentListener silent;
    EventLog log;
    WebSocketClient client;
    client.SetEvents(log.Events());
    ASSERT_TRUE(client.Connect("ws://127.0.0.1:" + std::to_string(silent.Port()) + "/x"));
    client.Close();
    ASSERT_TRUE(WaitFor([&] { return client.State() == WebSocketStateKind::Closed; }, 2s));
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(log.Count(), 0u);
}

TEST(WebSocketClient, DestroyWhileConnectingReturnsPromptlyAndStaysQuiet) {
    SilentListener silent;
    EventLog log;
    auto start = std::chrono::steady_clock::now();
    {
        WebSocketClient client;
        client.SetEvents(log.Events());
        ASSERT_TRUE(client.Connect("ws://127.0.0.1:" + std::to_string(silent.Port()) + "/x"));
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(log.Count(), 0u);
}

TEST(WebSocketClientTls, OpensWithTheConfiguredAuthorityAndRefusesBadCertificates) {
    TestCertificateAuthority ca;
    TestCertificateAuthority stranger("someone else");
    struct Case {
        const char* name;
        TestTlsIdentity identity;
        bool opens;
        const char* because; // part of the error text
    } cases[] = {
        {"valid for 127.0.0.1", ca.Issue({"127.0.0.1", "localhost"}), true, ""},
        {"expired", ca.Issue({"127.0.0.1"}, -std::chrono::hours(48), -std::chrono::hours(24)), false, "expired"},
        {"for another host", ca.Issue({"other.example"}), false, "mismatch"},
        {"from an unknown authority", stranger.Issue({"127.0.0.1"}), false, "issuer"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestServer server(c.identity);
        server.EnableWebSocket("/GlobalChatService");
        server.WsSetEcho(true);
        std::string error;
        std::mutex mutex;
        EventLog log;
        WebSocketEvents events = log.Events();
        events.onError = [&](const std::string& message) {
            std::lock_guard lock(mutex);
            error = message;
        };
        WebSocketClient client;
        client.SetEvents(events);
        client.SetTlsVerify(true, ca.CaFile().string());
        ASSERT_TRUE(client.Connect(server.WsUrl("/GlobalChatService")));
        if (c.opens) {
            ASSERT_TRUE(WaitFor([&] { return log.Has("open"); }));
            client.Send("over tls");
            ASSERT_TRUE(WaitFor([&] { return log.Has("message:over tls"); }));
            EXPECT_EQ(server.WsHandshakes().size(), 1u);
        } else {
            ASSERT_TRUE(WaitFor([&] { return log.HasPrefix("close"); }));
            EXPECT_FALSE(log.Has("open"));
            std::lock_guard lock(mutex);
            EXPECT_NE(error.find(c.because), std::string::npos) << error;
            EXPECT_TRUE(server.WsHandshakes().empty());
        }
    }
}

} // namespace
