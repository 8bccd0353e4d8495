#pragma once
// File formats behind the asset kinds: PNG headers, WAV headers, atlas and sidecar documents.
// Internal to engine/assets. Each reader returns the value or none with the reason in `why`.
#include "engine/assets/AssetTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::assetreaders {

struct ImageSize {
    int width = 0;
    int height = 0;
};

// The CRC-32 of PNG chunks (ISO 3309, reflected polynomial 0xEDB88320).
std::uint32_t Crc32(std::string_view data);

bool LooksLikePng(std::string_view bytes);
// Checks the signature, that IHDR comes first, every chunk's length and CRC, and that IEND ends the
// file; the pixels are not decoded. A truncated or damaged file gives none.
std::optional<ImageSize> ReadPngSize(std::string_view bytes, std::string& why);

enum class ImageFormatKind : int { Png = 0, Jpeg = 1 };

struct ImageInfo {
    int width = 0;
    int height = 0;
    ImageFormatKind format = ImageFormatKind::Png;
};

// Pictures with more pixels than this are refused before their pixels are touched.
inline constexpr std::int64_t kMaxImagePixels = 4096LL * 4096LL;

bool LooksLikeJpeg(std::string_view bytes);
// The one reader of loose picture files (downloaded notices, banners): a PNG, checked as
// `ReadPngSize` does, or a JPEG, decoded in full by libjpeg-turbo so a damaged one is caught. A picture
// of more than `maxPixels` pixels is refused from its header alone.
std::optional<ImageInfo> ReadImage(std::string_view bytes, std::string& why, std::int64_t maxPixels = kMaxImagePixels);

// Decodes a loose picture (PNG or JPEG) in full into its pixels, refusing what `ReadImage` refuses and
// any picture whose pixel data is damaged.
std::optional<ImagePixels> DecodeImage(std::string_view bytes, std::string& why, std::int64_t maxPixels = kMaxImagePixels);

// A single sprite: a PNG (its size from the header) or a JSON sidecar
// {"width": 64, "height": 32, "pivot": [0.5, 0.5], "border": [l, b, r, t]}.
std::optional<Sprite> ReadSprite(std::string_view bytes, std::string name, std::string& why);

// {"name": "common", "page": "common.png", "sprites": [{"name": "btn", "x": 0, "y": 0, "width": 64,
//  "height": 32, "pivot": [0.5, 0.5], "border": [l, b, r, t]}]}; bad sprites are logged and skipped.
std::optional<SpriteAtlas> ReadAtlas(std::string_view text, std::string defaultName, std::string& why);

// A RIFF/WAVE file (length from the data chunk and byte rate) or a JSON sidecar
// {"length": 1.5, "frequency": 44100, "channels": 2}.
std::optional<AudioClipAsset> ReadAudio(std::string_view bytes, std::string name, std::string& why);

// The file name without folder and extension ("single/island/island_03.png" -> "island_03").
std::string StemOf(std::string_view file);

} // namespace engine::assetreaders
