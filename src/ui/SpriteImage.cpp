/*
 * Chooses from the presence of a picture whether an image is shown, switched off or kept as a
 * clear surface for taps, and fits pictures to a box. The clear colour doubles as the mark by
 * which a later call knows to restore white.
 */
#include "ui/SpriteImage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventData.h"

#include <algorithm>

namespace Norvik::ui {

namespace {

// What a tap sets off on an object: a press, a click or a drag.
bool HandlesTaps(const engine::GameObject& go) {
    return go.GetComponent<engine::IPointerClickHandler>() || go.GetComponent<engine::IPointerDownHandler>() ||
           go.GetComponent<engine::IDragHandler>();
}

// A disabled graphic does not count, so a parent whose background is off still leaves the child as
// its tap area.
bool DrawsHitArea(const engine::GameObject& go) {
    bool found = false;
    go.ForEachComponent<engine::Graphic>([&](engine::Graphic& g) { found = found || (g.enabled() && g.raycastTarget()); });
    return found;
}

const engine::Color kClear{1, 1, 1, 0};

} // namespace

bool IsTapArea(const engine::Image& image) {
    if (!image.raycastTarget()) return false;
    const auto& go = image.gameObject();
    if (HandlesTaps(go)) return true;
    const auto* parent = go.parent();
    return parent && HandlesTaps(*parent) && !DrawsHitArea(*parent);
}

void SetSpriteOrHide(engine::Image* image, const engine::Sprite* sprite) {
    if (!image) return;
    image->SetSprite(sprite);
    if (sprite) {
        // Another colour is a tint set elsewhere and is kept.
        if (image->color() == kClear) image->SetColor(engine::Color::White());
        image->SetEnabled(true);
    } else if (IsTapArea(*image)) {
        image->SetColor(kClear);
        image->SetEnabled(true);
    } else {
        image->SetEnabled(false);
    }
}

void SetNativeSizeWithin(engine::Image& image, engine::Vector2 box) {
    const auto* sprite = image.sprite();
    if (!sprite) return;
    image.SetNativeSize();
    const engine::Vector2 size = sprite->size;
    if (size.x <= 0 || size.y <= 0) return;
    // A 200 x 100 picture in a 100 x 80 box gives ratios 0.5 and 0.8, so it becomes 100 x 50.
    const float scale = std::min({1.0f, box.x / size.x, box.y / size.y});
    if (scale < 1.0f) image.rectTransform().sizeDelta = size * scale;
}

} // namespace Norvik::ui
