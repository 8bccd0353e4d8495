/*
 * Turns test gestures into pointer input and world frames, and finds objects by name. `Tap` builds
 * on `ScreenCenterOf` and `TapAt`; presses, moves and releases each get a frame of their own, so
 * the world ticks between them. `Click` bypasses all this and runs no frame.
 */
#include "engine/testing/UiTestHelpers.h"

#include "engine/core/GameObject.h"
#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine::testing {

Vector2 ScreenCenterOf(const GameObject& object) {
    if (auto* rt = object.rectTransform()) return rt->WorldRect().center();
    if (auto* cam = Camera::main()) {
        Vector3 p = cam->WorldToScreenPoint(object.transform().position());
        return {p.x, p.y};
    }
    Vector3 p = object.transform().position();
    return {p.x, p.y};
}

void TapAt(TestWorld& world, Vector2 point, int pointerId) {
    auto& input = world.Service<Input>();
    world.Service<EventSystem>();
    input.PointerDown(point, pointerId);
    world.Step();
    input.PointerUp(point, pointerId);
    world.Step();
    world.Step();
}

bool Tap(TestWorld& world, const GameObject& object, int pointerId) {
    Vector2 point = ScreenCenterOf(object);
    // Asked before the tap, whose frames may change what lies on top. The tap is sent even when
    // the object is covered.
    GameObject* top = world.Service<EventSystem>().RaycastTop(point);
    bool reached = false;
    for (GameObject* g = top; g; g = g->parent()) reached = reached || g == &object;
    TapAt(world, point, pointerId);
    return reached;
}

void Drag(TestWorld& world, Vector2 from, Vector2 to, int steps, int pointerId) {
    auto& input = world.Service<Input>();
    world.Service<EventSystem>();
    // With no steps the loop would not run, and the release would come without a move.
    if (steps < 1) steps = 1;
    input.PointerDown(from, pointerId);
    world.Step();
    for (int i = 1; i <= steps; ++i) {
        // Counting from 1 makes the last move land on `to`: five steps give 0.2, 0.4 and so on to
        // 1.
        input.PointerMove(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)), pointerId);
        world.Step();
    }
    input.PointerUp(to, pointerId);
    world.Step();
    world.Step();
}

bool Click(Button& button) {
    if (!button.IsInteractable()) return false;
    button.onClick.Invoke();
    return true;
}

GameObject* FindByName(GameObject& root, std::string_view name) {
    GameObject* found = nullptr;
    root.ForEachInHierarchy([&](GameObject& go) {
        // The walk goes on after a match, so `found` is tested to keep the first one.
        if (!found && go.GetName() == name) found = &go;
    });
    return found;
}

GameObject* FindByName(World& world, std::string_view name) {
    GameObject* found = nullptr;
    world.ForEachLiveObject([&](GameObject& go) {
        if (!found && go.GetName() == name) found = &go;
    });
    return found;
}

} // namespace engine::testing
