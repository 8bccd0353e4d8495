/*
 * Lets the hero's status decide which store assign_id is looked up in, so an island's id is not
 * mistaken for a fleet's; a post that no longer exists there gives no mark.
 */
#include "hero/HeroPostIcon.h"

#include "hero/HeroManageWidgets.h"

#include "player/PlayerFleet.h"
#include "player/PlayerHeroInfo.h"
#include "player/PlayerIsland.h"

namespace Norvik::Hero {

std::optional<engine::Sprite> HeroPostIcon(const Player::PlayerHeroInfo& hero) {
    using Player::PlayerHeroStatus;
    if (hero.status == PlayerHeroStatus::Island && Player::PlayerIsland::Instance().ExistsInfoById(hero.assign_id))
        return widgets::Common("icon_status_03");
    if (hero.status == PlayerHeroStatus::Fleet && Player::PlayerFleet::Instance().ExistsInfoById(hero.assign_id))
        return widgets::Common("icon_status_01");
    return std::nullopt;
}

} // namespace Norvik::Hero
