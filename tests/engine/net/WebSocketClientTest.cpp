#include "engine/net/WebSocketClient.h"

#include "support/TestServer.h"

#include <gtest/gtest.h>

#include <mutex>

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

TEST_F(WebSocketFixture, ClientCloseEndsTheSessionOnBothSides) {
    ASSERT_TRUE(ConnectAndWaitOpen());
    client.Send("last");
    client.Close(1000, "done");
    ASSERT_TRUE(WaitFor([&] { return log.HasPrefix("close"); }));
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"open", "close:1000"}));
    EXPECT_EQ(server.WsReceived(), std::vector<std::string>{"last"});
    EXPECT_TRUE(WaitFor([&] { return server.WsOpenCount() == 0; }));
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
    EXPECT_LT(std::chrono::steady_clock::now() - start, 50ms);
    EXPECT_EQ(client.State(), WebSocketStateKind::Connecting);
    EXPECT_EQ(log.Count(), 0u);
    ASSERT_TRUE(WaitFor([&] { return log.HasPrefix("close"); }));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 250ms);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"error", "close:1006"}));
}

TEST(WebSocketClient, CloseWhileConnectingRaisesOnlyClose) {
    SilentListener silent;
    EventLog log;
    WebSocketClient client;
    client.SetEvents(log.Events());
    ASSERT_TRUE(client.Connect("ws://127.0.0.1:" + std::to_string(silent.Port()) + "/x"));
    client.Close();
    ASSERT_TRUE(WaitFor([&] { return log.HasPrefix("close"); }, 2s));
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"close:1006:closed before open"}));
    EXPECT_EQ(client.State(), WebSocketStateKind::Closed);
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
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(log.Count(), 0u);
}

} // namespace
