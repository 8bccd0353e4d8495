/*
 * Turns a stat kind into a heap-allocated calculator that the caller owns through the base
 * pointer, whose virtual destructor lets it be deleted that way. Construction does the whole
 * computation from the fleet record, so Run and GetValue can be called on the result straight
 * away.
 */
#include "fleet/FleetCalculatorStatFactory.h"

#include "fleet/FleetCalculatorStats.h"

namespace Norvik::Fleet {

std::unique_ptr<FleetCalculatorStatBase> FleetCalculatorStatFactory::Create(FleetInfoStatKind kind, const Player::PlayerFleetInfo& fleet) {
    switch (kind) {
    case FleetInfoStatKind::Attack: return std::make_unique<FleetCalculatorStatAttack>(fleet);
    case FleetInfoStatKind::Accuracy: return std::make_unique<FleetCalculatorStatAccuracy>(fleet);
    case FleetInfoStatKind::Reload: return std::make_unique<FleetCalculatorStatReload>(fleet);
    case FleetInfoStatKind::Range: return std::make_unique<FleetCalculatorStatRange>(fleet);
    case FleetInfoStatKind::Durability: return std::make_unique<FleetCalculatorStatDurability>(fleet);
    case FleetInfoStatKind::Evasion: return std::make_unique<FleetCalculatorStatEvasion>(fleet);
    case FleetInfoStatKind::WeaponResist: return std::make_unique<FleetCalculatorStatWeaponResist>(fleet);
    case FleetInfoStatKind::WeaponEvasion: return std::make_unique<FleetCalculatorStatWeaponEvasion>(fleet);
    }
    // Reached for a value outside the enumerators, such as 8 cast to the kind.
    return nullptr;
}

} // namespace Norvik::Fleet
