#pragma once
// Scale factors of a screen against the reference layout of 1920 x 1080, from its size in pixels.
#include "engine/core/Math.h"

namespace Norvik {

class HelperScreen {
public:
    static constexpr float WIDTH = 1920.0f;
    static constexpr float HEIGHT = 1080.0f;

    static float ScaleX(int w) { return std::max(1.0f, static_cast<float>(w) / WIDTH); }
    static float ScaleY(int h) { return std::max(1.0f, static_cast<float>(h) / HEIGHT); }
    static float Scale(int w, int h) { return std::max(ScaleX(w), ScaleY(h)); }
    static float HalftScale(int w, int h) { return std::max((ScaleX(w) - 1) * 0.5f + 1, (ScaleY(h) - 1) * 0.5f + 1); }
    static float InverseScale(int w, int h) { return 1.0f / Scale(w, h); }
    static engine::Vector2 Size(int w, int h) { return {static_cast<float>(w) / ScaleX(w), static_cast<float>(h) / ScaleY(h)}; }
    static engine::Vector2 HalfSize(int w, int h) { return Size(w, h) * 0.5f; }
    static float GetWidthByFactor(int w, float factor) { return static_cast<float>(w) * factor; }
    // The canvas scaler's width-or-height match: 1 for aspect ratios of 1.7 and wider, 0.75 up to 1.6.
    static float CanvasCalculator(int w, int h);
};

} // namespace Norvik
