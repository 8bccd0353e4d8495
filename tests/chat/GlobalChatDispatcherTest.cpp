/*
 * Feeds raw JSON frames to GlobalChatDispatcher::OnMessage and compares what the race, whisper,
 * channel and presence stores hold afterwards. A frame's kind is flag >> 2, so 13 is kind 3, a
 * whisper. A whisper is filed under the other party, so the own name has to be set before a frame
 * is dispatched. The stores are singletons, and the table test resets them before each case. The
 * last test covers the outgoing side and compares request texts exactly.
 */
#include "ChatFixture.h"

#include "chat/ChatMessages.h"
#include "chat/GlobalChatDispatcher.h"

using namespace chattest;
using Norvik::Chat::GlobalChatDispatcher;

namespace {

// One row: the frames go in by order, and the lists are the whole content expected afterwards, so
// an empty list asserts that nothing was stored. The race channel has no name before the sign:
// "=2" is two unread race lines, "Bo=1" one unread line in Bo's channel.
struct FrameCase {
    const char* name;
    std::vector<std::string> frames;
    bool handled;                          // of the last frame
    std::vector<std::string> race;         // race chat texts
    std::vector<std::string> whispers;     // "channel:text" of the whisper store
    std::vector<std::string> channels;     // "name=unread", race first
    std::vector<std::string> onlines;
    std::vector<std::string> offlines;
};

// The whisper list row below repeats this chat_idx, name, text and create_date to form its
// duplicate, so keep the two in step.
const std::string kWhisperFromBo =
    R"({"flag":13,"chat_idx":3,"name":"Bo","target":"Asta","text":"psst","language_code":"en","create_date":"2026-01-01 11:00:00","hero_img_id":5,"level":9})";

class GlobalChatDispatcherTest : public ChatTest {};

TEST_F(GlobalChatDispatcherTest, EachFrameKindFeedsItsStores) {
    const FrameCase cases[] = {
        {"chat list, in order, each counted", {R"({"flag":5,"chats":[{"chat_idx":1,"name":"Bo","text":"a"},{"chat_idx":2,"name":"Cy","text":"b"}]})"},
         true, {"a", "b"}, {}, {"=2"}, {}, {}},
        {"flag 6 is a chat list too (only flag >> 2 counts)", {R"({"flag":6,"chats":[{"name":"Bo","text":"a"}]})"}, true, {"a"}, {}, {"=1"}, {}, {}},
        {"one race line", {R"({"flag":9,"chat_idx":7,"name":"Bo","text":"hi"})"}, true, {"hi"}, {}, {"=1"}, {}, {}},
        {"a whisper to me opens the sender's channel", {kWhisperFromBo}, true, {}, {"Bo:psst"}, {"=0", "Bo=1"}, {}, {}},
        {"my own whisper lands in the receiver's channel",
         {R"({"flag":13,"chat_idx":4,"name":"Asta","target":"Cy","text":"yo","create_date":"2026-01-01 11:00:00"})"}, true, {}, {"Cy:yo"},
         {"=0", "Cy=1"}, {}, {}},
        {"a whisper naming neither party as me is dropped", {R"({"flag":13,"name":"Bo","target":"Cy","text":"x"})"}, true, {}, {}, {"=0"}, {}, {}},
        {"user not found stores nothing", {R"({"flag":17,"target_name":"Zed"})"}, true, {}, {}, {"=0"}, {}, {}},
        {"presence: onlines first, a name in both ends offline", {R"({"flag":21,"onlines":["Bo","Cy"],"offlines":["Cy","Dee"]})"}, true, {}, {},
         {"=0"}, {"Bo"}, {"Cy", "Dee"}},
        {"connect and disconnect", {R"({"flag":25,"name":"Bo"})", R"({"flag":25,"name":"Cy"})", R"({"flag":29,"name":"Bo"})"}, true, {}, {},
         {"=0"}, {"Cy"}, {"Bo"}},
        {"whisper list by party", {R"({"flag":33,"whispers":{"Bo":[{"chat_idx":1,"name":"Bo","text":"one"},{"chat_idx":2,"name":"Asta","text":"two"}],"Cy":[{"chat_idx":3,"name":"Cy","text":"three"}]}})"},
         true, {}, {"Bo:one", "Bo:two", "Cy:three"}, {"=0", "Bo=2", "Cy=1"}, {}, {}},
        {"whisper list repeating what the store holds adds nothing",
         {kWhisperFromBo, R"({"flag":33,"whispers":{"Bo":[{"chat_idx":3,"name":"Bo","text":"psst","create_date":"2026-01-01 11:00:00"}]}})"}, true, {},
         {"Bo:psst"}, {"=0", "Bo=1"}, {}, {}},
        {"an empty whisper list changes nothing", {R"({"flag":33,"whispers":{}})"}, true, {}, {}, {"=0"}, {}, {}},
        {"black user (37), flag 0, a missing flag and kinds from 9 up are ignored",
         {R"({"flag":37})", R"({"flag":0,"chats":[{"text":"x"}]})", R"({"chats":[{"text":"x"}]})", R"({"flag":41,"text":"x"})", R"({"flag":253})"},
         true, {}, {}, {"=0"}, {}, {}},
        {"malformed JSON fails and the next frame goes on", {R"({"flag":9,)", R"({"flag":9,"name":"Bo","text":"after"})"}, true, {"after"}, {},
         {"=1"}, {}, {}},
        {"not an object", {R"([1,2])"}, false, {}, {}, {"=0"}, {}, {}},
        {"chats not a list", {R"({"flag":5,"chats":{"text":"x"}})"}, false, {}, {}, {"=0"}, {}, {}},
        {"chat_idx as text", {R"({"flag":9,"chat_idx":"seven","text":"x"})"}, false, {}, {}, {"=0"}, {}, {}},
        {"whispers a list", {R"({"flag":33,"whispers":[{"text":"x"}]})"}, false, {}, {}, {"=0"}, {}, {}},
        {"flag over a byte", {R"({"flag":300})"}, false, {}, {}, {"=0"}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The stores outlive a case: without the reset, "=1" in one row would become "=2" in a
        // later one. The own name is set after it, since the whisper rows depend on comparing it
        // with sender and target.
        SingletonRegistry::ResetAllForTests();
        world.Step();
        SetOwnName(kOwnName);
        bool handled = false;
        // Each result overwrites the one before, so the last frame decides. An ignored kind still
        // returns true; false comes from a frame of the wrong shape, a member of the wrong type or
        // a number out of range.
        for (const auto& frame : c.frames) handled = GlobalChatDispatcher::OnMessage(frame);
        EXPECT_EQ(handled, c.handled);
        EXPECT_EQ(RaceTexts(), c.race);
        EXPECT_EQ(WhisperTexts(), c.whispers);
        EXPECT_EQ(Channels(), c.channels);
        EXPECT_EQ(PlayerFriend::Instance().OnlineUser, c.onlines);
        EXPECT_EQ(PlayerFriend::Instance().OfflineUser, c.offlines);
    }
}

// 4294967295 is the largest unsigned 32-bit value and would turn into -1 in a signed 32-bit field.
// One more no longer fits, and the frame is refused instead of wrapping to 0.
TEST_F(GlobalChatDispatcherTest, LargestChatIndexStaysPositive) {
    ASSERT_TRUE(GlobalChatDispatcher::OnMessage(R"({"flag":9,"chat_idx":4294967295,"name":"Bo","text":"x"})"));
    ASSERT_EQ(PlayerChatRace::Instance().GetInfoList().size(), 1u);
    EXPECT_EQ(PlayerChatRace::Instance().GetInfoList()[0]->id, 4294967295LL);
    EXPECT_FALSE(GlobalChatDispatcher::OnMessage(R"({"flag":9,"chat_idx":4294967296,"name":"Bo","text":"y"})"));
}

TEST_F(GlobalChatDispatcherTest, RecordsCarryEveryMemberOfTheFrame) {
    ASSERT_TRUE(GlobalChatDispatcher::OnMessage(kWhisperFromBo));
    const auto& info = *PlayerChatWhisper::Instance().GetInfoList().at(0);
    EXPECT_EQ(info.flag, 13);
    EXPECT_EQ(info.kind, PlayerChatKind::GLOBAL);
    EXPECT_EQ(info.status, PlayerChatStatus::GLOBAL_WHISPER);
    EXPECT_EQ(info.id, 3);
    EXPECT_EQ(info.senderName, "Bo");
    EXPECT_EQ(info.targetName, "Asta");
    // The frame has no channel member. The name is derived: the target is the own name, so the
    // sender names the channel.
    EXPECT_EQ(info.channelName, "Bo");
    EXPECT_EQ(info.language_code, "en");
    EXPECT_EQ(info.create_date, "2026-01-01 11:00:00");
    EXPECT_EQ(info.heroImageId, 5);
    EXPECT_EQ(info.level, 9);
    // The channel store got a record of its own, not the whisper store's.
    EXPECT_NE(PlayerChatChannel::Instance().GetInfo(PlayerChatChannelKind::WHISPER, "Bo"), nullptr);
}

// Blocking is no failure, so OnMessage still returns true. In a list the entries are dropped one
// by one: Bo's line goes while Cy's beside it is stored and counted, and no channel is opened for
// Bo.
TEST_F(GlobalChatDispatcherTest, BlockedSendersAreDroppedEverywhere) {
    Block("Bo");
    EXPECT_TRUE(GlobalChatDispatcher::OnMessage(R"({"flag":5,"chats":[{"name":"Bo","text":"a"},{"name":"Cy","text":"b"}]})"));
    EXPECT_TRUE(GlobalChatDispatcher::OnMessage(R"({"flag":9,"name":"Bo","text":"c"})"));
    EXPECT_TRUE(GlobalChatDispatcher::OnMessage(kWhisperFromBo));
    EXPECT_TRUE(GlobalChatDispatcher::OnMessage(R"({"flag":33,"whispers":{"Bo":[{"name":"Bo","text":"d"}],"Cy":[{"name":"Cy","text":"e"}]}})"));
    EXPECT_EQ(RaceTexts(), (std::vector<std::string>{"b"}));
    EXPECT_EQ(WhisperTexts(), (std::vector<std::string>{"Cy:e"}));
    EXPECT_EQ(Channels(), (std::vector<std::string>{"=1", "Cy=1"}));
}

TEST_F(GlobalChatDispatcherTest, WhisperMarkupStaysAsText) {
    ASSERT_TRUE(GlobalChatDispatcher::OnMessage(R"({"flag":13,"name":"<b>Bo</b>","target":"Asta","text":"<color=red>x</color>"})"));
    const auto& info = *PlayerChatWhisper::Instance().GetInfoList().at(0);
    EXPECT_EQ(info.channelName, "<b>Bo</b>");
    EXPECT_EQ(info.msg, "<color=red>x</color>");
}

// Whole texts are compared, so member order counts, and unset members go out as empty strings.
// Requests number their kinds apart from replies: 9 sent is a whisper, 9 received is a race line.
TEST(ChatMessages, RequestsWriteFlagFirstAndEveryMember) {
    using namespace Norvik::Chat;
    Global::ReqChatMsg chat;
    chat.text = "hi \"all\"";
    chat.language_code = "en";
    EXPECT_EQ(ToFrameText(chat), R"({"flag":5,"text":"hi \"all\"","language_code":"en"})");
    Global::ReqWhisperMsg whisper;
    whisper.target_name = "Bo";
    EXPECT_EQ(ToFrameText(whisper), R"({"flag":9,"target_name":"Bo","text":"","language_code":""})");
    Global::ReqFriendListMsg friends;
    friends.names = {"Bo", "Cy"};
    EXPECT_EQ(ToFrameText(friends), R"({"flag":13,"names":["Bo","Cy"]})");
    EXPECT_EQ(ToFrameText(Global::ReqWhisperListMsg{}), R"({"flag":17})");
    EXPECT_EQ(ToFrameText(Global::ReqBlackList{}), R"({"flag":21})");
    // The low two bits differ by namespace: 7 and 19 are kinds 1 and 4 with 3, 6 is kind 1 with 2,
    // and the global requests above carry 1.
    EXPECT_EQ(Group::ReqConnectMsg{}.flag, 7);
    EXPECT_EQ(Group::ResChatOutMsg{}.flag, 19);
    EXPECT_EQ(Notice::ResChatMsg{}.flag, 6);
}

} // namespace
