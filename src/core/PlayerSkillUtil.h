#pragma once
// Skill ids by range: the category of a skill id, its name from the matching table and the sprite
// category its icon is drawn from.
#include "core/ResourceSprite.h"

#include "engine/ui/Sprite.h"

#include <optional>
#include <string>
#include <utility>

namespace Norvik {

enum class PlayerSkillCategory : int {
    None = 0,
    Ability = 1,
    Hero = 2,
    Apostle = 3,
    Leader = 4,
};

class PlayerSkillUtil {
public:
    // The sprite categories of skill icons, as numbers.
    static constexpr int kSpriteSkillAbility = static_cast<int>(SpriteCategory::SkillAbility);
    static constexpr int kSpriteSkillHero = static_cast<int>(SpriteCategory::SkillHero);
    static constexpr int kSpriteSkillApostle = static_cast<int>(SpriteCategory::SkillApostle);
    static constexpr int kSpriteSkillLeader = static_cast<int>(SpriteCategory::SkillLeader);

    static PlayerSkillCategory GetCategory(long long skillId);
    // The name from the leader-skill, skill or ability table; empty for other categories or a missing row.
    static std::string GetName(PlayerSkillCategory category, long long skillId);
    static std::pair<PlayerSkillCategory, std::string> GetInfo(long long skillId);
    static int GetSpriteCategory(PlayerSkillCategory skillCategory);
    // (sprite category by the id ranges, the skill-hero category for ids <= 0; the name).
    static std::pair<int, std::string> GetSpriteInfo(long long skillId);
    // The skill icon from the skill atlas; none for ids <= 0 or while the atlas is not loaded.
    static std::optional<engine::Sprite> GetSprite(PlayerSkillCategory category, long long skillId);
};

} // namespace Norvik
