#pragma once
// Registers the prefabs of the fleet scene's own windows by their class names: the roster's row.
namespace Norvik::Fleet {

void RegisterFleetPrefabs();

} // namespace Norvik::Fleet
