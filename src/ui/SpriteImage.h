#pragma once
// Putting a picture that may be missing from the pack on an image. An image without its picture is
// switched off, except where it is what a tap lands on: a cell or button whose only tap area it is would
// stop taking taps, so that one stays on, clear.
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

#include <optional>

namespace Norvik::ui {

// Whether taps on `image` are what reaches a tap handler: it takes hits and the handler sits on its own
// object, or on its parent when the parent draws nothing that takes hits itself.
bool IsTapArea(const engine::Image& image);

// Puts `sprite` on `image` and enables it; without one, disables it, or keeps a tap area enabled and
// clear. A tap area cleared here turns opaque white again when it gets a picture.
void SetSpriteOrHide(engine::Image* image, const engine::Sprite* sprite);
inline void SetSpriteOrHide(engine::Image* image, const std::optional<engine::Sprite>& sprite) {
    SetSpriteOrHide(image, sprite ? &*sprite : nullptr);
}

// Gives `image` its picture's own size, scaled down evenly where that would not fit in `box` (the room
// its layout gave it), so a large picture keeps to its place among its neighbours. Without a picture,
// nothing changes.
void SetNativeSizeWithin(engine::Image& image, engine::Vector2 box);

} // namespace Norvik::ui
