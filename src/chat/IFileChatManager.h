#pragma once
// What the game controller needs of the local whisper history file: closing it when the game quits or
// returns to the login scene. The file manager registers itself here while it lives.
#include "core/SubsystemLink.h"

#include <memory>
#include <vector>

namespace Norvik::Player {
class PlayerChatInfo;
}

namespace Norvik::Chat {

class IFileChatManager {
public:
    virtual ~IFileChatManager() = default;
    // Writes the last 200 entries of `infoList` (the whisper store's list) to the history file and marks
    // the file closed; nothing happens when the file is not open.
    virtual void Close(const std::vector<std::shared_ptr<Player::PlayerChatInfo>>& infoList) = 0;
};

using FileChatManagerLink = SubsystemLink<IFileChatManager>;

} // namespace Norvik::Chat
