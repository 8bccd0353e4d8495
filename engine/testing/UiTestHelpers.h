#pragma once
// Driving the UI from tests the way a player does: taps and drags go through `Input` and the event system
// over real frames; `Click` presses a button from code the way the tutorial does.
#include "engine/core/Math.h"

#include <string_view>

namespace engine {
class Button;
class GameObject;
class World;
} // namespace engine

namespace engine::testing {

class TestWorld;

// The screen point at the centre of a UI object, or of a scene object seen by the main camera.
Vector2 ScreenCenterOf(const GameObject& object);

// Pointer down and up at `point` over two frames, then one more frame for what the click set off.
void TapAt(TestWorld& world, Vector2 point, int pointerId = 0);
// Taps the centre of `object`; true when the object (or something inside it) was topmost under the point,
// so a test can tell a tap that was blocked from one that reached its target.
bool Tap(TestWorld& world, const GameObject& object, int pointerId = 0);
// Presses at `from`, moves to `to` in `steps` frames, releases there, and steps one more frame.
void Drag(TestWorld& world, Vector2 from, Vector2 to, int steps = 5, int pointerId = 0);

// Runs the button's click listeners when it is interactable (active, enabled, allowed by its canvas
// groups). The global click lock does not apply: it stops taps of the player, not presses by code.
// False when nothing ran.
bool Click(Button& button);

// The first object of that name, depth-first over the live scenes, inactive ones included.
GameObject* FindByName(World& world, std::string_view name);
// The first descendant of `root` (or `root` itself) of that name, inactive ones included.
GameObject* FindByName(GameObject& root, std::string_view name);

} // namespace engine::testing
