#pragma once
// What the core needs of the tutorial manager: whether a sequence runs (the back key waits), the link of
// the scene that has just shown itself, and forgetting the running sequence when the game returns to the
// login scene. The manager registers itself here while it lives.
#include "core/SubsystemLink.h"

#include <cstdint>

namespace Norvik {

class TutorialLinkFromScene;

class ITutorialManager {
public:
    virtual ~ITutorialManager() = default;
    // True while the tutorial root is active.
    virtual bool IsActive() const = 0;
    // True while the tutorial root is active and the running step's id is `id`; server calls add their
    // "Tutorial" argument only then.
    virtual bool IsActiveId(std::int64_t id) const {
        (void)id;
        return false;
    }
    // Takes the tutorial link of the scene most recently shown (`m_link`); null for a scene without one.
    virtual void SetLink(TutorialLinkFromScene* link) = 0;
    // Stops the manager's steps, forgets the current sequence and hides everything it shows.
    virtual void Clear() = 0;
};

using TutorialManagerLink = SubsystemLink<ITutorialManager>;

} // namespace Norvik
