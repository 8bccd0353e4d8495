#pragma once
// Reward resource ids (1 gold, 2 mineral, 3 and 8 diamonds, 4 to 7 the rare elements) and the item rows
// that picture them. Minimal: the id mapping the reward entries need.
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
};

} // namespace Norvik::Player
