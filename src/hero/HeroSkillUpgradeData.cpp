/*
 * Works out what the upgrade popup shows before any widget is touched. Factory picks one of three
 * builders; each starts from an empty value, looks up the design rows for the current and the next
 * level, and fills a side only when its row exists. A next side left unfilled keeps nextLevel at
 * 0, which the window reads as no next level. Skills and abilities also count the bonuses of the
 * hero and its gremlins, while the leader skill takes none. Nothing is kept between calls.
 */
#include "hero/HeroSkillUpgradeData.h"

#include "core/Helper.h"
#include "core/HelperNumber.h"
#include "core/ResourceAtlas.h"
#include "core/TermLookup.h"
#include "data/HeroSkillTables.h"
#include "data/HeroTables.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerGremlinUtil.h"
#include "player/PlayerHeroInfoDto.h"

#include "engine/text/Format.h"

#include <algorithm>
#include <sstream>

namespace Norvik::Hero {

namespace {

// The hero's own bonus codes: the skill level and the ability.
constexpr int kEffectAbility = 5;
constexpr int kEffectSkill = 7;
// The gremlin stat totals' slots of the ability and of the skill level.
constexpr std::size_t kGremlinAbility = 4;
constexpr std::size_t kGremlinSkillLevel = 6;

// Adds up one slot of the stat totals over the gremlins found for this hero; null entries are
// skipped and a hero without gremlins gets 0.
int GremlinBonus(std::int64_t heroUid, std::size_t slot) {
    int sum = 0;
    for (const auto& gremlin : Player::PlayerGremlin::Instance().FindInfoListByHeroId(heroUid)) {
        if (gremlin) sum += Player::PlayerGremlinUtil::GetStatusInfo(*gremlin)[slot];
    }
    return sum;
}

// The record holds a single effect code, so a hero can add to its skill or to its ability, but not
// to both.
int HeroBonus(const Player::PlayerHeroInfoDto& hero, int effect) { return hero.GetEffect() == effect ? hero.GetEffectValue() : 0; }

std::optional<engine::Sprite> SkillIcon(int skillId) {
    auto* atlas = ResourceAtlas::Instance();
    return atlas && skillId > 0 ? atlas->GetSkillHero(skillId) : std::nullopt;
}

// A level row's two description lines, one under the other.
std::string LevelRowText(const HeroSkillSpecData& row) { return row.desc1 + "\n" + row.desc2; }

// The fields of one side of the popup, the current level's or the next one's.
struct SideFields {
    // Pointers to members, so that FillSide writes either side with the same code and the two
    // cannot drift apart.
    std::optional<engine::Sprite> HeroSkillUpgradeData::*icon;
    bool HeroSkillUpgradeData::*rarity;
    int HeroSkillUpgradeData::*level;
    std::string HeroSkillUpgradeData::*desc;
};
constexpr SideFields kCurSide{&HeroSkillUpgradeData::curIcon, &HeroSkillUpgradeData::curRarity, &HeroSkillUpgradeData::curLevel,
                              &HeroSkillUpgradeData::curDesc};
constexpr SideFields kNextSide{&HeroSkillUpgradeData::nextIcon, &HeroSkillUpgradeData::nextRarity, &HeroSkillUpgradeData::nextLevel,
                               &HeroSkillUpgradeData::nextDesc};

// A side: its icon and rarity, the level it tells and its description.
void FillSide(HeroSkillUpgradeData& data, const SideFields& side, std::optional<engine::Sprite> icon, bool rarity, int level,
              std::string desc) {
    data.*side.icon = std::move(icon);
    data.*side.rarity = rarity;
    data.*side.level = level;
    data.*side.desc = std::move(desc);
}

// A term used as a format with one number; none when the number is not above 0.
std::optional<std::string> BonusLine(const char* term, int bonus) {
    if (bonus <= 0) return std::nullopt;
    return engine::text::Format(TermLookup::GetValue(term), bonus);
}

} // namespace

HeroSkillUpgradeData HeroSkillUpgradeData::Factory(HeroSkillUpgradeKind kind, const Player::PlayerHeroInfoDto& hero) {
    switch (kind) {
    case HeroSkillUpgradeKind::Skill: return CreateDataSkill(hero, hero.GetSkillHero(), hero.GetSkillHeroLevel());
    case HeroSkillUpgradeKind::Leaderskill: return CreateDataLeaderSkill(hero, hero.GetSkillHero(), hero.GetSkillHeroLevel());
    default: return CreateDataAbility(hero, hero.GetJobId(), hero.GetSkillAbilityLevel(), hero.GetGrade());
    }
}

HeroSkillUpgradeData HeroSkillUpgradeData::CreateDataSkill(const Player::PlayerHeroInfoDto& hero, int skillId, int level) {
    HeroSkillUpgradeData data;
    const auto& table = HeroSkillTable::Instance();
    const auto* skill = table.GetInfoById(skillId);
    // Bonus levels from the hero's own bonus and from its gremlins raise the level the sides describe.
    const int h = HeroBonus(hero, kEffectSkill);
    const int g = GremlinBonus(hero.GetId(), kGremlinSkillLevel);
    const int b = h + g;
    // The price follows the hero's own level, without bonuses, and stands in the row of the level
    // being left: level 14 reads row 14, while 15 and above read row 15.
    const auto* costRow = table.GetSpecDataById(skillId, level + 1 > kSkillLevelMax ? kSkillLevelMax : level);
    // Bonuses may carry the level past the last row, so both lookups are clamped. Own level 13
    // with 3 bonus levels wants rows 16 and 17 and gets row 15 twice.
    const auto* curRow = table.GetSpecDataById(skillId, std::min(b + level, kSkillLevelMax));
    const auto* nextRow = table.GetSpecDataById(skillId, std::min(b + level + 1, kSkillLevelMax));

    // The title tells the hero's own level; the bonus levels appear only in the sides.
    data.title = (skill ? skill->name : std::string()) + "(" + HelperNumber::ToLevel(level) + ")";
    data.subTitle = skill ? skill->desc : std::string();
    const bool rarity = skill && skill->rarity == 1;
    if (curRow) {
        FillSide(data, kCurSide, SkillIcon(skillId), rarity, curRow->lv, LevelRowText(*curRow));
        data.curAddLevel = b;
    }
    if (nextRow) {
        // Not capped: the popup tells a level past the cap from the bonus it includes.
        FillSide(data, kNextSide, SkillIcon(skillId), rarity, b + level + 1, LevelRowText(*nextRow));
        // nextLevel minus nextAddLevel is always the own level plus one, and the window compares
        // that with the cap. Own level 13 with 3 bonus levels gives 17 - 3 = 14, so an upgrade is
        // left; own level 15 gives 16, so none is.
        data.nextAddLevel = b;
        data.effect = BonusLine("info_hero_sub_skill", h);
        data.gremlin = BonusLine("info_hero_sub_grm_skill", g);
    }
    if (costRow) {
        data.needItemId = costRow->need_item;
        // At the cap the item id stays, but the count and the gold remain 0.
        if (level + 1 <= kSkillLevelMax) {
            data.needItemNum = costRow->need_num;
            data.costGold = costRow->cost;
        }
    }
    return data;
}

// Uses the level as it is, without bonuses or a clamp: past the last row the lookup finds nothing
// and the next side stays empty.
HeroSkillUpgradeData HeroSkillUpgradeData::CreateDataLeaderSkill(const Player::PlayerHeroInfoDto& hero, int skillId, int level) {
    (void)hero;
    HeroSkillUpgradeData data;
    const auto& table = HeroSkillTable::Instance();
    const auto* skill = table.GetInfoById(skillId);
    const auto* curRow = table.GetSpecDataById(skillId, level);
    const auto* nextRow = table.GetSpecDataById(skillId, level + 1);
    auto* atlas = ResourceAtlas::Instance();
    const auto icon = atlas && skillId > 0 ? atlas->GetSkillLeader(skillId) : std::nullopt;
    const bool rarity = skill && skill->rarity == 1;
    if (skill) {
        data.title = skill->name;
        data.subTitle = skill->desc;
    }
    // The row of the current level holds the cost of leaving it. It is copied even when no next
    // row exists; the window then shows 0 instead.
    if (curRow) {
        FillSide(data, kCurSide, icon, rarity, curRow->lv, LevelRowText(*curRow));
        data.needItemId = curRow->need_item;
        data.needItemNum = curRow->need_num;
        data.costGold = curRow->cost;
    }
    if (nextRow) FillSide(data, kNextSide, icon, rarity, nextRow->lv, LevelRowText(*nextRow));
    return data;
}

// With value 10 and bonuses 2 and 1, a line "{{data}}%" becomes "13%(+3%)". An empty description
// gives an empty text, and a line break at the very end is dropped.
std::string HeroSkillUpgradeData::AbilityText(const std::string& jobDesc, int value, int heroBonus, int gremlinBonus) {
    const int bonus = heroBonus + gremlinBonus;
    std::istringstream lines(jobDesc);
    std::string out;
    std::string line;
    bool first = true;
    while (std::getline(lines, line)) {
        std::string text = Helper::ReplaceDataTo(line, value + bonus);
        if (heroBonus > 0 || gremlinBonus > 0)
            text += engine::text::Format(line.find('%') != std::string::npos ? "(+{0}%)" : "(+{0})", bonus);
        // A flag rather than a test for empty output, so that an empty first line still keeps its
        // line break.
        if (!first) out += "\n";
        out += text;
        first = false;
    }
    return out;
}

// Here the bonuses raise the value inside the text and not the level, so both add levels stay 0.
HeroSkillUpgradeData HeroSkillUpgradeData::CreateDataAbility(const Player::PlayerHeroInfoDto& hero, int jobId, int trainingLevel, int jobGrade) {
    HeroSkillUpgradeData data;
    const auto* job = HeroAbilityTable::Instance().GetInfoByJobId(jobId);
    const auto* grade = job ? HeroAbilityTableDto::GetAbilDataByGrade(*job, jobGrade) : nullptr;
    const auto& training = HeroTrainingTable::Instance();
    const auto* curRow = training.GetDataByJobAndLevel(jobId, trainingLevel);
    const auto* nextRow = training.GetDataByJobAndLevel(jobId, trainingLevel + 1);
    const int a = HeroBonus(hero, kEffectAbility);
    const int g = GremlinBonus(hero.GetId(), kGremlinAbility);
    auto* atlas = ResourceAtlas::Instance();
    const auto icon = atlas ? atlas->GetSkillAbility(jobId) : std::nullopt;
    // A job without a range for the hero's grade has no value to describe.
    auto text = [&](int level) {
        // Called once for each side with that row's level, so the two texts differ only by the
        // value worked out from the grade's range.
        return job && grade ? AbilityText(job->desc, HeroAbilityTableDto::CalcValueByAbilData(*grade, level), a, g) : std::string();
    };

    data.title = job ? job->name : std::string();
    // An ability has no rarity frame.
    if (curRow) {
        FillSide(data, kCurSide, icon, false, curRow->level, text(curRow->level));
        data.needItemId = curRow->need_item;
        data.needItemNum = curRow->need_num;
        data.costGold = curRow->cost;
    }
    if (nextRow) {
        FillSide(data, kNextSide, icon, false, nextRow->level, text(nextRow->level));
        // Without a range the texts are empty, so lines about bonuses to them are left out too.
        if (grade) {
            data.effect = BonusLine("info_hero_sub_perk", a);
            data.gremlin = BonusLine("info_hero_sub_grm_perk", g);
        }
    }
    return data;
}

} // namespace Norvik::Hero
