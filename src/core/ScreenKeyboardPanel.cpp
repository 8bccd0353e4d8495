/*
 * Moves a panel by its anchored y. `Start` records the resting height, and `LateUpdate` then lifts
 * the panel while a field has focus and restores it once afterwards.
 * `m_currentKeyboardHeightRatio` holds the last value handled, with 0 meaning there is nothing to
 * undo.
 */
#include "core/ScreenKeyboardPanel.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"

namespace Norvik {

ScreenKeyboardPanel::ScreenKeyboardPanel(engine::GameObject* panel, std::vector<engine::InputField*> inputFields) : m_panel(panel) {
    for (auto* field : inputFields) m_inputField.emplace_back(field);
}

void ScreenKeyboardPanel::Start() {
    auto* panel = m_panel.Get();
    m_panelRectTrans = panel ? panel->rectTransform() : nullptr;
    if (auto* rect = m_panelRectTrans.Get()) {
        // The rectangle's lower-left offset from its anchors, as the layout left it.
        const engine::Rect r = rect->rect();
        m_panelOffsetMinOriginal = rect->anchoredPosition() + engine::Vector2{r.x, r.y};
        m_panelHeightOriginal = rect->anchoredPosition().y;
    }
}

bool ScreenKeyboardPanel::IsFocused() const {
    for (const auto& field : m_inputField)
        if (auto* f = field.Get(); f && f->isFocused()) return true;
    return false;
}

float ScreenKeyboardPanel::GetKeyboardHeightRatio() const {
    const auto& screen = engine::Screen::Get();
    const std::optional<int> visible = screen.visibleHeight();
    if (!visible) return 0;
    const int h = *visible;
    // Despite the name this is in pixels: a 2000 pixel screen with 1200 visible gives 800 + 600 =
    // 1400.
    return static_cast<float>(screen.height() - h + h / 2);
}

bool ScreenKeyboardPanel::IsKeyboardOpen() const {
    const auto& screen = engine::Screen::Get();
    const std::optional<int> visible = screen.visibleHeight();
    return visible && *visible != screen.height();
}

void ScreenKeyboardPanel::LateUpdate() {
    auto* rect = m_panelRectTrans.Get();
    if (!rect) return;
    if (IsFocused()) {
        const float ratio = GetKeyboardHeightRatio();
        if (ratio == m_currentKeyboardHeightRatio) return;
        m_currentKeyboardHeightRatio = ratio;
        // With the keyboard closed the value is half the screen height, not 0, so openness has to
        // be asked separately.
        const float y = IsKeyboardOpen() ? ratio : m_panelHeightOriginal;
        rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
        return;
    }
    if (m_currentKeyboardHeightRatio != 0) {
        if (rect->anchoredPosition().y != m_panelHeightOriginal)
            rect->SetAnchoredPosition({rect->anchoredPosition().x, m_panelHeightOriginal});
        // Back to 0 so that the next focus lifts the panel again even at the same keyboard height,
        // and so that unfocused frames leave its position alone.
        m_currentKeyboardHeightRatio = 0;
    }
}

} // namespace Norvik
