#include "engine/window/SpritePages.h"

#include "engine/assets/AssetReaders.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Log.h"
#include "engine/fs/Files.h"
#include "engine/fs/Paths.h"

namespace engine::window {

namespace {
const Log s_log("window");
// A sprite asked for but not known may lie in a remote atlas downloaded since: look again, not often.
constexpr auto kMissRebuildInterval = std::chrono::seconds(2);
} // namespace

std::optional<SpritePlace> SpritePages::Find(AssetSystem& assets, std::string_view spriteName) {
    const auto now = std::chrono::steady_clock::now();
    if (assets.Catalog().size() != m_catalogSize) Rebuild(assets);
    auto it = m_places.find(std::string(spriteName));
    if (it == m_places.end() && now - m_builtAt > kMissRebuildInterval) {
        Rebuild(assets);
        it = m_places.find(std::string(spriteName));
    }
    if (it == m_places.end()) return std::nullopt;
    return it->second;
}

void SpritePages::Rebuild(AssetSystem& assets) {
    m_places.clear();
    m_catalogSize = assets.Catalog().size();
    m_builtAt = std::chrono::steady_clock::now();
    const auto& settings = assets.Settings();
    for (const auto& location : assets.Catalog().Locations()) {
        if (location.kind != AssetKind::SpriteAtlas && location.kind != AssetKind::Sprite) continue;
        if (location.remote && !assets.IsCached(location)) continue;
        auto parts = AssetCatalog::SplitRelativePath(location.file);
        if (!parts) continue;
        auto path = fs::SafeJoinAll(location.remote ? settings.cacheFolder : settings.contentFolder, *parts);
        if (!path) continue;
        if (location.kind == AssetKind::Sprite) {
            std::string why;
            auto bytes = fs::ReadAll(*path);
            auto size = bytes ? assetreaders::ReadPngSize(*bytes, why) : std::nullopt;
            if (!size) continue;
            const Vector2 px{static_cast<float>(size->width), static_cast<float>(size->height)};
            m_places.emplace(assetreaders::StemOf(location.file), SpritePlace{*path, {0, 0, px.x, px.y}, px});
            continue;
        }
        auto bytes = fs::ReadAll(*path);
        if (!bytes) continue;
        std::string why;
        auto atlas = assetreaders::ReadAtlas(*bytes, assetreaders::StemOf(location.file), why);
        if (!atlas || atlas->page().empty()) continue;
        // The page lies beside its atlas, by a plain name only.
        auto page = fs::IsSafeName(atlas->page()) ? fs::SafeJoin(path->parent_path(), atlas->page()) : std::nullopt;
        if (!page) {
            s_log.Warn("atlas {}: page '{}' refused", location.address, atlas->page());
            continue;
        }
        // Atlas rectangles count from the page's lower-left corner, as every engine rectangle does; the
        // window draws from the upper-left, so each one is turned over the page's height.
        auto pageBytes = fs::ReadAll(*page);
        auto pageSize = pageBytes ? assetreaders::ReadPngSize(*pageBytes, why) : std::nullopt;
        if (!pageSize) {
            s_log.Warn("atlas {}: page '{}' unreadable: {}", location.address, atlas->page(), why);
            continue;
        }
        for (const auto& name : atlas->SpriteNames()) {
            auto sprite = atlas->GetSprite(name);
            if (!sprite) continue;
            Rect rect = sprite->textureRect;
            rect.y = static_cast<float>(pageSize->height) - rect.y - rect.height;
            // The first atlas that names a sprite keeps it, as a lookup by name in load order would.
            m_places.emplace(name, SpritePlace{*page, rect, sprite->size});
        }
    }
}

} // namespace engine::window
