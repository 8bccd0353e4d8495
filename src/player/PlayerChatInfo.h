#pragma once
// One chat message as the chat client turns a received frame into it. The record is also the line of
// the whisper history file, written and read field by field under these names (enumerations as numbers),
// so its fields and their order are part of that file's format.
#include "player/BaseInfo.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Norvik::Player {

// The chat service a message came from.
enum class PlayerChatKind : int { GLOBAL = 0, GROUP = 1, NOTICE = 2 };

enum class PlayerChatStatus : int {
    GLOBAL_SYSTEM = 0,
    GLOBAL_CHAT = 1,
    GLOBAL_WHISPER = 2,
    GLOBAL_WHISPER_USER_NOT_FIND = 3,
    GROUP_SYSTEM = 4,
    GROUP_CHAT = 5,
    GROUP_CHAT_USER_LIST = 6,
    GROUP_CHAT_IN = 7,
    GROUP_CHAT_OUT = 8,
    NOTICE_SYSTEM = 9,
    NOTICE_CHAT = 10,
};

enum class PlayerChatChannelKind : int { RACE = 0, WHISPER = 1, Etc = 2 };

class PlayerChatInfo final : public Model::BaseInfo {
public:
    std::uint8_t flag = 0;               // the frame flag the message arrived with
    PlayerChatKind kind = PlayerChatKind::GLOBAL;
    PlayerChatStatus status = PlayerChatStatus::GLOBAL_SYSTEM;
    std::string channelName;             // empty for race messages, the other party for whispers
    std::int64_t id = 0;                 // the server's message index
    std::string create_date;             // as the server sent it
    std::string senderName;
    std::string targetName;
    std::string groupName;
    int heroImageId = 0;
    int level = 0;
    std::string msg;
    std::string msg_translate;
    std::string language_code;
    // Set once the message was counted as unread on the race channel, which two feeding paths reach;
    // local only, not part of the record's JSON.
    bool m_countedOnRace = false;

    std::int64_t GetId() const override { return id; }
    bool IsSystem() const {
        return status == PlayerChatStatus::GLOBAL_SYSTEM || status == PlayerChatStatus::GROUP_SYSTEM || status == PlayerChatStatus::NOTICE_SYSTEM;
    }
    bool IsWhisper() const { return status == PlayerChatStatus::GLOBAL_WHISPER; }

    // The record's JSON text, members in field order.
    static std::string ToJsonText(const PlayerChatInfo& info);
    // A record from its JSON text; none (logged) when the text is not a readable record.
    static std::shared_ptr<PlayerChatInfo> FromJsonText(std::string_view text);
};
BOOST_DESCRIBE_STRUCT(PlayerChatInfo, (),
                      (flag, kind, status, channelName, id, create_date, senderName, targetName, groupName, heroImageId, level, msg,
                       msg_translate, language_code))

} // namespace Norvik::Player
