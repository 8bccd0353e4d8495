#pragma once
// Base of every panel of the screens: one show-and-close protocol whose steps end by running a completion
// callback (absent allowed; without animation it runs before the call returns). A component of the
// panel's UI object, owned by it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "ui/UiForward.h"

#include <functional>

namespace Norvik {

class UIAnimator;

class BaseBehaviour : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    // One-shot hook of the panel's opener, run after a window's close; every close clears it.
    Action onClosed;

    // Whether a panel animation holds the screen; nothing raises it, so it reads false.
    static bool ANIMATE_IS_RUNNING() { return false; }

    // Deactivates the panel, then runs `completed`. Screens call it once before the first `Show`.
    virtual void Init(Action completed = {});
    // The panel's own active flag (not its parents').
    virtual bool IsShow() const;
    // Plays the appear animation when `ani`; does not change whether the object is active.
    virtual void Show(Action completed = {}, bool ani = true);
    // Plays the disappear animation when `ani`, then runs `completed` and clears `onClosed`.
    virtual void Close(Action completed = {}, bool ani = true);

    // Moves the panel under `parent` keeping its world placement; then, per flag: first child, zero local
    // position, unit scale, both corner offsets zero (it fills a stretching parent).
    void SetParent(engine::RectTransform* parent, bool siblingFirst, bool zeroPosition, bool oneScale, bool zeroOnffet);

    // Scrolls a vertical scroll view so that `targetAnchoredPosition` (a content position) comes to the
    // top; animated over 0.3 s with `ani`.
    static void SnapTo(engine::ScrollRect* scrollRect, engine::Vector2 targetAnchoredPosition, bool ani, Action completed = {});
    // The vertical normalised position that brings that content position to the top.
    static float SnapTarget(const engine::ScrollRect& scrollRect, engine::Vector2 targetAnchoredPosition);

protected:
    // Plays the panel animator on this object forward (OutBack for the scale pop, Linear otherwise).
    virtual void Appear(Action completed);
    // Plays it backward (InBack for the scale pop, Linear otherwise).
    virtual void Disappear(Action completed);

    UIAnimator* FindAnimator() const;
};

} // namespace Norvik
