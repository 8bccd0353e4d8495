#pragma once
// What the game controller needs of the local whisper history file: closing it when the game quits or
// returns to the login scene. The file manager registers itself here while it lives.
#include "core/SubsystemLink.h"

namespace Norvik::Chat {

class IFileChatManager {
public:
    virtual ~IFileChatManager() = default;
    // Writes the whisper store's list (its last 200 entries) to the history file and marks the file closed;
    // nothing happens when the file is not open.
    virtual void Close() = 0;
};

using FileChatManagerLink = SubsystemLink<IFileChatManager>;

} // namespace Norvik::Chat
