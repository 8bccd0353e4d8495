#pragma once
// Registers the prefabs of the fleet manage view's own windows by their class names, as the game does
// at start-up: the owned-fleet list and its cell, the information window, the disband result, the hero
// change confirmation, the ship design panel with its part equipment window, the ship body list, the body
// upgrade window and the fleet and part balloons.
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

// The panels a scene attached from these prefabs; any may be absent or another window.
struct FleetManagePanels {
    BaseBehaviour* infoPanel = nullptr;
    BaseBehaviour* fleetOwnPanel = nullptr;
    BaseBehaviour* designPanel = nullptr;
};

// Ties the information window, the owned-fleet list and the ship design panel to the scene: the shared
// sort popup, the root their popups open under, its mode switch and the owned-fleet list the popups
// pause. A panel that is not one of these windows is left alone.
void WireFleetManagePanels(const FleetManagePanels& panels, Popups::SortPopup& sortPopup, engine::GameObject& popupRoot,
                           std::function<void(FleetViewMode, Player::PlayerFleet::InfoPtr)> setViewMode);

} // namespace Norvik::Fleet
