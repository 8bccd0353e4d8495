/*
 * Mirrors the target's local position, rotation and scale, and leaves this object alone while no
 * target is set.
 */
#include "ui/FollowTransform.h"

namespace Norvik {

void FollowTransform::LateUpdate() {
    auto* target = m_target.Get();
    if (!target) return;
    auto& own = transform();
    own.SetLocalPosition(target->localPosition());
    own.SetLocalEulerAngles(target->localEulerAngles());
    own.SetLocalScale(target->localScale());
}

} // namespace Norvik
