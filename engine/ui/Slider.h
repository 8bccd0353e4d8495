/*
 * Ties a number in a range to pointer input and to two rectangles. Both value setters end in the
 * private Set and differ only in the notify flag they pass. The setters for the direction and the
 * rectangles store their argument and call UpdateVisuals, so the picture is refreshed without a
 * new value being set.
 */
#pragma once
// A value between `minValue` and `maxValue` (whole numbers optional), shown by a fill rectangle and a
// handle, set by code or by pressing and dragging along the slider.
#include "engine/rx/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class SliderDirectionKind : int { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider : public Selectable, public IDragHandler, public IBeginDragHandler {
public:
    Event<float> onValueChanged;

    float minValue() const { return m_min; }
    float maxValue() const { return m_max; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool wholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool value);
    SliderDirectionKind direction() const { return m_direction; }
    void SetDirection(SliderDirectionKind d) { m_direction = d; UpdateVisuals(); }

    float value() const { return m_value; }
    void SetValue(float v) { Set(v, true); }
    // For code that copies a state into the slider, where a handler that writes the value back
    // would otherwise answer its own change.
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    RectTransform* fillRect() const { return m_fill.Get(); }
    void SetFillRect(RectTransform* rect) { m_fill = Ref<RectTransform>(rect); UpdateVisuals(); }
    RectTransform* handleRect() const { return m_handle.Get(); }
    void SetHandleRect(RectTransform* rect) { m_handle = Ref<RectTransform>(rect); UpdateVisuals(); }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;

private:
    float Clamp(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateFromPointer(Vector2 screen);

    // The value starts at the lower bound, so a new slider is inside its range before anything is
    // set.
    float m_min = 0, m_max = 1, m_value = 0;
    bool m_wholeNumbers = false;
    SliderDirectionKind m_direction = SliderDirectionKind::LeftToRight;
    Ref<RectTransform> m_fill, m_handle;
};

} // namespace engine
