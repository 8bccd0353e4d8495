#pragma once
// A scroll view: drags (and the wheel) move `content` inside `viewport`. A drag that starts on a button
// inside the view becomes the view's once it passes the drag threshold, and that button does not click.
// `onValueChanged` reports the normalised position once per frame, after the late updates, when it moved.
// Positions: (0, 0) is the left and bottom end, (1, 1) the right and top end.
#include "engine/rx/Event.h"
#include "engine/ui/EventData.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

enum class MovementTypeKind : int { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Event<Vector2> onValueChanged;

    bool horizontal = true;
    bool vertical = true;
    MovementTypeKind movementType = MovementTypeKind::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;

    RectTransform* content() const { return m_content.Get(); }
    void SetContent(RectTransform* content) { m_content = Ref<RectTransform>(content); }
    // Defaults to the scroll view's own rectangle.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { m_viewport = Ref<RectTransform>(viewport); }

    Vector2 velocity() const { return m_velocity; }
    void SetVelocity(Vector2 v) { m_velocity = v; }
    void StopMovement() { m_velocity = {}; }
    bool IsDragging() const { return m_dragging; }

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 0); }
    float verticalNormalizedPosition() const { return NormalizedOnAxis(1); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 1); }

    void OnInitializePotentialDrag(const PointerEventData& eventData) override;
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;
    void OnScroll(const PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Rect view, content;
    };
    Bounds CurrentBounds() const;
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(float value, int axis);
    // World offset that brings the content, moved by `worldDelta`, back inside the view.
    Vector2 CalculateOffset(Vector2 worldDelta) const;
    Vector2 WorldToLocal(Vector2 worldDelta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void UpdatePrevData();

    Ref<RectTransform> m_content, m_viewport;
    Vector2 m_velocity;
    bool m_dragging = false;
    Vector2 m_pointerStart, m_contentStart;
    Vector2 m_prevPosition;
    Rect m_prevView, m_prevContent;
    bool m_hasPrev = false;
};

} // namespace engine
