#pragma once
// Bit sets of weapon kinds and hull kinds. A bonus applies to a fleet when its set and the fleet's kind
// share a bit. `All` is the 31 value bits of a signed 32-bit integer, not -1.
namespace Norvik {

enum class FleetWeaponFlag : int {
    None = 0,
    Repeater = 1,
    Ballista = 2,
    Beam = 4,
    Railgun = 8,
    All = 2147483647,
};

enum class FleetShipFlag : int {
    None = 0,
    Cog = 1,
    Caraval = 2,
    Galleon = 4,
    Armion = 8,
    All = 2147483647,
};

constexpr FleetWeaponFlag operator|(FleetWeaponFlag a, FleetWeaponFlag b) {
    return static_cast<FleetWeaponFlag>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr FleetShipFlag operator|(FleetShipFlag a, FleetShipFlag b) {
    return static_cast<FleetShipFlag>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool SharesBit(FleetWeaponFlag a, FleetWeaponFlag b) { return (static_cast<int>(a) & static_cast<int>(b)) != 0; }
constexpr bool SharesBit(FleetShipFlag a, FleetShipFlag b) { return (static_cast<int>(a) & static_cast<int>(b)) != 0; }

} // namespace Norvik
