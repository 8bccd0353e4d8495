/*
 * Replays the frame's pointer events in order, finds what lies under each by walking the canvas
 * trees, and turns the result into enter, exit, press, drag, click and scroll calls on handlers.
 * Each pointer has a `PointerState` that carries its pressed, dragged and hovered objects from one
 * event to the next, as refs, since handlers run in between. A down event picks the press and drag
 * targets, a move may turn the press into a drag, and the release ends both and clears them. The
 * selection is shared by all pointers.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <optional>

namespace engine {

namespace {
// What a parent hands down to its children during the walk. No `clip` means no mask above, which
// differs from a clip of zero size, where masks do not overlap.
struct TraverseState {
    int sortingOrder = 0;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;
};

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// One ray cast's walk over a canvas tree. Kinds of component that no object has (most screens have no
// nested canvas, group or mask) are not looked for, since each look-up walks the component list.
struct Traversal {
    Vector2 point;
    bool canvases = true;
    bool groups = true;
    bool masks = true;
    size_t seq = 0;
    std::vector<RaycastResult> hits;

    // Handles an object before its children, and those in sibling order, so a graphic drawn later
    // gets a higher number. An inactive object ends the walk for its whole subtree.
    void Visit(GameObject& go, const TraverseState& inherited, bool isRoot) {
        if (!go.activeInHierarchy()) return;
        // Objects that change nothing pass their parent's state on as it is.
        TraverseState own;
        const TraverseState* state = &inherited;
        // Copies the inherited state on first use and returns that copy afterwards, so the canvas,
        // group and mask changes of one object add up while its siblings still see the parent's
        // state.
        auto changed = [&]() -> TraverseState& {
            if (state != &own) {
                own = inherited;
                state = &own;
            }
            return own;
        };
        // A root's order is already in `inherited`. A nested canvas without `overrideSorting`
        // keeps the order from above.
        if (!isRoot && canvases) {
            if (auto* c = go.GetComponent<Canvas>(); c && c->enabled() && c->overrideSorting()) changed().sortingOrder = c->sortingOrder();
        }
        if (groups) {
            bool ignoreParents = false;
            bool blocks = true;
            bool hasGroup = false;
            go.ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
                if (!group.enabled()) return;
                hasGroup = true;
                blocks = blocks && group.blocksRaycasts();
                ignoreParents = ignoreParents || group.ignoreParentGroups();
            });
            // Several enabled groups on one object block only if all of them do.
            // `ignoreParentGroups` on one of them drops the inherited answer, so a blocking group
            // can take hits again below a group that lets them through.
            if (hasGroup) changed().blocksRaycasts = ignoreParents ? blocks : (state->blocksRaycasts && blocks);
        }
        if (masks) {
            if (auto* mask = go.GetComponent<RectMask2D>(); mask && mask->enabled()) {
                if (auto* rt = go.rectTransform()) {
                    Rect r = rt->WorldRect();
                    // The first mask sets the clip and nested ones narrow it. It also applies to
                    // graphics on the mask's own object, which are tested after this.
                    changed().clip = state->clip ? Intersect(*state->clip, r) : r;
                }
            }
        }
        go.ForEachComponent<Graphic>([&](Graphic& g) {
            // Counted before the checks, so that numbers follow drawing order whether or not a
            // graphic can be hit.
            size_t depth = seq++;
            if (!g.enabled() || !g.raycastTarget() || !state->blocksRaycasts) return;
            if (state->clip && !state->clip->Contains(point)) return;
            if (g.Raycast(point)) hits.push_back({&go, &g, state->sortingOrder, depth});
        });
        for (size_t i = 0; i < go.childCount(); ++i) Visit(*go.GetChild(i), *state, false);
    }
};
} // namespace

EventSystem::EventSystem(World& world) : m_world(world) {
    // Input and canvas fitting run first in the Input phase: hooks run in the order they were added.
    world.Service<Input>();
    world.Service<CanvasUpdateRegistry>();
    m_hook = world.AddPhaseHook(FramePhase::Input, [this] { Process(); });
}

// The hook's lambda holds `this`, so it must not outlive the object.
EventSystem::~EventSystem() { m_world.RemovePhaseHook(m_hook); }

EventSystem& EventSystem::current() { return World::Current()->Service<EventSystem>(); }

// Disabling ends held presses and drags at once, because `Process` does nothing while disabled and
// their releases would not be delivered.
void EventSystem::SetEnabled(bool value) {
    if (m_enabled == value) return;
    m_enabled = value;
    if (!value) CancelAll();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 point) {
    auto canvases = m_world.Service<CanvasUpdateRegistry>().Canvases();
    // One walk serves all root canvases, so `seq` runs on and depths stay unique between canvases
    // of equal sorting order.
    Traversal walk;
    walk.point = point;
    walk.canvases = std::any_of(canvases.begin(), canvases.end(), [](Canvas* c) { return !c->isRootCanvas(); });
    walk.groups = CanvasGroup::LiveCount() > 0;
    walk.masks = RectMask2D::LiveCount() > 0;
    // Nothing below changes a placement, so each rectangle is checked against its inputs only once.
    Transform::ReadScope frozen;
    for (auto* canvas : canvases) {
        // Nested canvases are reached through their root's tree; starting from them as well would
        // report their graphics twice.
        if (!canvas->isRootCanvas()) continue;
        TraverseState state;
        state.sortingOrder = canvas->sortingOrder();
        // A root canvas under ordinary objects still honours the groups above it.
        if (auto* p = canvas->gameObject().parent()) state.blocksRaycasts = GroupStateOf(*p).blocksRaycasts;
        walk.Visit(canvas->gameObject(), state, true);
    }
    auto& hits = walk.hits;
    // With (order, depth) pairs (0, 5), (1, 2) and (0, 7) the result is (1, 2), (0, 7), (0, 5).
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
    // `hits` is a member of a local, which a plain return would copy.
    return std::move(walk.hits);
}

GameObject* EventSystem::RaycastTop(Vector2 point) {
    auto hits = RaycastAll(point);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

// An id of 0 or more asks about that pointer alone. A negative one tries pointer 0, if there is
// one, then the current touches until one is over a graphic.
bool EventSystem::IsPointerOverGameObject(int pointerId) {
    auto& input = m_world.Service<Input>();
    if (pointerId >= 0) return RaycastTop(input.GetPointerPosition(pointerId)) != nullptr;
    if (input.HasPointer(0) && RaycastTop(input.mousePosition())) return true;
    for (auto& t : input.touches()) {
        if (RaycastTop(t.position)) return true;
    }
    return false;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* old = m_selected.Get();
    if (old == object) return;
    // Stored before the handlers run, so a deselected object that asks for the selection sees the
    // new one and does not clear it.
    m_selected = Ref<GameObject>(object);
    ExecuteOn<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    // `OnDeselect` may itself have changed the selection; then `object` is no longer selected and
    // must not be told that it is.
    if (m_selected.Get() == object) ExecuteOn<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

// A snapshot: later changes to `s` do not reach it, so a new one is built after the press or drag
// target changes.
PointerEventData EventSystem::MakeData(int pointerId, const PointerState& s, GameObject* current) const {
    PointerEventData d;
    d.pointerId = pointerId;
    d.position = s.position;
    d.delta = s.lastDelta;
    d.pressPosition = s.pressPosition;
    d.pointerCurrentRaycast = current;
    d.pointerPress = s.press.Get();
    d.rawPointerPress = s.rawPress.Get();
    d.pointerDrag = s.drag.Get();
    d.pointerEnter = s.enter.Get();
    d.eligibleForClick = s.eligibleForClick;
    d.dragging = s.dragging;
    d.clickCount = s.clickCount;
    return d;
}

// Moving from A to its sibling B exits A and enters B, while their parent hears nothing. With a
// null `hit` there is no common ancestor, so exits run up to the root.
void EventSystem::UpdateEnter(int pointerId, PointerState& s, GameObject* hit) {
    GameObject* old = s.enter.Get();
    if (old == hit) return;
    // Exit goes to every handler between the old object and the common ancestor; enter likewise.
    auto isAncestorOf = [](GameObject* a, GameObject* b) {
        // Starts at `b` itself, so an object counts as its own ancestor. Moving from a child to
        // its parent thus exits the child without entering the parent again.
        for (GameObject* g = b; g; g = g->parent()) {
            if (g == a) return true;
        }
        return false;
    };
    PointerEventData d = MakeData(pointerId, s, hit);
    for (GameObject* g = old; g && !isAncestorOf(g, hit); g = g->parent()) {
        ExecuteOn<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    }
    s.enter = Ref<GameObject>(hit);
    d.pointerEnter = hit;
    for (GameObject* g = hit; g && !isAncestorOf(g, old); g = g->parent()) {
        ExecuteOn<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
    }
}

void EventSystem::HandleDown(int pointerId, PointerState& s, Vector2 position) {
    // The delta needs the old position, so it is taken before the overwrite.
    s.lastDelta = position - s.position;
    s.position = position;
    GameObject* hit = RaycastTop(position);
    UpdateEnter(pointerId, s, hit);
    s.pressPosition = position;
    s.pressed = true;
    s.eligibleForClick = true;
    s.dragging = false;
    s.rawPress = Ref<GameObject>(hit);

    // A press on anything other than the selected object's selection target deselects it.
    if (GetEventHandler<ISelectHandler>(hit) != m_selected.Get()) SetSelectedGameObject(nullptr);

    PointerEventData d = MakeData(pointerId, s, hit);
    GameObject* press = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // An object that handles clicks but not presses must still be remembered, or the release could
    // not click it.
    if (!press) press = GetEventHandler<IPointerClickHandler>(hit);
    s.press = Ref<GameObject>(press);
    s.drag = Ref<GameObject>(GetEventHandler<IDragHandler>(hit));
    s.clickCount = 0;
    if (GameObject* drag = s.drag.Get()) {
        // Built anew so that it carries the press and drag targets chosen just above.
        PointerEventData pd = MakeData(pointerId, s, hit);
        ExecuteOn<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(pd); });
    }
}

// Without a press, or with no drag target, a move updates only position and hover.
void EventSystem::HandleMove(int pointerId, PointerState& s, Vector2 position) {
    s.lastDelta = position - s.position;
    s.position = position;
    GameObject* hit = RaycastTop(position);
    UpdateEnter(pointerId, s, hit);
    if (!s.pressed) return;
    GameObject* drag = s.drag.Get();
    if (!drag) return;
    // Pressed at (100, 100) with a threshold of 10, a move to (106, 108) is 10 pixels away and
    // starts the drag; (106, 107) is about 9.2 away and does not. The starting move also sends the
    // first `OnDrag` below.
    if (!s.dragging && Vector2::Distance(s.pressPosition, position) >= static_cast<float>(pixelDragThreshold)) {
        PointerEventData d = MakeData(pointerId, s, hit);
        ExecuteOn<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        s.dragging = true;
        // The drag takes the press over: the pressed object is released and will not click.
        if (GameObject* press = s.press.Get(); press && press != drag) {
            PointerEventData up = MakeData(pointerId, s, hit);
            ExecuteOn<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(up); });
            s.press.Reset();
        }
        // Also covers a press and drag on the same object: it keeps its press until the release
        // but gets no click.
        s.eligibleForClick = false;
    }
    if (s.dragging) {
        // Read again, since the begin-drag or pointer-up handler may have destroyed the target.
        if (GameObject* target = s.drag.Get()) {
            PointerEventData d = MakeData(pointerId, s, hit);
            d.dragging = true;
            ExecuteOn<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(d); });
        }
    }
}

void EventSystem::HandleUp(int pointerId, PointerState& s, Vector2 position) {
    // A release at a new place counts as a move first, so a long jump between press and release
    // becomes a drag, not a click.
    if (position != s.position) HandleMove(pointerId, s, position);
    GameObject* hit = RaycastTop(position);
    PointerEventData d = MakeData(pointerId, s, hit);
    GameObject* press = s.press.Get();
    ExecuteOn<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // Looked up after `OnPointerUp`, so a handler that disabled itself there no longer gets the
    // click. The nearest click handler must be the very object that took the press.
    GameObject* clickTarget = GetEventHandler<IPointerClickHandler>(hit);
    if (press && press == clickTarget && s.eligibleForClick) {
        d.clickCount = ++s.clickCount;
        ExecuteOn<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (s.dragging) {
        if (GameObject* drag = s.drag.Get()) ExecuteOn<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    s.pressed = false;
    s.dragging = false;
    s.eligibleForClick = false;
    s.press.Reset();
    s.rawPress.Reset();
    s.drag.Reset();
    // A finger that lifts leaves whatever it was over; the mouse pointer stays where it is.
    if (pointerId != 0) UpdateEnter(pointerId, s, nullptr);
}

// Sends the up and end-drag calls of a normal release, but no click.
void EventSystem::CancelAll() {
    for (auto& [id, s] : m_pointers) {
        if (!s.pressed) continue;
        PointerEventData d = MakeData(id, s, nullptr);
        ExecuteOn<IPointerUpHandler>(s.press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        if (s.dragging) ExecuteOn<IEndDragHandler>(s.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    m_pointers.clear();
}

void EventSystem::Process() {
    if (!m_enabled) return;
    auto& input = m_world.Service<Input>();
    // Each event does its own ray cast, so a press and release within one frame still make a
    // click, and later events see what earlier handlers changed.
    for (const auto& e : input.FramePointerEvents()) {
        PointerState& s = m_pointers[e.pointerId];
        switch (e.kind) {
        case PointerEventKind::Down: HandleDown(e.pointerId, s, e.position); break;
        case PointerEventKind::Move: HandleMove(e.pointerId, s, e.position); break;
        case PointerEventKind::Up: HandleUp(e.pointerId, s, e.position); break;
        }
        // Pointer 0 keeps its state between presses because hover needs it; other pointers are
        // forgotten once released.
        if (!s.pressed && e.pointerId != 0) m_pointers.erase(e.pointerId);
    }
    // Scrolling depends on no press: it goes from whatever is under the mouse up to the nearest
    // scroll handler.
    if (Vector2 scroll = input.mouseScrollDelta(); scroll != Vector2{}) {
        Vector2 at = input.mousePosition();
        GameObject* hit = RaycastTop(at);
        PointerEventData d;
        d.position = at;
        d.scrollDelta = scroll;
        d.pointerCurrentRaycast = hit;
        ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(d); });
    }
}

} // namespace engine
