/*
 * Appends race messages and whispers to their logs first, so listeners hear of a new message
 * before it is counted on the race channel or written to the history file.
 */
#include "player/PlayerChatChannel.h"
#include "player/PlayerChatRace.h"
#include "player/PlayerChatWhisper.h"

namespace Norvik::Player {

void PlayerChatRace::AddInfo(const InfoPtr& info, bool useReadCount, bool /*addInfos*/) {
    if (!info) return;
    Append(info, useReadCount);
    if (info->IsSystem()) return;
    // Called even when useReadCount is false; the flag is passed on, not tested here.
    PlayerChatChannel::Instance().CountRaceMessage(info, useReadCount);
}

void PlayerChatRace::AddInfos(const std::vector<InfoPtr>& infoList) {
    for (const auto& info : infoList) AddInfo(info, true, false);
}

std::vector<PlayerChatWhisper::InfoPtr> PlayerChatWhisper::GetInfoListBy(const std::string& channelName) const {
    std::vector<InfoPtr> list;
    for (const auto& info : m_infoList) {
        if (info->channelName == channelName) list.push_back(info);
    }
    return list;
}

void PlayerChatWhisper::AddInfo(const InfoPtr& info, bool useReadCount) {
    if (!info) return;
    Append(info, useReadCount);
    // The hook is tested because calling an empty std::function throws.
    if (!info->IsSystem() && useReadCount && appendToHistoryFile) appendToHistoryFile(*info);
}

void PlayerChatWhisper::AddInfos(const std::vector<InfoPtr>& infoList, bool useReadCount) {
    for (const auto& info : infoList) AddInfo(info, useReadCount);
}

} // namespace Norvik::Player
