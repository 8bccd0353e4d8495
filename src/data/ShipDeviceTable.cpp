/*
 * Translates a device row's effect code into stat deltas, fills in its description text and adds
 * up the deltas of several devices. The constructor of ShipDeviceTableDto runs Parser, so the
 * getters and totals read finished data. Sum builds such a Dto for each id it finds and adds its
 * numbers field by field. Negation and addition go through the wrapping helpers, so extreme table
 * values cannot cause undefined overflow.
 */
#include "data/ShipDeviceTable.h"

#include "data/TableText.h"

#include <cstdint>

namespace Norvik {

namespace {
// 32-bit arithmetic that wraps as the game's does, never undefined.
int Neg(int v) { return static_cast<int>(0u - static_cast<std::uint32_t>(v)); }
// 2147483647 + 1 gives -2147483648. Wrapping addition does not depend on order, so the grouping in
// the totals does not affect the result.
int Add(int a, int b) { return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b)); }

// The weapon pairs that share one effect code; the first weapon takes `value1` and the second
// `value2`.
constexpr FleetWeaponFlag kRepeaterRailgun = FleetWeaponFlag::Repeater | FleetWeaponFlag::Railgun;
constexpr FleetWeaponFlag kBallistaBeam = FleetWeaponFlag::Ballista | FleetWeaponFlag::Beam;
} // namespace

ShipDeviceTableDto::ShipDeviceTableDto(const DeviceInfo& deviceInfo) : m_info(&deviceInfo) { Parser(); }

void ShipDeviceTableDto::Parser() {
    Data& d = m_data;
    const int v1 = m_info->value1;
    const int v2 = m_info->value2;
    auto all4 = [](int& a, int& b, int& c, int& e, int v) { a = b = c = e = v; };
    // One weapon's value from `value1`, and its partner's from `value2` when that is set.
    auto pairOf = [&](FleetWeaponFlag both, FleetWeaponFlag one, int& first, int& partner) {
        // The flag names the partner only when it gets a value. Code 1011 with values 10 and 0
        // sets Repeater and `dmg_repeater` 10; with 10 and 5 it sets both weapons and also
        // `dmg_railgun` 5. A negative `value2` counts as set.
        d.fleetWeaponFlag = v2 != 0 ? both : one;
        first = v1;
        if (v2 != 0) partner = v2;
    };
    // Each code writes just the fields it affects, and the others keep the zeros and the None flag
    // from Data.
    switch (m_info->type) {
    case 1001: d.fleetWeaponFlag = FleetWeaponFlag::All; all4(d.dmg_repeater, d.dmg_ballista, d.dmg_beam, d.dmg_railgun, v1); break;
    // Accuracy comes from `value2` here, while 1001 takes damage from `value1`; the codes 1031 to
    // 1034 split the two values the same way.
    case 1002: d.fleetWeaponFlag = FleetWeaponFlag::All; all4(d.acc_repeater, d.acc_ballista, d.acc_beam, d.acc_railgun, v2); break;
    case 1011: pairOf(kRepeaterRailgun, FleetWeaponFlag::Repeater, d.dmg_repeater, d.dmg_railgun); break;
    case 1012: pairOf(kRepeaterRailgun, FleetWeaponFlag::Repeater, d.acc_repeater, d.acc_railgun); break;
    case 1021: pairOf(kBallistaBeam, FleetWeaponFlag::Ballista, d.dmg_ballista, d.dmg_beam); break;
    case 1022: pairOf(kBallistaBeam, FleetWeaponFlag::Ballista, d.acc_ballista, d.acc_beam); break;
    case 1031: d.fleetWeaponFlag = FleetWeaponFlag::Repeater; d.dmg_repeater = v1; d.acc_repeater = v2; break;
    case 1032: d.fleetWeaponFlag = FleetWeaponFlag::Ballista; d.dmg_ballista = v1; d.acc_ballista = v2; break;
    case 1033: d.fleetWeaponFlag = FleetWeaponFlag::Beam; d.dmg_beam = v1; d.acc_beam = v2; break;
    case 1034: d.fleetWeaponFlag = FleetWeaponFlag::Railgun; d.dmg_railgun = v1; d.acc_railgun = v2; break;
    // Codes 1041 to 1044 trade one stat for the other. Repeater and Beam lose damage and gain
    // accuracy, Ballista and Railgun the reverse. The table holds positive amounts and the sign is
    // applied here: 1041 with 5 and 8 gives damage -5 and accuracy 8.
    case 1041: d.fleetWeaponFlag = FleetWeaponFlag::Repeater; d.dmg_repeater = Neg(v1); d.acc_repeater = v2; break;
    case 1042: d.fleetWeaponFlag = FleetWeaponFlag::Ballista; d.dmg_ballista = v1; d.acc_ballista = Neg(v2); break;
    case 1043: d.fleetWeaponFlag = FleetWeaponFlag::Beam; d.dmg_beam = Neg(v1); d.acc_beam = v2; break;
    case 1044: d.fleetWeaponFlag = FleetWeaponFlag::Railgun; d.dmg_railgun = v1; d.acc_railgun = Neg(v2); break;
    case 2001: d.durability = v1; break;
    // The resistance and evasion pairs flag both weapons even when `value2` is 0, unlike the codes
    // that go through `pairOf`.
    case 2021: d.fleetWeaponFlag = kRepeaterRailgun; d.rss_repeater = v1; d.rss_railgun = v2; break;
    case 2022: d.fleetWeaponFlag = kBallistaBeam; d.rss_ballista = v1; d.rss_beam = v2; break;
    case 2031: d.speed = v1; break;
    case 2041: d.fleetWeaponFlag = kRepeaterRailgun; d.eva_repeater = v1; d.eva_railgun = v2; break;
    case 2042: d.fleetWeaponFlag = kBallistaBeam; d.eva_ballista = v1; d.eva_beam = v2; break;
    case 2051: d.fleetWeaponFlag = FleetWeaponFlag::Repeater; d.rss_repeater = v1; d.eva_repeater = v2; break;
    case 2052: d.fleetWeaponFlag = FleetWeaponFlag::Ballista; d.rss_ballista = v1; d.eva_ballista = v2; break;
    case 2053: d.fleetWeaponFlag = FleetWeaponFlag::Beam; d.rss_beam = v1; d.eva_beam = v2; break;
    case 2054: d.fleetWeaponFlag = FleetWeaponFlag::Railgun; d.rss_railgun = v1; d.eva_railgun = v2; break;
    // Effects that are not tied to a weapon leave the flag at None.
    case 3001: d.steath_distance = v1; break;
    case 3011: d.restoration_success_rate = v1; break;
    case 3021: d.provoking_rate = v1; break;
    case 3031: d.fleetWeaponFlag = FleetWeaponFlag::All; all4(d.rss_repeater, d.rss_ballista, d.rss_beam, d.rss_railgun, v1); break;
    case 3032: d.fleetWeaponFlag = FleetWeaponFlag::All; all4(d.eva_repeater, d.eva_ballista, d.eva_beam, d.eva_railgun, v1); break;
    // An unknown code yields all zeros, so the device adds nothing to a sum.
    default: break;
    }
}

std::string ShipDeviceTableDto::GetDesc() const {
    std::string text = m_info->desc;
    const std::pair<const char*, int> values[] = {
        {"{{value1}}", m_info->value1}, {"{{value2}}", m_info->value2}, {"{{value3}}", m_info->value3}, {"{{value4}}", m_info->value4}};
    // Works on a copy, so the row keeps its placeholders. The numbers go in before the line breaks
    // are made, and a placeholder absent from the text is no error.
    for (const auto& [placeholder, value] : values) text = TableText::ReplaceAll(std::move(text), placeholder, std::to_string(value));
    return TableText::ReplaceToNewLine(std::move(text), ", ");
}

int ShipDeviceTableDto::GetDmgTotal() const {
    return Add(Add(m_data.dmg_repeater, m_data.dmg_ballista), Add(m_data.dmg_beam, m_data.dmg_railgun));
}
int ShipDeviceTableDto::GetAccTotal() const {
    return Add(Add(m_data.acc_repeater, m_data.acc_ballista), Add(m_data.acc_beam, m_data.acc_railgun));
}
int ShipDeviceTableDto::GetRssTotal() const {
    return Add(Add(m_data.rss_repeater, m_data.rss_ballista), Add(m_data.rss_beam, m_data.rss_railgun));
}
int ShipDeviceTableDto::GetEvaTotal() const {
    return Add(Add(m_data.eva_repeater, m_data.eva_ballista), Add(m_data.eva_beam, m_data.eva_railgun));
}

ShipDeviceTableDto::Data ShipDeviceTableUtil::Sum(const std::vector<DeviceInfo>& deviceInfoList, std::span<const long long> device_ids) {
    ShipDeviceTableDto::Data total;
    for (long long rawId : device_ids) {
        // Keeps the low 32 bits of the id, since row ids are int: 4294967297 becomes 1.
        const int id = static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(rawId)));
        const DeviceInfo* row = nullptr;
        for (const auto& r : deviceInfoList)
            if (r.id == id) {
                row = &r;
                break;
            }
        // An id without a row is passed over, and the remaining devices still count.
        if (!row) continue;
        const ShipDeviceTableDto::Data d = ShipDeviceTableDto(*row).GetData();
        // `sums` and `parts` are matched by position, so a stat must be added to both at the same
        // place. The weapon flag, `steath_distance`, `restoration_success_rate` and
        // `provoking_rate` are not in the lists and keep their defaults in the total.
        int* const sums[] = {&total.dmg_repeater, &total.dmg_ballista, &total.dmg_beam, &total.dmg_railgun,
                             &total.acc_repeater, &total.acc_ballista, &total.acc_beam, &total.acc_railgun,
                             &total.rss_repeater, &total.rss_ballista, &total.rss_beam, &total.rss_railgun,
                             &total.eva_repeater, &total.eva_ballista, &total.eva_beam, &total.eva_railgun,
                             &total.durability,   &total.speed};
        const int parts[] = {d.dmg_repeater, d.dmg_ballista, d.dmg_beam, d.dmg_railgun, d.acc_repeater, d.acc_ballista,
                             d.acc_beam,     d.acc_railgun,  d.rss_repeater, d.rss_ballista, d.rss_beam, d.rss_railgun,
                             d.eva_repeater, d.eva_ballista, d.eva_beam,  d.eva_railgun,  d.durability, d.speed};
        // The bound comes from `parts`; `sums` must have at least as many entries.
        for (std::size_t i = 0; i < std::size(parts); ++i) *sums[i] = Add(*sums[i], parts[i]);
    }
    return total;
}

} // namespace Norvik
