#pragma once
// What the game controller needs of the countdown timer: stopping its ticks when the game returns to the
// login scene. The timer registers itself here while it lives.
#include "core/SubsystemLink.h"

namespace Norvik {

class IGameTimer {
public:
    virtual ~IGameTimer() = default;
    // Stops the one-second and one-minute ticks.
    virtual void Stop() = 0;
};

using GameTimerLink = SubsystemLink<IGameTimer>;

} // namespace Norvik
