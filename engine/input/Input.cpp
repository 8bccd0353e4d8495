#include "engine/input/Input.h"

#include "engine/core/World.h"

namespace engine {

Input::Input(World& world) : m_world(world) {
    m_hook = world.AddPhaseHook(FramePhase::Input, [this] { BeginFrame(); });
}

Input::~Input() { m_world.RemovePhaseHook(m_hook); }

Input& Input::Get() { return World::Current()->Service<Input>(); }

bool Input::GetMouseButton(int button) const {
    if (button == 0) return IsPointerPressed(0);
    return button > 0 && button < 3 && m_extraButtons[button];
}

bool Input::GetMouseButtonDown(int button) const {
    if (button == 0) {
        auto it = m_pointers.find(0);
        return it != m_pointers.end() && it->second.downThisFrame;
    }
    return button > 0 && button < 3 && m_extraDown[button];
}

bool Input::GetMouseButtonUp(int button) const {
    if (button == 0) {
        auto it = m_pointers.find(0);
        return it != m_pointers.end() && it->second.upThisFrame;
    }
    return button > 0 && button < 3 && m_extraUp[button];
}

Vector2 Input::mousePosition() const { return GetPointerPosition(0); }

Touch Input::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) return {};
    return m_touches[static_cast<size_t>(index)];
}

bool Input::IsPointerPressed(int pointerId) const {
    auto it = m_pointers.find(pointerId);
    return it != m_pointers.end() && it->second.pressed;
}

Vector2 Input::GetPointerPosition(int pointerId) const {
    auto it = m_pointers.find(pointerId);
    return it == m_pointers.end() ? Vector2{} : it->second.position;
}

void Input::PressKey(KeyCode key) {
    Pending p{Pending::Kind::KeyDown};
    p.key = key;
    m_pending.push_back(p);
}
void Input::ReleaseKey(KeyCode key) {
    Pending p{Pending::Kind::KeyUp};
    p.key = key;
    m_pending.push_back(p);
}
void Input::TapKey(KeyCode key) {
    PressKey(key);
    ReleaseKey(key);
}

void Input::PushPointer(int pointerId, PointerEventKind kind, Vector2 position, bool atLastPosition) {
    Pending p{Pending::Kind::Pointer};
    p.pointer = {pointerId, kind, position};
    p.atLastPosition = atLastPosition;
    m_pending.push_back(p);
}
void Input::PointerDown(Vector2 position, int pointerId) { PushPointer(pointerId, PointerEventKind::Down, position, false); }
void Input::PointerMove(Vector2 position, int pointerId) { PushPointer(pointerId, PointerEventKind::Move, position, false); }
void Input::PointerUp(Vector2 position, int pointerId) { PushPointer(pointerId, PointerEventKind::Up, position, false); }
// Released where it was last seen, which is known only once the earlier injections have applied.
void Input::PointerUp(int pointerId) { PushPointer(pointerId, PointerEventKind::Up, {}, true); }

void Input::PressMouseButton(int button) {
    if (button == 0) {
        PushPointer(0, PointerEventKind::Down, {}, true);
        return;
    }
    Pending p{Pending::Kind::MouseDown};
    p.button = button;
    m_pending.push_back(p);
}
void Input::ReleaseMouseButton(int button) {
    if (button == 0) {
        PointerUp(0);
        return;
    }
    Pending p{Pending::Kind::MouseUp};
    p.button = button;
    m_pending.push_back(p);
}
void Input::Scroll(Vector2 delta) {
    Pending p{Pending::Kind::Scroll};
    p.delta = delta;
    m_pending.push_back(p);
}
void Input::TypeText(std::string text) {
    Pending p{Pending::Kind::Text};
    p.text = std::move(text);
    m_pending.push_back(p);
}

void Input::BeginFrame() {
    m_keysDown.clear();
    m_keysUp.clear();
    for (int i = 0; i < 3; ++i) m_extraDown[i] = m_extraUp[i] = false;
    m_anyPointerDown = false;
    m_scrollDelta = {};
    m_inputString.clear();
    m_frameEvents.clear();
    // Pointers released last frame are forgotten now; those still held start a new frame.
    for (auto it = m_pointers.begin(); it != m_pointers.end();) {
        if (it->second.upThisFrame && it->first != 0) {
            it = m_pointers.erase(it);
            continue;
        }
        it->second.downThisFrame = it->second.upThisFrame = false;
        it->second.frameStart = it->second.position;
        ++it;
    }
    auto pending = std::move(m_pending);
    m_pending.clear();
    for (auto& p : pending) Apply(p);
    RebuildTouches();
}

void Input::Apply(const Pending& p) {
    switch (p.kind) {
    case Pending::Kind::KeyDown:
        if (m_keysHeld.insert(p.key).second) m_keysDown.insert(p.key);
        break;
    case Pending::Kind::KeyUp:
        if (m_keysHeld.erase(p.key) > 0) m_keysUp.insert(p.key);
        break;
    case Pending::Kind::MouseDown:
        if (p.button > 0 && p.button < 3 && !m_extraButtons[p.button]) m_extraButtons[p.button] = m_extraDown[p.button] = true;
        break;
    case Pending::Kind::MouseUp:
        if (p.button > 0 && p.button < 3 && m_extraButtons[p.button]) {
            m_extraButtons[p.button] = false;
            m_extraUp[p.button] = true;
        }
        break;
    case Pending::Kind::Scroll: m_scrollDelta += p.delta; break;
    case Pending::Kind::Text: m_inputString += p.text; break;
    case Pending::Kind::Pointer: {
        PointerInputEvent e = p.pointer;
        auto [it, fresh] = m_pointers.try_emplace(e.pointerId);
        PointerState& s = it->second;
        if (fresh) s.position = s.frameStart = e.position;
        if (p.atLastPosition) e.position = s.position;
        if (e.kind == PointerEventKind::Down) {
            if (s.pressed) return;  // a second press without a release is the same press
            s.pressed = s.downThisFrame = true;
            m_anyPointerDown = true;
            s.frameStart = e.position;
        } else if (e.kind == PointerEventKind::Up) {
            if (!s.pressed) return;
            s.pressed = false;
            s.upThisFrame = true;
        }
        s.position = e.position;
        m_frameEvents.push_back(e);
        break;
    }
    }
}

void Input::RebuildTouches() {
    m_touches.clear();
    for (auto& [id, s] : m_pointers) {
        if (!s.pressed && !s.upThisFrame) continue;
        Touch t;
        t.fingerId = id;
        t.position = s.position;
        t.deltaPosition = s.position - s.frameStart;
        if (s.downThisFrame)
            t.phase = TouchPhaseKind::Began;
        else if (s.upThisFrame)
            t.phase = TouchPhaseKind::Ended;
        else if (t.deltaPosition.Magnitude() > 0)
            t.phase = TouchPhaseKind::Moved;
        else
            t.phase = TouchPhaseKind::Stationary;
        m_touches.push_back(t);
    }
}

} // namespace engine
