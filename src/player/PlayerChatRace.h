#pragma once
// The race chat log. Cleared when the chat socket opens or closes and at log-out.
#include "player/PlayerChatLog.h"

#include <vector>

namespace Norvik::Player {

class PlayerChatRace final : public PlayerChatLog<PlayerChatRace> {
public:
    // Logs the message; a newly received one (`useReadCount`) is announced and, unless it is a system
    // message, counted on the race channel. `addInfos` has no effect.
    void AddInfo(const InfoPtr& info, bool useReadCount, bool addInfos);
    void AddInfos(const std::vector<InfoPtr>& infoList);

private:
    friend class SingletonPlayer<PlayerChatRace>;
    PlayerChatRace() = default;
};

} // namespace Norvik::Player
