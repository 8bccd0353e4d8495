/*
 * Turns one frame of JSON text into updates of the chat and friend stores. Dispatch parses the
 * text, reads the flag to find the kind, then reads the same JSON again as that kind's full record
 * and passes it on. Chat lines and whispers go through ChatMessageConverter and the block list
 * before they are stored, while friend presence goes straight to PlayerFriend. Errors travel as
 * exceptions up to OnMessage, which logs them and returns false.
 */
#include "chat/GlobalChatDispatcher.h"

#include "chat/ChatMessages.h"
#include "data/TextTables.h"
#include "player/PlayerChatChannel.h"
#include "player/PlayerChatRace.h"
#include "player/PlayerChatWhisper.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFriend.h"
#include "player/PlayerFriendBan.h"
#include "ui/ToastMessageBox.h"

#include "engine/core/Log.h"
#include "engine/json/JsonMapping.h"
#include "engine/ui/RichText.h"

#include <set>
#include <stdexcept>
#include <string>
#include <tuple>

namespace Norvik::Chat {

using namespace Global;
using Player::PlayerChatChannel;
using Player::PlayerChatChannelKind;
using Player::PlayerChatInfo;
using InfoPtr = ChatMessageConverter::InfoPtr;

namespace {

const engine::Log s_log("chat");

// A frame that does not fit its record ends the handling of that frame.
struct FrameError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws FrameError with the mapper's summary when the JSON does not fit T, so the handlers get
// only records that mapped and need no checks of their own.
template <class T> T Read(const engine::json::Value& jv) {
    T msg;
    const auto result = engine::json::MapTo(jv, msg);
    if (!result) throw FrameError(result.Summary());
    return msg;
}

// An empty result means that no empire or no empire info is loaded; OnWhisper drops the whisper in
// that case.
std::string OwnEmpireName() {
    const auto* empire = Player::PlayerEmpire::Instance();
    const auto& info = empire ? empire->GetInfo() : nullptr;
    return info ? info->name : std::string();
}

// An empty name never counts as blocked, so a line without a sender passes.
bool IsBlocked(const std::string& name) { return !name.empty() && Player::PlayerFriendBan::Instance().ExistsName(name); }

using LineKey = std::tuple<std::int64_t, std::string, std::string, std::string, std::string>;
// Two lines are the same only when all five values match: the same id with a different text or
// date counts as another line.
LineKey KeyOf(const PlayerChatInfo& info) { return {info.id, info.channelName, info.senderName, info.create_date, info.msg}; }

void AddRace(const InfoPtr& info) {
    if (IsBlocked(info->senderName)) return;
    Player::PlayerChatRace::Instance().AddInfo(info, true, false);
}

void OnWhisper(const ResWhisperChatMsg& msg) {
    const std::string own = OwnEmpireName();
    // The own name decides how the whisper is converted, so without it, or when neither side bears
    // it, the whisper cannot be placed in a conversation.
    if (own.empty() || (msg.name != own && msg.target != own)) {
        s_log.Warn("a whisper naming neither party as the own empire is dropped");
        return;
    }
    if (IsBlocked(msg.name)) return;
    Player::PlayerChatWhisper::Instance().AddInfo(ChatMessageConverter::FromWhisper(msg, own), true);
    // The message is converted a second time instead of handing the whisper store's pointer on to
    // the channel store.
    PlayerChatChannel::Instance().AddInfoFrom(PlayerChatChannelKind::WHISPER, ChatMessageConverter::FromWhisper(msg, own), true);
}

void OnWhisperList(const ResWhisperListMsg& msg) {
    // The server may send again what the history file or an earlier list already brought.
    auto& whispers = Player::PlayerChatWhisper::Instance();
    // Starts with the stored lines and grows with each accepted one, so a line that comes twice
    // within this list is also taken once.
    std::set<LineKey> seen;
    for (const auto& info : whispers.GetInfoList()) seen.insert(KeyOf(*info));
    std::vector<InfoPtr> list;
    for (auto& info : ChatMessageConverter::FromWhisperList(msg)) {
        if (IsBlocked(info->senderName) || IsBlocked(info->channelName)) continue;
        if (!seen.insert(KeyOf(*info)).second) continue;
        list.push_back(std::move(info));
    }
    // When every line was blocked or known already, neither store is touched.
    if (list.empty()) return;
    whispers.AddInfos(list, true);
    std::vector<InfoPtr> channels;
    // Copies, so that the channel store gets objects of its own and a change made to them does not
    // reach the whisper store.
    for (const auto& info : list) channels.push_back(std::make_shared<PlayerChatInfo>(*info));
    PlayerChatChannel::Instance().AddInfoListFrom(PlayerChatChannelKind::WHISPER, channels, true);
}

void Dispatch(std::string_view text) {
    auto parsed = engine::json::Parse(text);
    if (!parsed) throw FrameError("invalid JSON: " + parsed.error().message);
    const engine::json::Value& jv = *parsed;
    if (!jv.is_object()) throw FrameError("a frame is a JSON object");
    const auto base = Read<BaseMsg>(jv);
    // The kind sits above the two lowest bits of the flag, which the shift drops: flags 12, 13, 14
    // and 15 all give kind 3.
    switch (static_cast<eRES_GLOBAL_CHAT_MSG_FLAG>(base.flag >> 2)) {
    case eRES_GLOBAL_CHAT_MSG_FLAG::CHAT_LIST: {
        const auto msg = Read<ResChatListMsg>(jv);
        // The converter gets the list's whole flag, low bits included, for every line.
        for (const auto& line : msg.chats) AddRace(ChatMessageConverter::FromChatData(msg.flag, line));
        break;
    }
    case eRES_GLOBAL_CHAT_MSG_FLAG::CHAT: AddRace(ChatMessageConverter::FromChat(Read<ResChatMsg>(jv))); break;
    case eRES_GLOBAL_CHAT_MSG_FLAG::WHISPER: OnWhisper(Read<ResWhisperChatMsg>(jv)); break;
    case eRES_GLOBAL_CHAT_MSG_FLAG::WHISPER_USER_NOT_FIND: {
        const auto msg = Read<ResWhisperUserNotFindMsg>(jv);
        // The name is escaped because the toast text is rich text, where markup inside a name
        // would otherwise be applied.
        ToastMessageBox::PutFailed(InfoTermTable::GetValue("toast_user_offline"), {engine::ui::EscapeRichText(msg.target_name)});
        break;
    }
    case eRES_GLOBAL_CHAT_MSG_FLAG::FRIEND_STATUS_LIST: {
        const auto msg = Read<ResFriendStatusListMsg>(jv);
        auto& friends = Player::PlayerFriend::Instance();
        // Offline names are applied second, so they have the last word on a name that stands in
        // both lists.
        for (const auto& name : msg.onlines) friends.AddOnline(name);
        for (const auto& name : msg.offlines) friends.AddOffline(name);
        break;
    }
    case eRES_GLOBAL_CHAT_MSG_FLAG::FRIEND_CONNECT: Player::PlayerFriend::Instance().AddOnline(Read<ResFriendConnectMsg>(jv).name); break;
    case eRES_GLOBAL_CHAT_MSG_FLAG::FRIEND_DISCONNECT:
        Player::PlayerFriend::Instance().AddOffline(Read<ResFriendDisconnectMsg>(jv).name);
        break;
    case eRES_GLOBAL_CHAT_MSG_FLAG::WHISPER_LIST: OnWhisperList(Read<ResWhisperListMsg>(jv)); break;
    default: break;   // NONE, BLACK_USER and kinds this client does not know
    }
}

} // namespace

bool GlobalChatDispatcher::OnMessage(std::string_view text) {
    try {
        Dispatch(text);
        // True means that nothing threw; a dropped whisper or an ignored kind ends here too.
        return true;
    } catch (const std::exception& e) {
        s_log.Warn("GlobalChatServer.OnMessageError : {}", e.what());
        return false;
    }
}

} // namespace Norvik::Chat
