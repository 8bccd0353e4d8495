// The stand-in's sockets under large and many chat messages and oversized requests.
#include "StandinProcess.h"
#include "StandinServer.h"

#include "engine/net/WebSocketClient.h"
#include "support/StandinChatClient.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <random>

namespace {

namespace fs = std::filesystem;

class StandinServerLimitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        m_dir = fs::temp_directory_path() / ("norvik_standin_limits_" + std::to_string(rd()) + std::to_string(rd()));
        config.port = 0;
        config.worldFolder = NORVIK_STANDIN_WORLD;
        config.dataFolder = m_dir;
        config.passwordCost = standin::StandinPasswordCost::Minimum();
    }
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
    struct Chat {
        engine::net::WebSocketClient client;
        std::atomic<bool> open{false};
        std::atomic<bool> closed{false};
    };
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
    config.chatMessageLimit = 16 * 1024 * 1024;
    Start();
    auto& chat = Connect();
    ASSERT_TRUE(testsupport::WaitFor([&] { return chat.open.load(); }));
    chat.client.Send(std::string(15 * 1024 * 1024, 'm'));
    chat.client.Send("small");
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
    ASSERT_TRUE(testsupport::WaitFor([&] { return first.open && second.open && server->ChatSessionCount() == 2; }));
    // A third socket is refused while two are open.
    auto& third = Connect();
    ASSERT_TRUE(testsupport::WaitFor([&] { return third.closed.load(); }));
    EXPECT_FALSE(third.open.load());
    EXPECT_EQ(server->ChatSessionCount(), 2u);
    // A message within the limit is read; one over it closes that socket only.
    first.client.Send(std::string(1024, 'a'));
    ASSERT_TRUE(testsupport::WaitFor([&] { return server->ChatMessageCount() == 1; }));
    first.client.Send(std::string(1025, 'b'));
    ASSERT_TRUE(testsupport::WaitFor([&] { return first.closed && server->ChatSessionCount() == 1; }));
    EXPECT_FALSE(second.closed.load());
    EXPECT_EQ(server->ChatMessageCount(), 1u);
    // Its place is free again.
    auto& fourth = Connect();
    ASSERT_TRUE(testsupport::WaitFor([&] { return fourth.open && server->ChatSessionCount() == 2; }));
}

TEST_F(StandinServerLimitsTest, OversizedRequestIsAnsweredWithItsStatus) {
    Start();
    auto reply = standintest::HttpCall(server->Port(), "POST", "/v1/register", std::string(5 * 1024 * 1024, 'x'));
    EXPECT_EQ(reply.status, 413);
    EXPECT_EQ(server->Service().Store().AccountCount(), 0u);
    EXPECT_EQ(standintest::HttpCall(server->Port(), "POST", "/info").status, 200);
}

} // namespace
