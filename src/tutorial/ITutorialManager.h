#pragma once
// What the game controller needs of the tutorial manager: forgetting the running sequence when the game
// returns to the login scene. The manager registers itself here while it lives.
#include "core/SubsystemLink.h"

namespace Norvik {

class ITutorialManager {
public:
    virtual ~ITutorialManager() = default;
    // Stops the manager's steps, forgets the current sequence and hides everything it shows.
    virtual void Clear() = 0;
};

using TutorialManagerLink = SubsystemLink<ITutorialManager>;

} // namespace Norvik
