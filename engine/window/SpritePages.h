#pragma once
// Where each sprite of the content pack lies: the page image of its atlas and its rectangle there, or a
// loose sprite's own image. Built from the catalogue's atlas entries on first use and again when the
// catalogue changes; remote atlases count once they are in the cache with their checksum.
#include "engine/core/Math.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {
class AssetSystem;
}

namespace engine::window {

struct SpritePlace {
    std::filesystem::path image;
    Rect rect;  // pixels from the image's upper-left corner
    Vector2 size;
};

class SpritePages {
public:
    // The place of a sprite by its name; none when no atlas of the pack holds it (or only a layout atlas
    // without a page does).
    std::optional<SpritePlace> Find(AssetSystem& assets, std::string_view spriteName);
    size_t size() const { return m_places.size(); }

private:
    void Rebuild(AssetSystem& assets);

    std::unordered_map<std::string, SpritePlace> m_places;
    size_t m_catalogSize = static_cast<size_t>(-1);
    std::chrono::steady_clock::time_point m_builtAt;
};

} // namespace engine::window
