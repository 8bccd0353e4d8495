#pragma once
// The classification of ids into kinds by range: gremlin parts, ship parts, technologies and weapon
// flags with their texts. Ids outside every range map to the kind's `None`, never to an error.
#include "core/FleetFlags.h"
#include "data/ScienceTables.h"

#include <string>

namespace Norvik {

enum class GremlinPartsKind : int { None = 0, Tonic = 1, Egg = 2, Tube = 3 };

class GremlinPartsKindUtil {
public:
    static GremlinPartsKind GetPartKind(long long itemId);
    // The kind's image id: the id with its last digit set to 1 (1015 gives 1011).
    static long long GetImageId(long long itemId) { return itemId / 10 * 10 + 1; }
};

enum class FleetPartKind : int { Weapon = 1, Engine = 2, Armor = 3, Device = 4, None = 99 };

class FleetPartKindUtil {
public:
    static FleetPartKind ToKind(long long itemId);
};

class ScienceTechnologyKindUtil {
public:
    static ScienceTechnologyKind ToKind(long long itemId);
};

class FleetWeaponFlagUtil {
public:
    static FleetWeaponFlag ToEnumByType(int weaponType);
    // From the weapon row's `type1`; without a row, by the id's range.
    static FleetWeaponFlag ToEnumById(long long weaponId);
    static std::string WeaponKindToString(FleetWeaponFlag kind);
    static std::string OptionKindToString(int kind);
    static bool IsTrue(int a, int b) { return (a & b) > 0; }
    static bool IsTrue(FleetWeaponFlag a, FleetWeaponFlag b) { return IsTrue(static_cast<int>(a), static_cast<int>(b)); }
    // The common-atlas stat icon of one weapon kind; empty for other values and combinations.
    static std::string ResIdCommon(FleetWeaponFlag weaponFlag);
};

} // namespace Norvik
