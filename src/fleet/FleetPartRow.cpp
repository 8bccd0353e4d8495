/*
 * Looks up one ship part by kind and id and fills a row with its texts, or yields nothing when the
 * table lacks the id. A weapon's name and level come straight from its table entry, leaving `desc`
 * empty. Engines, armor and devices share one template that reads the texts through their dto,
 * leaving `weapon` null.
 */
#include "fleet/FleetPartRow.h"

#include "data/ShipDeviceTable.h"
#include "data/ShipTables.h"

#include <utility>

namespace Norvik::Fleet {

namespace {

// The name, level and description of `row`'s id as the table's dto writes them; none for an id the table lacks.
template <class Dto, class Table>
std::optional<FleetPartRow> WithDtoTexts(FleetPartRow row, const Table& table) {
    const auto* info = table.GetInfoById(row.id);
    if (!info) return std::nullopt;
    Dto dto(*info);
    row.name = dto.GetName();
    row.level = dto.GetLevel();
    row.desc = dto.GetDesc();
    return row;
}

} // namespace

std::optional<FleetPartRow> FleetPartRow::Find(FleetPartKind kind, int id) {
    FleetPartRow row;
    row.kind = kind;
    row.id = id;
    switch (kind) {
    case FleetPartKind::Weapon: {
        const auto* info = WeaponDataTable::Instance().GetInfoById(id);
        if (!info) return std::nullopt;
        row.name = info->name;
        row.level = info->lv;
        // Borrowed from the weapon table, not copied; the row does not own it.
        row.weapon = info;
        return row;
    }
    case FleetPartKind::Engine: return WithDtoTexts<ShipEngineTableDto>(std::move(row), ShipEngineTable::Instance());
    case FleetPartKind::Armor: return WithDtoTexts<ShipArmorInfoDto>(std::move(row), ShipArmorTable::Instance());
    case FleetPartKind::Device: return WithDtoTexts<ShipDeviceTableDto>(std::move(row), ShipDeviceTable::Instance());
    default: return std::nullopt;
    }
}

} // namespace Norvik::Fleet
