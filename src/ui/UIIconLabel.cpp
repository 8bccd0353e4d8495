/*
 * Forwards each setter to a widget held by a Ref and does nothing when that widget is missing.
 */
#include "ui/UIIconLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik {

void UIIconLabel::SetIconLabel(engine::GameObject* root, engine::Image* icon, engine::Text* label) {
    m_root = root;
    m_icon = icon;
    m_label = label;
}

bool UIIconLabel::IsVisible() const {
    auto* root = m_root.Get();
    // This is the root's own flag, so an inactive parent does not make it false; without a root
    // the answer is false.
    return root && root->activeSelf();
}

void UIIconLabel::SetIsVisible(bool visible) {
    if (auto* root = m_root.Get()) root->SetActive(visible);
}

void UIIconLabel::SetIcon(const engine::Sprite* sprite) {
    if (auto* icon = m_icon.Get()) icon->SetSprite(sprite);
}

void UIIconLabel::SetLabel(const std::string& text) {
    if (auto* label = m_label.Get()) label->SetText(text);
}

} // namespace Norvik
