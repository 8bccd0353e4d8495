#pragma once
// Turns the frame's pointer input into UI events. A world service (one per world, made by the first
// canvas): each frame, after `Input`, it replays the frame's pointer events in order, ray casting over the
// graphics of the active canvases in drawing order (canvas sorting order, then hierarchy order: children
// over parents, later siblings over earlier ones). Canvas groups that do not block raycasts let hits
// through; inactive objects, disabled graphics and graphics without `raycastTarget` take none; hits
// outside a `RectMask2D` above the graphic are ignored.
//
// A press goes to the nearest pointer-down handler (or else click handler) above the hit; a release over
// the same click handler clicks it. Once the pointer moves `pixelDragThreshold` pixels from the press, the
// nearest drag handler above the hit takes the drag, and the press no longer clicks.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventData.h"

#include <map>
#include <vector>

namespace engine {

class Graphic;
class World;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    int sortingOrder = 0;
    size_t depth = 0;  // drawing position within the frame; higher is drawn later
};

class EventSystem {
public:
    explicit EventSystem(World& world);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem& current();

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool value);
    int pixelDragThreshold = 10;

    // Every graphic under the point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    // The topmost object under the point, or null.
    GameObject* RaycastTop(Vector2 screenPoint);
    // Whether the pointer (any known pointer for -1) is over a UI graphic.
    bool IsPointerOverGameObject(int pointerId = -1);

    GameObject* currentSelectedGameObject() const { return m_selected.Get(); }
    void SetSelectedGameObject(GameObject* object);

    // Runs once a frame in the Input phase; public so a front end without a world loop can drive it.
    void Process();

private:
    struct PointerState {
        Ref<GameObject> press, rawPress, drag, enter;
        Vector2 position, pressPosition, lastDelta;
        bool pressed = false;
        bool eligibleForClick = false;
        bool dragging = false;
        int clickCount = 0;
    };
    PointerEventData MakeData(int pointerId, const PointerState& s, GameObject* current) const;
    void UpdateEnter(int pointerId, PointerState& s, GameObject* hit);
    void HandleDown(int pointerId, PointerState& s, Vector2 position);
    void HandleMove(int pointerId, PointerState& s, Vector2 position);
    void HandleUp(int pointerId, PointerState& s, Vector2 position);
    void CancelAll();

    World& m_world;
    int m_hook = 0;
    bool m_enabled = true;
    std::map<int, PointerState> m_pointers;
    Ref<GameObject> m_selected;
};

// The components of `object` implementing `Handler` that may take events now.
template <class Handler>
std::vector<Handler*> ActiveHandlers(GameObject& object) {
    std::vector<Handler*> out;
    if (!object.IsAlive() || !object.activeInHierarchy()) return out;
    for (auto* h : object.GetComponents<Handler>()) {
        auto* b = dynamic_cast<Behaviour*>(h);
        if (!b || b->isActiveAndEnabled()) out.push_back(h);
    }
    return out;
}

// The nearest object, from `start` upward, with an active component implementing `Handler`.
template <class Handler>
GameObject* GetEventHandler(GameObject* start) {
    for (GameObject* g = start; g; g = g->parent()) {
        if (!ActiveHandlers<Handler>(*g).empty()) return g;
    }
    return nullptr;
}

// Calls `fn(handler)` on every active `Handler` of `object`; false when it has none.
template <class Handler, class F>
bool ExecuteOn(GameObject* object, F&& fn) {
    if (!object) return false;
    std::vector<Ref<Component>> handlers;
    for (auto* h : ActiveHandlers<Handler>(*object)) handlers.emplace_back(dynamic_cast<Component*>(h));
    for (auto& r : handlers) {
        if (auto* c = r.Get()) fn(*dynamic_cast<Handler*>(c));
    }
    return !handlers.empty();
}

// Sends to the nearest handler above `start` (as `GetEventHandler`); returns the object that took it.
template <class Handler, class F>
GameObject* ExecuteHierarchy(GameObject* start, F&& fn) {
    GameObject* target = GetEventHandler<Handler>(start);
    ExecuteOn<Handler>(target, fn);
    return target;
}

} // namespace engine
