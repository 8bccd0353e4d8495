#pragma once
// The persistent "Game" scene: the game controller with the aide's parking place, the scene and back-key
// managers, the chat socket and the whisper history file, the request queue with its overlay and error dialog, the sound players, the asset pool, and
// a canvas with the shared popup holder, the top status bar, the shared confirm dialog, the background and
// the screen transition. The boot loads it by name and it stays loaded for the whole run.
namespace Norvik {

// Registers the scene's builder under its kind's name.
void RegisterGameScene();

} // namespace Norvik
