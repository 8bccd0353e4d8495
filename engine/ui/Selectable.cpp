/*
 * Turns a control's pointer, selection and interactable flags into one state and tints its graphic
 * to match. The event handlers change a flag and call ApplyTransition, which asks
 * currentSelectionState for the state, records it and sets the colour. Update compares the live
 * state with the recorded one to catch changes that came without a call.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    m_interactable = value;
    ApplyTransition();
}

bool Selectable::IsInteractable() const {
    return m_interactable && isActiveAndEnabled() && GroupStateOf(gameObject()).interactable;
}

Graphic* Selectable::targetGraphic() const {
    if (m_targetGraphic) return m_targetGraphic.Get();
    return GetComponent<Graphic>();
}

SelectionStateKind Selectable::currentSelectionState() const {
    // The order is the priority: a selected control under the pointer shows as Selected, not
    // Highlighted.
    if (!IsInteractable()) return SelectionStateKind::Disabled;
    if (IsPressed()) return SelectionStateKind::Pressed;
    if (m_selected) return SelectionStateKind::Selected;
    if (m_pointerInside) return SelectionStateKind::Highlighted;
    return SelectionStateKind::Normal;
}

void Selectable::ApplyTransition() {
    SelectionStateKind state = currentSelectionState();
    // Recorded even when there is no graphic, or Update would call this again each frame.
    m_lastApplied = state;
    auto* g = targetGraphic();
    if (!g) return;
    if (m_transition != TransitionKind::ColorTint) {
        // Clears the colour that an earlier ColorTint transition may have left behind.
        g->SetTransitionTint(Color::White());
        return;
    }
    Color c;
    switch (state) {
    case SelectionStateKind::Normal: c = m_colors.normalColor; break;
    case SelectionStateKind::Highlighted: c = m_colors.highlightedColor; break;
    case SelectionStateKind::Pressed: c = m_colors.pressedColor; break;
    case SelectionStateKind::Selected: c = m_colors.selectedColor; break;
    case SelectionStateKind::Disabled: c = m_colors.disabledColor; break;
    }
    float m = m_colors.colorMultiplier;
    // A multiplier of 2 takes 0.78 to 1.56, which is cut to 1.
    g->SetTransitionTint({Mathf::Clamp01(c.r * m), Mathf::Clamp01(c.g * m), Mathf::Clamp01(c.b * m), Mathf::Clamp01(c.a * m)});
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (IsInteractable()) EventSystem::current().SetSelectedGameObject(&gameObject());
    m_pointerDown = true;
    ApplyTransition();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    m_pointerDown = false;
    ApplyTransition();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    m_pointerInside = true;
    ApplyTransition();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    // m_pointerDown stays set, so moving back in while still holding shows Pressed again.
    m_pointerInside = false;
    ApplyTransition();
}

void Selectable::OnSelect() {
    m_selected = true;
    ApplyTransition();
}

void Selectable::OnDeselect() {
    m_selected = false;
    ApplyTransition();
}

void Selectable::OnEnable() { ApplyTransition(); }

void Selectable::OnDisable() {
    // Enabling again must not start out pressed or highlighted; m_selected is kept.
    m_pointerDown = m_pointerInside = false;
    if (auto* g = targetGraphic()) g->SetTransitionTint(Color::White());
}

// Canvas groups above may change without telling; keep the tint in step once a frame.
void Selectable::Update() {
    if (currentSelectionState() != m_lastApplied) ApplyTransition();
}

} // namespace engine
