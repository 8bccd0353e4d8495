#include "fleet/FleetPartRow.h"

#include "data/ShipDeviceTable.h"
#include "data/ShipTables.h"

namespace Norvik::Fleet {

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
        row.weapon = info;
        return row;
    }
    case FleetPartKind::Engine: {
        const auto* info = ShipEngineTable::Instance().GetInfoById(id);
        if (!info) return std::nullopt;
        ShipEngineTableDto dto(*info);
        row.name = dto.GetName();
        row.level = dto.GetLevel();
        row.desc = dto.GetDesc();
        return row;
    }
    case FleetPartKind::Armor: {
        const auto* info = ShipArmorTable::Instance().GetInfoById(id);
        if (!info) return std::nullopt;
        ShipArmorInfoDto dto(*info);
        row.name = dto.GetName();
        row.level = dto.GetLevel();
        row.desc = dto.GetDesc();
        return row;
    }
    case FleetPartKind::Device: {
        const auto* info = ShipDeviceTable::Instance().GetInfoById(id);
        if (!info) return std::nullopt;
        ShipDeviceTableDto dto(*info);
        row.name = dto.GetName();
        row.level = dto.GetLevel();
        row.desc = dto.GetDesc();
        return row;
    }
    default: return std::nullopt;
    }
}

} // namespace Norvik::Fleet
