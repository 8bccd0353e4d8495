#pragma once
// Static helpers of the UI: scrolling a vertical list so that a cell comes into view.
#include "engine/core/Math.h"

namespace engine {
class ScrollRect;
}

namespace Norvik {

class HelperUI {
public:
    // The normalized vertical position that shows `targetAnchoredPosition`: 1 - y / (content - viewport
    // height), with y and the range at least 0, or 1 for a content no taller than its viewport. Set at
    // once, or tweened over 0.3 s with `ani`. Nothing without a scroll view.
    static void SnapTo(engine::ScrollRect* scrollRect, engine::Vector2 targetAnchoredPosition, bool ani);
    static float SnapPosition(const engine::ScrollRect& scrollRect, engine::Vector2 targetAnchoredPosition);
};

} // namespace Norvik
