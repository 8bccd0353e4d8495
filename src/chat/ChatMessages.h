/*
 * Defines a plain struct per frame, each paired with a Boost.Describe list that lets the JSON
 * mapping walk its members. A default-constructed frame already carries its own flag, so a sender
 * fills in the remaining members and passes the struct to ToFrameText. In the other direction,
 * ChatMessageConverter takes reply structs that are already decoded and returns shared
 * PlayerChatInfo records. Enum values, member names and list order together form the wire format,
 * so a change to them must match the server.
 */
#pragma once
// The frames the client and the chat server exchange over the chat socket: one JSON object per text
// message, `flag` first (message kind << 2 | service), then the record's members in declared order.
// Also the converters from reply frames to the client's chat record.
#include "player/PlayerChatInfo.h"

#include "engine/json/JsonMapping.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Norvik::Chat {

// The service fills the low two bits of a flag, and 0 to 3 use them up. A further value of 4 would
// spill into the bits of the kind.
enum class eBASE_MSG_FLAG : int { NONE = 0, GLOBAL_CHAT = 1, NOTICE_CHAT = 2, GROUP_CHAT = 3 };

// Requests and replies are numbered separately: CHAT is 1 here but 2 among the replies, and
// WHISPER is 2 here but 3 there. Never cast one enum to the other.
enum class eREQ_GLOBAL_CHAT_MSG_FLAG : int { NONE = 0, CHAT = 1, WHISPER = 2, FRIEND_LIST = 3, WHISPER_LIST = 4, BLACK_LIST = 5 };
// The highest kind, BLACK_USER, gives the flag 9 << 2 | 1 = 37, well inside one byte.
enum class eRES_GLOBAL_CHAT_MSG_FLAG : int {
    NONE = 0,
    CHAT_LIST = 1,
    CHAT = 2,
    WHISPER = 3,
    WHISPER_USER_NOT_FIND = 4,
    FRIEND_STATUS_LIST = 5,
    FRIEND_CONNECT = 6,
    FRIEND_DISCONNECT = 7,
    WHISPER_LIST = 8,
    BLACK_USER = 9,
};
// Group kinds reuse the small numbers of the global ones; the service bits keep them apart.
// CONNECT gives 1 << 2 | 3 = 7, while the global CHAT request gives 5.
enum class eREQ_GROUP_CHAT_MSG_FLAG : int { NONE = 0, CONNECT = 1, CHAT = 2, DISCONNECT = 3 };
enum class eRES_GROUP_CHAT_MSG_FLAG : int { NONE = 0, CHAT_USER_LIST = 1, CHAT_IN = 2, CHAT = 3, CHAT_OUT = 4 };
enum class eREQ_NOTICE_CHAT_MSG_FLAG : int { NONE = 0, ALL_CHAT = 1, KICK_USER = 2, ALL_KICK = 3 };
enum class eRES_NOTICE_CHAT_MSG_FLAG : int { NONE = 0, CHAT = 1, KICK = 2 };

// The flag of a message kind of a service.
template <class TKind> constexpr std::uint8_t MakeFlag(TKind kind, eBASE_MSG_FLAG service) {
    // Scoped enums do not convert to int by themselves, hence the casts. The byte leaves six bits
    // for the kind, so 63 is the highest that fits; 64 would be cut to 0 and leave only the
    // service.
    return static_cast<std::uint8_t>((static_cast<int>(kind) << 2) | static_cast<int>(service));
}
// The enum type picks the overload, so CHAT as a request gives 1 << 2 | 1 = 5 and CHAT as a reply
// gives 2 << 2 | 1 = 9.
constexpr std::uint8_t GlobalFlag(eREQ_GLOBAL_CHAT_MSG_FLAG kind) { return MakeFlag(kind, eBASE_MSG_FLAG::GLOBAL_CHAT); }
constexpr std::uint8_t GlobalFlag(eRES_GLOBAL_CHAT_MSG_FLAG kind) { return MakeFlag(kind, eBASE_MSG_FLAG::GLOBAL_CHAT); }

// Common base of all frames. Nested records such as ChatData do not derive from it, as the flag
// belongs to the frame around them.
struct BaseMsg {
    std::uint8_t flag = 0;
};
// This list is separate from the struct itself: a member added above but not named here stays
// invisible to the JSON mapping.
BOOST_DESCRIBE_STRUCT(BaseMsg, (), (flag))

namespace Global {

struct ReqChatMsg : BaseMsg {
    // The flag is inherited, so it can't have a default initializer here and is assigned in the
    // constructor body. Having a constructor also means the struct is no aggregate: create it
    // first, then set its members.
    ReqChatMsg() { flag = GlobalFlag(eREQ_GLOBAL_CHAT_MSG_FLAG::CHAT); }
    std::string text;
    std::string language_code;
};
BOOST_DESCRIBE_STRUCT(ReqChatMsg, (BaseMsg), (text, language_code))

struct ReqWhisperMsg : BaseMsg {
    // The frame names only the receiver; the sender's name appears in the reply,
    // ResWhisperChatMsg.
    ReqWhisperMsg() { flag = GlobalFlag(eREQ_GLOBAL_CHAT_MSG_FLAG::WHISPER); }
    std::string target_name;
    std::string text;
    std::string language_code;
};
BOOST_DESCRIBE_STRUCT(ReqWhisperMsg, (BaseMsg), (target_name, text, language_code))

struct ReqFriendListMsg : BaseMsg {
    ReqFriendListMsg() { flag = GlobalFlag(eREQ_GLOBAL_CHAT_MSG_FLAG::FRIEND_LIST); }
    std::vector<std::string> names;
};
BOOST_DESCRIBE_STRUCT(ReqFriendListMsg, (BaseMsg), (names))

struct ReqWhisperListMsg : BaseMsg {
    ReqWhisperListMsg() { flag = GlobalFlag(eREQ_GLOBAL_CHAT_MSG_FLAG::WHISPER_LIST); }
};
// The own list is empty, but the base must still be named, or the flag would be lost. The frame
// holds just the flag, 4 << 2 | 1 = 17.
BOOST_DESCRIBE_STRUCT(ReqWhisperListMsg, (BaseMsg), ())

struct ReqBlackList : BaseMsg {
    ReqBlackList() { flag = GlobalFlag(eREQ_GLOBAL_CHAT_MSG_FLAG::BLACK_LIST); }
};
BOOST_DESCRIBE_STRUCT(ReqBlackList, (BaseMsg), ())

// One chat line as the server sends it.
struct ChatData {
    // Unique 32-bit unsigned range on the wire; the record's id is 64 bits wide, so even
    // 4294967295 stays positive there.
    std::uint32_t chat_idx = 0;
    std::string name;
    std::string text;
    std::string language_code;
    int hero_img_id = 0;
    std::string create_date;
    int level = 0;
};
// The order differs from ResChatMsg, which puts create_date before hero_img_id. Keep each list in
// step with its own struct.
BOOST_DESCRIBE_STRUCT(ChatData, (), (chat_idx, name, text, language_code, hero_img_id, create_date, level))

struct ResChatListMsg : BaseMsg {
    // FromChatData converts one element at a time, so this frame's flag has to be handed over with
    // each line.
    ResChatListMsg() { flag = GlobalFlag(eRES_GLOBAL_CHAT_MSG_FLAG::CHAT_LIST); }
    std::vector<ChatData> chats;
};
BOOST_DESCRIBE_STRUCT(ResChatListMsg, (BaseMsg), (chats))

struct ResChatMsg : BaseMsg {
    ResChatMsg() { flag = GlobalFlag(eRES_GLOBAL_CHAT_MSG_FLAG::CHAT); }
    std::uint32_t chat_idx = 0;
    std::string name;
    std::string text;
    std::string language_code;
    std::string create_date;
    int hero_img_id = 0;
    int level = 0;
};
BOOST_DESCRIBE_STRUCT(ResChatMsg, (BaseMsg), (chat_idx, name, text, language_code, create_date, hero_img_id, level))

struct ResWhisperChatMsg : BaseMsg {
    ResWhisperChatMsg() { flag = GlobalFlag(eRES_GLOBAL_CHAT_MSG_FLAG::WHISPER); }
    std::uint32_t chat_idx = 0;
    std::string name;     // the sender
    std::string target;   // the receiver
    std::string text;
    std::string language_code;
    std::string create_date;
    int hero_img_id = 0;
    int level = 0;
};
BOOST_DESCRIBE_STRUCT(ResWhisperChatMsg, (BaseMsg), (chat_idx, name, target, text, language_code, create_date, hero_img_id, level))

struct ResWhisperUserNotFindMsg : BaseMsg {
    // The value is 17, the same as the WHISPER_LIST request. A flag identifies a frame only
    // together with its direction.
    ResWhisperUserNotFindMsg() { flag = GlobalFlag(eRES_GLOBAL_CHAT_MSG_FLAG::WHISPER_USER_NOT_FIND); }
    std::string target_name;
};
BOOST_DESCRIBE_STRUCT(ResWhisperUserNotFindMsg, (BaseMsg), (target_name))

struct ResFriendStatusListMsg : BaseMsg {
    // The friend status frames carry names only and have no converter to a chat record below.
    ResFriendStatusListMsg() { flag = GlobalFlag(eRES_GLOBAL_CHAT_MSG_FLAG::FRIEND_STATUS_LIST); }
    std::vector<std::string> onlines;
    std::vector<std::string> offlines;
};
BOOST_DESCRIBE_STRUCT(ResFriendStatusListMsg, (BaseMsg), (onlines, offlines))

struct ResFriendConnectMsg : BaseMsg {
    ResFriendConnectMsg() { flag = GlobalFlag(eRES_GLOBAL_CHAT_MSG_FLAG::FRIEND_CONNECT); }
    std::string name;
};
BOOST_DESCRIBE_STRUCT(ResFriendConnectMsg, (BaseMsg), (name))

struct ResFriendDisconnectMsg : BaseMsg {
    ResFriendDisconnectMsg() { flag = GlobalFlag(eRES_GLOBAL_CHAT_MSG_FLAG::FRIEND_DISCONNECT); }
    std::string name;
};
BOOST_DESCRIBE_STRUCT(ResFriendDisconnectMsg, (BaseMsg), (name))

// The whispers the server kept while the player was away, by the other party's name.
struct ResWhisperListMsg : BaseMsg {
    ResWhisperListMsg() { flag = GlobalFlag(eRES_GLOBAL_CHAT_MSG_FLAG::WHISPER_LIST); }
    // The key is the only place the other party is named, since ChatData has just the line's own
    // name. Being a std::map, it holds each key once and iterates in ascending order.
    std::map<std::string, std::vector<ChatData>> whispers;
};
BOOST_DESCRIBE_STRUCT(ResWhisperListMsg, (BaseMsg), (whispers))

} // namespace Global

// The group and notice services' records: defined for completeness; nothing connects to those services.
namespace Group {

struct ReqConnectMsg : BaseMsg {
    ReqConnectMsg() { flag = MakeFlag(eREQ_GROUP_CHAT_MSG_FLAG::CONNECT, eBASE_MSG_FLAG::GROUP_CHAT); }
    std::string group_name;
};
BOOST_DESCRIBE_STRUCT(ReqConnectMsg, (BaseMsg), (group_name))

struct ReqChatMsg : BaseMsg {
    ReqChatMsg() { flag = MakeFlag(eREQ_GROUP_CHAT_MSG_FLAG::CHAT, eBASE_MSG_FLAG::GROUP_CHAT); }
    std::string group_name;
    std::string text;
    std::string language_code;
};
BOOST_DESCRIBE_STRUCT(ReqChatMsg, (BaseMsg), (group_name, text, language_code))

struct ReqDisconnectMsg : BaseMsg {
    ReqDisconnectMsg() { flag = MakeFlag(eREQ_GROUP_CHAT_MSG_FLAG::DISCONNECT, eBASE_MSG_FLAG::GROUP_CHAT); }
    std::string group_name;
};
BOOST_DESCRIBE_STRUCT(ReqDisconnectMsg, (BaseMsg), (group_name))

struct ResChatUserListMsg : BaseMsg {
    ResChatUserListMsg() { flag = MakeFlag(eRES_GROUP_CHAT_MSG_FLAG::CHAT_USER_LIST, eBASE_MSG_FLAG::GROUP_CHAT); }
    std::string group_name;
    std::vector<std::string> users;
};
BOOST_DESCRIBE_STRUCT(ResChatUserListMsg, (BaseMsg), (group_name, users))

struct ResChatInMsg : BaseMsg {
    ResChatInMsg() { flag = MakeFlag(eRES_GROUP_CHAT_MSG_FLAG::CHAT_IN, eBASE_MSG_FLAG::GROUP_CHAT); }
    std::string group_name;
    std::string name;
};
BOOST_DESCRIBE_STRUCT(ResChatInMsg, (BaseMsg), (group_name, name))

struct ResChatMsg : BaseMsg {
    // Global, Group and Notice each have a ResChatMsg with different members, so qualify the name
    // outside its namespace. This one carries a group name but no date or level.
    ResChatMsg() { flag = MakeFlag(eRES_GROUP_CHAT_MSG_FLAG::CHAT, eBASE_MSG_FLAG::GROUP_CHAT); }
    int hero_img_id = 0;
    std::uint32_t chat_idx = 0;
    std::string group_name;
    std::string name;
    std::string text;
    std::string language_code;
};
BOOST_DESCRIBE_STRUCT(ResChatMsg, (BaseMsg), (hero_img_id, chat_idx, group_name, name, text, language_code))

struct ResChatOutMsg : BaseMsg {
    ResChatOutMsg() { flag = MakeFlag(eRES_GROUP_CHAT_MSG_FLAG::CHAT_OUT, eBASE_MSG_FLAG::GROUP_CHAT); }
    std::string group_name;
    std::string name;
};
BOOST_DESCRIBE_STRUCT(ResChatOutMsg, (BaseMsg), (group_name, name))

} // namespace Group

namespace Notice {

struct ResChatMsg : BaseMsg {
    // Gives 1 << 2 | 2 = 6. A notice has text and no sender, so FromNotice leaves the name members
    // at their defaults.
    ResChatMsg() { flag = MakeFlag(eRES_NOTICE_CHAT_MSG_FLAG::CHAT, eBASE_MSG_FLAG::NOTICE_CHAT); }
    std::string text;
};
BOOST_DESCRIBE_STRUCT(ResChatMsg, (BaseMsg), (text))

} // namespace Notice

// Frame records to chat records. `chat_idx` widens unsigned into `id`.
class ChatMessageConverter {
public:
    using InfoPtr = std::shared_ptr<Player::PlayerChatInfo>;

    // The flag is that of the enclosing frame and is stored in the record unchecked.
    static InfoPtr FromChatData(std::uint8_t flag, const Global::ChatData& data);
    static InfoPtr FromChat(const Global::ResChatMsg& msg);
    // `channelName` is the other party: `target` when the own empire sent it, else the sender.
    static InfoPtr FromWhisper(const Global::ResWhisperChatMsg& msg, std::string_view ownEmpireName);
    // Every line under every member, members in map order, lines in array order; `channelName` = member.
    static std::vector<InfoPtr> FromWhisperList(const Global::ResWhisperListMsg& msg);
    // The record has no text; its status tells what happened, and the missing player's name is in
    // `senderName`.
    static InfoPtr FromUserNotFind(const Global::ResWhisperUserNotFindMsg& msg);
    static InfoPtr FromGroupIn(const Group::ResChatInMsg& msg);
    // Sets both `groupName` and `channelName` to the frame's group name.
    static InfoPtr FromGroupChat(const Group::ResChatMsg& msg);
    static InfoPtr FromGroupOut(const Group::ResChatOutMsg& msg);
    static InfoPtr FromNotice(const Notice::ResChatMsg& msg);
};

// A request frame's JSON text, every member written, `flag` first.
template <class TMsg> std::string ToFrameText(const TMsg& msg) { return engine::json::ToJsonText(msg); }

} // namespace Norvik::Chat
