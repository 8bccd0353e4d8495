// The chat connection objects beside the global service: the group and notice services on their own
// endpoints, the connect that reports how it ended, and frames (text or bytes) whose sender hears on the
// main thread whether they went out. Against a loopback WebSocket server.
#include "ChatFixture.h"

#include "chat/WebSocketServer.h"
#include "support/TestServer.h"

#include <chrono>
#include <thread>

using namespace chattest;
using namespace std::chrono_literals;
using Norvik::Chat::ChatEventQueue;
using Norvik::Chat::GroupChatServer;
using Norvik::Chat::NoticeChatServer;
using Norvik::Chat::WebSocketServer;

namespace {

// Runs real sockets against a local server. The services put their events in the shared queue, and
// nothing in it runs until a test calls Drain, which makes the test's thread play the main thread.
class ChatServicesTest : public ChatTest {
protected:
    std::string Base() const { return "ws://127.0.0.1:" + std::to_string(server.Port()); }
    // Runs the queued socket events, as the chat client does once a frame, until `pred` holds.
    bool Drain(const std::function<bool()>& pred, std::chrono::milliseconds timeout = 5s) {
        // Each round runs the queued actions, tests the condition and then looks at the clock, so
        // the condition is tested at least once even with a tiny timeout. A condition that is
        // never true turns this into "keep running events for this long".
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (true) {
            for (auto& action : queue->Take()) action();
            if (pred()) return true;
            if (std::chrono::steady_clock::now() > end) return false;
            // Leaves the socket threads time to queue more instead of spinning.
            std::this_thread::sleep_for(1ms);
        }
    }
    // A race line and a whisper channel, which a service that touches the stores would clear.
    static void SeedStores() {
        auto line = std::make_shared<PlayerChatInfo>();
        line->msg = "earlier";
        PlayerChatRace::Instance().AddInfo(line, false, false);
        PlayerChatChannel::Instance().AddInfo(PlayerChatChannelKind::WHISPER, "Bo", 0, 2);
    }

    testsupport::TestServer server;
    // Shared with each service a test creates, so one Drain serves them all.
    std::shared_ptr<ChatEventQueue> queue = std::make_shared<ChatEventQueue>();
};

TEST_F(ChatServicesTest, GroupAndNoticeServicesOpenOnTheirEndpointsAndTouchNoStore) {
    // Replaces the fixture's terms with the two connect lines that the cases expect.
    InfoTermTable::SetTerms({{"toast_connect_group", "Connected to the group chat."}, {"toast_connect_announce", "Connected to the notices."}});
    // The two services are different classes, so each case carries functions that create the
    // service and build its system line; the same checks then run for both.
    struct Case {
        const char* name;
        const char* endpoint;
        std::function<std::shared_ptr<WebSocketServer>()> create;
        std::function<std::shared_ptr<PlayerChatInfo>()> line;
        int flag;
        PlayerChatKind kind;
        PlayerChatStatus status;
        const char* text;
    };
    const Case cases[] = {
        {"group", "/GroupChatService", [&] { return GroupChatServer::Create(Base(), queue); }, &GroupChatServer::SystemInfo, 3,
         PlayerChatKind::GROUP, PlayerChatStatus::GROUP_SYSTEM, "Connected to the group chat."},
        {"notice", "/NoticeChatService", [&] { return NoticeChatServer::Create(Base(), queue); }, &NoticeChatServer::SystemInfo, 2,
         PlayerChatKind::NOTICE, PlayerChatStatus::NOTICE_SYSTEM, "Connected to the notices."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.EnableWebSocket(c.endpoint);   // the one endpoint the server upgrades
        SeedStores();
        // Taken after seeding and before connecting, so any difference later comes from the
        // service.
        const auto before = Channels();
        auto service = c.create();
        EXPECT_EQ(service->Url(), Base() + c.endpoint);
        std::optional<bool> opened;
        service->ConnectAsync([&](bool ok) { opened = ok; });
        // Waits for an answer of either kind and checks it on the next line, so a reported failure
        // is told apart from no answer at all.
        ASSERT_TRUE(Drain([&] { return opened.has_value(); }));
        EXPECT_TRUE(*opened);
        ASSERT_FALSE(server.WsHandshakes().empty());
        // Handshakes pile up over the cases, so the latest one belongs to this service.
        EXPECT_EQ(server.WsHandshakes().back().target, c.endpoint);
        EXPECT_EQ(RaceTexts(), std::vector<std::string>{"earlier"});
        EXPECT_EQ(Channels(), before);

        // The line is built by calling the function directly. The store checks above show that
        // connecting did not add it to the race chat.
        const auto line = c.line();
        EXPECT_EQ(line->flag, c.flag);
        EXPECT_EQ(line->kind, c.kind);
        EXPECT_EQ(line->status, c.status);
        EXPECT_EQ(line->msg, c.text);

        service->Close();
        ASSERT_TRUE(Drain([&] { return !service->IsAlive(); }));
        EXPECT_EQ(RaceTexts(), std::vector<std::string>{"earlier"}) << "a close clears nothing either";
        // Empties the stores for the next case; otherwise its seeding would leave "earlier" in the
        // race list twice.
        PlayerChatRace::Instance().Clear();
        PlayerChatChannel::Instance().Clear();
    }
}

// Covers one success and two failures, and keeps running events after the first answer to catch a
// second one.
TEST_F(ChatServicesTest, AnAsyncConnectTellsOnceHowItEnded) {
    server.EnableWebSocket("/GroupChatService");
    struct Case {
        const char* name;
        std::string url;
        bool opened;
    };
    // The server upgrades a single endpoint, so the second address reaches it and is refused
    // there, while the third is not a WebSocket address at all.
    const Case cases[] = {
        {"open", Base() + "/GroupChatService", true},
        {"refused handshake", Base() + "/NoSuchService", false},
        {"no chat address", "http://127.0.0.1:1/GroupChatService", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto service = std::make_shared<GroupChatServer>(c.url, queue);
        // A list and not a flag, so a callback that runs twice shows up as two entries.
        std::vector<bool> told;
        service->ConnectAsync([&](bool ok) { told.push_back(ok); });
        // No events have been run since the call, so an entry here would mean the callback ran
        // inside ConnectAsync or on another thread.
        EXPECT_TRUE(told.empty()) << "the result comes through the queue";
        ASSERT_TRUE(Drain([&] { return !told.empty(); }));
        EXPECT_EQ(told, std::vector<bool>{c.opened});
        if (c.opened) {
            // Already open: nothing is kept, and the close later tells nobody.
            bool again = false;
            service->ConnectAsync([&](bool) { again = true; });
            service->Close();
            // Waits for an empty queue as well, so that the events of the close have been run and
            // not merely queued.
            ASSERT_TRUE(Drain([&] { return !service->IsAlive() && queue->IsEmpty(); }));
            // Gives a late event time to be queued; the Drain after it runs whatever came, and its
            // result of false is expected.
            std::this_thread::sleep_for(50ms);
            Drain([] { return false; }, 100ms);
            EXPECT_FALSE(again);
        } else {
            Drain([] { return false; }, 200ms);   // a close after the error tells nobody again
        }
        // Still the one answer from the connect: neither the second attempt nor the close has
        // added to it.
        EXPECT_EQ(told, std::vector<bool>{c.opened});
    }
}

// Follows one service from open to closed and counts the frames on the server and the answers to
// the sender separately.
TEST_F(ChatServicesTest, TextAndByteFramesGoOutAndTheSenderHearsOnTheMainThread) {
    server.EnableWebSocket("/GroupChatService");
    auto service = GroupChatServer::Create(Base(), queue);
    std::optional<bool> opened;
    service->ConnectAsync([&](bool ok) { opened = ok; });
    // An empty optional is not equal to true, so this waits for a success; a reported failure runs
    // into the timeout and fails the test.
    ASSERT_TRUE(Drain([&] { return opened == true; }));

    // Holds a zero byte and 0xff, which can't occur in UTF-8 text, so treating the data as a C
    // string or as text would damage it.
    const std::vector<std::uint8_t> bytes{0x00, 0xff, 0x7b, 0x0a};
    service->Send(bytes);
    ASSERT_TRUE(testsupport::WaitFor([&] { return server.WsReceivedBinary().size() == 1; }));
    // The length is given because the data starts with a zero byte; without it the expected string
    // would be empty.
    EXPECT_EQ(server.WsReceivedBinary()[0], std::string("\x00\xff\x7b\x0a", 4));
    EXPECT_TRUE(server.WsReceived().empty()) << "bytes go as a binary frame";

    std::vector<bool> results;
    service->SendAsync(R"({"flag":17})", [&](bool ok) { results.push_back(ok); });
    // Waits until the answer is queued but doesn't run it. That makes the empty result list below
    // meaningful: the answer exists and is held back for the main thread.
    ASSERT_TRUE(testsupport::WaitFor([&] { return server.WsReceived().size() == 1 && !queue->IsEmpty(); }));
    EXPECT_EQ(server.WsReceived()[0], R"({"flag":17})");
    EXPECT_TRUE(results.empty()) << "nothing runs on the socket's thread";
    ASSERT_TRUE(Drain([&] { return results.size() == 1; }));
    service->SendAsync(std::vector<std::uint8_t>{1, 2, 3}, [&](bool ok) { results.push_back(ok); });
    ASSERT_TRUE(Drain([&] { return results.size() == 2; }));
    // The sender hears once the frame is written; the server reads it on its own thread, maybe later.
    ASSERT_TRUE(testsupport::WaitFor([&] { return server.WsReceivedBinary().size() == 2; }));
    EXPECT_EQ(server.WsReceivedBinary().back(), std::string("\x01\x02\x03", 3));
    EXPECT_EQ(results, (std::vector<bool>{true, true}));

    // Closed: nothing goes out, and the sender hears so.
    service->Close();
    ASSERT_TRUE(Drain([&] { return !service->IsAlive(); }));
    // This form has no callback, so the frame counts at the end are what show that it sent
    // nothing.
    service->Send(bytes);
    service->SendAsync("late", [&](bool ok) { results.push_back(ok); });
    // The refusal also has to be reported, as the third result, so a sender is not left waiting
    // after a close.
    ASSERT_TRUE(Drain([&] { return results.size() == 3; }));
    EXPECT_FALSE(results.back());
    // A frame sent by mistake would need a moment to reach the server, so the counts are read
    // after a pause. They stay at one text frame and two binary ones, all from before the close.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(server.WsReceived().size(), 1u);
    EXPECT_EQ(server.WsReceivedBinary().size(), 2u);
}

} // namespace
