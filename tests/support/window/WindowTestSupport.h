#pragma once
// What the window tests share: one Xvfb display for the whole test program (started on first use, or a
// reason to skip), synthetic SDL events as the window system would deliver them, and pixel checks.
#include "support/XvfbDisplay.h"

#include "engine/window/WindowFrontEnd.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

namespace windowtest {

using engine::Vector2;

inline constexpr int kDisplayWidth = 1280;
inline constexpr int kDisplayHeight = 720;

// Keeps the GL libraries that SDL loads in memory until exit (see WindowTestSupport.cpp).
void KeepGraphicsDriversLoaded();

// Null with `why` set when no display can be had here.
inline testsupport::XvfbDisplay* SharedDisplay(std::string& why) {
    static std::string s_why;
    static std::unique_ptr<testsupport::XvfbDisplay> s_display = [] {
        // The dummy audio driver is a device that always opens: sound goes through the mixer path.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        KeepGraphicsDriversLoaded();
        auto d = std::make_unique<testsupport::XvfbDisplay>();
        if (!d->Start(kDisplayWidth, kDisplayHeight, s_why)) d.reset();
        return d;
    }();
    why = s_why;
    return s_display.get();
}

#define NORVIK_SKIP_WITHOUT_XVFB()                                                            \
    do {                                                                                      \
        std::string whyNoDisplay;                                                             \
        if (!windowtest::SharedDisplay(whyNoDisplay)) GTEST_SKIP() << "no Xvfb: " << whyNoDisplay; \
    } while (0)

inline void PushMouseButton(Vector2 window, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(std::lround(window.x));
    e.button.y = static_cast<Sint32>(std::lround(window.y));
    SDL_PushEvent(&e);
}

inline void PushMouseMotion(Vector2 window) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<Sint32>(std::lround(window.x));
    e.motion.y = static_cast<Sint32>(std::lround(window.y));
    SDL_PushEvent(&e);
}

// A finger on the window, `window` in window pixels of a window `size` big.
inline void PushFinger(Vector2 window, Vector2 size, SDL_FingerID finger, Uint32 type) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = window.x / size.x;
    e.tfinger.y = window.y / size.y;
    e.tfinger.pressure = 1;
    SDL_PushEvent(&e);
}

inline void PushKey(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&e);
}

inline void PushText(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, utf8, sizeof(e.text.text));
    SDL_PushEvent(&e);
}

inline void PushWheel(int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    e.wheel.preciseY = static_cast<float>(y);
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&e);
}

inline bool Near(engine::Color a, engine::Color b, float tolerance = 0.05f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

// The share of pixels inside a screen rectangle that differ from `background`.
inline float DrawnShare(const engine::window::WindowFrontEnd& window, const engine::window::FramePixels& frame, engine::Rect screen,
                        engine::Color background) {
    const engine::Vector2 a = window.ScreenToWindow({screen.x, screen.yMax()});
    const engine::Vector2 b = window.ScreenToWindow({screen.xMax(), screen.y});
    const float k = frame.width / std::max(1.0f, window.DrawableSize().x);
    int drawn = 0, total = 0;
    for (int y = static_cast<int>(a.y * k) + 1; y < static_cast<int>(b.y * k) - 1; ++y) {
        for (int x = static_cast<int>(a.x * k) + 1; x < static_cast<int>(b.x * k) - 1; ++x) {
            ++total;
            if (!Near(frame.At(x, y), background, 0.02f)) ++drawn;
        }
    }
    return total ? static_cast<float>(drawn) / total : 0;
}

// The colour drawn at a point of the game's screen.
inline engine::Color PixelAt(const engine::window::WindowFrontEnd& window, const engine::window::FramePixels& frame, engine::Vector2 screen) {
    const engine::Vector2 w = window.ScreenToWindow(screen);
    return frame.At(static_cast<int>(w.x), static_cast<int>(w.y));
}

} // namespace windowtest
