/*
 * Reads the cells of a formation, converts them to grid coordinates and prepares the formation
 * texts. Converted lists are cached per formation in the table, so a repeated request skips the
 * rows. The Dto looks its row up once and answers with empty texts when there is none.
 */
#include "data/ShipFormationTable.h"

#include "data/TableText.h"

#include "engine/core/Log.h"

namespace Norvik {

namespace {
const engine::Log kLog("table");
}

int ShipFormationTable::GetPosition(long long formation_id, int index) const {
    const FormationInfo* row = GetInfoById(formation_id);
    if (!row) return 0;
    // The negative check must come before the cast, which would turn -1 into a huge index.
    if (!row->positiondata || index < 0 || static_cast<std::size_t>(index) >= row->positiondata->position.size()) {
        kLog.Debug("{}: formation {} has no cell {}", kLabel, formation_id, index);
        return 0;
    }
    return row->positiondata->position[static_cast<std::size_t>(index)];
}

FormationPosition ShipFormationTable::ToFormationPosition(int cell) {
    // Cell 12 becomes 13 and gives rx 3 - 3 = 0, ry 2 - 1 = 1; cell 21 stays and gives rx 2, ry 0.
    const int c = (cell >= 20 && cell <= 29) ? cell : cell + 1;
    return FormationPosition{WAR_SQUAD_ROW_AXIS_X - c % 10, WAR_SQUAD_ROW_AXIS_Y - c / 10};
}

const std::vector<FormationPosition>& ShipFormationTable::getFormationPosition(int formation_key) {
    if (auto it = m_formationPositions.find(formation_key); it != m_formationPositions.end()) return it->second;
    std::vector<FormationPosition> list;
    for (const auto& row : m_infoList) {
        if (row.id != formation_key || !row.positiondata) continue;
        for (int cell : row.positiondata->position) list.push_back(ToFormationPosition(cell));
    }
    if (list.empty()) {
        // Static, so the returned reference outlives the call.
        static const std::vector<FormationPosition> kEmpty;
        return kEmpty;
    }
    // Map nodes do not move, so references handed out earlier survive later insertions.
    return m_formationPositions.emplace(formation_key, std::move(list)).first->second;
}

ShipFormationTableDto::ShipFormationTableDto(int formationId) : m_info(ShipFormationTable::Instance().GetInfoById(formationId)) {}

std::string ShipFormationTableDto::GetDesc1() const {
    return m_info ? TableText::ReplaceToNewLine(m_info->desc_spec1, ", ") : std::string();
}

std::string ShipFormationTableDto::GetDesc2() const {
    return m_info ? TableText::ReplaceToNewLine(m_info->desc_spec2, ", ") : std::string();
}

std::string ShipFormationTableDto::GetNote() const {
    if (!m_info) return std::string();
    return TableText::ReplaceNewline(m_info->desc_spec1 + "\n" + m_info->desc_spec2);
}

} // namespace Norvik
