/*
 * Stores hero templates in two id-keyed tables: one with a full template per row, the other with
 * groups that each hold a list of templates. A template inside a group has no id, so it is reached
 * through its group's row. HeroUnique2Table adds a two-argument GetInfoById, which would hide the
 * inherited lookup by id; its using declaration keeps both callable.
 */
#pragma once
// Complete hero templates: the special heroes given as rewards and the unique hero groups.
#include "data/ListTable.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Norvik {

struct HeroSpecialsData {
    int id = 0;
    std::string name;
    int image = 0, grade = 0, type = 0, level = 0, exp = 0, leadership = 0, job = 0, effect = 0;
    int factor_att = 0, factor_def = 0, factor_gov = 0, att = 0, def = 0, gov = 0;
    int skill_id = 0, skill_level = 0, specialize = 0, specialize_num = 0;
};
BOOST_DESCRIBE_STRUCT(HeroSpecialsData, (),
                      (id, name, image, grade, type, level, exp, leadership, job, effect, factor_att, factor_def, factor_gov, att, def, gov,
                       skill_id, skill_level, specialize, specialize_num))

class HeroSpecialsTable : public IdListTable<HeroSpecialsTable, HeroSpecialsData> {
public:
    using Data = HeroSpecialsData;

    // When several rows share an image, the earliest one is returned; null when none has it.
    const Data* GetInfoByImage(int image) const {
        return FindFirst([&](const Data& r) { return r.image == image; });
    }

    NORVIK_LIST_TABLE(HeroSpecialsTable, "hero_specials", "herospecialdatas", "herospecialdata")
};

struct HeroUniqueData {
    // Unlike HeroSpecialsData, this has no `id`, and it carries a leader skill as `leader_id` and
    // `leader_level`.
    int max_level = 0;
    std::string name;
    int image = 0, grade = 0, type = 0, level = 0, exp = 0, leadership = 0, job = 0, effect = 0;
    int factor_att = 0, factor_def = 0, factor_gov = 0, att = 0, def = 0, gov = 0;
    int skill_id = 0, skill_level = 0, special = 0, leader_id = 0, leader_level = 0;
};
BOOST_DESCRIBE_STRUCT(HeroUniqueData, (),
                      (max_level, name, image, grade, type, level, exp, leadership, job, effect, factor_att, factor_def, factor_gov, att,
                       def, gov, skill_id, skill_level, special, leader_id, leader_level))

struct HeroUniqueDatas {
    std::vector<HeroUniqueData> herodata;
};
BOOST_DESCRIBE_STRUCT(HeroUniqueDatas, (), (herodata))

struct HeroUniqueSpecialData {
    int id = 0;
    int category = 0;
    int collection_id = 0;
    std::string desc;
    // Absent when the row gives no templates, so test it before reading `herodata`.
    std::optional<HeroUniqueDatas> herodatas;
};
BOOST_DESCRIBE_STRUCT(HeroUniqueSpecialData, (), (id, category, collection_id, desc, herodatas))

class HeroUnique2Table : public IdListTable<HeroUnique2Table, HeroUniqueSpecialData> {
public:
    using HeroSpecialData = HeroUniqueSpecialData;
    using HeroDatas = HeroUniqueDatas;
    using HeroData = HeroUniqueData;

    using IdListTable::GetInfoById;
    // Nothing asks for a template by level; it selects none, as the game always did.
    const HeroData* GetInfoById(int /*id*/, int /*playerLevelCur*/) const { return nullptr; }

    // The last two names equal those of HeroSpecialsTable although the row types differ;
    // "hero_unique2" is what sets this table apart.
    NORVIK_LIST_TABLE(HeroUnique2Table, "hero_unique2", "herospecialdatas", "herospecialdata")
};

} // namespace Norvik
