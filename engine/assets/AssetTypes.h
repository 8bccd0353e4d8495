#pragma once
// What the asset system hands out: the catalogue's view of an address and the loaded asset kinds.
// Loaded assets are immutable values shared by every handle of their address.
#include "engine/ui/Sprite.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The kind of file behind an address, as the catalogue names it ("text", "json", "atlas", "sprite",
// "skeleton", "audio", "data", "prefab").
enum class AssetKind : int { Text = 0, Json = 1, SpriteAtlas = 2, Sprite = 3, Skeleton = 4, Audio = 5, Data = 6, Prefab = 7 };

const char* ToString(AssetKind kind);
std::optional<AssetKind> ParseAssetKind(std::string_view text);

// One catalogue entry. `file` is relative to the content folder, or to the local cache for remote files.
struct AssetLocation {
    std::string address;
    std::string file;
    AssetKind kind = AssetKind::Text;
    std::vector<std::string> labels;
    bool remote = false;
    std::int64_t size = 0;   // bytes, remote files only
    std::string sha256;      // lower-case hex, remote files only

    bool HasLabel(std::string_view label) const;
};

struct TextAsset {
    std::string name;
    std::string text;
};

// Sprites packed on one page (or none, for layout-only atlases). Sprites are looked up by exact name.
class SpriteAtlas {
public:
    SpriteAtlas() = default;
    SpriteAtlas(std::string name, std::string page, std::vector<Sprite> sprites);

    const std::string& name() const { return m_name; }
    // The page image file name; empty when the atlas has none.
    const std::string& page() const { return m_page; }
    // The sprite of that name, or none: callers leave the picture empty.
    std::optional<Sprite> GetSprite(std::string_view spriteName) const;
    bool HasSprite(std::string_view spriteName) const;
    size_t spriteCount() const { return m_sprites.size(); }
    std::vector<std::string> SpriteNames() const;

private:
    std::string m_name;
    std::string m_page;
    std::map<std::string, Sprite, std::less<>> m_sprites;
};

// The text of a skeleton's JSON descriptor; the animation layer parses it.
struct SkeletonDescriptor {
    std::string name;
    std::string json;
};

// What the player needs to know of a sound without decoding it.
struct AudioClipAsset {
    std::string name;
    float length = 0;     // seconds
    int frequency = 0;    // samples per second; 0 when only the length is known
    int channels = 0;
};

class JsonAsset;   // JsonAsset.h
class DataAsset;   // JsonAsset.h

// The loadable types; `LoadAssetAsync<T>` accepts exactly these.
enum class AssetTypeKind : int { Text = 0, Json = 1, SpriteAtlas = 2, Sprite = 3, Skeleton = 4, Audio = 5, Data = 6 };

template <class T> struct AssetTypeOf;
template <> struct AssetTypeOf<TextAsset> { static constexpr AssetTypeKind value = AssetTypeKind::Text; };
template <> struct AssetTypeOf<JsonAsset> { static constexpr AssetTypeKind value = AssetTypeKind::Json; };
template <> struct AssetTypeOf<SpriteAtlas> { static constexpr AssetTypeKind value = AssetTypeKind::SpriteAtlas; };
template <> struct AssetTypeOf<Sprite> { static constexpr AssetTypeKind value = AssetTypeKind::Sprite; };
template <> struct AssetTypeOf<SkeletonDescriptor> { static constexpr AssetTypeKind value = AssetTypeKind::Skeleton; };
template <> struct AssetTypeOf<AudioClipAsset> { static constexpr AssetTypeKind value = AssetTypeKind::Audio; };
template <> struct AssetTypeOf<DataAsset> { static constexpr AssetTypeKind value = AssetTypeKind::Data; };

} // namespace engine
