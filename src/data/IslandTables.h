#pragma once
// Islands: one row per building kind with its per-level series, and the development cost rows keyed by
// the number of islands held.
#include "data/ListTable.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Norvik {

struct BuildingInfo {
    int id = 0;
    std::string name, desc, effect_icon, effect_icon_name, effect_desc, effect_result;
    int gold = 0;
    float gold_factor = 0, gold_plus = 0;
    int mine = 0;
    float mine_factor = 0, mine_plus = 0;
    int ap = 0;
    float ap_factor = 0, ap_plus = 0;
    double effect = 0, effect_factor = 0, effect_plus = 0;
    int exp = 0;
    float exp_factor = 0, exp_plus = 0;
    int point = 0;
    float point_factor = 0, point_plus = 0;
    int max = 0;
};
BOOST_DESCRIBE_STRUCT(BuildingInfo, (),
                      (id, name, desc, effect_icon, effect_icon_name, effect_desc, effect_result, gold, gold_factor, gold_plus, mine,
                       mine_factor, mine_plus, ap, ap_factor, ap_plus, effect, effect_factor, effect_plus, exp, exp_factor, exp_plus, point,
                       point_factor, point_plus, max))

// Rows in building-kind order: the row at position k is kind k and has id k + 1.
class IslandBuildingTable : public IdListTable<IslandBuildingTable, BuildingInfo> {
public:
    using BuildingInfo = Norvik::BuildingInfo;

    NORVIK_LIST_TABLE(IslandBuildingTable, "island_building", "building_datas", "building_data")
};

struct IslandCost {
    int island_num = 0, level = 0, gold = 0, mineral = 0, element1 = 0, element2 = 0, element3 = 0, exp = 0;
};
BOOST_DESCRIBE_STRUCT(IslandCost, (), (island_num, level, gold, mineral, element1, element2, element3, exp))

class IslandDataTable : public ListTable<IslandDataTable, IslandCost> {
public:
    using Cost = IslandCost;

    std::vector<const Cost*> GetArray() const { return GetInfoArray(); }
    bool ExistsInfoByNum(int island_num) const { return GetInfoByNum(island_num) != nullptr; }
    const Cost* GetInfoByNum(int island_num) const {
        return FindFirst([&](const Cost& r) { return r.island_num == island_num; });
    }
    // The first row whose level reaches `level`; the last row when none does; null for no rows.
    const Cost* GetInfoByLevel(int level) const {
        if (m_infoList.empty()) return nullptr;
        const Cost* r = FindFirst([&](const Cost& c) { return c.level >= level; });
        return r ? r : &m_infoList.back();
    }

    NORVIK_LIST_TABLE(IslandDataTable, "island_data", "island_data", "develop_cost")
};

} // namespace Norvik
