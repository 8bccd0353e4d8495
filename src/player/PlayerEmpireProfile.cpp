/*
 * Resolves the portraits and the title of a looked-up empire from the ids in its profile.
 */
#include "player/PlayerEmpireProfile.h"

#include "player/PlayerImageUtil.h"
#include "player/PlayerTitle.h"

namespace Norvik::Player {

std::optional<engine::Sprite> PlayerEmpireProfileHeroDto::GetSprite() const { return PlayerHeroImageUtil::GetSprite(m_hero.img_idx); }

std::optional<engine::Sprite> PlayerEmpireProfileDto::GetUserSprite() const {
    return PlayerHeroImageUtil::GetSprite(m_info->empire.hero_img_id);
}

PlayerEmpireProfileDto::TitleInfo PlayerEmpireProfileDto::GetTitleInfo() const {
    PlayerTitle::InfoPtr own;
    // The lookup only decides whether a title is shown: `own` is not read afterwards, and the
    // sprites and name come from a DTO built from the title id.
    if (!PlayerTitle::Instance().FindInfoByTypeFromId(m_info->empire.show_title, own)) return {std::nullopt, std::nullopt, std::string()};
    PlayerTitleDtoShowTitle dto(m_info->empire.show_title);
    return {dto.GetFrameSprite(), dto.GetSymbolSprite(), dto.GetTitleName()};
}

} // namespace Norvik::Player
