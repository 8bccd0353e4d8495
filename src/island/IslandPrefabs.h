#pragma once
// Registers the building scene and the prefabs of the exploration, colonisation and reward panels by
// their class names, as the game does at start-up.
namespace Norvik::Island {

void RegisterIslandPrefabs();

} // namespace Norvik::Island
