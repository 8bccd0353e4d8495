#pragma once
// Read-outs of the per-weapon evasion and resistance the server sends in a fleet record, rounded down.
#include "player/PlayerFleet.h"

#include <array>

namespace Norvik::Fleet {

// The four per-weapon values of a fleet record that a read-out names, each rounded down.
class FleetWeaponValues {
public:
    // The four values added as floats, then rounded down.
    int GetTotal() const;
    int GetRepeater() const { return Value(0); }
    int GetBallista() const { return Value(1); }
    int GetBeam() const { return Value(2); }
    int GetRailgun() const { return Value(3); }

protected:
    using Field = float Player::PlayerFleetInfo::*;
    // The fields of the repeater, the ballista, the beam and the railgun, in that order.
    FleetWeaponValues(const Player::PlayerFleetInfo& fleet, std::array<Field, 4> fields) : m_fleetInfo(fleet), m_fields(fields) {}

private:
    int Value(int weapon) const;

    Player::PlayerFleetInfo m_fleetInfo;
    std::array<Field, 4> m_fields;
};

class FleetCalculatorDodge : public FleetWeaponValues {
public:
    explicit FleetCalculatorDodge(const Player::PlayerFleetInfo& fleet)
        : FleetWeaponValues(fleet, {&Player::PlayerFleetInfo::eva_repeater, &Player::PlayerFleetInfo::eva_ballista,
                                    &Player::PlayerFleetInfo::eva_beam, &Player::PlayerFleetInfo::eva_railgun}) {}
};

class FleetCalculatorResist : public FleetWeaponValues {
public:
    explicit FleetCalculatorResist(const Player::PlayerFleetInfo& fleet)
        : FleetWeaponValues(fleet, {&Player::PlayerFleetInfo::res_repeater, &Player::PlayerFleetInfo::res_ballista,
                                    &Player::PlayerFleetInfo::res_beam, &Player::PlayerFleetInfo::res_railgun}) {}
};

} // namespace Norvik::Fleet
