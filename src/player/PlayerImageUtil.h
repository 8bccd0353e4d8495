#pragma once
// Sprite names of the player's records: hero portraits, gremlins, ships, science and dialogue
// backgrounds. Pure naming rules, plus the hero portrait look-up in the loaded atlases.
#include "core/ResourceSprite.h"
#include "player/PlayerGremlinUtil.h"

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace engine {
class Component;
}

namespace Norvik {
struct ShipInfo;
}

namespace Norvik::Player {

struct PlayerFleetInfo;

class PlayerHeroImageUtil {
public:
    // "hero_{0:D3}_1" for the aides, "npc_{0:D3}" for computer-run heroes, else
    // "hero_{0:D3}_{1:D2}_{2:D1}" of (id / 1000, (id / 10) mod 100, id mod 10).
    static std::string GetResId(int humanImageId);
    // (exists, id): whether the hero atlas holds the portrait of an id above 0; the id itself when it
    // does, else the default portrait.
    static std::pair<bool, int> ExitsHeroImageId(int id);
    // (sprite category, id): aides stay as they are in the hero category, computer-run heroes go to the
    // NPC category, any other id falls back to the default portrait when it has no sprite.
    static std::pair<SpriteCategory, int> GetCategoryAndClampImageId(int id);
    // Aides and heroes from the hero atlas, computer-run heroes from the NPC atlas; an ordinary id
    // without a portrait shows the default one.
    static std::optional<engine::Sprite> GetSprite(int humanImageId);
    static bool IsAide(int id) { return id == 701 || id == 702; }
    static bool IsNpc(int id);
    // Only the NPC 1301 is a raid boss.
    static bool IsRaid(int id) { return id > 1300 && IsNpc(id); }
    // The last digit of an ordinary image id.
    static int ToGrade(int id) { return id % 10; }
    // The frame number of a grade: clamp(grade + 1, 1, 7).
    static int ToGradeResId(int grade);
    // The grade frame from the common atlas; none for grade 0 or below.
    static std::optional<engine::Sprite> GetGradeSprite(int grade);
    // Loads the grade frame as a single downloaded sprite for `owner`; grade 0 or below answers none at once.
    static void LoadGradeSingleAsync(const engine::Component* owner, int grade,
                                     std::function<void(const engine::Sprite*)> onLoaded);

    static constexpr int DEFAULT_HERO_IMAGE_ID = 301012;
    static constexpr int HERO_ID_START = 10000;
};

class PlayerFleetUtil {
public:
    static std::string GetResId(int body_type);
    // Turns `target` into the preview of a fleet of that body before it is built; returns `target`.
    static std::shared_ptr<PlayerFleetInfo> ApplyToActivate(std::shared_ptr<PlayerFleetInfo> target, const ShipInfo& shipRow);
};

class PlayerScienceUtil {
public:
    // "science_{0:D2}_{1:D2}_{2:D1}" from 1000 on, "science_{0:D2}_{1:D2}" from 100, else "science_{0:D2}".
    static std::string GetResId(int imgId);
    // The same shapes from the three parts, leaving out each part given as -1.
    static std::string GetResId(int first, int second, int third);
    // Upgraded formations (id % 100 above 10) show their base picture tinted gold; others in white.
    static std::pair<std::optional<engine::Sprite>, engine::Color> LoadTechFormationSprite(int imageId);
    static std::optional<engine::Sprite> LoadTechFormationSpriteSmall(int imageId);
};

class PlayerCampaignUtil {
public:
    static std::string GetResId(int num);
};

} // namespace Norvik::Player
