/*
 * Holds the row types of two tables and small wrappers that interpret a single row. A caller finds
 * a row through a table, then hands it to the matching Dto: the reinforcement one computes its
 * bonus record on construction, the research one derives kind, image and tier on each call. Both
 * wrappers keep a plain pointer to the row, so the table's rows must stay in place while a wrapper
 * is in use.
 */
#pragma once
// Science: the reinforcement chains with the bonus record each level gives, and the technology tree
// with costs, tags and comparison entries.
#include "core/FleetFlags.h"
#include "data/ListTable.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Norvik {

// One level of a reinforcement chain. Within a category, rows with the same `sub_type` belong
// together, and the smallest id among them starts the chain.
struct ScienceInfo {
    int id = 0;
    std::string name, name_sub, desc, effect_icon, effect_icon_name, desc_effect, desc_effect_next;
    int category = 0, sub_type = 0, point_required = 0, level_required = 0;
    int pre_science1 = 0, pre_science2 = 0, pre_science3 = 0;
    int effect_type = 0, effect_value1 = 0, effect_value2 = 0, effect_value3 = 0;
    int grade = 0, point = 0, exp = 0, fame = 0;
};
// The description lists the members by hand. A field added to the struct but not here stays
// invisible to code that walks the described members.
BOOST_DESCRIBE_STRUCT(ScienceInfo, (),
                      (id, name, name_sub, desc, effect_icon, effect_icon_name, desc_effect, desc_effect_next, category, sub_type,
                       point_required, level_required, pre_science1, pre_science2, pre_science3, effect_type, effect_value1,
                       effect_value2, effect_value3, grade, point, exp, fame))

class TechReinforceTable : public IdListTable<TechReinforceTable, ScienceInfo> {
public:
    using ScienceInfo = Norvik::ScienceInfo;

    // Gives the first matching row in table order, which need not be the one with the smallest id;
    // GetSubTypeFirstListByCategory picks by id.
    bool FindInfoByCategoryAndSubtype(int category, int sub_type, const ScienceInfo*& info) const;
    // Per sub type of the category (in order of first appearance): the smallest id, the start of its chain.
    std::vector<int> GetMinIdListByCategoryAndSubType(int category) const;
    // Per sub type of the category: the row with the smallest id (the earlier one on a tie).
    std::vector<const ScienceInfo*> GetSubTypeFirstListByCategory(int category) const;

    NORVIK_LIST_TABLE(TechReinforceTable, "tech_reinforce", "sciencedata", "scienceinfo")
};

// The bonus of one reinforcement row, computed once in the constructor; later changes to the row
// do not reach `GetInfo`.
class TechReinforceTableDto {
public:
    // A row fills the fields of one category only: a building amount, a weapon flag with damage or
    // accuracy, or a ship flag with durability or evasion. An unknown category or sub type leaves
    // the whole record at its defaults.
    struct Info {
        int builing_gold = 0, builing_mine = 0, builing_energy = 0, builing_research_point = 0, builing_ship_production = 0,
            builing_construction_cost = 0;
        FleetWeaponFlag weapon_flag = FleetWeaponFlag::None;
        int weapon_dmg = 0, weapon_acc = 0, weapon_rss = 0, weapon_eva = 0;
        FleetShipFlag ship_flag = FleetShipFlag::None;
        int ship_dur = 0, ship_eva = 0;
    };

    // Keeps the address of the argument, so a temporary must not be passed.
    explicit TechReinforceTableDto(const ScienceInfo& sciInfo);
    const ScienceInfo& GetSciInfo() const { return *m_sciInfo; }
    const Info& GetInfo() const { return m_info; }

private:
    void Parser();
    void ParserBuilding();
    void ParserWeapon();
    void ParserShip();

    const ScienceInfo* m_sciInfo;
    Info m_info;
};

struct TechCompares {
    std::vector<std::string> data;
};
BOOST_DESCRIBE_STRUCT(TechCompares, (), (data))

struct TechTagData {
    std::string t_name;
    int t_type = 0;
    std::string t_value;
    float t_num = 0;
};
BOOST_DESCRIBE_STRUCT(TechTagData, (), (t_name, t_type, t_value, t_num))

struct TechTagDatas {
    std::vector<TechTagData> tagdata;
};
BOOST_DESCRIBE_STRUCT(TechTagDatas, (), (tagdata))

struct TechItemInfo {
    int id = 0;
    std::string name, sname;
    int type = 0, show = 0, next1 = 0, next2 = 0, value = 0, preitem = 0, levelrequired = 0, itemrequired = 0;
    int rprequired = 0, dark = 0, ap = 0, gold = 0, mineral = 0, element1 = 0, element2 = 0, element3 = 0, pos_x = 0, pos_y = 0;
    // Optional because a document may lack them; once OnRowsLoaded has run, both hold a value.
    std::optional<TechCompares> compares;
    std::optional<TechTagDatas> tagdatas;
};
BOOST_DESCRIBE_STRUCT(TechItemInfo, (),
                      (id, name, sname, type, show, next1, next2, value, preitem, levelrequired, itemrequired, rprequired, dark, ap,
                       gold, mineral, element1, element2, element3, pos_x, pos_y, compares, tagdatas))

class TechResearchTable : public IdListTable<TechResearchTable, TechItemInfo> {
public:
    using ItemInfo = TechItemInfo;
    using Compares = TechCompares;
    using TagDatas = TechTagDatas;
    using TagData = TechTagData;

    std::vector<const ItemInfo*> GetInfoListByShow(int show) const {
        return FindAll([&](const ItemInfo& r) { return r.show == show; });
    }
    // The predecessor: the first row naming the id in `next1` or `next2`.
    bool FindPreInfoById(long long tech_id, const ItemInfo*& info) const {
        // An id can follow from either branch, so both links are checked. `info` becomes null when
        // no row leads to the id.
        info = FindFirst([&](const ItemInfo& r) { return IdEquals(r.next1, tech_id) || IdEquals(r.next2, tech_id); });
        return info != nullptr;
    }

protected:
    // Every row gets tags and comparison entries, empty when the document has none.
    void OnRowsLoaded() override;

    NORVIK_LIST_TABLE(TechResearchTable, "tech_research", "research_data", "research_info")
};

// The numbers are those of a research row's `show` column, which GetTechKind casts directly. A
// number without an enumerator, such as 10, passes through the cast unchanged, so a switch over
// the kind needs a default.
enum class ScienceTechnologyKind : int {
    None = 0,
    Weapon_Repeater = 1,
    Weapon_Ballista = 2,
    Weapon_ShockCannon = 3,
    Weapon_Railgun = 4,
    Ship = 5,
    Engine = 6,
    Armor = 7,
    Device = 8,
    Fomation = 9,
    Alien_Weapon = 11,
    Alien_Device = 12,
};

class TechResearchInfoDto {
public:
    explicit TechResearchInfoDto(const TechItemInfo& itemInfo) : m_itemInfo(&itemInfo) {}
    ScienceTechnologyKind GetTechKind() const { return static_cast<ScienceTechnologyKind>(m_itemInfo->show); }
    int GetImageId() const;
    // The tier is the last decimal digit: value 34 has tier 4, while a ship with that value uses
    // image 31.
    int GetImageTier() const { return m_itemInfo->value % 10; }

private:
    // Not owned; points at the row given to the constructor.
    const TechItemInfo* m_itemInfo;
};

} // namespace Norvik
