#pragma once
// The animators that panels appear and disappear through: the show and close steps of a UI part play
// one forward and backward. Each operation runs its completion exactly once, at the end of its tween or at
// once when nothing animates; a tween killed by a new play or by disabling never runs it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

#include <functional>

namespace Norvik {

class UIAnimator : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    // The animated rectangle: the object's own, or else the first one among its children; kept once found.
    engine::RectTransform* GetTarget();
    void SetTarget(engine::RectTransform* target) { m_target = target; }

    // Only `UIScaler` honours it: its tweens then run on unscaled time.
    bool IgnoreTimeScale() const { return m_ignoreTimeScale; }
    void SetIgnoreTimeScale(bool value) { m_ignoreTimeScale = value; }

    virtual void PlayForward(Callback completed, engine::Ease ease) = 0;
    virtual void PlayBackward(Callback completed, engine::Ease ease) = 0;

protected:
    static void Run(const Callback& completed) {
        if (completed) completed();
    }

private:
    engine::Ref<engine::RectTransform> m_target;
    bool m_ignoreTimeScale = false;
};

} // namespace Norvik
