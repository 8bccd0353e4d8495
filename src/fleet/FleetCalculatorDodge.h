#pragma once
// Read-outs of the per-weapon evasion and resistance the server sends in a fleet record, rounded down.
#include "player/PlayerFleet.h"

namespace Norvik::Fleet {

class FleetCalculatorDodge {
public:
    explicit FleetCalculatorDodge(const Player::PlayerFleetInfo& fleet) : m_fleetInfo(fleet) {}
    // The four values added as floats, then rounded down.
    int GetTotal() const;
    int GetRepeater() const;
    int GetBallista() const;
    int GetBeam() const;
    int GetRailgun() const;

private:
    Player::PlayerFleetInfo m_fleetInfo;
};

class FleetCalculatorResist {
public:
    explicit FleetCalculatorResist(const Player::PlayerFleetInfo& fleet) : m_fleetInfo(fleet) {}
    int GetTotal() const;
    int GetRepeater() const;
    int GetBallista() const;
    int GetBeam() const;
    int GetRailgun() const;

private:
    Player::PlayerFleetInfo m_fleetInfo;
};

} // namespace Norvik::Fleet
