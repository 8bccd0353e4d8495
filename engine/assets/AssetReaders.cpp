/*
 * Turns the bytes of picture, sprite, atlas and sound files into the engine's asset values,
 * keeping nothing between calls but a constant checksum table and a logger. Content picks the
 * format: signature bytes are tested first, and for sprites and sounds JSON is the fallback. A
 * refused file gives nullopt with the reason in `why`. Pictures pass through layers: ReadPngSize
 * walks the PNG chunks, ReadImage adds JPEG and the pixel limit, and DecodeImage lets ReadImage
 * accept the bytes before it allocates its output.
 */
#include "engine/assets/AssetReaders.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"

#include <fmt/format.h>
#include <png.h>
#include <turbojpeg.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace engine::assetreaders {

namespace {

const Log s_log("assets");

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

// Reads four bytes, most significant first, as PNG stores its numbers: 00 00 01 00 gives 256. The
// caller must have checked that four bytes exist from `at` on, since string_view's operator[] does
// no check. The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended into
// the upper bits.
std::uint32_t ReadBe32(std::string_view b, size_t at) {
    auto u = [&](size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])); };
    return (u(0) << 24) | (u(1) << 16) | (u(2) << 8) | u(3);
}

// The reverse byte order, used by RIFF files: 00 00 01 00 gives 65536 here. The same bounds duty
// lies with the caller.
std::uint32_t ReadLe32(std::string_view b, size_t at) {
    auto u = [&](size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])); };
    return u(0) | (u(1) << 8) | (u(2) << 16) | (u(3) << 24);
}

std::uint16_t ReadLe16(std::string_view b, size_t at) {
    auto u = [&](size_t i) { return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at + i])); };
    return static_cast<std::uint16_t>(u(0) | (u(1) << 8));
}

// [x, y] of a JSON array of two numbers, or `fallback`.
Vector2 ReadPair(const json::Value& obj, std::string_view key, Vector2 fallback) {
    const auto* arr = json::FindArray(obj, key);
    if (!arr || arr->size() != 2) return fallback;
    auto x = json::AsFloat((*arr)[0], false);
    auto y = json::AsFloat((*arr)[1], false);
    if (!x || !y) return fallback;
    return {*x, *y};
}

// Fills the border from [left, bottom, right, top]: [4, 6, 8, 10] gives borderMin (4, 6) and
// borderMax (8, 10). All four numbers are collected before the sprite is touched, so a malformed
// array leaves the border as it was.
void ReadBorder(const json::Value& obj, Sprite& s) {
    const auto* arr = json::FindArray(obj, "border");
    if (!arr || arr->size() != 4) return;
    float v[4];
    for (size_t i = 0; i < 4; ++i) {
        auto d = json::AsFloat((*arr)[i], false);
        if (!d) return;
        v[i] = *d;
    }
    s.borderMin = {v[0], v[1]};
    s.borderMax = {v[2], v[3]};
}

// Size and pivot of a sprite described in JSON; false when the size is missing or not positive.
bool ReadSpriteFields(const json::Value& obj, Sprite& s) {
    const float w = json::GetFloat(obj, "width", 0);
    const float h = json::GetFloat(obj, "height", 0);
    // Written as a negated comparison so that NaN is refused along with zero and negatives; a
    // missing field arrives as the 0 default. The test runs before the sprite is changed.
    if (!(w > 0) || !(h > 0)) return false;
    s.size = {w, h};
    s.pivot = ReadPair(obj, "pivot", {0.5f, 0.5f});
    ReadBorder(obj, s);
    return true;
}

} // namespace

// Computes the checksum a byte at a time through a table built on the first call. The register
// starts as all ones and is inverted at the end, so empty input gives 0.
std::uint32_t Crc32(std::string_view data) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            // Each entry is the effect of shifting one byte out bit by bit. For n = 128, seven
            // plain shifts leave 1, and the eighth drops that bit and gives 0xEDB88320.
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char ch : data) c = table[(c ^ ch) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string StemOf(std::string_view file) {
    // The folder goes first, so a dot in a folder name is not taken for the extension.
    if (auto slash = file.rfind('/'); slash != std::string_view::npos) file.remove_prefix(slash + 1);
    // Just the last extension is cut: "a.tar.gz" gives "a.tar". A dot in first place is part of
    // the name, so ".cfg" stays whole.
    if (auto dot = file.rfind('.'); dot != std::string_view::npos && dot > 0) file = file.substr(0, dot);
    return std::string(file);
}

bool LooksLikePng(std::string_view bytes) { return bytes.substr(0, kPngSignature.size()) == kPngSignature; }

std::optional<ImageSize> ReadPngSize(std::string_view bytes, std::string& why) {
    if (!LooksLikePng(bytes)) {
        why = "not a PNG file";
        return std::nullopt;
    }
    ImageSize size;
    bool first = true;
    size_t at = kPngSignature.size();
    while (true) {
        // A chunk takes 12 bytes besides its data: length, type and CRC, four each. `at` never
        // passes the end, so the subtraction cannot wrap.
        if (bytes.size() - at < 12) {
            why = "PNG file is truncated";
            return std::nullopt;
        }
        std::uint32_t length = ReadBe32(bytes, at);
        // Comparing with what is left, rather than adding to `at`, keeps a huge length from
        // overflowing. It must precede the CRC test, which reads beyond the data.
        if (length > bytes.size() - at - 12) {
            why = "PNG chunk runs past the end of the file";
            return std::nullopt;
        }
        std::string_view type = bytes.substr(at + 4, 4);
        std::string_view typeAndData = bytes.substr(at + 4, 4 + length);
        if (Crc32(typeAndData) != ReadBe32(bytes, at + 8 + length)) {
            why = "PNG chunk CRC mismatch";
            return std::nullopt;
        }
        if (first) {
            if (type != "IHDR" || length != 13) {
                why = "PNG file does not start with IHDR";
                return std::nullopt;
            }
            std::uint32_t w = ReadBe32(bytes, at + 8);
            std::uint32_t h = ReadBe32(bytes, at + 12);
            // PNG limits both sides to 2^31 - 1, which is also what makes the casts to int below
            // lossless.
            if (w == 0 || h == 0 || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) {
                why = "PNG size out of range";
                return std::nullopt;
            }
            size.width = static_cast<int>(w);
            size.height = static_cast<int>(h);
            first = false;
        }
        at += 12 + length;
        if (type == "IEND") break;
    }
    return size;
}

bool LooksLikeJpeg(std::string_view bytes) { return bytes.size() >= 3 && bytes.substr(0, 3) == std::string_view("\xFF\xD8\xFF", 3); }

std::optional<ImageInfo> ReadImage(std::string_view bytes, std::string& why, std::int64_t maxPixels) {
    auto fits = [&](std::int64_t width, std::int64_t height) {
        // The product is formed in 64 bits, where two int-sized sides cannot overflow. With the
        // default limit 4096x4096 passes and 4096x4097, 16781312 pixels, does not.
        if (width * height <= maxPixels) return true;
        why = fmt::format("picture of {}x{} pixels is over the limit of {}", width, height, maxPixels);
        return false;
    };
    if (LooksLikePng(bytes)) {
        auto size = ReadPngSize(bytes, why);
        if (!size || !fits(size->width, size->height)) return std::nullopt;
        return ImageInfo{size->width, size->height, ImageFormatKind::Png};
    }
    if (!LooksLikeJpeg(bytes)) {
        why = "neither a PNG nor a JPEG file";
        return std::nullopt;
    }
    std::unique_ptr<void, int (*)(tjhandle)> handle(tjInitDecompress(), tjDestroy);
    if (!handle) {
        why = "no JPEG decoder";
        return std::nullopt;
    }
    auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto length = static_cast<unsigned long>(bytes.size());
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(handle.get(), data, length, &width, &height, &subsampling, &colorspace) != 0) {
        why = std::string("JPEG header unreadable: ") + tjGetErrorStr2(handle.get());
        return std::nullopt;
    }
    if (width <= 0 || height <= 0) {
        why = "JPEG size out of range";
        return std::nullopt;
    }
    // Asked before the buffer is sized, so the header's dimensions cannot demand more memory than
    // the limit allows.
    if (!fits(width, height)) return std::nullopt;
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    // The pixels are thrown away; the decode serves to prove the data. TJFLAG_STOPONWARNING turns
    // damage that libjpeg-turbo would otherwise tolerate into an error, and the pitch of 0 means
    // tightly packed rows, matching the three bytes per pixel allocated above.
    if (tjDecompress2(handle.get(), data, length, pixels.data(), width, 0, height, TJPF_RGB, TJFLAG_STOPONWARNING) != 0) {
        why = std::string("JPEG data damaged: ") + tjGetErrorStr2(handle.get());
        return std::nullopt;
    }
    return ImageInfo{width, height, ImageFormatKind::Jpeg};
}

std::optional<ImagePixels> DecodeImage(std::string_view bytes, std::string& why, std::int64_t maxPixels) {
    // The checks (signature, chunk CRCs, size limit; a JPEG decoded once to be sure) come first, so a
    // refused picture costs no pixel buffer.
    auto info = ReadImage(bytes, why, maxPixels);
    if (!info) return std::nullopt;
    ImagePixels out;
    out.width = info->width;
    out.height = info->height;
    // Four bytes per pixel with no row padding, which both decoders below rely on: a stride or
    // pitch of 0 asks for tight rows. A 64x32 picture takes 8192 bytes.
    out.rgba.resize(static_cast<size_t>(info->width) * static_cast<size_t>(info->height) * 4);
    if (info->format == ImageFormatKind::Png) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
            why = std::string("PNG unreadable: ") + image.message;
            return std::nullopt;
        }
        image.format = PNG_FORMAT_RGBA;
        // The reader frees its state when it finishes, whether or not it succeeded.
        if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
            why = std::string("PNG data damaged: ") + image.message;
            return std::nullopt;
        }
        return out;
    }
    std::unique_ptr<void, int (*)(tjhandle)> handle(tjInitDecompress(), tjDestroy);
    if (!handle) {
        why = "no JPEG decoder";
        return std::nullopt;
    }
    if (tjDecompress2(handle.get(), reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()),
                      out.rgba.data(), out.width, 0, out.height, TJPF_RGBA, TJFLAG_STOPONWARNING) != 0) {
        why = std::string("JPEG data damaged: ") + tjGetErrorStr2(handle.get());
        return std::nullopt;
    }
    return out;
}

std::optional<Sprite> ReadSprite(std::string_view bytes, std::string name, std::string& why) {
    Sprite sprite;
    sprite.name = std::move(name);
    if (LooksLikePng(bytes)) {
        auto size = ReadPngSize(bytes, why);
        if (!size) return std::nullopt;
        sprite.size = {static_cast<float>(size->width), static_cast<float>(size->height)};
        sprite.textureRect = {0, 0, sprite.size.x, sprite.size.y};
        return sprite;
    }
    auto parsed = json::Parse(bytes);
    if (!parsed || !parsed->is_object()) {
        why = "neither a PNG file nor a sprite document";
        return std::nullopt;
    }
    if (!ReadSpriteFields(*parsed, sprite)) {
        why = "sprite document without a positive width and height";
        return std::nullopt;
    }
    sprite.textureRect = {0, 0, sprite.size.x, sprite.size.y};
    return sprite;
}

std::optional<SpriteAtlas> ReadAtlas(std::string_view text, std::string defaultName, std::string& why) {
    auto parsed = json::Parse(text);
    if (!parsed || !parsed->is_object()) {
        why = "atlas is not a JSON object";
        return std::nullopt;
    }
    const auto* list = json::FindArray(*parsed, "sprites");
    if (!list) {
        why = "atlas has no \"sprites\" array";
        return std::nullopt;
    }
    std::string name = json::GetString(*parsed, "name", defaultName);
    std::string page = json::GetString(*parsed, "page");
    std::vector<Sprite> sprites;
    sprites.reserve(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
        const auto& entry = (*list)[i];
        Sprite s;
        s.name = json::GetString(entry, "name");
        // A bad entry costs only itself: it is logged by index and the others are kept, so the
        // result may hold fewer sprites than the list, or none.
        if (!entry.is_object() || s.name.empty() || !ReadSpriteFields(entry, s)) {
            s_log.Warn("atlas {}: sprite {} skipped: no name or no positive size", name, i);
            continue;
        }
        s.texturePage = page.empty() ? -1 : 0;
        s.textureRect = {json::GetFloat(entry, "x", 0), json::GetFloat(entry, "y", 0), s.size.x, s.size.y};
        sprites.push_back(std::move(s));
    }
    return SpriteAtlas(std::move(name), std::move(page), std::move(sprites));
}

std::optional<AudioClipAsset> ReadAudio(std::string_view bytes, std::string name, std::string& why) {
    AudioClipAsset clip;
    clip.name = std::move(name);
    if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE") {
        std::uint32_t byteRate = 0;
        bool haveFormat = false;
        size_t at = 12;
        while (bytes.size() - at >= 8) {
            std::string_view id = bytes.substr(at, 4);
            std::uint32_t length = ReadLe32(bytes, at + 4);
            size_t body = at + 8;
            if (id == "fmt ") {
                if (length < 16 || bytes.size() - body < 16) break;
                clip.channels = ReadLe16(bytes, body + 2);
                clip.frequency = static_cast<int>(ReadLe32(bytes, body + 4));
                byteRate = ReadLe32(bytes, body + 8);
                // A rate above 2^31 - 1 turns negative in the cast and is refused here, and a
                // nonzero byte rate is what the division below depends on.
                haveFormat = clip.channels > 0 && clip.frequency > 0 && byteRate > 0;
            } else if (id == "data") {
                if (!haveFormat) break;
                if (length > bytes.size() - body) {
                    why = "WAV data chunk runs past the end of the file";
                    return std::nullopt;
                }
                // Seconds are bytes over bytes per second: 88200 bytes at 176400 per second last
                // 0.5. The first data chunk settles it and the rest of the file is not read.
                clip.length = static_cast<float>(static_cast<double>(length) / byteRate);
                return clip;
            }
            if (length > bytes.size() - body) break;
            at = body + length + (length & 1);   // chunks are padded to even sizes
        }
        why = "WAV file without a valid format and data chunk";
        return std::nullopt;
    }
    auto parsed = json::Parse(bytes);
    if (!parsed || !parsed->is_object()) {
        why = "neither a WAV file nor a clip document";
        return std::nullopt;
    }
    double length = json::GetDouble(*parsed, "length", -1);
    // The default of -1 makes a missing length fail here; the negated test also catches NaN. A
    // length of 0 is accepted.
    if (!(length >= 0) || !std::isfinite(length)) {
        why = "clip document without a length";
        return std::nullopt;
    }
    clip.length = static_cast<float>(length);
    clip.frequency = json::GetInt(*parsed, "frequency", 0);
    clip.channels = json::GetInt(*parsed, "channels", 0);
    return clip;
}

} // namespace engine::assetreaders
