#pragma once
// Reward resource ids (1 gold, 2 mineral, 3 and 8 diamonds, 4 to 7 the rare elements) and the item rows
// that picture them. Minimal: the id mapping and the icons the reward entries need.
#include "engine/ui/Sprite.h"

#include <optional>
#include <string>

namespace Norvik::Player {

class PlayerRewardUtil {
public:
    // The item id of a reward resource id; every other id is already an item id and comes back unchanged.
    static int GetSpriteIdByReward(int reward_id) {
        switch (reward_id) {
        case 1: return 5001;
        case 2: return 6001;
        case 3: return 4001;
        case 4: return 7101;
        case 5: return 7201;
        case 6: return 7301;
        case 7: return 7401;
        case 8: return 4001;
        default: return reward_id;
        }
    }

    // Where the icon of a reward or item id lives: a sprite name of the common atlas or of the item atlas.
    struct SpriteName {
        bool common = false;
        std::string name;
    };
    static SpriteName GetSpriteNameByReward(int reward_id);
    // The icon of a reward or item id; none while its atlas lacks the sprite.
    static std::optional<engine::Sprite> GetSpriteByReward(int reward_id);
};

} // namespace Norvik::Player
