#include "ui/UIElementOne.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik {

bool UIElementOne::IsVisible() const {
    auto* root = m_root.Get();
    return root && root->activeSelf();
}

void UIElementOne::SetIsVisible(bool visible) {
    if (auto* root = m_root.Get()) root->SetActive(visible);
}

void UIElementOne::SetIcon(const engine::Sprite* sprite) {
    if (auto* icon = m_icon.Get()) icon->SetSprite(sprite);
}

void UIElementOne::SetLabel(const std::string& text) {
    if (auto* label = m_label.Get()) label->SetText(text);
}

void UIElementOne::SetDesc(const std::string& text) {
    if (auto* desc = m_desc.Get()) desc->SetText(text);
}

} // namespace Norvik
