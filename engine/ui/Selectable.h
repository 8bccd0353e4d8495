#pragma once
// Base of the controls the player presses: an interactable flag (also gated by the canvas groups above),
// a transition state (normal, highlighted, pressed, selected, disabled) and a colour tint of its target
// graphic per state.
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class SelectionStateKind : int { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };
enum class TransitionKind : int { None = 0, ColorTint = 1 };

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool value);
    // Interactable, active and enabled, and allowed by every canvas group above.
    bool IsInteractable() const;

    TransitionKind transition() const { return m_transition; }
    void SetTransition(TransitionKind t) { m_transition = t; ApplyTransition(); }
    const ColorBlock& colors() const { return m_colors; }
    void SetColors(const ColorBlock& colors) { m_colors = colors; ApplyTransition(); }
    // The graphic the transition tints; defaults to a graphic on the same object.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { m_targetGraphic = Ref<Graphic>(graphic); ApplyTransition(); }

    SelectionStateKind currentSelectionState() const;
    bool IsPressed() const { return m_pointerDown && m_pointerInside; }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerEnter(const PointerEventData& eventData) override;
    void OnPointerExit(const PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ApplyTransition();

private:
    bool m_interactable = true;
    TransitionKind m_transition = TransitionKind::ColorTint;
    ColorBlock m_colors;
    Ref<Graphic> m_targetGraphic;
    bool m_pointerDown = false;
    bool m_pointerInside = false;
    bool m_selected = false;
    SelectionStateKind m_lastApplied = SelectionStateKind::Normal;
};

} // namespace engine
