#pragma once
// The whisper log; newly received whispers also go to the whisper history file, and at login the log is
// refilled from that file. Cleared at log-out.
#include "player/PlayerChatLog.h"

#include <functional>
#include <string>
#include <vector>

namespace Norvik::Player {

class PlayerChatWhisper final : public PlayerChatLog<PlayerChatWhisper> {
public:
    // `FileChatManager.Append`: set by the whisper history file while it is open; unset, nothing is
    // written.
    std::function<void(const PlayerChatInfo&)> appendToHistoryFile;

    // The messages of one partner (exact name), in log order.
    std::vector<InfoPtr> GetInfoListBy(const std::string& channelName) const;

    // Logs the message; a newly received one (`useReadCount`) is announced and, unless it is a system
    // message, appended to the history file. Whispers reloaded from the file are not written again.
    void AddInfo(const InfoPtr& info, bool useReadCount);
    void AddInfos(const std::vector<InfoPtr>& infoList, bool useReadCount);

private:
    friend class SingletonPlayer<PlayerChatWhisper>;
    PlayerChatWhisper() = default;
};

} // namespace Norvik::Player
