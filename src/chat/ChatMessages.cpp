/*
 * Turns decoded reply frames into chat records of one type, whichever service the frame belongs
 * to. The file-local helpers work in layers: Make sets flag, kind and status, and MakeLine and
 * MakeGroup add the members their frames share. Each converter then fills in what is particular to
 * its frame. No state is kept between calls, so their order does not matter.
 */
#include "chat/ChatMessages.h"

namespace Norvik::Chat {

using Player::PlayerChatInfo;
using Player::PlayerChatKind;
using Player::PlayerChatStatus;

namespace {

// Allocates a new record on every call, so the result is never null and no two conversions share
// one. Members that neither this nor a caller sets keep PlayerChatInfo's own defaults.
ChatMessageConverter::InfoPtr Make(std::uint8_t flag, PlayerChatKind kind, PlayerChatStatus status) {
    auto info = std::make_shared<PlayerChatInfo>();
    info->flag = flag;
    info->kind = kind;
    info->status = status;
    return info;
}

// A global chat line with the members every such line carries.
template <class T> ChatMessageConverter::InfoPtr MakeLine(std::uint8_t flag, const T& line, PlayerChatStatus status) {
    // T is matched by member names alone, so ChatData, ResChatMsg and ResWhisperChatMsg fit
    // without a common base. The flag is a parameter because ChatData carries none.
    auto info = Make(flag, PlayerChatKind::GLOBAL, status);
    info->id = static_cast<std::int64_t>(line.chat_idx);
    info->senderName = line.name;
    info->msg = line.text;
    info->language_code = line.language_code;
    info->heroImageId = line.hero_img_id;
    info->create_date = line.create_date;
    info->level = line.level;
    return info;
}

// A group message with the group and the member it is about, which every group message names.
template <class T> ChatMessageConverter::InfoPtr MakeGroup(const T& msg, PlayerChatStatus status) {
    auto info = Make(msg.flag, PlayerChatKind::GROUP, status);
    info->groupName = msg.group_name;
    info->senderName = msg.name;
    return info;
}

} // namespace

ChatMessageConverter::InfoPtr ChatMessageConverter::FromChatData(std::uint8_t flag, const Global::ChatData& data) {
    return MakeLine(flag, data, PlayerChatStatus::GLOBAL_CHAT);
}

ChatMessageConverter::InfoPtr ChatMessageConverter::FromChat(const Global::ResChatMsg& msg) {
    return MakeLine(msg.flag, msg, PlayerChatStatus::GLOBAL_CHAT);
}

ChatMessageConverter::InfoPtr ChatMessageConverter::FromWhisper(const Global::ResWhisperChatMsg& msg, std::string_view ownEmpireName) {
    auto info = MakeLine(msg.flag, msg, PlayerChatStatus::GLOBAL_WHISPER);
    info->targetName = msg.target;
    // With the own name Ann, a line from Ann to Bob gives Bob, and so does one from Bob to Ann:
    // both directions share a channel.
    info->channelName = msg.name == ownEmpireName ? msg.target : msg.name;
    return info;
}

std::vector<ChatMessageConverter::InfoPtr> ChatMessageConverter::FromWhisperList(const Global::ResWhisperListMsg& msg) {
    std::vector<InfoPtr> list;
    for (const auto& [channel, lines] : msg.whispers) {
        for (const auto& line : lines) {
            auto info = MakeLine(msg.flag, line, PlayerChatStatus::GLOBAL_WHISPER);
            // Stored lines name no receiver, so targetName stays unset and the map key alone
            // supplies the channel. A key with an empty list adds no record.
            info->channelName = channel;
            list.push_back(std::move(info));
        }
    }
    return list;
}

ChatMessageConverter::InfoPtr ChatMessageConverter::FromUserNotFind(const Global::ResWhisperUserNotFindMsg& msg) {
    auto info = Make(msg.flag, PlayerChatKind::GLOBAL, PlayerChatStatus::GLOBAL_WHISPER_USER_NOT_FIND);
    // Here senderName holds the name that was not found, not the author of a line.
    info->senderName = msg.target_name;
    return info;
}

ChatMessageConverter::InfoPtr ChatMessageConverter::FromGroupIn(const Group::ResChatInMsg& msg) {
    return MakeGroup(msg, PlayerChatStatus::GROUP_CHAT_IN);
}

ChatMessageConverter::InfoPtr ChatMessageConverter::FromGroupChat(const Group::ResChatMsg& msg) {
    // MakeLine does not fit: the group frame has no create_date or level, so both keep their
    // defaults.
    auto info = MakeGroup(msg, PlayerChatStatus::GROUP_CHAT);
    info->id = static_cast<std::int64_t>(msg.chat_idx);
    info->heroImageId = msg.hero_img_id;
    info->msg = msg.text;
    info->language_code = msg.language_code;
    info->channelName = msg.group_name;
    return info;
}

ChatMessageConverter::InfoPtr ChatMessageConverter::FromGroupOut(const Group::ResChatOutMsg& msg) {
    auto info = MakeGroup(msg, PlayerChatStatus::GROUP_CHAT_OUT);
    info->channelName = msg.group_name;
    return info;
}

ChatMessageConverter::InfoPtr ChatMessageConverter::FromNotice(const Notice::ResChatMsg& msg) {
    auto info = Make(msg.flag, PlayerChatKind::NOTICE, PlayerChatStatus::NOTICE_CHAT);
    info->msg = msg.text;
    return info;
}

} // namespace Norvik::Chat
