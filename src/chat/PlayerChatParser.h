#pragma once
// How the chat windows read chat records: every line's text goes through `PlayerChatParser`, which
// recognises a share card ("#share " and a record) and gives its display name and the record, and the
// two read-only views of a chat line and of a channel.
#include "player/PlayerChatChannel.h"
#include "player/PlayerChatInfo.h"
#include "player/PlayerShare.h"

#include "engine/ui/Sprite.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Norvik::Chat {

class PlayerChatParser {
public:
    explicit PlayerChatParser(std::string text) : m_msg(std::move(text)) {}
    // (the text to show, the shared record): an ordinary text and a share of an unknown kind as they
    // stand with no record; a share that does not read as "none" with no record.
    std::pair<std::string, std::optional<Player::PlayerShareCard>> Run() const;

private:
    std::string m_msg;
};

class PlayerChatInfoDto {
public:
    explicit PlayerChatInfoDto(std::shared_ptr<Player::PlayerChatInfo> info);

    std::int64_t GetId() const { return m_info->id; }
    Player::PlayerChatKind GetKind() const { return m_info->kind; }
    const std::string& GetSenderName() const { return m_info->senderName; }
    int GetLevel() const { return m_info->level; }
    const std::string& GetLangCode() const { return m_info->language_code; }
    // The display text: a share card's name, or the line's text.
    const std::string& GetMsg() const { return m_msg; }
    bool IsSystem() const { return m_info->IsSystem(); }
    bool IsWhisper() const { return m_info->IsWhisper(); }
    bool IsShare() const { return m_share; }
    const std::optional<Player::PlayerShareCard>& GetShare() const { return m_card; }
    // Sent by the signed-in empire (never a line with a blank sender).
    bool IsMy() const;
    std::string GetRecentTime() const;
    std::optional<engine::Sprite> GetSprite() const;
    Player::PlayerChatChannelKind GetChannelKind() const;
    const std::string& GetChannelName() const { return m_info->channelName; }
    int GetChannelHeroImageId() const { return m_info->heroImageId; }
    const Player::PlayerChatInfo& Info() const { return *m_info; }

private:
    std::shared_ptr<Player::PlayerChatInfo> m_info;
    bool m_share = false;
    std::string m_msg;
    std::optional<Player::PlayerShareCard> m_card;
};

class PlayerChatChannelDto {
public:
    explicit PlayerChatChannelDto(std::shared_ptr<Player::PlayerChatChannelInfo> info) : m_info(std::move(info)) {}

    Player::PlayerChatChannelKind GetKind() const { return m_info->kind; }
    const std::string& GetChannelName() const { return m_info->channelName; }
    int GetUnreadCount() const { return m_info->unreadCount; }
    std::optional<engine::Sprite> GetSprite() const;

private:
    std::shared_ptr<Player::PlayerChatChannelInfo> m_info;
};

} // namespace Norvik::Chat
