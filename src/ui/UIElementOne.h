#pragma once
// An icon with a label and a description; each part is set only when the layout has it.
#include "ui/UIIconLabel.h"

#include <string>

namespace Norvik {

class UIElementOne : public UIIconLabel {
public:
    struct Parts {
        engine::GameObject* root = nullptr;
        engine::Image* icon = nullptr;
        engine::Text* label = nullptr;
        engine::Text* desc = nullptr;
    };
    explicit UIElementOne(const Parts& parts) : m_desc(parts.desc) { SetIconLabel(parts.root, parts.icon, parts.label); }

    void SetDesc(const std::string& text);

private:
    engine::Ref<engine::Text> m_desc;
};

} // namespace Norvik
