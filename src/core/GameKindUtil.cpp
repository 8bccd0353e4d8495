/*
 * Sorts item and weapon ids into kinds by fixed ranges with both ends included, and turns weapon
 * flags and option kinds into texts and icon names. The functions keep no state and do not call
 * one another. ToEnumById asks the weapon table first and uses ranges only when there is no row.
 * Input that matches nothing gives None, a single space or an empty string, depending on the
 * function.
 */
#include "core/GameKindUtil.h"

#include "data/ShipTables.h"
#include "data/TextTables.h"

namespace Norvik {

GremlinPartsKind GremlinPartsKindUtil::GetPartKind(long long itemId) {
    // The numbers between the blocks belong to no kind: 1020 is an Egg and 1120 a Tonic, but 1050
    // gives None.
    if (itemId >= 1011 && itemId <= 1037) return GremlinPartsKind::Egg;
    if (itemId >= 1111 && itemId <= 1137) return GremlinPartsKind::Tonic;
    if ((itemId >= 1211 && itemId <= 1237) || (itemId >= 1311 && itemId <= 1337)) return GremlinPartsKind::Tube;
    // One unbroken range, unlike the short blocks above, so 1450 is a Tonic although 1050 is
    // nothing.
    if (itemId >= 1411 && itemId <= 1837) return GremlinPartsKind::Tonic;
    return GremlinPartsKind::None;
}

FleetPartKind FleetPartKindUtil::ToKind(long long itemId) {
    if (itemId >= 2001 && itemId <= 3000) return FleetPartKind::Weapon;
    if (itemId >= 3001 && itemId <= 4000) return FleetPartKind::Engine;
    if (itemId >= 4001 && itemId <= 5000) return FleetPartKind::Armor;
    if (itemId >= 5001 && itemId <= 6000) return FleetPartKind::Device;
    return FleetPartKind::None;
}

ScienceTechnologyKind ScienceTechnologyKindUtil::ToKind(long long itemId) {
    using K = ScienceTechnologyKind;
    struct Range {
        long long from, to;
        K kind;
    };
    // The ranges do not overlap, so their order does not affect the result. A new range must keep
    // to that, because the first match wins. 2250 gives Weapon_Ballista, while 2050 and 2600 fall
    // into gaps and give None.
    static constexpr Range kRanges[] = {
        {1001, 2000, K::Ship},          {2101, 2200, K::Weapon_Repeater}, {2201, 2300, K::Weapon_Ballista},
        {2301, 2400, K::Weapon_ShockCannon}, {2401, 2500, K::Weapon_Railgun}, {3001, 4000, K::Engine},
        {4001, 5000, K::Armor},         {5001, 6000, K::Device},          {6001, 7000, K::Fomation},
    };
    for (const auto& r : kRanges)
        if (itemId >= r.from && itemId <= r.to) return r.kind;
    return K::None;
}

FleetWeaponFlag FleetWeaponFlagUtil::ToEnumByType(int weaponType) {
    switch (weaponType) {
    case 1: return FleetWeaponFlag::Repeater;
    case 2: return FleetWeaponFlag::Ballista;
    case 3: return FleetWeaponFlag::Beam;
    case 4: return FleetWeaponFlag::Railgun;
    default: return FleetWeaponFlag::None;
    }
}

FleetWeaponFlag FleetWeaponFlagUtil::ToEnumById(long long weaponId) {
    if (const WeaponInfo* row = WeaponDataTable::Instance().GetInfoById(weaponId)) {
        // A kind outside 1..31 has no bit; it gives None rather than an undefined shift.
        const int shift = row->type1 - 1;
        // A type1 of 3 gives shift 2 and the value 4; a type1 of 0 gives shift -1 and so None.
        return shift >= 0 && shift < 31 ? static_cast<FleetWeaponFlag>(1 << shift) : FleetWeaponFlag::None;
    }
    // Tested from the highest bound down, so each test needs only its lower end: 2350 fails the
    // first and stops at Beam. Whatever lies below 2200, zero included, ends as Repeater, so this
    // path never gives None.
    if (weaponId >= 2400) return FleetWeaponFlag::Railgun;
    if (weaponId >= 2300) return FleetWeaponFlag::Beam;
    if (weaponId >= 2200) return FleetWeaponFlag::Ballista;
    return FleetWeaponFlag::Repeater;
}

std::string FleetWeaponFlagUtil::WeaponKindToString(FleetWeaponFlag kind) {
    switch (kind) {
    case FleetWeaponFlag::Repeater: return InfoTermTable::GetValue("info_weapon_repeater");
    case FleetWeaponFlag::Ballista: return InfoTermTable::GetValue("info_weapon_ballista");
    case FleetWeaponFlag::Beam: return InfoTermTable::GetValue("info_weapon_beam");
    case FleetWeaponFlag::Railgun: return InfoTermTable::GetValue("info_weapon_railgun");
    default: return " ";
    }
}

std::string FleetWeaponFlagUtil::OptionKindToString(int kind) {
    // The whole value is compared, not its bits, so 3 gives the blank text and not the first two
    // together.
    switch (kind) {
    case 1: return InfoTermTable::GetValue("info_ship_accuracy");
    case 2: return InfoTermTable::GetValue("info_ship_evade");
    case 4: return InfoTermTable::GetValue("info_resist");
    default: return " ";
    }
}

std::string FleetWeaponFlagUtil::ResIdCommon(FleetWeaponFlag weaponFlag) {
    switch (weaponFlag) {
    case FleetWeaponFlag::Repeater: return "icon_stat_121";
    case FleetWeaponFlag::Ballista: return "icon_stat_122";
    case FleetWeaponFlag::Beam: return "icon_stat_123";
    case FleetWeaponFlag::Railgun: return "icon_stat_124";
    default: return std::string();
    }
}

} // namespace Norvik
