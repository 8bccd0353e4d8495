/*
 * Runs the panel's show-and-close steps through the `UIAnimator` on its object, or runs the
 * callback at once when there is none, and holds the arithmetic for scrolling to a content
 * position. `Init` deactivates the object, but neither `Show` nor `Close` here changes the active
 * flag, so a derived panel or its caller has to switch it.
 */
#include "ui/BaseBehaviour.h"

#include "ui/UIAnimator.h"
#include "ui/UIScaler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace Norvik {

void BaseBehaviour::Init(Action completed) {
    gameObject().SetActive(false);
    if (completed) completed();
}

bool BaseBehaviour::IsShow() const { return gameObject().activeSelf(); }

void BaseBehaviour::Show(Action completed, bool ani) {
    if (ani) {
        Appear(std::move(completed));
        return;
    }
    if (completed) completed();
}

void BaseBehaviour::Close(Action completed, bool ani) {
    if (ani) {
        // The animation may end after the panel is gone, so the hook is cleared through a ref. It
        // is cleared after `completed`, which can therefore still find it set.
        engine::Ref<BaseBehaviour> self(this);
        Disappear([self, completed = std::move(completed)] {
            if (completed) completed();
            if (auto* me = self.Get()) me->onClosed = nullptr;
        });
        return;
    }
    if (completed) completed();
    onClosed = nullptr;
}

UIAnimator* BaseBehaviour::FindAnimator() const { return gameObject().GetComponent<UIAnimator>(); }

void BaseBehaviour::Appear(Action completed) {
    if (auto* animator = FindAnimator()) {
        animator->PlayForward(std::move(completed), dynamic_cast<UIScaler*>(animator) ? engine::Ease::OutBack : engine::Ease::Linear);
        return;
    }
    if (completed) completed();
}

void BaseBehaviour::Disappear(Action completed) {
    if (auto* animator = FindAnimator()) {
        animator->PlayBackward(std::move(completed), dynamic_cast<UIScaler*>(animator) ? engine::Ease::InBack : engine::Ease::Linear);
        return;
    }
    if (completed) completed();
}

void BaseBehaviour::SetParent(engine::RectTransform* parent, bool siblingFirst, bool zeroPosition, bool oneScale, bool zeroOnffet) {
    auto& t = transform();
    // Reparenting comes first: keeping the world placement rewrites the local values, and would
    // undo a position or scale set before it.
    t.SetParent(parent, true);
    if (siblingFirst) t.SetAsFirstSibling();
    if (zeroPosition) t.SetLocalPosition({0, 0, 0});
    if (oneScale) t.SetLocalScale({1, 1, 1});
    if (zeroOnffet) {
        if (auto* rt = gameObject().rectTransform()) {
            // Both corner offsets zero: no size beyond the anchors and no offset from them.
            rt->sizeDelta = {0, 0};
            rt->SetAnchoredPosition({0, 0});
        }
    }
}

// Position 1 is the top and 0 the bottom. With content 1000 high in a viewport of 400 the range is
// 600, so a `y` of 150 gives 0.75. A negative `y` counts as 0, and content that fits the viewport
// gives 1 without dividing by zero.
float BaseBehaviour::SnapTarget(const engine::ScrollRect& scrollRect, engine::Vector2 targetAnchoredPosition) {
    float y = std::max(0.0f, targetAnchoredPosition.y);
    float contentHeight = scrollRect.content() ? scrollRect.content()->rect().height : 0.0f;
    float viewportHeight = scrollRect.viewport() ? scrollRect.viewport()->rect().height : 0.0f;
    float range = std::max(0.0f, contentHeight - viewportHeight);
    return range == 0 ? 1.0f : 1.0f - y / range;
}

void BaseBehaviour::SnapTo(engine::ScrollRect* scrollRect, engine::Vector2 targetAnchoredPosition, bool ani, Action completed) {
    // Without a scroll view `completed` is not run either, so a caller must not rely on it then.
    if (!scrollRect) return;
    float end = SnapTarget(*scrollRect, targetAnchoredPosition);
    if (!ani) {
        scrollRect->SetVerticalNormalizedPosition(end);
        if (completed) completed();
        return;
    }
    // Both tween callbacks go through this ref: once the view is gone, a step reads 0 and writes
    // nothing.
    engine::Ref<engine::ScrollRect> view(scrollRect);
    auto& tween = engine::DOFloat([view] { return view ? view->verticalNormalizedPosition() : 0.0f; },
                                  [view](float v) {
                                      if (view) view->SetVerticalNormalizedPosition(v);
                                  },
                                  end, 0.3f);
    tween.SetLink(*scrollRect);
    if (completed) tween.OnComplete(std::move(completed));
}

} // namespace Norvik
