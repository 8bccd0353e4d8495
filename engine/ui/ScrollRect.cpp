/*
 * Moves a content rectangle behind a view and reports where it stands. The drag and wheel handlers
 * work out a wanted position, use CalculateOffset to measure how far it would leave the view, and
 * write it through SetContentAnchoredPosition. LateUpdate then runs the glide, the spring back and
 * the clamping, samples the drag speed, and compares the result with the last snapshot to raise
 * onValueChanged. Rectangles are in world units but anchored positions are in the content parent's
 * units, so moves are converted whenever they pass between the two.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <cmath>

namespace engine {

namespace {
// Returns a reference, so the loops over axis 0 (x) and axis 1 (y) can write through it as well as
// read.
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Min(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float Max(const Rect& r, int axis) { return axis == 0 ? r.xMax() : r.yMax(); }
float Size(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

// Gives the part of an overshoot that stays visible, with the sign of the overshoot. It grows ever
// more slowly and levels off towards viewSize: 100 units past the edge of a 200 unit view show as
// about 43.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// Critically damped spring towards `target`, as commonly used for UI snapping.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the caller passes a smoothing time of zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // A cheap approximation of exp(-x), the decay of the spring over this step.
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step went past the target, which would show as a wobble, so it lands exactly
    // there with no speed left. The division needs a dt above zero, which LateUpdate checks before
    // calling.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}
} // namespace

RectTransform* ScrollRect::viewport() const {
    if (auto* v = m_viewport.Get()) return v;
    return gameObject().rectTransform();
}

ScrollRect::Bounds ScrollRect::CurrentBounds() const {
    Bounds b{};
    auto* view = viewport();
    auto* content = m_content.Get();
    if (view) b.view = view->WorldRect();
    if (!content) {
        // Without content both rectangles are equal, so nothing is hidden and the normalised
        // position is 0.
        b.content = b.view;
        return b;
    }
    b.content = content->WorldRect();
    // Content smaller than the view counts as view-sized, growing around its pivot, so it rests at the
    // side its pivot names (a top-pivoted list stays at the top).
    for (int axis = 0; axis < 2; ++axis) {
        // With a view 300 high, content 100 high and a pivot of 1, the excess is 200: the bottom
        // drops by 200 and the height becomes 300, while the top edge stays put.
        float excess = Size(b.view, axis) - Size(b.content, axis);
        if (excess <= 0) continue;
        float pivot = axis == 0 ? content->pivot.x : content->pivot.y;
        if (axis == 0) {
            b.content.x -= excess * pivot;
            b.content.width += excess;
        } else {
            b.content.y -= excess * pivot;
            b.content.height += excess;
        }
    }
    return b;
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    Bounds b = CurrentBounds();
    float hidden = Size(b.content, axis) - Size(b.view, axis);
    // With nothing to scroll the division below would blow up, so the answer is one end or the
    // other, depending on whether the content starts before the view.
    if (std::fabs(hidden) < 0.001f) return Min(b.view, axis) > Min(b.content, axis) + 0.001f ? 1.0f : 0.0f;
    // A view from 0 to 100 over content from -50 to 250 hides 200 units, so the result is 50 / 200
    // = 0.25.
    return (Min(b.view, axis) - Min(b.content, axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedOnAxis(p.x, 0);
    SetNormalizedOnAxis(p.y, 1);
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    auto* content = m_content.Get();
    if (!content) return;
    Bounds b = CurrentBounds();
    float hidden = Size(b.content, axis) - Size(b.view, axis);
    // The inverse of NormalizedOnAxis: 0.25 of 200 hidden units puts the content's start 50 before
    // the view's. The value is not clamped, so one outside 0 to 1 places the content past its end.
    float newMin = Min(b.view, axis) - value * hidden;
    Vector2 worldDelta;
    At(worldDelta, axis) = newMin - Min(b.content, axis);
    Vector2 local = WorldToLocal(worldDelta);
    Vector2 pos = content->anchoredPosition();
    At(pos, axis) += At(local, axis);
    if (std::fabs(At(local, axis)) > 0.0001f) {
        content->SetAnchoredPosition(pos);
        // Otherwise a glide still under way would carry the content off the position just set.
        m_velocity = {};
    }
}

Vector2 ScrollRect::WorldToLocal(Vector2 worldDelta) const {
    auto* content = m_content.Get();
    Vector3 scale = content && content->parent() ? content->parent()->lossyScale() : Vector3::One();
    // Under a parent scaled by 2, a world move of 10 is a local move of 5. An axis scaled to zero
    // gives no move instead of a division by zero.
    return {scale.x != 0 ? worldDelta.x / scale.x : 0, scale.y != 0 ? worldDelta.y / scale.y : 0};
}

Vector2 ScrollRect::CalculateOffset(Vector2 worldDelta) const {
    Vector2 offset;
    if (movementType == MovementTypeKind::Unrestricted || !m_content) return offset;
    Bounds b = CurrentBounds();
    b.content.x += worldDelta.x;
    b.content.y += worldDelta.y;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        // CurrentBounds makes the content at least as large as the view, so a gap can open on one
        // side only and the order of these tests does not matter. Content from 20 to 320 in a view
        // from 0 to 100 gives -20.
        if (Min(b.content, axis) > Min(b.view, axis))
            At(offset, axis) = Min(b.view, axis) - Min(b.content, axis);
        else if (Max(b.content, axis) < Max(b.view, axis))
            At(offset, axis) = Max(b.view, axis) - Max(b.content, axis);
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    auto* content = m_content.Get();
    if (!content) return;
    Vector2 current = content->anchoredPosition();
    // A locked axis keeps its current position whatever the caller worked out for it.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) content->SetAnchoredPosition(position);
}

// Stops a running glide at once, whether or not a drag follows.
void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) { m_velocity = {}; }

void ScrollRect::OnBeginDrag(const PointerEventData& eventData) {
    auto* content = m_content.Get();
    if (!content || !isActiveAndEnabled()) return;
    // From the press, not from where the threshold was crossed, so the content stays under the finger.
    m_pointerStart = eventData.pressPosition;
    // OnDrag measures from these two fixed starting points instead of adding up steps, so limits
    // applied in one event do not build up in the next.
    m_contentStart = content->anchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
    auto* content = m_content.Get();
    if (!m_dragging || !content) return;
    Vector2 position = m_contentStart + WorldToLocal(eventData.position - m_pointerStart);
    Vector2 current = content->anchoredPosition();
    // The offset is measured in world units; positions are in the content parent's units.
    Vector2 worldMove = position - current;
    {
        auto* parent = content->parent();
        Vector3 s = parent ? parent->lossyScale() : Vector3::One();
        worldMove = {worldMove.x * s.x, worldMove.y * s.y};
    }
    Vector2 offset = WorldToLocal(CalculateOffset(worldMove));
    // This puts the content exactly on the edge. Elastic movement then gives part of the overshoot
    // back: at scale 1, an offset of -100 in a view 200 wide leaves it about 43 past the edge.
    position += offset;
    if (movementType == MovementTypeKind::Elastic) {
        Bounds b = CurrentBounds();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, b.view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, b.view.height);
    }
    SetContentAnchoredPosition(position);
}

// The velocity is kept, so LateUpdate can let the content glide on from the speed of the drag.
void ScrollRect::OnEndDrag(const PointerEventData&) { m_dragging = false; }

void ScrollRect::OnScroll(const PointerEventData& eventData) {
    auto* content = m_content.Get();
    if (!content || !isActiveAndEnabled()) return;
    Vector2 delta = eventData.scrollDelta;
    // A positive wheel delta lowers the content, which brings what lies above into view.
    delta.y *= -1;
    // A view that scrolls on one axis only takes the wheel on that axis.
    if (vertical && !horizontal) {
        // The stronger of the two directions wins, so a sideways wheel also moves a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Only clamped movement is limited here; elastic content may pass its edge and is pulled back
    // by LateUpdate.
    if (movementType == MovementTypeKind::Clamped) {
        auto* parent = content->parent();
        Vector3 s = parent ? parent->lossyScale() : Vector3::One();
        Vector2 move = position - content->anchoredPosition();
        position += WorldToLocal(CalculateOffset({move.x * s.x, move.y * s.y}));
    }
    SetContentAnchoredPosition(position);
}

// Takes a fresh snapshot, so LateUpdate reports only what moves after this point.
void ScrollRect::OnEnable() { UpdatePrevData(); }

void ScrollRect::OnDisable() {
    m_dragging = false;
    m_velocity = {};
}

void ScrollRect::UpdatePrevData() {
    auto* content = m_content.Get();
    m_prevPosition = content ? content->anchoredPosition() : Vector2{};
    Bounds b = CurrentBounds();
    m_prevView = b.view;
    m_prevContent = b.content;
    m_hasPrev = true;
}

void ScrollRect::LateUpdate() {
    auto* content = m_content.Get();
    if (!content) return;
    float dt = World::Current()->Time().unscaledDeltaTime;
    // Asking with no move gives how far the content already lies outside the view.
    Vector2 offset = WorldToLocal(CalculateOffset({}));
    if (!m_dragging && dt > 0 && (offset != Vector2{} || m_velocity != Vector2{})) {
        Vector2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementTypeKind::Elastic && At(offset, axis) != 0) {
                float speed = At(m_velocity, axis);
                float from = At(position, axis);
                // The spring's target is the edge itself, the current position plus the offset.
                At(position, axis) = SmoothDamp(from, from + At(offset, axis), speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                At(m_velocity, axis) = speed;
            } else if (inertia) {
                // decelerationRate is the share of speed left after one second, whatever the frame
                // rate: at 0.135, a speed of 1000 falls to 135.
                At(m_velocity, axis) *= std::pow(decelerationRate, dt);
                // The decay alone would never reach zero, so slow movement is cut off here.
                if (std::fabs(At(m_velocity, axis)) < 1) At(m_velocity, axis) = 0;
                At(position, axis) += At(m_velocity, axis) * dt;
            } else {
                At(m_velocity, axis) = 0;
            }
        }
        if (movementType == MovementTypeKind::Clamped) {
            auto* parent = content->parent();
            Vector3 s = parent ? parent->lossyScale() : Vector3::One();
            Vector2 move = position - content->anchoredPosition();
            Vector2 clampOffset = WorldToLocal(CalculateOffset({move.x * s.x, move.y * s.y}));
            position += clampOffset;
            // Only the axis that hit its edge stops; the other one glides on.
            if (clampOffset.x != 0) m_velocity.x = 0;
            if (clampOffset.y != 0) m_velocity.y = 0;
        }
        SetContentAnchoredPosition(position);
    }
    if (m_dragging && inertia && dt > 0) {
        // Uses the position from the last snapshot, so it must run before UpdatePrevData below.
        Vector2 newVelocity = (content->anchoredPosition() - m_prevPosition) / dt;
        // Blending evens out jerky input: a frame of 0.02 seconds takes 20 percent of the new
        // speed, and one of 0.1 or longer takes all of it.
        m_velocity = Vector2::Lerp(m_velocity, newVelocity, std::min(1.0f, dt * 10));
    }
    Bounds b = CurrentBounds();
    if (!m_hasPrev || b.view != m_prevView || b.content != m_prevContent || content->anchoredPosition() != m_prevPosition) {
        // The snapshot comes before the event, so if a listener moves the content, the next
        // LateUpdate sees and reports that move too.
        UpdatePrevData();
        onValueChanged.Invoke(normalizedPosition());
    }
}

} // namespace engine
