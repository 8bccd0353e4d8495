#pragma once
// Registers the prefabs of the UI bases by address (the toast cell and the three confirm-dialog tile
// templates), as the game does at start-up.
namespace Norvik {

void RegisterUiBasePrefabs();

} // namespace Norvik
