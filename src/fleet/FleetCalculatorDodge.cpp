/*
 * Floors four float fields of a fleet record copy, reached through member pointers; three halves
 * and a zero total 1, although each floors to 0.
 */
#include "fleet/FleetCalculatorDodge.h"

#include "fleet/FleetCalculatorStatBase.h"

#include <cstddef>

namespace Norvik::Fleet {

int FleetWeaponValues::GetTotal() const {
    const auto& f = m_fleetInfo;
    return FleetCalculatorStatBase::FloorValue(f.*m_fields[0] + f.*m_fields[1] + f.*m_fields[2] + f.*m_fields[3]);
}

int FleetWeaponValues::Value(int weapon) const {
    return FleetCalculatorStatBase::FloorValue(m_fleetInfo.*m_fields[static_cast<std::size_t>(weapon)]);
}

} // namespace Norvik::Fleet
