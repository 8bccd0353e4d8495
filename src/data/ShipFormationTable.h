#pragma once
// The formations a fleet preset can take: name, texts, group and the grid cells its fleets stand on.
#include "data/ListTable.h"

#include <boost/describe/class.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Norvik {

struct FormationPositionData {
    std::vector<int> position;
};
BOOST_DESCRIBE_STRUCT(FormationPositionData, (), (position))

struct FormationAttributeData {
    int hp = 0, dmg_all = 0, acc_all = 0, eva_all = 0, rss_all = 0;
    int eva_beam = 0, eva_missile = 0, eva_fighter = 0, eva_cannon = 0;
    int dmg_beam = 0, dmg_missile = 0, dmg_fighter = 0, dmg_cannon = 0;
    int rss_beam = 0, rss_missile = 0, rss_fighter = 0, rss_cannon = 0;
};
BOOST_DESCRIBE_STRUCT(FormationAttributeData, (),
                      (hp, dmg_all, acc_all, eva_all, rss_all, eva_beam, eva_missile, eva_fighter, eva_cannon, dmg_beam, dmg_missile,
                       dmg_fighter, dmg_cannon, rss_beam, rss_missile, rss_fighter, rss_cannon))

struct FormationInfo {
    int id = 0;
    std::string name;
    std::string desc_spec1;
    std::string desc_spec2;
    int category = 0, type = 0, lv = 0;
    std::optional<FormationPositionData> positiondata;
    std::optional<FormationAttributeData> attributedata;
};
BOOST_DESCRIBE_STRUCT(FormationInfo, (), (id, name, desc_spec1, desc_spec2, category, type, lv, positiondata, attributedata))

struct FormationPosition {
    int rx = 0;
    int ry = 0;
    bool operator==(const FormationPosition&) const = default;
};

class ShipFormationTable : public IdListTable<ShipFormationTable, FormationInfo> {
public:
    using FormationInfo = Norvik::FormationInfo;
    using PositionData = FormationPositionData;
    using AttributeData = FormationAttributeData;

    static constexpr int WAR_SQUAD_DEFAULT_ID = 6001;
    static constexpr int WAR_SQUAD_NUM = 5;
    static constexpr int WAR_FLEET_TOTAL = 10;
    static constexpr int WAR_SQUAD_ROW_AXIS_X = 3;
    static constexpr int WAR_SQUAD_ROW_AXIS_Y = 2;

    // Cell `index` of the formation; 0 (logged when the row exists) when there is none.
    int GetPosition(long long formation_id, int index) const;
    // The grid coordinates of every cell of the formation's rows. A found list is kept for later calls;
    // an empty one is not, so a formation asked for before its rows arrived is found once they have.
    const std::vector<FormationPosition>& getFormationPosition(int formation_key);
    // The cell conversion: cells outside 20..29 move one to the right first.
    static FormationPosition ToFormationPosition(int cell);

private:
    std::map<int, std::vector<FormationPosition>> m_formationPositions;

    NORVIK_LIST_TABLE(ShipFormationTable, "ship_formation", "formation_data", "formation_info")
};

class ShipFormationTableDto {
public:
    explicit ShipFormationTableDto(int formationId);
    explicit ShipFormationTableDto(const FormationInfo* info) : m_info(info) {}

    std::string GetName() const { return m_info ? m_info->name : std::string(); }
    std::string GetDesc1() const;
    std::string GetDesc2() const;
    std::string GetNote() const;
    const std::vector<int>* GetPositions() const { return m_info && m_info->positiondata ? &m_info->positiondata->position : nullptr; }

private:
    const FormationInfo* m_info;
};

} // namespace Norvik
