/*
 * Runs the chat connection against a local WebSocket server: the manager opens with cookies taken
 * from the account, turns received frames into chat entries and connects again after a loss.
 * Socket events wait in a queue until a world step runs them, so the tests step frames of zero
 * length to receive them. The reconnect countdown runs on game time, which the tests move on by
 * hand, so ten seconds cost little real time. The server address, the tokens and the message limit
 * are kept outside the manager and can be set before it is started with Init and Run.
 */
#include "ChatFixture.h"

#include "chat/WebSocketMgr.h"
#include "player/PlayerAccount.h"
#include "support/TestServer.h"

#include "engine/core/Log.h"

#include <chrono>
#include <stdexcept>
#include <thread>

using namespace chattest;
using namespace std::chrono_literals;
using Norvik::Chat::WebSocketMgr;
using Norvik::Chat::WebSocketServer;

namespace {

// The manager adds this line itself on each open, so a race chat holding exactly this one entry
// marks a fresh connection.
const char* kConnectLine = "Connected to the race chat.";

class WebSocketMgrTest : public ChatTest {
protected:
    // The manager is created here but not started, so a test can still choose tokens or a message
    // limit before Init.
    void SetUp() override {
        ChatTest::SetUp();
        server.EnableWebSocket("/GlobalChatService");
        Network::HttpServerInfo::UrlChat = "ws://127.0.0.1:" + std::to_string(server.Port());
        mgr = &scene->CreateObject("WebSocketMgr").AddComponent<WebSocketMgr>();
        world.Step();
    }
    // The limit and the address are statics that outlive the fixture. Without this, the 1024 set
    // by the oversized frame test would still apply to later tests.
    void TearDown() override {
        WebSocketServer::s_messageLimit = 1024 * 1024;
        Network::HttpServerInfo::UrlChat.clear();
        ChatTest::TearDown();
    }
    static void SetTokens(std::string access, std::string refresh) {
        auto& account = PlayerAccount::Instance();
        account.AccessToken = std::move(access);
        account.RefreshToken = std::move(refresh);
    }
    // Steps frames of no game time until `pred` holds (events come from the socket's thread).
    bool Pump(const std::function<bool()>& pred, std::chrono::milliseconds timeout = 5s) {
        // The deadline is in real time, while StepBy(0) runs queued events without moving the
        // reconnect countdown.
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            world.StepBy(0);
            if (pred()) return true;
            std::this_thread::sleep_for(1ms);
        }
        // A last check after the deadline, which also gives an answer when the timeout is zero and
        // the loop may not run at all.
        return pred();
    }
    // Moves game time on in steps, giving the socket a moment after each.
    void Spend(double seconds, double step = 0.5) {
        // The small slack keeps rounding errors in t from adding a step. With the default step,
        // 10.5 seconds give 21 steps.
        for (double t = 0; t < seconds - 1e-6; t += step) {
            world.StepBy(static_cast<float>(step));
            std::this_thread::sleep_for(2ms);
        }
    }
    // Being open is not enough: old texts or a second connect line would make the lists differ and
    // the wait fail.
    bool Connected() { return Pump([&] { return mgr->IsOpen() && RaceTexts() == std::vector<std::string>{kConnectLine}; }); }
    // The tokens come first because Run without both makes no attempt until the loop looks again
    // some ten seconds of game time later, and Pump spends no game time.
    void ConnectNow() {
        SetTokens("A1", "R1");
        mgr->Init();
        mgr->Run();
        ASSERT_TRUE(Connected());
    }

    testsupport::TestServer server;
    WebSocketMgr* mgr = nullptr;
};

TEST_F(WebSocketMgrTest, OpensWithBothTokenCookiesAndAddsOneUncountedConnectLine) {
    PlayerChatChannel::Instance().AddInfo(PlayerChatChannelKind::WHISPER, "Bo", 0, 2);   // as the intro adds from the file
    int announced = 0;
    auto sub = PlayerChatRace::Instance().Evt_AddChat.Subscribe([&](const auto&) { ++announced; });
    ConnectNow();
    ASSERT_EQ(server.WsHandshakes().size(), 1u);
    EXPECT_EQ(server.WsHandshakes()[0].Cookie("access_token"), "A1");
    EXPECT_EQ(server.WsHandshakes()[0].Cookie("refresh_token"), "R1");
    // Bo's channel is gone although it was added with a count of 2: the open rebuilds the list,
    // and no stored whisper backs him. The entry with the empty name is the race channel.
    EXPECT_EQ(Channels(), (std::vector<std::string>{"=0"}));
    // The connect line raises neither the event nor the unread count, while the pushed frame below
    // raises both to 1.
    EXPECT_EQ(announced, 0);

    server.WsPush(R"({"flag":9,"chat_idx":1,"name":"Bo","text":"hello"})");
    ASSERT_TRUE(Pump([&] { return RaceTexts().size() == 2; }));
    EXPECT_EQ(RaceTexts(), (std::vector<std::string>{kConnectLine, "hello"}));
    EXPECT_EQ(Channels(), (std::vector<std::string>{"=1"}));
    EXPECT_EQ(announced, 1);

    // Frames go out while open.
    mgr->GlobalService()->Send(R"({"flag":17})");
    ASSERT_TRUE(testsupport::WaitFor([&] { return server.WsReceived().size() == 1; }));
    EXPECT_EQ(server.WsReceived()[0], R"({"flag":17})");
}

// The whisper history the intro read stays listed across each open: its partners' channels are made again
// from the whisper store, without unread counts; a channel that only the channel store held goes.
TEST_F(WebSocketMgrTest, EachOpenListsTheWhisperPartnersOfTheWhisperStore) {
    auto kept = std::make_shared<Player::PlayerChatInfo>();
    kept->channelName = "Bo";
    kept->senderName = "Bo";
    kept->msg = "from the file";
    kept->status = Player::PlayerChatStatus::GLOBAL_WHISPER;
    PlayerChatWhisper::Instance().AddInfos({kept}, false);
    PlayerChatChannel::Instance().AddInfo(PlayerChatChannelKind::WHISPER, "Bo", 0, 0);
    PlayerChatChannel::Instance().AddInfo(PlayerChatChannelKind::WHISPER, "Gone", 0, 0);
    ConnectNow();
    EXPECT_EQ(Channels(), (std::vector<std::string>{"=0", "Bo=0"}));
    // The second open starts from a list that the first one rebuilt, so this shows that Bo is
    // neither lost nor doubled.
    server.WsDropAll();
    ASSERT_TRUE(Pump([&] { return !mgr->IsOpen(); }));
    Spend(10.5);
    ASSERT_TRUE(Connected());
    EXPECT_EQ(Channels(), (std::vector<std::string>{"=0", "Bo=0"}));
}

TEST_F(WebSocketMgrTest, NoConnectWithoutBothTokensUntilTheLoopFindsThem) {
    // A refresh token of one space counts as missing, just as an absent one would.
    SetTokens("A1", " ");
    mgr->Init();
    mgr->Run();
    Spend(2);
    // Real time for an unwanted handshake to reach the server. Without it, the zero could merely
    // mean that the count was read too early.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(server.WsHandshakes().size(), 0u);
    mgr->GlobalService()->Send(R"({"flag":5,"text":"lost"})");   // not open: dropped without a trace
    SetTokens("A2", "R2");
    // 2 s and 7.5 s make 9.5 s, still short of the countdown, so setting the tokens does not start
    // an attempt by itself. The next second crosses 10 s.
    Spend(7.5);
    EXPECT_EQ(server.WsHandshakes().size(), 0u);
    Spend(1);
    ASSERT_TRUE(Connected());
    EXPECT_EQ(server.WsHandshakes().at(0).Cookie("access_token"), "A2");
    EXPECT_TRUE(server.WsReceived().empty());
}

TEST_F(WebSocketMgrTest, ReconnectsEveryTenSecondsWithFreshCookiesAndOneConnectLinePerOpen) {
    ConnectNow();
    server.WsPush(R"({"flag":9,"name":"Bo","text":"before"})");
    ASSERT_TRUE(Pump([&] { return RaceTexts().size() == 2; }));

    server.WsDropAll();
    ASSERT_TRUE(Pump([&] { return !mgr->IsOpen() && RaceTexts().empty(); }));
    // Changed between two opens, so the second handshake shows that the cookies are read anew for
    // each attempt.
    SetTokens("A3", "R3");
    Spend(9.5);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(server.WsHandshakes().size(), 1u);
    Spend(1);
    ASSERT_TRUE(Connected());
    ASSERT_EQ(server.WsHandshakes().size(), 2u);
    EXPECT_EQ(server.WsHandshakes()[1].Cookie("access_token"), "A3");
    EXPECT_EQ(server.WsHandshakes()[1].Cookie("refresh_token"), "R3");

    // The countdown restarted at the attempt: the next drop waits a full 10 s again.
    server.WsCloseAll();
    ASSERT_TRUE(Pump([&] { return !mgr->IsOpen() && RaceTexts().empty(); }));
    Spend(9.5);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(server.WsHandshakes().size(), 2u);
    Spend(1);
    ASSERT_TRUE(Connected());
    EXPECT_EQ(RaceTexts(), (std::vector<std::string>{kConnectLine}));
}

TEST_F(WebSocketMgrTest, StopClosesAndClearsTheRaceChatAndChannels) {
    ConnectNow();
    server.WsPush(R"({"flag":13,"name":"Bo","target":"Asta","text":"psst"})");
    ASSERT_TRUE(Pump([&] { return WhisperTexts().size() == 1; }));
    mgr->Stop();
    ASSERT_TRUE(Pump([&] { return RaceTexts().empty(); }));
    // Bo's stored whisper would give him a channel on an open, but stopping leaves just the race
    // channel and touches no stored whisper.
    EXPECT_EQ(Channels(), (std::vector<std::string>{"=0"}));
    EXPECT_EQ(WhisperTexts(), (std::vector<std::string>{"Bo:psst"}));   // whispers stay
    // Twice the reconnect interval, so a loop that was still running would have tried again.
    Spend(20);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(server.WsHandshakes().size(), 1u);   // stopped: no reconnect
}

TEST_F(WebSocketMgrTest, AnEventQueuedBeforeInitStillRunsOnTheMainThread) {
    ConnectNow();
    const auto old = mgr->GlobalService();
    server.WsPush(R"({"flag":13,"name":"Bo","target":"Asta","text":"late"})");
    // No world step happens here, so the empty whisper list shows that the socket's thread does
    // not write to the store itself.
    std::this_thread::sleep_for(200ms);   // the frame is queued, not yet run
    EXPECT_TRUE(WhisperTexts().empty());
    // Init swaps the service and leaves the manager not running, yet the event queued by the
    // earlier service is kept and runs at a later step.
    mgr->Init();
    EXPECT_NE(mgr->GlobalService(), old);
    ASSERT_TRUE(Pump([&] { return WhisperTexts().size() == 1; }));
    EXPECT_EQ(WhisperTexts(), (std::vector<std::string>{"Bo:late"}));
    EXPECT_FALSE(mgr->IsRunning());
}

TEST_F(WebSocketMgrTest, AFailingEventIsLoggedAndTheRestOfTheBatchRuns) {
    engine::LogCapture log;
    std::vector<int> ran;
    std::thread worker([&] {
        mgr->RunOnGameThread([&] { ran.push_back(1); });
        // The throw sits between two good entries, so the result 1, 3 shows that a failure ends
        // its own event and not the batch.
        mgr->RunOnGameThread([] { throw std::runtime_error("store fault"); });
        mgr->RunOnGameThread([&] { ran.push_back(3); });
    });
    // After the join all three calls are queued and no other thread can touch `ran`, so reading it
    // is well defined.
    worker.join();
    EXPECT_TRUE(ran.empty());   // nothing runs on the socket's thread
    world.Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_TRUE(log.Contains("store fault"));
}

TEST_F(WebSocketMgrTest, AFrameOverTheLimitClosesTheSocketAndTheLoopReconnects) {
    WebSocketServer::s_messageLimit = 1024;
    ConnectNow();
    // The text alone is 2000 characters, above the limit of 1024. The close that follows takes the
    // same course as a dropped connection: race chat cleared, then a new attempt after the
    // countdown.
    server.WsPush(R"({"flag":9,"name":"Bo","text":")" + std::string(2000, 'x') + "\"}");
    ASSERT_TRUE(Pump([&] { return !mgr->IsOpen() && RaceTexts().empty(); }));
    Spend(10.5);
    ASSERT_TRUE(Connected());
    EXPECT_EQ(server.WsHandshakes().size(), 2u);
}

} // namespace
