/*
 * Supplies the display text and the derived values of the chat line and channel views.
 * PlayerChatInfoDto runs its text through PlayerChatParser once, when it is built, and keeps the
 * result; its other getters read the shared record at each call. A later change to the record's
 * text therefore does not reach GetMsg or GetShare.
 */
#include "chat/PlayerChatParser.h"

#include "core/HelperDateTime.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerImageUtil.h"

namespace Norvik::Chat {

using Player::PlayerShareReader;

std::pair<std::string, std::optional<Player::PlayerShareCard>> PlayerChatParser::Run() const {
    std::optional<Player::PlayerShareCard> card;
    switch (PlayerShareReader::Read(m_msg, card)) {
    case PlayerShareReader::Result::Card: {
        // A copy, because the card is moved into the result as well and keeps its own title.
        std::string title = card->title;
        return {std::move(title), std::move(card)};
    }
    case PlayerShareReader::Result::Unreadable: return {"none", std::nullopt};
    case PlayerShareReader::Result::NotShare: break;
    }
    return {m_msg, std::nullopt};
}

PlayerChatInfoDto::PlayerChatInfoDto(std::shared_ptr<Player::PlayerChatInfo> info) : m_info(std::move(info)) {
    // A null record is replaced by a default one, since the getters dereference m_info without a
    // check.
    if (!m_info) m_info = std::make_shared<Player::PlayerChatInfo>();
    auto [msg, card] = PlayerChatParser(m_info->msg).Run();
    m_msg = std::move(msg);
    m_share = card.has_value();
    m_card = std::move(card);
}

bool PlayerChatInfoDto::IsMy() const {
    if (m_info->senderName.find_first_not_of(" \t\r\n") == std::string::npos) return false;
    const auto* empire = Player::PlayerEmpire::Instance();
    const auto& own = empire ? empire->GetInfo() : nullptr;
    return own && own->name == m_info->senderName;
}

std::string PlayerChatInfoDto::GetRecentTime() const { return HelperDateTime::RecentTimeToShortDesc(m_info->create_date); }

std::optional<engine::Sprite> PlayerChatInfoDto::GetSprite() const { return Player::PlayerHeroImageUtil::GetSprite(m_info->heroImageId); }

Player::PlayerChatChannelKind PlayerChatInfoDto::GetChannelKind() const {
    // Tested before the whisper check, so a line that is not GLOBAL gives Etc even if it is a
    // whisper.
    if (m_info->kind != Player::PlayerChatKind::GLOBAL) return Player::PlayerChatChannelKind::Etc;
    return m_info->IsWhisper() ? Player::PlayerChatChannelKind::WHISPER : Player::PlayerChatChannelKind::RACE;
}

std::optional<engine::Sprite> PlayerChatChannelDto::GetSprite() const { return Player::PlayerHeroImageUtil::GetSprite(m_info->heroImageId); }

} // namespace Norvik::Chat
