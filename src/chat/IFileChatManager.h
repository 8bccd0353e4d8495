#pragma once
// What the game needs of the local whisper history file: the intro opens it for the signed-in empire and
// reads its records; the game controller closes it when the game quits or returns to the login scene.
// `FileChatManager` registers itself here while it lives.
#include "core/SubsystemLink.h"

#include <memory>
#include <string>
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
    // Opens the history file of `empireName` and returns its records, oldest first (empty when none).
    virtual std::vector<std::shared_ptr<Player::PlayerChatInfo>> Open(const std::string& empireName) = 0;
};

using FileChatManagerLink = SubsystemLink<IFileChatManager>;

} // namespace Norvik::Chat
