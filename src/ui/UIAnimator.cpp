/*
 * Resolves the rectangle to animate on demand, with a target that is already set taking precedence
 * over the search.
 */
#include "ui/UIAnimator.h"

#include "engine/core/GameObject.h"

namespace Norvik {

engine::RectTransform* UIAnimator::GetTarget() {
    if (auto* t = m_target.Get()) return t;
    engine::RectTransform* found = gameObject().rectTransform();
    if (!found) {
        auto& own = transform();
        for (size_t i = 0; i < own.childCount() && !found; ++i)
            found = dynamic_cast<engine::RectTransform*>(own.GetChild(i));
    }
    // A failed search stores null, so the next call searches again.
    m_target = found;
    return found;
}

} // namespace Norvik
