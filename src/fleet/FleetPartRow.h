#pragma once
// What the part screens (the design slots, the part equipment window and the part balloon) show of one
// part: its row in the table of a slot's kind, with the name, level and description as that kind writes
// them, and the weapon row itself for the weapon stat lines. A value; nothing is kept.
#include "core/GameKindUtil.h"

#include <optional>
#include <string>

namespace Norvik {
struct WeaponInfo;
}

namespace Norvik::Fleet {

struct FleetPartRow {
    FleetPartKind kind = FleetPartKind::None;
    int id = 0;
    std::string name;
    int level = 0;
    // Armor: ", " as line breaks; engine: the escaped line breaks; device: its values filled in first.
    std::string desc;
    const WeaponInfo* weapon = nullptr;

    // The row of `id` in the table of `kind`; none for an id the table lacks (0 included) or another kind.
    static std::optional<FleetPartRow> Find(FleetPartKind kind, int id);
};

} // namespace Norvik::Fleet
