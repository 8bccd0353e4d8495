#pragma once
// Handles one received frame of the global chat service on the main thread: reads `flag`, dispatches on
// the message kind alone and feeds the chat stores (race chat, whispers, channels, friend presence).
// Lines from blocked senders and whispers that name the own empire as neither party are dropped. A frame
// that does not read is logged ("GlobalChatServer.OnMessageError : ...") and the next one goes on.
#include <string_view>

namespace Norvik::Chat {

class GlobalChatDispatcher {
public:
    // False when the frame failed (logged); what it stored before failing stays stored.
    static bool OnMessage(std::string_view text);
};

} // namespace Norvik::Chat
