#pragma once
// The pictures of a mission's reward kinds.
#include "player/PlayerMissionInfo.h"

#include "engine/ui/Sprite.h"

#include <optional>

namespace Norvik::Mail {

class MissionRewardKindUtil {
public:
    static std::optional<engine::Sprite> GetSprite(Player::MissionRewardKind kind, int id);
};

}   // namespace Norvik::Mail
