/*
 * Keeps the screen measures consistent as they change: sizes are at least one pixel.
 */
#include "engine/input/Screen.h"

#include "engine/core/World.h"

namespace engine {

Screen::Screen(World&) {}

// Needs a current world, since the pointer is dereferenced untested.
Screen& Screen::Get() { return World::Current()->Service<Screen>(); }

std::optional<int> Screen::visibleHeight() const {
    if (m_visibleQueryFails) return std::nullopt;
    return m_height - m_keyboardHeight;
}

void Screen::SetSize(int width, int height) {
    m_width = width < 1 ? 1 : width;
    m_height = height < 1 ? 1 : height;
    m_safeArea = Rect{0, 0, static_cast<float>(m_width), static_cast<float>(m_height)};
}

} // namespace engine
