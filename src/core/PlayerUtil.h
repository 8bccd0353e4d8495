#pragma once
// Item and booster texts shared by the reward lists, the lobby and the level-up panels.
#include "player/PlayerEmpireBuff.h"
#include "player/PlayerGremlinInfo.h"
#include "player/PlayerHeroInfo.h"

#include "engine/ui/Sprite.h"

#include <optional>
#include <string>
#include <utility>

namespace Norvik {

// The event boosters (3001 up) have texts and icons of their own.
using BoosterKind = Player::BoosterKind;

class PlayerUtil {
public:
    enum class FindTypeKind : int { Hero = 0, SpecialHero = 1, Gremlin = 2, SpecialGremlin = 3, Item = 4, Resourse = 5 };
    enum class Find : int { Hero = 0, Gremlin = 1 };

    struct BoosterDetails {
        std::optional<std::string> icon;   // common-atlas sprite name, none for plain boosters
        std::optional<engine::Sprite> iconSprite;  // that sprite; none also while the atlas is not loaded
        std::string title;
        std::string desc;
        std::string bonusLabel;
        std::string defaultDesc;
    };

    // (title, text) of a reward or item id; (empty, empty) when a row is missing.
    static std::pair<std::string, std::string> GetItemStringData(FindTypeKind kind, long long id);
    static BoosterDetails GetSystemBoosterDetails(BoosterKind _Kind);

    // Reward resource ids 1..8 to the item ids whose icon and texts they use; other ids unchanged.
    static long long RewardToItemId(long long reward_id);

    // The hero and the gremlin a special row stands for, as the share cards show them; none for an id the
    // specials tables do not hold.
    static std::optional<Player::PlayerHeroInfo> GetSpecialHero(int specialId);
    static std::optional<Player::PlayerGremlinInfo> GetSpecialGremlin(int specialId);
};

} // namespace Norvik
