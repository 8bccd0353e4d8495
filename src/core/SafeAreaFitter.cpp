/*
 * Turns the safe area's pixels into anchor fractions of the screen. The area is compared on every
 * `LateUpdate`, but the anchors are written only when it has changed.
 */
#include "core/SafeAreaFitter.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"

namespace Norvik {

void SafeAreaFitter::Awake() {
    m_panel = gameObject().rectTransform();
    Refresh();
}

void SafeAreaFitter::Refresh() {
    const engine::Rect area = engine::Screen::Get().safeArea();
    if (area != m_lastSafeArea) ApplySafeArea(area);
}

void SafeAreaFitter::ApplySafeArea(engine::Rect area) {
    m_lastSafeArea = area;
    auto* panel = m_panel.Get();
    if (!panel) return;
    const auto& screen = engine::Screen::Get();
    const float w = static_cast<float>(screen.width());
    const float h = static_cast<float>(screen.height());
    if (m_axis_x) {
        // On a screen 1000 pixels wide, an area at x 50 with width 900 gives anchors 0.05 and
        // 0.95.
        panel->anchorMin.x = area.x / w;
        panel->anchorMax.x = (area.x + area.width) / w;
    }
    if (m_axis_y) {
        panel->anchorMin.y = area.y / h;
        panel->anchorMax.y = (area.y + area.height) / h;
    }
}

} // namespace Norvik
