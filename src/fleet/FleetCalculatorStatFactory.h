#pragma once
// Makes the calculator of one fleet stat, fully computed.
#include "fleet/FleetCalculatorStatBase.h"

#include <memory>

namespace Norvik::Fleet {

class FleetCalculatorStatFactory {
public:
    // The calculator of the kind for the fleet; null for a kind without one.
    static std::unique_ptr<FleetCalculatorStatBase> Create(FleetInfoStatKind kind, const Player::PlayerFleetInfo& fleet);
};

} // namespace Norvik::Fleet
