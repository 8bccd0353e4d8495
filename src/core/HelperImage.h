#pragma once
// Sprite utilities: a sprite over a whole loaded picture, and the world size of an object's sprite.
// Stateless.
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace Norvik {

class HelperImage {
public:
    // A sprite over the whole picture (a PNG or JPEG file's bytes), its pixels decoded once and held in
    // memory: rectangle (0, 0, width, height), pivot at the centre, one pixel per unit. None (logged) for a
    // damaged or empty picture, or one over `engine::assetreaders::kMaxImagePixels`.
    static std::optional<engine::Sprite> ToSprite(std::string_view texture, std::string name = {});
    // The object's sprite size in world units times the object's world scale, z 0; zero without a sprite
    // renderer.
    static engine::Vector3 GetSpriteSize(const engine::GameObject& target);
};

} // namespace Norvik
