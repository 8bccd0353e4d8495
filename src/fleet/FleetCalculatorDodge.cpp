#include "fleet/FleetCalculatorDodge.h"

#include "fleet/FleetCalculatorStatBase.h"

namespace Norvik::Fleet {

namespace {

int Floor(float value) { return FleetCalculatorStatBase::FloorValue(value); }

} // namespace

int FleetCalculatorDodge::GetTotal() const {
    const auto& f = m_fleetInfo;
    return Floor(f.eva_repeater + f.eva_ballista + f.eva_beam + f.eva_railgun);
}
int FleetCalculatorDodge::GetRepeater() const { return Floor(m_fleetInfo.eva_repeater); }
int FleetCalculatorDodge::GetBallista() const { return Floor(m_fleetInfo.eva_ballista); }
int FleetCalculatorDodge::GetBeam() const { return Floor(m_fleetInfo.eva_beam); }
int FleetCalculatorDodge::GetRailgun() const { return Floor(m_fleetInfo.eva_railgun); }

int FleetCalculatorResist::GetTotal() const {
    const auto& f = m_fleetInfo;
    return Floor(f.res_repeater + f.res_ballista + f.res_beam + f.res_railgun);
}
int FleetCalculatorResist::GetRepeater() const { return Floor(m_fleetInfo.res_repeater); }
int FleetCalculatorResist::GetBallista() const { return Floor(m_fleetInfo.res_ballista); }
int FleetCalculatorResist::GetBeam() const { return Floor(m_fleetInfo.res_beam); }
int FleetCalculatorResist::GetRailgun() const { return Floor(m_fleetInfo.res_railgun); }

} // namespace Norvik::Fleet
