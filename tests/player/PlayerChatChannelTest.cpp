/*
 * Exercises the chat state: a channel list with unread counts, a race message log, a whisper log,
 * and the one-line JSON form of a message. A race message may enter through the log and through
 * the channel list, and both raise the same race counter, so the main rule checked is that each
 * message counts once. The fixture resets the singletons before taking the channel list and again
 * on destruction. Flags on the add calls separate newly received messages from reloaded ones,
 * which neither raise counts nor get written to history.
 */
#include "player/PlayerChatChannel.h"
#include "player/PlayerChatRace.h"
#include "player/PlayerChatWhisper.h"

#include "core/GameFlow.h"
#include "core/SingletonRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Norvik;
using namespace Norvik::Player;

namespace {

// Each call makes a separate object, which stands for a separate message. Tests that feed one
// message through two paths must keep the pointer and pass it twice.
std::shared_ptr<PlayerChatInfo> Message(PlayerChatStatus status, std::string channel, std::string text = "hi", int hero = 7) {
    auto info = std::make_shared<PlayerChatInfo>();
    info->status = status;
    info->channelName = std::move(channel);
    info->msg = std::move(text);
    info->heroImageId = hero;
    return info;
}

PlayerChatChannel& FreshChannels() {
    SingletonRegistry::ResetAllForTests();
    return PlayerChatChannel::Instance();
}

// The registry is reset in the destructor, after the test body's local subscriptions have already
// gone out of scope.
struct PlayerChatChannelTest : ::testing::Test {
    ~PlayerChatChannelTest() override { SingletonRegistry::ResetAllForTests(); }

    PlayerChatChannel& channels = FreshChannels();
    // Looks the race record up on every call, because clearing the channels replaces it and a kept
    // pointer would show an old count.
    int RaceUnread() const { return channels.RxRaceInfo()->Value()->unreadCount; }
};

TEST_F(PlayerChatChannelTest, ClearLeavesOneFreshRaceChannel) {
    // Copies the number out before the clear, since the record it belongs to is replaced.
    const int firstUid = channels.RxRaceInfo()->Value()->local_uid;
    channels.AddInfo(PlayerChatChannelKind::WHISPER, "Vala", 3, 2);
    channels.Clear();
    ASSERT_EQ(channels.Count(), 1);
    const auto& race = channels.RxRaceInfo()->Value();
    EXPECT_EQ(race->kind, PlayerChatChannelKind::RACE);
    EXPECT_EQ(race->unreadCount, 0);
    EXPECT_GT(race->local_uid, firstUid) << "every channel record takes a new local number";
    // The name is ignored for the race kind, so any text leads to the one race entry, while
    // whisper channels are found by name.
    EXPECT_EQ(channels.GetRxInfo(PlayerChatChannelKind::RACE, "anything"), channels.RxRaceInfo());
    EXPECT_EQ(channels.GetRxInfo(PlayerChatChannelKind::WHISPER, "Vala"), nullptr);
    EXPECT_FALSE(channels.RemoveInfo(PlayerChatChannelKind::WHISPER, "Vala"));
}

TEST_F(PlayerChatChannelTest, WhispersOpenAndCountTheirPartnersChannel) {
    // The remaining channel is the race channel, which exists from the start.
    channels.AddInfoFrom(PlayerChatChannelKind::WHISPER, Message(PlayerChatStatus::GLOBAL_SYSTEM, "Vala"), true);
    EXPECT_EQ(channels.Count(), 1) << "a system message opens no whisper channel";

    // The first whisper both opens the channel and counts as its first unread message, and the
    // channel takes its hero image from that message.
    channels.AddInfoFrom(PlayerChatChannelKind::WHISPER, Message(PlayerChatStatus::GLOBAL_WHISPER, "Vala", "hi", 42), true);
    auto vala = channels.GetRxInfo(PlayerChatChannelKind::WHISPER, "Vala");
    ASSERT_NE(vala, nullptr);
    EXPECT_EQ(vala->Value()->unreadCount, 1);
    EXPECT_EQ(vala->Value()->heroImageId, 42);
    EXPECT_EQ(channels.GetRxInfo(PlayerChatChannelKind::WHISPER, "vala"), nullptr) << "names match exactly";

    int notified = 0;
    auto sub = vala->SubscribeChanges([&](const auto&) { ++notified; });
    channels.AddInfoFrom(PlayerChatChannelKind::WHISPER, Message(PlayerChatStatus::GLOBAL_WHISPER, "Vala"), true);
    // Counting is off here, so of these two messages only the first raises the count from 1 to 2
    // and notifies the subscriber.
    channels.AddInfoFrom(PlayerChatChannelKind::WHISPER, Message(PlayerChatStatus::GLOBAL_WHISPER, "Vala"), false);
    EXPECT_EQ(vala->Value()->unreadCount, 2);
    EXPECT_EQ(notified, 1);

    channels.AddInfoListFrom(PlayerChatChannelKind::WHISPER, {Message(PlayerChatStatus::GLOBAL_WHISPER, "Ors")}, false);
    EXPECT_EQ(channels.GetInfo(PlayerChatChannelKind::WHISPER, "Ors")->unreadCount, 0) << "a reloaded whisper opens its channel unread 0";
    // The two entries are Vala and Ors; the race channel is not part of the whisper list.
    EXPECT_EQ(channels.GetRxInfoList(PlayerChatChannelKind::WHISPER).size(), 2u);
    EXPECT_TRUE(channels.RemoveInfo(PlayerChatChannelKind::WHISPER, "Ors"));
}

// Feeds messages in both orders and as whole lists. Whichever path comes second must recognise the
// message as counted already.
TEST_F(PlayerChatChannelTest, RaceMessageCountsOnceHoweverItIsFed) {
    auto& race = PlayerChatRace::Instance();
    std::vector<std::string> heard;
    auto sub = race.Evt_AddChat.Subscribe([&](const auto& info) { heard.push_back(info->msg); });
    int flowHeard = 0;
    auto flowSub = GameFlow::Instance().evtChatAdded.Subscribe([&] { ++flowHeard; });

    // The chat client passes every race message both to the log and to the channel list.
    auto message = Message(PlayerChatStatus::GLOBAL_CHAT, "", "attack at dawn");
    race.AddInfo(message, true, false);
    channels.AddInfoFrom(PlayerChatChannelKind::RACE, message, true);
    EXPECT_EQ(RaceUnread(), 1);
    auto second = Message(PlayerChatStatus::GLOBAL_CHAT, "", "again");
    // Here the channel list sees the message before the log does, the reverse of the first
    // message, and the count still rises by just one.
    channels.AddInfoFrom(PlayerChatChannelKind::RACE, second, true);
    race.AddInfo(second, true, false);
    EXPECT_EQ(RaceUnread(), 2);

    // The first flag governs more than the count: "old" is stored in the log, yet neither the chat
    // event nor the game flow event is raised for it.
    race.AddInfo(Message(PlayerChatStatus::GLOBAL_CHAT, "", "old"), false, false);
    EXPECT_EQ(RaceUnread(), 2) << "a message added without counting leaves the count alone";
    race.AddInfo(Message(PlayerChatStatus::GLOBAL_SYSTEM, "", "connected"), true, false);
    EXPECT_EQ(RaceUnread(), 2) << "the race log does not count system messages";
    channels.AddInfoFrom(PlayerChatChannelKind::RACE, Message(PlayerChatStatus::GLOBAL_SYSTEM, ""), true);
    EXPECT_EQ(RaceUnread(), 3) << "the channel list does";

    // The four entries are the two chats, "old" and "connected". The last system message went to
    // the channel list alone and never entered the log.
    EXPECT_EQ(race.GetInfoList().size(), 4u);
    EXPECT_EQ(heard, (std::vector<std::string>{"attack at dawn", "again", "connected"}));
    EXPECT_EQ(flowHeard, 3);
    // A received list may go through each path whole, one after the other.
    const std::vector<std::shared_ptr<PlayerChatInfo>> list{Message(PlayerChatStatus::GLOBAL_CHAT, "", "a"),
                                                           Message(PlayerChatStatus::GLOBAL_CHAT, "", "b")};
    race.AddInfos(list);
    // The log has taken both messages before the list sees the first, so remembering only the
    // latest message would not be enough: "a" would count twice. The count goes from 3 to 5.
    channels.AddInfoListFrom(PlayerChatChannelKind::RACE, list, true);
    EXPECT_EQ(RaceUnread(), 5);
    race.Clear();
    EXPECT_TRUE(race.GetInfoList().empty());
}

TEST_F(PlayerChatChannelTest, OnlyNewlyReceivedWhispersReachTheHistoryFile) {
    auto& whisper = PlayerChatWhisper::Instance();
    std::vector<std::string> written;
    // Replaces the file writer with a recorder, so the test sees what would be written without
    // touching the disk. It refers to a local, so no whisper may be added once the body has ended.
    whisper.appendToHistoryFile = [&](const PlayerChatInfo& info) { written.push_back(info.msg); };
    // Reloaded whispers are passed with false. Writing them as well would put the same lines into
    // the history again.
    whisper.AddInfos({Message(PlayerChatStatus::GLOBAL_WHISPER, "Vala", "reloaded")}, false);
    whisper.AddInfo(Message(PlayerChatStatus::GLOBAL_WHISPER, "Vala", "new"), true);
    whisper.AddInfo(Message(PlayerChatStatus::GLOBAL_SYSTEM, "Vala", "user left"), true);
    whisper.AddInfo(Message(PlayerChatStatus::GLOBAL_WHISPER, "Ors", "other"), true);
    EXPECT_EQ(written, (std::vector<std::string>{"new", "other"}));
    // All three Vala messages stay in the log, including the reloaded one and the system one that
    // were not written.
    EXPECT_EQ(whisper.GetInfoListBy("Vala").size(), 3u);
    EXPECT_TRUE(whisper.GetInfoListBy("Nobody").empty());
}

TEST(PlayerChatInfo, HistoryLineKeepsFieldNamesAndOrder) {
    PlayerChatInfo info;
    info.flag = 3;
    info.kind = PlayerChatKind::GLOBAL;
    info.status = PlayerChatStatus::GLOBAL_WHISPER;
    info.channelName = "Vala";
    // Too large for 32 bits, so the id survives the round trip only if it is kept in 64 bits
    // throughout.
    info.id = 9000000001;
    info.create_date = "2026-12-27 10:00:00";
    info.senderName = "Vala";
    info.targetName = "Me";
    info.heroImageId = 301012;
    info.level = 12;
    info.msg = "say \"hi\"";
    info.language_code = "en";
    const std::string text = PlayerChatInfo::ToJsonText(info);
    // Unset texts such as groupName are written as empty strings rather than left out, and the
    // enums are written as numbers, here 0 and 2.
    EXPECT_EQ(text,
              R"({"flag":3,"kind":0,"status":2,"channelName":"Vala","id":9000000001,"create_date":"2026-12-27 10:00:00",)"
              R"("senderName":"Vala","targetName":"Me","groupName":"","heroImageId":301012,"level":12,"msg":"say \"hi\"",)"
              R"("msg_translate":"","language_code":"en"})");
    auto back = PlayerChatInfo::FromJsonText(text);
    ASSERT_NE(back, nullptr);
    // Writing the parsed record again and comparing the text checks all the written fields at
    // once.
    EXPECT_EQ(PlayerChatInfo::ToJsonText(*back), text);
    EXPECT_TRUE(back->IsWhisper());
    EXPECT_FALSE(back->IsSystem());

    // Status 9 is read as a system message, the null text stays empty, and the unknown key is
    // ignored, so an incomplete line still gives a record.
    auto sparse = PlayerChatInfo::FromJsonText(R"({"status":9,"msg":null,"unknown":1})");
    ASSERT_NE(sparse, nullptr);
    EXPECT_TRUE(sparse->IsSystem());
    EXPECT_EQ(sparse->msg, "");
    EXPECT_EQ(PlayerChatInfo::FromJsonText("not json"), nullptr);
    EXPECT_EQ(PlayerChatInfo::FromJsonText(R"({"id":"x"})"), nullptr) << "a mistyped line is not a record";
}

} // namespace
