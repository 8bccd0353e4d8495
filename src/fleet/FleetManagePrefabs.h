#pragma once
// Registers the prefabs of the fleet manage view's own windows by their class names, as the game does
// at start-up: the owned-fleet list and its cell, the information window, the disband result and the
// hero change confirmation.
#include "fleet/FleetViewMode.h"

#include "player/PlayerFleet.h"

#include <functional>

namespace engine {
class GameObject;
}
namespace Norvik {
class BaseBehaviour;
}
namespace Norvik::Popups {
class SortPopup;
}

namespace Norvik::Fleet {

void RegisterFleetManagePrefabs();

// Ties the information window and the owned-fleet list that a scene attached from these prefabs to the
// scene: the shared sort popup, the root its popups open under and its mode switch. A panel that is not
// one of these windows is left alone.
void WireFleetManagePanels(BaseBehaviour* infoPanel, BaseBehaviour* fleetOwnPanel, Popups::SortPopup& sortPopup,
                           engine::GameObject& popupRoot,
                           std::function<void(FleetViewMode, Player::PlayerFleet::InfoPtr)> setViewMode);

} // namespace Norvik::Fleet
