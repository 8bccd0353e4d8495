#pragma once
// Reward resource ids (1 gold, 2 mineral, 3 and 8 diamonds, 4 to 7 the rare elements, 11 action points,
// 12 war points, 13 mileage, 14 friendship points; any other id is an item id), the item rows that picture
// and name them, the reward block that replies carry and the rule by which it becomes reward tiles.
#include "player/PlayerGremlinInfo.h"
#include "player/PlayerHeroInfo.h"
#include "player/PlayerRewardEntry.h"

#include "engine/json/Json.h"
#include "engine/ui/Sprite.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Norvik {
class DialogConfirmItem;
}

namespace Norvik::Player {

// What was handed out; ids may repeat. Heroes and gremlins stay as the reply wrote them, since the calls
// read them as the hero and gremlin stores' own records.
struct PlayerRewardList {
    std::vector<PlayerRewardItem> item;
    std::vector<PlayerRewardResource> resource;
    engine::json::Value hero;
    engine::json::Value gremlin;
};
BOOST_DESCRIBE_STRUCT(PlayerRewardList, (), (item, resource, hero, gremlin))

// The "reward" member of a reply: a reward status code and, for a direct hand-out, the list.
struct PlayerReward {
    int status = 0;
    PlayerRewardList reward_list;
};
BOOST_DESCRIBE_STRUCT(PlayerReward, (), (status, reward_list))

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
    // The item table name of the reward's item; empty when the table has no such row.
    static std::string GetNameByReward(int reward_id);

    // Reward tiles: items and resources grouped by id in order of first appearance with summed counts,
    // heroes and gremlins one tile each in reply order. Each call joins the parts in its own order.
    using Tiles = std::vector<std::shared_ptr<DialogConfirmItem>>;
    // The items grouped by id in order of first appearance, with summed counts.
    static std::vector<PlayerRewardItem> GroupItems(const std::vector<PlayerRewardItem>& items);
    static Tiles MakeItemTiles(const std::vector<PlayerRewardItem>& items);
    static Tiles MakeResourceTiles(const std::vector<PlayerRewardResource>& resources);
    static Tiles MakeHeroTiles(const std::vector<PlayerHeroInfo>& heroes);
    static Tiles MakeGremlinTiles(const std::vector<PlayerGremlinInfo>& gremlins);
    // Items, then resources, then heroes, then gremlins. A block whose status is not a direct hand-out
    // (5001) lists nothing.
    static Tiles MakeRewardTiles(const PlayerReward& reward, const std::vector<PlayerHeroInfo>& heroes,
                                 const std::vector<PlayerGremlinInfo>& gremlins);
};

} // namespace Norvik::Player
