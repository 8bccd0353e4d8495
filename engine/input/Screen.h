#pragma once
// The device screen as the platform reports it: size in pixels, dpi, the safe area and the on-screen
// keyboard. A world service; the desktop front end and tests set it, everything else reads it.
#include "engine/core/Math.h"

#include <optional>

namespace engine {

class World;

class Screen {
public:
    explicit Screen(World& world);

    // The current world's screen.
    static Screen& Get();

    int width() const { return m_width; }
    int height() const { return m_height; }
    float dpi() const { return m_dpi; }
    // The part of the screen free of notches and rounded corners, in pixels from the lower-left corner.
    Rect safeArea() const { return m_safeArea; }
    // Height in pixels covered by the on-screen keyboard; 0 while it is hidden.
    int keyboardHeight() const { return m_keyboardHeight; }
    bool IsKeyboardVisible() const { return m_keyboardHeight > 0; }
    // Height of the window area the keyboard leaves visible; empty when the platform cannot tell.
    std::optional<int> visibleHeight() const;

    // Changing the size resets the safe area to the whole screen.
    void SetSize(int width, int height);
    void SetDpi(float dpi) { m_dpi = dpi; }
    void SetSafeArea(Rect area) { m_safeArea = area; }
    void SetKeyboardHeight(int pixels) { m_keyboardHeight = pixels < 0 ? 0 : pixels; }
    void SetVisibleHeightQueryFails(bool fails) { m_visibleQueryFails = fails; }

private:
    int m_width = 1920;
    int m_height = 1080;
    float m_dpi = 160;
    Rect m_safeArea{0, 0, 1920, 1080};
    int m_keyboardHeight = 0;
    bool m_visibleQueryFails = false;
};

} // namespace engine
