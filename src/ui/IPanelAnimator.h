#pragma once
// What the show and close protocol of the panel bases and dialogs needs of a panel animator on the same
// object: play it forward or backward with an ease, and whether it is the scale pop (which eases OutBack
// on the way in and InBack on the way out; every other animator plays linearly).
#include "engine/tween/Ease.h"

#include <functional>

namespace Norvik {

class IPanelAnimator {
public:
    virtual ~IPanelAnimator() = default;
    virtual void PlayForward(std::function<void()> completed, engine::Ease ease) = 0;
    virtual void PlayBackward(std::function<void()> completed, engine::Ease ease) = 0;
    virtual bool IsScaler() const = 0;
    // Unscaled time for the animator's tweens (only the scale pop honours it).
    virtual void SetIgnoreTimeScale(bool value) = 0;
};

} // namespace Norvik
