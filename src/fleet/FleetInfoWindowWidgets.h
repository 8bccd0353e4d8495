#pragma once
// Small widget steps the fleet manage view's windows share: a picture that hides without a sprite and a
// null-safe switch of an object.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

#include <optional>

namespace Norvik::Fleet::widgets {

// The sprite on the image, which is enabled exactly when there is one.
inline void SetSprite(engine::Image* image, const std::optional<engine::Sprite>& sprite) {
    if (!image) return;
    image->SetSprite(sprite ? &*sprite : nullptr);
    image->SetEnabled(sprite.has_value());
}

inline void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}

} // namespace Norvik::Fleet::widgets
