#pragma once
// Sends one text into a chat channel over the global chat socket: a race line or a whisper, in the
// player's language. The chat window and the share window post through it; nothing is shown here, the
// line appears when the server sends it back. A text sent while the socket is down is lost.
#include "player/PlayerChatInfo.h"

#include <string>

namespace Norvik::Chat {

// `WHISPER` goes to `name`; `RACE` ignores it; any other kind sends nothing. False when nothing was
// handed to the socket (no connection object or a kind without a frame).
bool SubmitMessage(Player::PlayerChatChannelKind kind, const std::string& name, const std::string& text);

} // namespace Norvik::Chat
