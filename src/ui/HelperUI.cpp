/*
 * Turns a cell's vertical offset into a scroll view's normalized position, where 1 is the top, and
 * moves the view there at once or by a short tween.
 */
#include "ui/HelperUI.h"

#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace Norvik {

float HelperUI::SnapPosition(const engine::ScrollRect& scrollRect, engine::Vector2 targetAnchoredPosition) {
    const float y = std::max(0.0f, targetAnchoredPosition.y);
    const auto* content = scrollRect.content();
    const auto* viewport = scrollRect.viewport();
    const float contentHeight = content ? content->rect().height : 0;
    const float viewportHeight = viewport ? viewport->rect().height : 0;
    const float range = std::max(0.0f, contentHeight - viewportHeight);
    // With content 1000 high, a viewport of 400 and y = 300, the range is 600 and the result 0.5.
    // The zero test also prevents a division by zero.
    return range == 0 ? 1.0f : 1.0f - y / range;
}

void HelperUI::SnapTo(engine::ScrollRect* scrollRect, engine::Vector2 targetAnchoredPosition, bool ani) {
    if (!scrollRect) return;
    const float end = SnapPosition(*scrollRect, targetAnchoredPosition);
    if (!ani) {
        scrollRect->SetVerticalNormalizedPosition(end);
        return;
    }
    // The tween outlives this call, so its callbacks hold a Ref and check it on each use.
    engine::Ref<engine::ScrollRect> view = scrollRect;
    engine::DOFloat([view] { return view ? view->verticalNormalizedPosition() : 0.0f; },
                    [view](float v) {
                        if (auto* s = view.Get()) s->SetVerticalNormalizedPosition(v);
                    },
                    end, 0.3f)
        .SetLink(*scrollRect);
}

} // namespace Norvik
