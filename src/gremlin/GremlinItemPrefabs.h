#pragma once
// Registers the gremlin equip window, the pendant popup, the dashboard's parts and pendant tabs and
// their cells by their class names, as the game does at start-up: the hero design window, the gremlin
// design window and the gremlin scene's builder open them by these addresses.

namespace Norvik::Gremlin {

void RegisterGremlinItemPrefabs();

} // namespace Norvik::Gremlin
