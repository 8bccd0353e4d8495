/*
 * Turns one chat text into a whisper or race request, stamps it with the player's language and
 * queues its frame text on the shared chat connection.
 */
#include "chat/ChatSubmit.h"

#include "chat/ChatMessages.h"
#include "chat/WebSocketServer.h"
#include "player/PlayerAccount.h"

namespace Norvik::Chat {

bool SubmitMessage(Player::PlayerChatChannelKind kind, const std::string& name, const std::string& text) {
    auto service = GlobalChatServer::Instance();
    // Without a connection object the text is dropped here; a true result further down means only
    // that `Send` was called.
    if (!service) return false;
    const std::string language = Player::PlayerAccount::StrSystemLang();
    if (kind == Player::PlayerChatChannelKind::WHISPER) {
        Global::ReqWhisperMsg msg;
        msg.target_name = name;
        msg.text = text;
        msg.language_code = language;
        service->Send(ToFrameText(msg));
        return true;
    }
    if (kind == Player::PlayerChatChannelKind::RACE) {
        Global::ReqChatMsg msg;
        msg.text = text;
        msg.language_code = language;
        service->Send(ToFrameText(msg));
        return true;
    }
    return false;
}

} // namespace Norvik::Chat
