#pragma once
// A frame read back from the window, for tests and tools that check what was drawn.
#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine::window {

struct FramePixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // top row first
    // Unpremultiplied 0..1 colour of one drawable pixel (origin upper left); black outside.
    Color At(int x, int y) const;
};

} // namespace engine::window
