#pragma once
// Registers the hero assignment window and its list cell by their class names, as the game does at
// start-up, so the fleet and island information windows open the window by its address.

namespace Norvik::Hero {

void RegisterHeroEquipPrefabs();

} // namespace Norvik::Hero
