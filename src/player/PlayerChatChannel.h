#pragma once
// The chat window's channel list: the race channel (always the first entry) and one channel per whisper
// partner, each with its unread count. Fed by the chat logs and the chat client; the chat windows and the
// top bar observe it. Cleared when the chat socket opens or closes and at log-out.
#include "player/PlayerBaseRxInfo.h"
#include "player/PlayerChatInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Norvik::Player {

// One channel (`PlayerChatChannel.Info`); keyed by a local number, since partners have no id.
class PlayerChatChannelInfo final : public Model::BaseInfo {
public:
    PlayerChatChannelKind kind = PlayerChatChannelKind::RACE;
    std::string channelName;   // empty for the race channel, the partner's empire name for a whisper
    int heroImageId = 0;
    int unreadCount = 0;
    int local_uid = 0;

    std::int64_t GetId() const override { return local_uid; }
};

class PlayerChatChannel final : public PlayerBaseRxInfo<PlayerChatChannel, PlayerChatChannelInfo> {
public:
    using Info = PlayerChatChannelInfo;
    using ChatInfoPtr = std::shared_ptr<PlayerChatInfo>;
    using PlayerBaseRxInfo::AddInfo;

    // Empties the list and adds a fresh race channel.
    void Clear() override;

    // The race channel's entry.
    RxInfoPtr RxRaceInfo() const { return GetRxInfoByIndex(0); }

    // A new record with the next local number, added and returned.
    InfoPtr AddInfo(PlayerChatChannelKind channelKind, const std::string& channelName, int herImageId, int unreadCount);

    // The race channel whatever the name; for other kinds the first channel of that kind and exact name.
    RxInfoPtr GetRxInfo(PlayerChatChannelKind channelKind, const std::string& channelName) const;
    InfoPtr GetInfo(PlayerChatChannelKind channelKind, const std::string& channelName) const;
    std::vector<RxInfoPtr> GetRxInfoList(PlayerChatChannelKind channelKind) const;
    bool RemoveInfo(PlayerChatChannelKind channelKind, const std::string& channelName);

    // Creates the message's channel when missing (unread 1 when counting) or counts the message on it.
    // System messages open no whisper channel. A race message is counted once on the race channel, however
    // many of the feeding paths pass it on.
    void AddInfoFrom(PlayerChatChannelKind channelKind, const ChatInfoPtr& chatInfo, bool useReadCount);
    void AddInfoListFrom(PlayerChatChannelKind channelKind, const std::vector<ChatInfoPtr>& chatInfoList, bool useReadCount);

    // Raises the race channel's unread count for a message not counted there yet (creating the channel
    // when it is missing); the race log counts its messages through it.
    void CountRaceMessage(const ChatInfoPtr& chatInfo, bool useReadCount);

private:
    friend class SingletonPlayer<PlayerChatChannel>;
    PlayerChatChannel();

    void AddRaceChannel();
    // False when the message was already counted on the race channel.
    static bool TakeRaceCount(PlayerChatInfo& chatInfo);

    static inline int s_local_uid_primary_key = 0;
};

} // namespace Norvik::Player
