/*
 * Drives a discovery button whose look depends on a lock state and an unlock level. The
 * constructor stores the parts and the caption's colour, Start writes the localized caption, and
 * SetLockVisible switches the whole look. Parts may be absent, and the setters skip those.
 */
#include "ui/IslandDiscoverButton.h"

#include "core/HelperColor.h"
#include "core/HelperNumber.h"
#include "core/TermLookup.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik {

IslandDiscoverButton::IslandDiscoverButton(const Parts& parts)
    : m_button(parts.button), m_buttonLabel(parts.buttonLabel), m_lockRoot(parts.lockRoot), m_buttonImage(parts.buttonImage),
      m_lockLevel(parts.lockLevel), m_newIcon(parts.newIcon), m_grayMaterial(parts.grayMaterial) {
    // Read here, before SetLockVisible can turn the caption white, so that unlocking can bring the
    // original colour back.
    if (auto* label = parts.button ? parts.button->Label() : nullptr) m_labelColor = label->color();
    if (auto* level = m_lockLevel.Get()) level->SetColor(engine::Color::White());
}

void IslandDiscoverButton::Start() {
    if (auto* label = m_buttonLabel.Get()) label->SetText(TermLookup::GetValue("button_discover"));
}

// Null when the wrapper is gone as well as when it has no inner button, so callers must check.
engine::Button* IslandDiscoverButton::Button() const {
    auto* button = m_button.Get();
    return button ? button->Button() : nullptr;
}

void IslandDiscoverButton::SetLabel(const std::string& text) {
    if (auto* button = m_button.Get()) button->SetLabel(text);
}

void IslandDiscoverButton::SetIsVisible(bool visible) {
    if (auto* button = m_button.Get()) button->SetIsVisible(visible);
}

bool IslandDiscoverButton::IsNewIcon() const {
    auto* icon = m_newIcon.Get();
    // This reads the icon's own flag, so a hidden parent does not make it false.
    return icon && icon->activeSelf();
}

void IslandDiscoverButton::SetIsNewIcon(bool value) {
    if (auto* icon = m_newIcon.Get()) icon->SetActive(value);
}

// Every property is written for both states, so calls may come in any order or repeat.
void IslandDiscoverButton::SetLockVisible(bool locked, int level) {
    if (auto* button = Button()) button->SetInteractable(!locked);
    if (auto* image = m_buttonImage.Get()) {
        // A null material takes the grey one off again on unlocking.
        image->SetMaterial(locked ? m_grayMaterial : nullptr);
        image->SetColor(HelperColor::Make(locked ? "#808080" : "#EBAF3C", 1.0f));
    }
    if (auto* label = m_button.Get() ? m_button->Label() : nullptr) label->SetColor(locked ? engine::Color::White() : m_labelColor);
    if (auto* text = m_lockLevel.Get()) text->SetText(HelperNumber::ToLevel(level));
    if (auto* root = m_lockRoot.Get()) root->SetActive(locked);
}

} // namespace Norvik
