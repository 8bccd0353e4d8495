#pragma once
// The fleet stats the fleet screens show, one calculator and one stat widget each.
namespace Norvik::Fleet {

enum class FleetInfoStatKind : int {
    Attack = 0,
    Accuracy = 1,
    Reload = 2,
    Range = 3,
    Durability = 4,
    Evasion = 5,
    WeaponResist = 6,
    WeaponEvasion = 7,
};

} // namespace Norvik::Fleet
