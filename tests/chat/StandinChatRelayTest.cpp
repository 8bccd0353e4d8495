// The stand-in's chat relay, played by raw sockets of several empires.
#include "StandinServer.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "support/StandinChatClient.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <thread>

namespace {

namespace fs = std::filesystem;
using testsupport::MakeChatEmpire;
using testsupport::RawChatClient;
using testsupport::WaitFor;

// Each test runs its own server on its own data folder. Restart applies changes made to config and
// keeps the folder, which is how the tests tell stored state from state in memory.
class StandinChatRelayTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        // Two random numbers in the name keep runs at the same time out of each other's folder.
        m_dir = fs::temp_directory_path() / ("norvik_chat_relay_" + std::to_string(rd()) + std::to_string(rd()));
        // Port 0 lets the system choose a free port.
        config.port = 0;
        config.worldFolder = standin::SampleWorldFolder();
        config.dataFolder = m_dir;
        config.passwordCost = standin::StandinPasswordCost::Minimum();
        Restart();
    }
    // A new server on the same data folder (and `config`).
    void Restart() {
        clients.clear();
        // Without this reset the new server would be built while the old one still ran on the same
        // folder, because make_unique finishes before the assignment destroys the old object.
        server.reset();
        server = std::make_unique<standin::StandinServer>(config);
        ASSERT_TRUE(server->IsListening()) << server->Error();
    }
    void TearDown() override {
        clients.clear();
        server.reset();
        // With an error code, remove_all reports a failure there instead of throwing out of the
        // teardown.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    // A connected client of a new empire, its chat list already received.
    RawChatClient& Join(const std::string& name, int side = 1, int channel = 1) {
        // The chat list is frame 0, so what a test causes is counted from frame 1. The returned
        // reference survives later joins, because the vector holds pointers, but not a Restart,
        // which destroys the clients.
        const auto token = MakeChatEmpire(*server, name, side, channel);
        EXPECT_FALSE(token.empty());
        auto& client = *clients.emplace_back(std::make_unique<RawChatClient>(*server, token));
        EXPECT_TRUE(client.WaitOpen());
        EXPECT_TRUE(client.Frame(0).has_value());
        return client;
    }
    // A missing frame or malformed text gives null, so a comparison fails instead of reading an
    // empty optional. Comparing parsed values also leaves spacing out of the result.
    static engine::json::Value Json(const std::optional<std::string>& text) {
        if (!text) return nullptr;
        auto parsed = engine::json::Parse(*text);
        return parsed ? *parsed : engine::json::Value(nullptr);
    }

    fs::path m_dir;
    standin::StandinConfig config;
    std::unique_ptr<standin::StandinServer> server;
    // Declared after the server, so the clients are also destroyed before it.
    std::vector<std::unique_ptr<RawChatClient>> clients;
};

// An empty token and an unknown one end alike: the socket closes without having opened, and no
// chat session is counted.
TEST_F(StandinChatRelayTest, ASocketWithoutASignedInEmpireIsRefused) {
    RawChatClient none(*server, "");
    RawChatClient unknown(*server, "not-a-token");
    ASSERT_TRUE(WaitFor([&] { return none.IsClosed() && unknown.IsClosed(); }));
    EXPECT_FALSE(none.IsOpen());
    EXPECT_FALSE(unknown.IsOpen());
    EXPECT_EQ(server->ChatSessionCount(), 0u);
}

TEST_F(StandinChatRelayTest, RaceLinesGoToTheSameChannelAndSideAndTheLastFiftyComeOnConnect) {
    auto& ann = Join("Ann");
    auto& bea = Join("Bea");
    auto& cid = Join("Cid", 2);
    auto& dan = Join("Dan", 1, 2);
    EXPECT_EQ(Json(ann.Frame(0)), Json(std::string(R"({"flag":5,"chats":[]})")));
    ann.Send(R"({"flag":5,"text":"<b>hi</b>","language_code":"en"})");
    const auto mine = Json(ann.Frame(1));
    const auto theirs = Json(bea.Frame(1));
    EXPECT_EQ(mine, theirs);
    // Two missing frames would both be null and compare equal above, so this check proves that a
    // line really came. The request went out as flag 5 and returns to its sender as a race line,
    // flag 9.
    EXPECT_EQ(engine::json::GetInt(mine, "flag"), 9);
    EXPECT_EQ(engine::json::GetString(mine, "name"), "Ann");
    EXPECT_EQ(engine::json::GetString(mine, "text"), "<b>hi</b>");
    EXPECT_EQ(engine::json::GetString(mine, "language_code"), "en");
    // Level and hero image are not in the request; the relay adds them from the sender's empire.
    EXPECT_EQ(engine::json::GetInt(mine, "level"), 10);
    EXPECT_EQ(engine::json::GetInt(mine, "hero_img_id"), 701);
    EXPECT_FALSE(engine::json::GetString(mine, "create_date").empty());
    // Nothing signals that a line was not delivered, so the test gives it time to arrive before
    // counting.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(cid.Frames().size(), 1u);   // the other side
    EXPECT_EQ(dan.Frames().size(), 1u);   // another channel

    for (int i = 0; i < 55; ++i) bea.Send(R"({"flag":5,"text":"line )" + std::to_string(i) + "\"}");
    // 57 frames are the chat list, Ann's own line and Bea's 55. Waiting for them before Eve joins
    // makes sure her list is taken from the full history.
    ASSERT_TRUE(WaitFor([&] { return ann.Frames().size() == 57; }));
    auto& eve = Join("Eve");
    const auto list = Json(eve.Frame(0));
    const auto* chats = engine::json::FindArray(list, "chats");
    ASSERT_NE(chats, nullptr);
    ASSERT_EQ(chats->size(), 50u);
    EXPECT_EQ(engine::json::GetString((*chats)[0], "text"), "line 5");
    EXPECT_EQ(engine::json::GetString((*chats)[49], "text"), "line 54");
    // One counter for the run.
    EXPECT_EQ(engine::json::GetInt64((*chats)[49], "chat_idx"), 56);
}

TEST_F(StandinChatRelayTest, WhispersReachBothPartiesAndWaitForAnOfflineReceiver) {
    auto& ann = Join("Ann");
    // Bea is on the other side, so this also shows that whispers, unlike race lines, cross sides.
    auto& bea = Join("Bea", 2);
    const std::string fayToken = MakeChatEmpire(*server, "Fay");
    ann.Send(R"({"flag":9,"target_name":"Bea","text":"psst","language_code":"en"})");
    const auto sent = Json(ann.Frame(1));
    EXPECT_EQ(sent, Json(bea.Frame(1)));
    EXPECT_EQ(engine::json::GetInt(sent, "flag"), 13);
    EXPECT_EQ(engine::json::GetString(sent, "name"), "Ann");
    EXPECT_EQ(engine::json::GetString(sent, "target"), "Bea");
    EXPECT_EQ(engine::json::GetString(sent, "text"), "psst");

    ann.Send(R"({"flag":9,"target_name":"bea","text":"x"})");   // names are exact
    EXPECT_EQ(Json(ann.Frame(2)), Json(std::string(R"({"flag":17,"target_name":"bea"})")));

    // Fay has an empire but no socket. The sender still gets the usual copy, not the flag 17
    // answer that an unknown name gets.
    ann.Send(R"({"flag":9,"target_name":"Fay","text":"later"})");
    EXPECT_EQ(engine::json::GetString(Json(ann.Frame(3)), "target"), "Fay");
    RawChatClient fay(*server, fayToken);
    ASSERT_TRUE(fay.Frame(0).has_value());
    fay.Send(R"({"flag":17})");
    const auto kept = Json(fay.Frame(1));
    EXPECT_EQ(engine::json::GetInt(kept, "flag"), 33);
    EXPECT_EQ(engine::json::GetString(kept, "whispers.Ann[0].text"), "later");
    EXPECT_EQ(engine::json::GetString(kept, "whispers.Ann[0].name"), "Ann");
    // Handing the list over empties it, so the second request gets no whispers.
    fay.Send(R"({"flag":17})");
    EXPECT_EQ(Json(fay.Frame(2)), Json(std::string(R"({"flag":33,"whispers":{}})")));
}

TEST_F(StandinChatRelayTest, KeptWhispersOutliveARestartUpToTheReceiversCaps) {
    struct Case {
        const char* name;
        size_t count;
        size_t bytes;
        std::vector<std::string> kept;
    };
    // The padding makes the byte cap decide: three whispers hold 2700 bytes of padding alone, over
    // the cap of 2500, while two hold 1800 and leave room for their other members.
    const std::string pad(900, 'p');
    const std::vector<Case> cases = {
        {"within both caps", 10, 64 * 1024, {"w0", "w1", "w2", "w3", "w4"}},
        {"the newest three by count", 3, 64 * 1024, {"w2", "w3", "w4"}},
        {"the newest two by bytes", 10, 2500, {"w3", "w4"}},
    };
    for (size_t n = 0; n < cases.size(); ++n) {
        const auto& c = cases[n];
        SCOPED_TRACE(c.name);
        config.chat.keptWhispers = c.count;
        config.chat.keptWhisperBytes = c.bytes;
        Restart();
        // The data folder is the same for the whole loop, so each case needs new names to stay
        // clear of empires and whispers left by the one before.
        const std::string sender = "Snd" + std::to_string(n), receiver = "Rcv" + std::to_string(n);
        const std::string receiverToken = MakeChatEmpire(*server, receiver);
        auto& ann = Join(sender);
        for (int i = 0; i < 5; ++i) {
            ann.Send(R"({"flag":9,"target_name":")" + receiver + R"(","text":"w)" + std::to_string(i) + R"(","language_code":")" + pad + "\"}");
            // Waiting for the sender's copy of each whisper makes sure the relay has handled it
            // before the restart below.
            ASSERT_TRUE(ann.Frame(1 + i).has_value()) << i;
        }
        // The receiver was offline the whole run; the whispers wait in the store.
        Restart();
        // The token was issued before the restart and still opens a session, so sign-ins are kept
        // in the data folder too.
        RawChatClient receiving(*server, receiverToken);
        ASSERT_TRUE(receiving.Frame(0).has_value());
        receiving.Send(R"({"flag":17})");
        const auto list = Json(receiving.Frame(1));
        const auto* lines = engine::json::FindArray(list, "whispers." + sender);
        ASSERT_NE(lines, nullptr) << engine::json::Serialize(list);
        std::vector<std::string> texts;
        for (const auto& line : *lines) texts.push_back(engine::json::GetString(line, "text"));
        EXPECT_EQ(texts, c.kept);
        // Given once: neither the next list nor a later run has them again.
        receiving.Send(R"({"flag":17})");
        EXPECT_EQ(Json(receiving.Frame(2)), Json(std::string(R"({"flag":33,"whispers":{}})")));
        Restart();
        // This run starts from the folder alone, so an empty list here shows that the removal was
        // stored and not just made in memory.
        RawChatClient again(*server, receiverToken);
        ASSERT_TRUE(again.Frame(0).has_value());
        again.Send(R"({"flag":17})");
        EXPECT_EQ(Json(again.Frame(1)), Json(std::string(R"({"flag":33,"whispers":{}})")));
    }
}

TEST_F(StandinChatRelayTest, RaceHistoryIsBoundByBytesPerRoomAndForAllRooms) {
    config.chat.roomHistoryBytes = 8 * 1024;
    config.chat.historyBytes = 12 * 1024;
    Restart();
    // Each line is over 1000 bytes, so 20 of them go far beyond the 8 KB of a room, and the byte
    // limits act long before the limit of fifty lines.
    const std::string text(1000, 't');
    auto talk = [&](RawChatClient& client, int lines, const std::string& tag) {
        // The sender gets its own lines back, so its frame count shows when the relay has taken
        // them all. Counting from here allows for frames it already had.
        const size_t before = client.Frames().size();
        for (int i = 0; i < lines; ++i) client.Send(R"({"flag":5,"text":")" + tag + std::to_string(i) + text + "\"}");
        ASSERT_TRUE(WaitFor([&] { return client.Frames().size() == before + static_cast<size_t>(lines); }));
    };
    // The texts of a room's chat list as a new session of it gets them, and the list's bytes.
    auto history = [&](const std::string& name, int side) {
        auto& joined = Join(name, side);
        const auto frame = joined.Frame(0);
        std::vector<std::string> tags;
        const auto list = Json(frame);
        // Three characters are enough to tell lines apart: "a19" is the whole tag, while "b0t" is
        // the tag b0 and the first letter of the filler.
        if (const auto* chats = engine::json::FindArray(list, "chats"))
            for (const auto& line : *chats) tags.push_back(engine::json::GetString(line, "text").substr(0, 3));
        return std::pair{tags, frame ? frame->size() : 0};
    };
    auto& busy = Join("Busy", 1);
    talk(busy, 20, "a");
    const auto [busyTags, busyBytes] = history("Look1", 1);
    // Within its room's bytes, the newest lines, and far fewer than fifty.
    EXPECT_LE(busyBytes, 8u * 1024u + 64u);
    ASSERT_GE(busyTags.size(), 4u);
    EXPECT_LT(busyTags.size(), 8u);
    EXPECT_EQ(busyTags.back(), "a19");

    // Another room's lines push all rooms over: the busy room gives up lines, the new one keeps its own.
    auto& quiet = Join("Quiet", 2);
    talk(quiet, 4, "b");
    const auto [afterTags, afterBytes] = history("Look2", 1);
    const auto [quietTags, quietBytes] = history("Look3", 2);
    // Lines are given up from the old end: the busy room's list is shorter than before but still
    // ends with a19.
    EXPECT_LT(afterTags.size(), busyTags.size());
    EXPECT_EQ(afterTags.back(), "a19");
    EXPECT_EQ(quietTags, (std::vector<std::string>{"b0t", "b1t", "b2t", "b3t"}));
    EXPECT_LE(afterBytes + quietBytes, 12u * 1024u + 128u);
}

TEST_F(StandinChatRelayTest, FriendPresenceFollowsTheNamesASessionAskedFor) {
    auto& ann = Join("Ann");
    // The returned client is not needed by name; it stays in the fixture's list, and that keeps
    // Bea online.
    Join("Bea");
    const std::string gusToken = MakeChatEmpire(*server, "Gus");
    ann.Send(R"({"flag":13,"names":["Bea","Gus","Nobody"]})");
    // A name with no empire is listed as offline, just like Gus, who exists but is not connected.
    EXPECT_EQ(Json(ann.Frame(1)), Json(std::string(R"({"flag":21,"onlines":["Bea"],"offlines":["Gus","Nobody"]})")));
    {
        // The block bounds the connection: opening it sends Ann flag 25, and leaving the block
        // destroys the client, which sends her flag 29.
        RawChatClient gus(*server, gusToken);
        EXPECT_EQ(Json(ann.Frame(2)), Json(std::string(R"({"flag":25,"name":"Gus"})")));
    }
    EXPECT_EQ(Json(ann.Frame(3)), Json(std::string(R"({"flag":29,"name":"Gus"})")));
}

TEST_F(StandinChatRelayTest, MalformedAndUnknownFramesAreIgnoredAndTheSocketStays) {
    // Started before the join, so the capture covers the whole session.
    engine::LogCapture log;
    auto& ann = Join("Ann");
    for (const char* frame : {"{not json", "[1]", R"({"text":"no flag"})", R"({"flag":"5"})", R"({"flag":21})", R"({"flag":99})", R"({"flag":-4})"})
        ann.Send(frame);
    // The relay takes a socket's frames in order, so this line arriving as frame 1 shows that none
    // of the seven before it got an answer and that the socket still works.
    ann.Send(R"({"flag":5,"text":"still here"})");
    EXPECT_EQ(engine::json::GetString(Json(ann.Frame(1)), "text"), "still here");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(ann.Frames().size(), 2u);
    EXPECT_FALSE(ann.IsClosed());
    // Its log names kinds, never what was said.
    EXPECT_TRUE(log.Contains("chat frame kind 1"));
    EXPECT_TRUE(log.Contains("malformed"));
    EXPECT_FALSE(log.Contains("still here"));
}

} // namespace
