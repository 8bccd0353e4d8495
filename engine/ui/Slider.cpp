/*
 * Keeps a value between two limits and shows it through the anchors of a fill and a handle. A
 * press or drag becomes a fraction of the track in UpdateFromPointer and goes on to
 * SetNormalizedValue, while Set clamps, redraws and notifies only when the value really changes.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"

#include <cmath>

namespace engine {

void Slider::SetMinValue(float v) {
    m_min = v;
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    m_max = v;
    Set(m_value, true);
    // Set returns early when the value still fits, yet its place has moved: 5 goes from 0.5 to
    // 0.25 when the maximum rises from 10 to 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    m_wholeNumbers = value;
    Set(m_value, true);
    UpdateVisuals();
}

float Slider::Clamp(float v) const {
    // Sorted because the limits may be given in reverse, such as 10 to 0; normalizedValue still
    // runs from m_min to m_max then.
    float lo = std::min(m_min, m_max), hi = std::max(m_min, m_max);
    float c = Mathf::Clamp(v, lo, hi);
    return m_wholeNumbers ? std::round(c) : c;
}

void Slider::Set(float v, bool notify) {
    float c = Clamp(v);
    if (c == m_value) return;
    m_value = c;
    // Done before the event, so listeners find the anchors already up to date.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(m_value);
}

float Slider::normalizedValue() const {
    if (m_max == m_min) return 0;
    return Mathf::Clamp01((m_value - m_min) / (m_max - m_min));
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::LerpUnclamped(m_min, m_max, Mathf::Clamp01(v))); }

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    bool reverse = m_direction == SliderDirectionKind::RightToLeft || m_direction == SliderDirectionKind::TopToBottom;
    bool vertical = m_direction == SliderDirectionKind::BottomToTop || m_direction == SliderDirectionKind::TopToBottom;
    if (auto* fill = m_fill.Get()) {
        // The fill stretches from the start edge to the value.
        Vector2 lo{0, 0}, hi{1, 1};
        // References let the same code serve both axes. RightToLeft at 0.3 fills from 0.7 to 1.
        float& from = vertical ? lo.y : lo.x;
        float& to = vertical ? hi.y : hi.x;
        if (reverse)
            from = 1 - n;
        else
            to = n;
        fill->anchorMin = lo;
        fill->anchorMax = hi;
    }
    if (auto* handle = m_handle.Get()) {
        float at = reverse ? 1 - n : n;
        if (vertical) {
            handle->anchorMin.y = handle->anchorMax.y = at;
        } else {
            handle->anchorMin.x = handle->anchorMax.x = at;
        }
    }
}

void Slider::UpdateFromPointer(Vector2 screen) {
    RectTransform* area = gameObject().rectTransform();
    // The handle's parent is the track; the fill's parent counts only without a handle, and the
    // slider's own rectangle comes last.
    if (auto* h = m_handle.Get(); h && h->parent()) area = dynamic_cast<RectTransform*>(h->parent());
    if (auto* f = m_fill.Get(); !m_handle && f && f->parent()) area = dynamic_cast<RectTransform*>(f->parent());
    if (!area) return;
    Rect r = area->WorldRect();
    bool vertical = m_direction == SliderDirectionKind::BottomToTop || m_direction == SliderDirectionKind::TopToBottom;
    float t = vertical ? (r.height > 0 ? (screen.y - r.y) / r.height : 0) : (r.width > 0 ? (screen.x - r.x) / r.width : 0);
    t = Mathf::Clamp01(t);
    // Mirrors UpdateVisuals: a press at 0.2 from the left means 0.8 in RightToLeft, which draws
    // the handle at 0.2 again.
    if (m_direction == SliderDirectionKind::RightToLeft || m_direction == SliderDirectionKind::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) UpdateFromPointer(eventData.position);
}

// Nothing to record here, since OnDrag works from the pointer's absolute position.
void Slider::OnBeginDrag(const PointerEventData&) {}

void Slider::OnDrag(const PointerEventData& eventData) {
    if (IsInteractable()) UpdateFromPointer(eventData.position);
}

} // namespace engine
