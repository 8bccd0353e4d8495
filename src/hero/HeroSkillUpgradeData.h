#pragma once
// The content of one skill or ability upgrade popup, worked out from the hero record, the gremlins it
// wears and the design tables: both sides' levels, icons and texts, the bonus lines and what the next
// level needs. A plain value, made anew before each showing.
#include "engine/ui/Sprite.h"

#include <optional>
#include <string>

namespace Norvik::Player {
class PlayerHeroInfoDto;
}

namespace Norvik::Hero {

// What the popup upgrades.
enum class HeroSkillUpgradeKind : int { Ability = 0, Skill = 1, Leaderskill = 2 };

// The server's quote for the next level.
struct HeroSkillUpgradeCost {
    int gold = 0;
    int item_id = 0;
    int item_cnt = 0;
};

struct HeroSkillUpgradeData {
    // A skill's level can rise no further.
    static constexpr int kSkillLevelMax = 15;

    std::string title;
    std::string subTitle;

    std::optional<engine::Sprite> curIcon;
    bool curRarity = false;
    int curLevel = 0;
    int curAddLevel = 0;   // bonus levels included in `curLevel`
    std::string curDesc;

    std::optional<engine::Sprite> nextIcon;
    bool nextRarity = false;
    int nextLevel = 0;   // 0: there is no next level
    int nextAddLevel = 0;
    std::string nextDesc;

    int needItemId = 0;
    int needItemNum = 0;
    int costGold = 0;

    // The bonus lines of the hero's own bonus and of its gremlins; none without such a bonus.
    std::optional<std::string> effect;
    std::optional<std::string> gremlin;

    // Skill and leader skill from the hero's skill and its level; any other kind is the job's ability.
    static HeroSkillUpgradeData Factory(HeroSkillUpgradeKind kind, const Player::PlayerHeroInfoDto& hero);
    static HeroSkillUpgradeData CreateDataSkill(const Player::PlayerHeroInfoDto& hero, int skillId, int level);
    static HeroSkillUpgradeData CreateDataLeaderSkill(const Player::PlayerHeroInfoDto& hero, int skillId, int level);
    static HeroSkillUpgradeData CreateDataAbility(const Player::PlayerHeroInfoDto& hero, int jobId, int trainingLevel, int jobGrade);

    // The job description with `value` plus the bonuses in each "{{data}}", and each line followed by the
    // bonus it includes ("(+3%)" for a line with a "%", "(+3)" otherwise) when there is one.
    static std::string AbilityText(const std::string& jobDesc, int value, int heroBonus, int gremlinBonus);
};

} // namespace Norvik::Hero
