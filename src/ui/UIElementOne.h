#pragma once
// An icon with a label and a description; each part is set only when the layout has it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/core/Object.h"

#include <string>

namespace Norvik {

class UIElementOne : public engine::Behaviour {
public:
    struct Parts {
        engine::GameObject* root = nullptr;
        engine::Image* icon = nullptr;
        engine::Text* label = nullptr;
        engine::Text* desc = nullptr;
    };
    explicit UIElementOne(const Parts& parts) : m_root(parts.root), m_icon(parts.icon), m_label(parts.label), m_desc(parts.desc) {}

    bool IsVisible() const;
    void SetIsVisible(bool visible);
    void SetIcon(const engine::Sprite* sprite);
    void SetLabel(const std::string& text);
    void SetDesc(const std::string& text);

private:
    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Text> m_label;
    engine::Ref<engine::Text> m_desc;
};

} // namespace Norvik
