#pragma once
// The root, icon and label that the standard button and the standard element show: visibility through
// the root, the icon's sprite and the label's text. Each widget may be missing from a layout.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <string>

namespace engine {
struct Sprite;
} // namespace engine

namespace Norvik {

class UIIconLabel : public engine::Behaviour {
public:
    bool IsVisible() const;
    void SetIsVisible(bool visible);
    void SetIcon(const engine::Sprite* sprite);
    void SetLabel(const std::string& text);

protected:
    void SetIconLabel(engine::GameObject* root, engine::Image* icon, engine::Text* label);

    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Text> m_label;
};

} // namespace Norvik
