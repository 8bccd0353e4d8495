/*
 * Writes the description text, or does nothing without a label.
 */
#include "ui/UIElementOne.h"

#include "engine/ui/Text.h"

namespace Norvik {

void UIElementOne::SetDesc(const std::string& text) {
    if (auto* desc = m_desc.Get()) desc->SetText(text);
}

} // namespace Norvik
