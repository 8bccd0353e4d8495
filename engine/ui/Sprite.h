#pragma once
// A named picture on a texture page, as the asset system and sprite atlases hand it out. A value: copy it
// freely. `border` (left, bottom, right, top in pixels) is used by sliced images.
#include "engine/core/Math.h"

#include <string>

namespace engine {

struct Sprite {
    std::string name;
    Vector2 size;                 // pixels
    Vector2 pivot{0.5f, 0.5f};    // normalised
    int texturePage = -1;         // page of the atlas it came from; -1 for a loose texture
    Rect textureRect;             // where it lies on its page
    Vector2 borderMin, borderMax; // nine-slice borders (left/bottom, right/top)
    std::string file;             // for a loose texture read from a picture file: that file
    bool operator==(const Sprite&) const = default;
};

// Render state a graphic may use instead of the default (e.g. the grey-scale material of disabled buttons).
struct Material {
    std::string name;
};

} // namespace engine
