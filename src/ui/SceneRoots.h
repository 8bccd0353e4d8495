#pragma once
// The first steps of a scene builder: the scene's root object and the canvas of its screens, and the pop
// scaler of a window that grows in from nothing.
#include "ui/UiForward.h"

namespace Norvik {

class UIScaler;

struct SceneRoots {
    engine::GameObject& root;
    engine::GameObject& canvas;
};

// The scene's root named `name`, inactive so that it wakes once the builder has put everything in
// place, and its canvas, below the persistent scene's bar and shared popups as the lobby's canvas is.
SceneRoots MakeSceneRoots(engine::Scene& scene, const char* name);

// A scaler on `go` that pops it in from nothing and back; the scale stays where the last close left it.
UIScaler& AddPopScaler(engine::GameObject& go);

} // namespace Norvik
