#pragma once

namespace Norvik {

// Registers the scenes a signed-in player moves between (the lobby and every feature scene) and the
// window prefabs they open. Called once at start-up, next to the start and login scenes.
void RegisterPlayScenes();

} // namespace Norvik
