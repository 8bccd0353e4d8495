/*
 * Keeps the list of chat channels with their unread counts. Incoming messages enter through
 * AddInfoFrom, which finds the channel by kind and name, opens it when absent, and otherwise
 * raises its count and publishes the change. Race messages take a path of their own, where a mark
 * on the message stops it from raising an existing channel's count twice. The race channel is
 * present from construction and is put back after Clear.
 */
#include "player/PlayerChatChannel.h"

namespace Norvik::Player {

PlayerChatChannel::PlayerChatChannel() { AddRaceChannel(); }

void PlayerChatChannel::AddRaceChannel() { AddInfo(PlayerChatChannelKind::RACE, std::string(), 0, 0); }

void PlayerChatChannel::Clear() {
    PlayerBaseRxInfo::Clear();
    AddRaceChannel();
}

PlayerChatChannel::InfoPtr PlayerChatChannel::AddInfo(PlayerChatChannelKind channelKind, const std::string& channelName, int herImageId,
                                                      int unreadCount) {
    auto info = std::make_shared<Info>();
    info->kind = channelKind;
    info->channelName = channelName;
    info->heroImageId = herImageId;
    info->unreadCount = unreadCount;
    // Local ids keep rising and Clear does not restart them, so a channel opened after it does not
    // reuse the id of an earlier one.
    info->local_uid = ++s_local_uid_primary_key;
    AddInfo(info);
    return info;
}

PlayerChatChannel::RxInfoPtr PlayerChatChannel::GetRxInfo(PlayerChatChannelKind channelKind, const std::string& channelName) const {
    for (const auto& entry : *RxInfoList) {
        const auto& info = entry ? entry->Value() : nullptr;
        if (!info || info->kind != channelKind) continue;
        // The name is ignored for the race kind, so race messages share one channel whatever name
        // they carry.
        if (channelKind == PlayerChatChannelKind::RACE || info->channelName == channelName) return entry;
    }
    return nullptr;
}

PlayerChatChannel::InfoPtr PlayerChatChannel::GetInfo(PlayerChatChannelKind channelKind, const std::string& channelName) const {
    auto entry = GetRxInfo(channelKind, channelName);
    return entry ? entry->Value() : nullptr;
}

std::vector<PlayerChatChannel::RxInfoPtr> PlayerChatChannel::GetRxInfoList(PlayerChatChannelKind channelKind) const {
    std::vector<RxInfoPtr> list;
    for (const auto& entry : *RxInfoList) {
        if (entry && entry->Value() && entry->Value()->kind == channelKind) list.push_back(entry);
    }
    return list;
}

bool PlayerChatChannel::RemoveInfo(PlayerChatChannelKind channelKind, const std::string& channelName) {
    auto entry = GetRxInfo(channelKind, channelName);
    if (!entry) return false;
    return RxInfoList->Remove(entry);
}

// Claims the message's single race count: true the first time, false afterwards. The mark lives on
// the message itself, so it holds across separate lists that share the message.
bool PlayerChatChannel::TakeRaceCount(PlayerChatInfo& chatInfo) {
    if (chatInfo.m_countedOnRace) return false;
    chatInfo.m_countedOnRace = true;
    return true;
}

void PlayerChatChannel::CountRaceMessage(const ChatInfoPtr& chatInfo, bool useReadCount) {
    if (!chatInfo) return;
    auto entry = GetRxInfo(PlayerChatChannelKind::RACE, chatInfo->channelName);
    if (!entry) {
        // The new channel starts at 1 for this message, so the message is marked too; otherwise
        // its next pass would raise the count to 2.
        if (useReadCount) TakeRaceCount(*chatInfo);
        AddInfo(PlayerChatChannelKind::RACE, chatInfo->channelName, chatInfo->heroImageId, useReadCount ? 1 : 0);
        return;
    }
    // The order matters: without `useReadCount` the mark is not taken, so a later counting pass
    // can still count the message.
    if (!useReadCount || !TakeRaceCount(*chatInfo)) return;
    const auto& info = entry->Value();
    ++info->unreadCount;
    UpdateInfo(info, true);
}

void PlayerChatChannel::AddInfoFrom(PlayerChatChannelKind channelKind, const ChatInfoPtr& chatInfo, bool useReadCount) {
    if (!chatInfo) return;
    if (channelKind == PlayerChatChannelKind::RACE) {
        CountRaceMessage(chatInfo, useReadCount);
        return;
    }
    // System messages neither open a whisper channel nor count in one.
    if (chatInfo->IsSystem() && channelKind == PlayerChatChannelKind::WHISPER) return;
    auto entry = GetRxInfo(channelKind, chatInfo->channelName);
    if (!entry) {
        // The opening message is already in the starting count, so the method returns before the
        // increment below.
        AddInfo(channelKind, chatInfo->channelName, chatInfo->heroImageId, useReadCount ? 1 : 0);
        return;
    }
    if (!useReadCount) return;
    const auto& info = entry->Value();
    ++info->unreadCount;
    // The count was changed in place on the shared record, so the store is told explicitly.
    UpdateInfo(info, true);
}

void PlayerChatChannel::AddInfoListFrom(PlayerChatChannelKind channelKind, const std::vector<ChatInfoPtr>& chatInfoList, bool useReadCount) {
    for (const auto& chatInfo : chatInfoList) AddInfoFrom(channelKind, chatInfo, useReadCount);
}

} // namespace Norvik::Player
