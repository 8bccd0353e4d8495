#pragma once
// The two objects every war screen's builder starts from: the screen's root, left hidden until the
// builder has put every reference in place, and the canvas of its panels.

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace Norvik::War {

struct WarSceneRoot {
    engine::GameObject& root;
    engine::GameObject& canvas;
};

// `name`'s hidden root and a canvas drawn below the persistent scene's bar and shared popups.
WarSceneRoot MakeWarSceneRoot(engine::Scene& scene, const char* name);

} // namespace Norvik::War
