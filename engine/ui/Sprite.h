#pragma once
// A named picture on a texture page, as the asset system and sprite atlases hand it out. A value: copy it
// freely. `border` (left, bottom, right, top in pixels) is used by sliced images.
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Decoded pixels of a picture that lives in memory only (a downloaded notice or banner): rows from the
// top, four bytes (red, green, blue, alpha) a pixel. Shared and never changed once made.
struct ImagePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

struct Sprite {
    std::string name;
    Vector2 size;                 // pixels
    Vector2 pivot{0.5f, 0.5f};    // normalised
    int texturePage = -1;         // page of the atlas it came from; -1 for a loose texture
    Rect textureRect;             // where it lies on its page
    Vector2 borderMin, borderMax; // nine-slice borders (left/bottom, right/top)
    // For a loose texture made from a picture's bytes: its pixels, decoded once; drawn whole.
    std::shared_ptr<const ImagePixels> pixels;
    bool operator==(const Sprite&) const = default;
};

// Render state a graphic may use instead of the default (e.g. the grey-scale material of disabled buttons).
struct Material {
    std::string name;
};

} // namespace engine
