#pragma once
// What the game controller needs of the aide figure: sending it back when the game returns to the login
// scene. The aide figure registers itself here while it exists; without one there is nothing to return.
#include "core/SubsystemLink.h"

#include <functional>

namespace Norvik::Hero {

class IAideSingle {
public:
    virtual ~IAideSingle() = default;
    // With `visible` false the figure goes back to its character-object pool; with `visible` true it moves
    // under the game controller's `AideRoot`. `complete` runs when that is done.
    virtual void Return(bool visible, std::function<void()> complete) = 0;
};

using AideSingleLink = SubsystemLink<IAideSingle>;

} // namespace Norvik::Hero
