#pragma once
// Registers the prefabs of the fleet manage view's own windows by their class names, as the game does
// at start-up: the owned-fleet list and its cell, the information window, the disband result and the
// hero change confirmation.
namespace Norvik::Fleet {

void RegisterFleetManagePrefabs();

} // namespace Norvik::Fleet
