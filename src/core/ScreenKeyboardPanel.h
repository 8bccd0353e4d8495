#pragma once
// Lifts a panel above the on-screen keyboard while one of its input fields is being edited, and puts it
// back when editing ends. A failing platform query leaves the panel at (or returns it to) its place.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace Norvik {

class ScreenKeyboardPanel : public engine::Behaviour {
public:
    ScreenKeyboardPanel(engine::GameObject* panel, std::vector<engine::InputField*> inputFields);

    bool IsFocused() const;
    // Screen height - h + h / 2 (whole pixels) for the visible height h; 0 when the platform cannot tell.
    float GetKeyboardHeightRatio() const;
    // The visible height differs from the screen's; false when the platform cannot tell.
    bool IsKeyboardOpen() const;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::GameObject> m_panel;
    engine::Ref<engine::RectTransform> m_panelRectTrans;
    std::vector<engine::Ref<engine::InputField>> m_inputField;
    engine::Vector2 m_panelOffsetMinOriginal{};
    engine::Vector2 m_panelOffsetMaxOriginal{};
    float m_panelHeightOriginal = 0;
    float m_currentKeyboardHeightRatio = 0;
};

} // namespace Norvik
