/*
 * Sorts a skill id into a category by its range, then uses the category to choose the table for
 * the name and the sprite category for the icon. GetInfo and GetSpriteInfo run both steps from the
 * id alone, while GetName and GetSprite trust the category they are given.
 */
#include "core/PlayerSkillUtil.h"

#include "core/ResourceAtlas.h"
#include "data/HeroSkillTables.h"

#include <climits>

namespace Norvik {

// The checks run in order and share their borders: 1 to 100 is Hero, 101 to 900 Ability, 901 to
// 3000 Apostle and 3001 upward Leader.
PlayerSkillCategory PlayerSkillUtil::GetCategory(long long skillId) {
    if (skillId <= 0) return PlayerSkillCategory::None;
    if (skillId > 3000) return PlayerSkillCategory::Leader;
    if (skillId >= 901) return PlayerSkillCategory::Apostle;
    if (skillId <= 100) return PlayerSkillCategory::Hero;
    return PlayerSkillCategory::Ability;
}

std::string PlayerSkillUtil::GetName(PlayerSkillCategory category, long long skillId) {
    // The tables take int ids; without this test the cast could turn a large id into that of
    // another row.
    if (skillId < INT_MIN || skillId > INT_MAX) return std::string();
    const int id = static_cast<int>(skillId);
    switch (category) {
    case PlayerSkillCategory::Leader:
        if (const auto* r = HeroLeaderSkillTable::Instance().GetInfoById(id)) return r->name;
        break;
    case PlayerSkillCategory::Hero:
        if (const auto* r = HeroSkillTable::Instance().GetInfoById(id)) return r->name;
        break;
    case PlayerSkillCategory::Ability:
        // Abilities are looked up by job id, not by row id.
        if (const auto* r = HeroAbilityTable::Instance().GetInfoByJobId(id)) return r->name;
        break;
    // Apostle and None have no name table here, so their name is empty.
    default: break;
    }
    return std::string();
}

std::pair<PlayerSkillCategory, std::string> PlayerSkillUtil::GetInfo(long long skillId) {
    const PlayerSkillCategory category = GetCategory(skillId);
    return {category, GetName(category, skillId)};
}

int PlayerSkillUtil::GetSpriteCategory(PlayerSkillCategory skillCategory) {
    switch (skillCategory) {
    case PlayerSkillCategory::Ability: return kSpriteSkillAbility;
    case PlayerSkillCategory::Leader: return kSpriteSkillLeader;
    case PlayerSkillCategory::Apostle: return kSpriteSkillApostle;
    // None shares the hero category with Hero, so the result is a usable sprite category even for
    // an id of 0.
    default: return kSpriteSkillHero;
    }
}

std::pair<int, std::string> PlayerSkillUtil::GetSpriteInfo(long long skillId) {
    const PlayerSkillCategory category = GetCategory(skillId);
    return {GetSpriteCategory(category), GetName(category, skillId)};
}

std::optional<engine::Sprite> PlayerSkillUtil::GetSprite(PlayerSkillCategory category, long long skillId) {
    if (skillId <= 0 || skillId > INT_MAX) return std::nullopt;
    const ResourceAtlas* atlas = ResourceAtlas::Instance();
    if (!atlas) return std::nullopt;
    return atlas->GetSkill(static_cast<SpriteCategory>(GetSpriteCategory(category)), static_cast<int>(skillId));
}

} // namespace Norvik
