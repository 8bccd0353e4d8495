/*
 * Sorts the mission rows in use into indexes by category, each holding pointers into the table's
 * own row list.
 */
#include "data/MissionTables.h"

namespace Norvik {

void MissionDataTable::OnRowsLoaded() {
    // Old entries point into the replaced rows, so they must go before the new ones are added.
    m_dicDayIds = {};
    m_dicWeeklyIds = {};
    m_dicMainTypes = {};
    m_dicCommanderIds = {};
    for (const Info& row : m_infoList) {
        if (row.use != 1) continue;
        switch (row.category) {
        case 2: m_dicMainTypes[row.type].push_back(&row); break;
        case 3: m_dicDayIds[row.id] = &row; break;
        case 4: m_dicWeeklyIds[row.id] = &row; break;
        case 5: m_dicCommanderIds[row.id] = &row; break;
        default: break;
        }
    }
}

} // namespace Norvik
