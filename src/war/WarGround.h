#pragma once
// The picture under a ground that a war screen tints (a room's background, a window's panel, the board).
#include "core/ResourceAtlas.h"

#include "engine/ui/Graphic.h"

#include <string>

namespace Norvik::War {

// Lays the common atlas's picture `name` under `image`, so the screen's tint colours a picture rather than
// a white box; without the picture the image keeps its plain colour.
inline void SetGround(engine::Image& image, const std::string& name) {
    if (auto sprite = ResourceAtlas::FindCommon(name)) image.SetSprite(&*sprite);
}

} // namespace Norvik::War
