#pragma once
// The mark the hero cells show for a hero's post.
#include "engine/ui/Sprite.h"

#include <optional>

namespace Norvik::Player {
struct PlayerHeroInfo;
}

namespace Norvik::Hero {

// The common-atlas icon of the hero's post: "icon_status_03" for a governor of an island the player
// still owns, "icon_status_01" for a commander of a fleet the player still owns, none otherwise (and none
// while the atlases are not loaded).
std::optional<engine::Sprite> HeroPostIcon(const Player::PlayerHeroInfo& hero);

} // namespace Norvik::Hero
