/*
 * Keeps skill, leader skill and job rows in three list tables, and computes one hero's ability
 * from a job row. The rows are nested: an entry owns a wrapper struct, which owns the vector of
 * per-level or per-grade steps, and lookups first find the entry and then search its steps.
 * Pointers they return lead into rows owned by the table, so they must not be kept across a
 * reload. HeroAbilityTableDto copies what it needs from the job row, so it can outlive that row.
 */
#pragma once
// What heroes can do: skills with their per-level steps, leader skills, job abilities with value ranges
// per grade, and the view that turns one ability into battle and economy bonuses.
#include "core/FleetFlags.h"
#include "data/ListTable.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Norvik {

struct HeroSkillSpecData {
    // `lv` is the key of a step: lookups compare it and do not use the step's position in the
    // list.
    int lv = 0, percent = 0, data1 = 0, data2 = 0, data3 = 0, data4 = 0, cost = 0, need_item = 0, need_num = 0, result = 0;
    std::string desc1, desc2;
};
// Boost.Describe reports just the members listed here, so a new field must be added to this list
// as well to be seen by code that walks the described members.
BOOST_DESCRIBE_STRUCT(HeroSkillSpecData, (), (lv, percent, data1, data2, data3, data4, cost, need_item, need_num, result, desc1, desc2))

struct HeroSkillSpecDatas {
    // Optional inside an optional: both this vector and the wrapper in HeroSkillData can be
    // absent, so readers test the two in turn before looping.
    std::optional<std::vector<HeroSkillSpecData>> specdata;
};
BOOST_DESCRIBE_STRUCT(HeroSkillSpecDatas, (), (specdata))

struct HeroSkillData {
    int id = 0;
    std::string name;
    int type = 0;
    int rarity = 0;
    std::string desc;
    // An `adv_skill` above 0 is what IsAdvSkill reports; 0 and negative values count as not
    // advanced.
    int adv_skill = 0, adv_cost = 0, adv_item_id = 0, adv_item_num = 0;
    std::optional<HeroSkillSpecDatas> specdatas;
};
BOOST_DESCRIBE_STRUCT(HeroSkillData, (), (id, name, type, rarity, desc, adv_skill, adv_cost, adv_item_id, adv_item_num, specdatas))

class HeroSkillTable : public ListTable<HeroSkillTable, HeroSkillData> {
public:
    using SkillData = HeroSkillData;
    using SpecDatas = HeroSkillSpecDatas;
    using SpecData = HeroSkillSpecData;

    bool ExistsInfoById(int skill_id) const { return GetInfoById(skill_id) != nullptr; }
    // Null for an unknown id; the other lookups of this class build on that to choose their
    // fallback.
    const SkillData* GetInfoById(int skill_id) const {
        return FindFirst([&](const SkillData& r) { return r.id == skill_id; });
    }
    std::vector<int> GetSkillIdList() const;
    std::vector<std::string> GetSkillNameList() const;
    bool IsAdvSkill(int id) const;
    std::string GetSkillNameById(int id) const;
    // Reads a decimal id; a text that is not one gives "unknown".
    std::string GetSkillNameById(std::string_view str_id) const;
    std::string GetSkillDescById(int id) const;
    int GetSkillMaxLevel(int id) const;
    int GetLevelMaxById(int skill_id) const { return GetSkillMaxLevel(skill_id); }
    // Whether `skill_level` has reached the highest level of skill `skill_id` (false for an unknown skill).
    bool IsLevelMaxById(int skill_id, int skill_level) const;
    // Matches the level exactly: with steps 1 and 3, asking for 2 gives null, not the nearest
    // step. Null also stands for an unknown skill or one without steps.
    const SpecData* GetSpecDataById(int skill_id, int skill_level) const;
    // Fills the table from a given JSON text at once; false (rows kept) when it does not parse or lacks the rows.
    bool Load(std::string_view text);

    NORVIK_LIST_TABLE(HeroSkillTable, "hero_skill", "hero_skilldatas", "hero_skilldata")
};

struct HeroLeaderLevelData {
    int lv = 0, data1 = 0, data2 = 0, data3 = 0, data4 = 0, cost = 0, need_item = 0, need_num = 0;
    std::string desc;
};
BOOST_DESCRIBE_STRUCT(HeroLeaderLevelData, (), (lv, data1, data2, data3, data4, cost, need_item, need_num, desc))

struct HeroLeaderLevelDatas {
    // A plain vector, unlike the skill steps, so only the wrapper in HeroLeaderData can be absent.
    std::vector<HeroLeaderLevelData> leveldata;
};
BOOST_DESCRIBE_STRUCT(HeroLeaderLevelDatas, (), (leveldata))

struct HeroLeaderData {
    int id = 0;
    std::string name;
    int category = 0, lead_item = 0, lead_item_num = 0;
    std::string lead_effect;
    std::optional<HeroLeaderLevelDatas> leveldatas;
};
BOOST_DESCRIBE_STRUCT(HeroLeaderData, (), (id, name, category, lead_item, lead_item_num, lead_effect, leveldatas))

class HeroLeaderSkillTable : public ListTable<HeroLeaderSkillTable, HeroLeaderData> {
public:
    using HeroLeaderData = Norvik::HeroLeaderData;
    using LevelDatas = HeroLeaderLevelDatas;
    using LevelData = HeroLeaderLevelData;

    bool ExistsInfoById(int id) const { return GetInfoById(id) != nullptr; }
    const HeroLeaderData* GetInfoById(int id) const {
        return FindFirst([&](const HeroLeaderData& r) { return r.id == id; });
    }

    NORVIK_LIST_TABLE(HeroLeaderSkillTable, "hero_leaderskill", "heroleaderdatas", "heroleaderdata")
};

struct HeroAbilData {
    // `grade` selects the range, `min` is the value at level 1 and `delta` is the gain per further
    // level.
    int grade = 0, min = 0, max = 0, delta = 0;
};
BOOST_DESCRIBE_STRUCT(HeroAbilData, (), (grade, min, max, delta))

struct HeroAbilDatas {
    std::vector<HeroAbilData> abildata;
};
BOOST_DESCRIBE_STRUCT(HeroAbilDatas, (), (abildata))

struct HeroJobData {
    int jid = 0;
    std::string name;
    std::string desc;
    int group = 0, image = 0, sex = 0;
    // When absent, the job has no range for any grade, and GetAbilDataByGrade gives null.
    std::optional<HeroAbilDatas> abildatas;
};
BOOST_DESCRIBE_STRUCT(HeroJobData, (), (jid, name, desc, group, image, sex, abildatas))

class HeroAbilityTable : public ListTable<HeroAbilityTable, HeroJobData> {
public:
    using JobData = HeroJobData;
    using AbilDatas = HeroAbilDatas;
    using AbilData = HeroAbilData;

    bool ExistsInfoById(int job_id) const { return GetInfoByJobId(job_id) != nullptr; }
    // Gives just the first row of the job. If its ranges are spread over several rows, use
    // GetAbilDataById, which goes on to the later ones.
    const JobData* GetInfoByJobId(int job_id) const {
        return FindFirst([&](const JobData& r) { return r.jid == job_id; });
    }
    // The first range of `grade` over every row of the job, in document order.
    const AbilData* GetAbilDataById(int job_id, int grade) const;

    NORVIK_LIST_TABLE(HeroAbilityTable, "hero_ability", "hero_abilitydatas", "hero_abilitydata")
};

// One hero's ability: the value at its level and the bonuses it gives, from a job row and a grade.
class HeroAbilityTableDto {
public:
    // The `tb_` fields are copied from the job row and the chosen range, with `tb_desc` built from
    // the job's text. The others are bonuses: ParserToBody sets those that belong to the job id
    // and leaves the rest at 0 or None.
    struct Info {
        int tb_jid = 0;
        std::string tb_name;
        std::string tb_desc;
        int tb_group = 0, tb_image = 0, tb_sex = 0, tb_grade = 0, tb_min = 0, tb_max = 0, tb_delta = 0;
        FleetWeaponFlag weapon_flag = FleetWeaponFlag::None;
        int weapon_dmg = 0, weapon_acc = 0, weapon_rss = 0, weapon_eva = 0;
        FleetShipFlag ship_flag = FleetShipFlag::None;
        int ship_dur = 0, ship_eva = 0;
        int people_gold = 0, people_mine = 0, people_powerplanet = 0, people_research_point = 0, people_ship_produce = 0;
    };

    HeroAbilityTableDto(const HeroJobData& jobData, int grade, int hero_ability_lv);

    const std::optional<Info>& GetInfo() const { return m_info; }
    int GetValue() const { return m_value; }
    // The m_info test comes first because an ability without a range has no flags to read; it
    // supports no weapon.
    bool IsSupportWeapon(FleetWeaponFlag weaponFlag) const { return m_info && SharesBit(weaponFlag, m_info->weapon_flag); }
    bool IsSupportShip(FleetShipFlag shipFlag) const { return m_info && SharesBit(shipFlag, m_info->ship_flag); }

    static const HeroAbilData* GetAbilDataByGrade(const HeroJobData& jobData, int grade);
    static int CalcValueByAbilData(const HeroAbilData& abilData, int hero_ability_lvl);
    static Info& ParserToHeader(Info& target, const HeroJobData& jobData, const HeroAbilData& abilData);
    // Not static, unlike ParserToHeader, because the bonuses take m_value; call it after that is
    // set.
    Info& ParserToBody(Info& target, const HeroJobData& jobData, const HeroAbilData& abilData) const;

private:
    // Empty when the job has no range for the grade. Test this rather than m_value, which can also
    // be 0 for a real range after clamping.
    std::optional<Info> m_info;
    int m_value = 0;
};

} // namespace Norvik
