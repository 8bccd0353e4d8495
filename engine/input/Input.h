#pragma once
// Pointers, touches, keys and typed text of one frame. A world service: the platform (or a test) injects
// events at any time; they take effect at the start of the next frame, and the this-frame flags
// (`GetKeyDown`, `GetMouseButtonUp`, touch phases...) hold for exactly that frame.
#include "engine/core/Math.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

class World;

enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48, Alpha1 = 49, Alpha2 = 50, Alpha3 = 51, Alpha4 = 52,
    Alpha5 = 53, Alpha6 = 54, Alpha7 = 55, Alpha8 = 56, Alpha9 = 57,
    A = 97, B = 98, C = 99, D = 100, E = 101, F = 102, G = 103, H = 104, I = 105, J = 106, K = 107,
    L = 108, M = 109, N = 110, O = 111, P = 112, Q = 113, R = 114, S = 115, T = 116, U = 117, V = 118,
    W = 119, X = 120, Y = 121, Z = 122,
    Delete = 127,
    UpArrow = 273, DownArrow = 274, RightArrow = 275, LeftArrow = 276,
    F1 = 282, F2 = 283, F3 = 284, F4 = 285, F5 = 286, F6 = 287,
    LeftShift = 304, LeftControl = 306,
};

enum class TouchPhaseKind : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhaseKind phase = TouchPhaseKind::Began;
};

enum class PointerEventKind : int { Down = 0, Move = 1, Up = 2 };

// One pointer change of this frame, in the order it happened; the event system replays these.
struct PointerInputEvent {
    int pointerId = 0;
    PointerEventKind kind = PointerEventKind::Move;
    Vector2 position;
};

class Input {
public:
    explicit Input(World& world);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The current world's input.
    static Input& Get();
    // The hardware back key of the device.
    static constexpr KeyCode BackKey = KeyCode::Escape;

    bool GetKey(KeyCode key) const { return m_keysHeld.count(key) > 0; }
    bool GetKeyDown(KeyCode key) const { return m_keysDown.count(key) > 0; }
    bool GetKeyUp(KeyCode key) const { return m_keysUp.count(key) > 0; }
    bool anyKeyDown() const { return !m_keysDown.empty() || m_anyPointerDown; }
    bool GetBackKeyDown() const { return GetKeyDown(BackKey); }

    // Mouse button 0 is pointer 0; buttons 1 and 2 have no pointer of their own.
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 mousePosition() const;
    Vector2 mouseScrollDelta() const { return m_scrollDelta; }

    // Every pointer that is pressed or was released this frame, in id order.
    int touchCount() const { return static_cast<int>(m_touches.size()); }
    Touch GetTouch(int index) const;
    const std::vector<Touch>& touches() const { return m_touches; }
    bool IsPointerPressed(int pointerId) const;
    // Whether the pointer has been seen at all (the mouse once it moved or pressed).
    bool HasPointer(int pointerId) const { return m_pointers.count(pointerId) > 0; }
    Vector2 GetPointerPosition(int pointerId) const;

    // Text typed this frame; '\b' stands for a backspace, '\n' for return.
    const std::string& inputString() const { return m_inputString; }
    const std::vector<PointerInputEvent>& FramePointerEvents() const { return m_frameEvents; }

    // Injection by the platform or tests; applied at the start of the next frame, in call order.
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    // Down and up within the same next frame.
    void TapKey(KeyCode key);
    void PointerDown(Vector2 position, int pointerId = 0);
    void PointerMove(Vector2 position, int pointerId = 0);
    void PointerUp(Vector2 position, int pointerId = 0);
    void PointerUp(int pointerId = 0);
    // Moves pointer 0 (the mouse) without pressing it.
    void SetPointer(Vector2 position) { PointerMove(position, 0); }
    void PressMouseButton(int button);
    void ReleaseMouseButton(int button);
    void Scroll(Vector2 delta);
    void TypeText(std::string text);

    // Runs at the start of each frame (Input phase): clears last frame's flags, applies what was injected.
    void BeginFrame();

private:
    struct Pending {
        enum class Kind { KeyDown, KeyUp, Pointer, MouseDown, MouseUp, Scroll, Text };
        explicit Pending(Kind k) : kind(k) {}
        Kind kind;
        KeyCode key = KeyCode::None;
        PointerInputEvent pointer;
        int button = 0;
        Vector2 delta;
        std::string text;
        bool atLastPosition = false;  // a release where the pointer was last seen
    };
    struct PointerState {
        Vector2 position;
        Vector2 frameStart;
        bool pressed = false;
        bool downThisFrame = false;
        bool upThisFrame = false;
    };
    void PushPointer(int pointerId, PointerEventKind kind, Vector2 position, bool atLastPosition);
    void Apply(const Pending& p);
    void RebuildTouches();

    World& m_world;
    int m_hook = 0;
    std::vector<Pending> m_pending;
    std::set<KeyCode> m_keysHeld, m_keysDown, m_keysUp;
    std::map<int, PointerState> m_pointers;
    bool m_extraButtons[3] = {false, false, false};
    bool m_extraDown[3] = {false, false, false};
    bool m_extraUp[3] = {false, false, false};
    bool m_anyPointerDown = false;
    Vector2 m_scrollDelta;
    std::string m_inputString;
    std::vector<PointerInputEvent> m_frameEvents;
    std::vector<Touch> m_touches;
};

} // namespace engine
