/*
 * Answers lookups about hero skills and turns a job ability into bonus numbers. Skill lookups go
 * through GetInfoById and fall back to a neutral result (UNKNOWN, 0, false or null) when the id is
 * not in the table. For abilities, the HeroAbilityTableDto constructor picks the range of the
 * grade, computes the value for the hero's level and then fills an Info with the row's data and
 * the bonuses its job id selects. The value must be set before the bonuses are filled, because
 * ParserToBody reads it from the object.
 */
#include "data/HeroSkillTables.h"

#include "data/TableText.h"

#include <algorithm>
#include <limits>

namespace Norvik {

// ---- HeroSkillTable

std::vector<int> HeroSkillTable::GetSkillIdList() const {
    std::vector<int> out;
    for (const auto& r : m_infoList) out.push_back(r.id);
    return out;
}

std::vector<std::string> HeroSkillTable::GetSkillNameList() const {
    std::vector<std::string> out;
    for (const auto& r : m_infoList) out.push_back(r.name);
    return out;
}

bool HeroSkillTable::IsAdvSkill(int id) const {
    const SkillData* r = GetInfoById(id);
    return r && r->adv_skill > 0;
}

// A known skill with an empty name gives the empty name here, while the text overload below gives
// UNKNOWN for it.
std::string HeroSkillTable::GetSkillNameById(int id) const {
    const SkillData* r = GetInfoById(id);
    return r ? r->name : std::string(UNKNOWN);
}

std::string HeroSkillTable::GetSkillNameById(std::string_view str_id) const {
    auto id = engine::json::ParseInt64Text(str_id);
    // The range is checked before narrowing to int; otherwise "4294967297" would wrap to 1 and
    // give the name of another skill.
    if (!id || *id < std::numeric_limits<int>::min() || *id > std::numeric_limits<int>::max()) return std::string(UNKNOWN);
    const SkillData* r = GetInfoById(static_cast<int>(*id));
    return r && !r->name.empty() ? r->name : std::string(UNKNOWN);
}

std::string HeroSkillTable::GetSkillDescById(int id) const {
    const SkillData* r = GetInfoById(id);
    return r && !r->desc.empty() ? r->desc : std::string(UNKNOWN);
}

// Scans all steps, so their order does not matter: levels 1, 3, 2 give 3. An unknown skill or one
// without steps gives 0.
int HeroSkillTable::GetSkillMaxLevel(int id) const {
    const SkillData* r = GetInfoById(id);
    if (!r || !r->specdatas || !r->specdatas->specdata) return 0;
    int best = 0;
    bool any = false;
    for (const auto& s : *r->specdatas->specdata) {
        // The first step seeds the result in place of 0, so a list holding just level -1 gives -1.
        best = any ? std::max(best, s.lv) : s.lv;
        any = true;
    }
    return best;
}

bool HeroSkillTable::IsLevelMaxById(int skill_id, int skill_level) const {
    // Without this check an unknown skill would have a maximum of 0, and level 0 would count as
    // reached.
    if (!GetInfoById(skill_id)) return false;
    return skill_level >= GetSkillMaxLevel(skill_id);
}

const HeroSkillSpecData* HeroSkillTable::GetSpecDataById(int skill_id, int skill_level) const {
    const SkillData* r = GetInfoById(skill_id);
    if (!r || !r->specdatas || !r->specdatas->specdata || r->specdatas->specdata->empty()) return nullptr;
    for (const auto& s : *r->specdatas->specdata)
        if (s.lv == skill_level) return &s;
    return nullptr;
}

bool HeroSkillTable::Load(std::string_view text) {
    JsonDocumentResult doc;
    doc.address = kLabel;
    auto parsed = engine::json::Parse(text);
    if (!parsed) return false;
    doc.value = std::move(*parsed);
    return ApplyDocument(doc);
}

// ---- HeroAbilityTable

const HeroAbilData* HeroAbilityTable::GetAbilDataById(int job_id, int grade) const {
    for (const auto& job : m_infoList) {
        if (job.jid != job_id) continue;
        // A row without the grade does not end the search, since a later row of the same job may
        // have it.
        if (const HeroAbilData* d = HeroAbilityTableDto::GetAbilDataByGrade(job, grade)) return d;
    }
    return nullptr;
}

// ---- HeroAbilityTableDto

HeroAbilityTableDto::HeroAbilityTableDto(const HeroJobData& jobData, int grade, int hero_ability_lv) {
    const HeroAbilData* range = GetAbilDataByGrade(jobData, grade);
    // With no range for the grade, m_value stays 0 and m_info stays empty.
    if (!range) return;
    m_value = CalcValueByAbilData(*range, hero_ability_lv);
    Info info;
    ParserToHeader(info, jobData, *range);
    ParserToBody(info, jobData, *range);
    m_info = std::move(info);
}

const HeroAbilData* HeroAbilityTableDto::GetAbilDataByGrade(const HeroJobData& jobData, int grade) {
    if (!jobData.abildatas) return nullptr;
    for (const auto& d : jobData.abildatas->abildata)
        if (d.grade == grade) return &d;
    return nullptr;
}

int HeroAbilityTableDto::CalcValueByAbilData(const HeroAbilData& abilData, int hero_ability_lvl) {
    // Level 1 gives min and each further level adds delta: min 10, delta 3, level 5 gives 10 + 3 *
    // 4 = 22. The 64-bit arithmetic keeps large factors from overflowing before the clamp to
    // 0..INT_MAX.
    const long long v = static_cast<long long>(abilData.min) + static_cast<long long>(abilData.delta) * (static_cast<long long>(hero_ability_lvl) - 1);
    return static_cast<int>(std::clamp<long long>(v, 0, std::numeric_limits<int>::max()));
}

HeroAbilityTableDto::Info& HeroAbilityTableDto::ParserToHeader(Info& target, const HeroJobData& jobData, const HeroAbilData& abilData) {
    target.tb_jid = jobData.jid;
    target.tb_name = jobData.name;
    target.tb_group = jobData.group;
    target.tb_image = jobData.image;
    target.tb_sex = jobData.sex;
    target.tb_grade = abilData.grade;
    target.tb_min = abilData.min;
    target.tb_max = abilData.max;
    target.tb_delta = abilData.delta;
    target.tb_desc = TableText::ReplaceDataTo(jobData.desc, abilData.min);
    return target;
}

HeroAbilityTableDto::Info& HeroAbilityTableDto::ParserToBody(Info& target, const HeroJobData& jobData, const HeroAbilData&) const {
    // The last entry has all 31 low bits set, so it overlaps the other four.
    static constexpr int kFlags[] = {1, 2, 4, 8, 2147483647};
    const int jid = jobData.jid;
    const int v = m_value;
    if (jid >= 101 && jid <= 115) {
        // Three runs of five ids reuse the same flags: 113 gives (113 - 101) % 5 = 2, so flag 4.
        // Ids 101..105 set weapon_dmg, 106..110 weapon_acc and 111..115 both.
        const int k = (jid - 101) % 5;
        target.weapon_flag = static_cast<FleetWeaponFlag>(kFlags[k]);
        if (jid <= 105 || jid >= 111) target.weapon_dmg = v;
        if (jid >= 106) target.weapon_acc = v;
    } else if (jid >= 201 && jid <= 205) {
        target.ship_flag = static_cast<FleetShipFlag>(kFlags[jid - 201]);
        target.ship_dur = v;
    } else if (jid >= 211 && jid <= 214) {
        // Four ids reach just the first four flags: 211 gives 1 and 214 gives 8.
        target.weapon_flag = static_cast<FleetWeaponFlag>(kFlags[jid - 211]);
        target.weapon_rss = v;
        target.weapon_eva = v;
    } else if (jid >= 215 && jid <= 218) {
        target.ship_flag = static_cast<FleetShipFlag>(kFlags[jid - 215]);
        target.ship_dur = v;
        target.ship_eva = v;
    } else if (jid == 301) {
        target.people_gold = v;
    } else if (jid == 302) {
        target.people_mine = v;
    } else if (jid == 303) {
        target.people_powerplanet = v;
    } else if (jid == 304) {
        target.people_research_point = v;
    } else if (jid == 305) {
        target.people_ship_produce = v;
    }
    return target;
}

} // namespace Norvik
