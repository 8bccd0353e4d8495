/*
 * Decodes picture bytes into a sprite that holds its own pixels, and measures the sprite an object
 * already shows. The two functions share nothing but the log.
 */
#include "core/HelperImage.h"

#include "engine/anim/SpriteRenderer.h"
#include "engine/assets/AssetReaders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Norvik {

namespace {
const engine::Log s_log("image");
}

std::optional<engine::Sprite> HelperImage::ToSprite(std::string_view texture, std::string name) {
    std::string why;
    auto pixels = engine::assetreaders::DecodeImage(texture, why);
    // A picture that decodes to no width or height is refused too, so a returned sprite has a real
    // area.
    if (!pixels || pixels->width <= 0 || pixels->height <= 0) {
        s_log.Warn("no sprite from picture {}: {}", name, why);
        return std::nullopt;
    }
    engine::Sprite sprite;
    sprite.name = std::move(name);
    sprite.size = {static_cast<float>(pixels->width), static_cast<float>(pixels->height)};
    sprite.pivot = {0.5f, 0.5f};
    sprite.textureRect = {0, 0, sprite.size.x, sprite.size.y};
    // The pixels are moved out here, so the size has to be read from `pixels` before this line.
    sprite.pixels = std::make_shared<const engine::ImagePixels>(std::move(*pixels));
    return sprite;
}

engine::Vector3 HelperImage::GetSpriteSize(const engine::GameObject& target) {
    const auto* renderer = target.GetComponent<engine::SpriteRenderer>();
    if (!renderer) return {0, 0, 0};
    const engine::Vector3 scale = target.transform().lossyScale();
    return {renderer->size.x * scale.x, renderer->size.y * scale.y, 0};
}

} // namespace Norvik
