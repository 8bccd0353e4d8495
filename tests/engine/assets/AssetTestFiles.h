/*
 * Builds test content in memory and on disk, so the tests need no binary fixtures. Small helpers
 * turn numbers into bytes of a fixed order, and the image and sound builders join those into whole
 * files that WriteFile puts below a temporary folder. Some images carry only a valid structure,
 * while others come from real encoders and can be decoded.
 */
#pragma once
// Fixture content for the asset tests: a temporary pack folder, file builders (PNG, WAV) and a frame
// pump for tests that wait on real sockets.
#include "engine/assets/AssetReaders.h"
#include "engine/crypto/Crypto.h"
#include "engine/testing/TestWorld.h"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace assettest {

namespace stdfs = std::filesystem;

// Owns one directory for its lifetime: created with the object and deleted with all its contents
// at the end. Keep a single owner for each path.
class TempFolder {
public:
    TempFolder() {
        // Two random numbers go into the name so that test processes running side by side are
        // unlikely to share a folder.
        m_path = stdfs::temp_directory_path() / ("norvik-assets-" + std::to_string(std::random_device{}()) +
                                                 std::to_string(std::random_device{}()));
        stdfs::create_directories(m_path);
    }
    ~TempFolder() {
        // With an error code remove_all reports failures instead of throwing, which matters
        // because an exception leaving a destructor ends the process.
        std::error_code ec;
        stdfs::remove_all(m_path, ec);
    }
    const stdfs::path& path() const { return m_path; }

private:
    stdfs::path m_path;
};

// Creates missing parent folders and replaces a file that already exists. The stream is a
// temporary, so the file is flushed and closed when the statement ends and can be read right
// after. Binary mode keeps line ends as given.
inline void WriteFile(const stdfs::path& path, const std::string& bytes) {
    stdfs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Most significant byte first, as PNG wants it: 300 is 0x012C and gives 00 00 01 2C.
inline std::string Be32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// Least significant byte first, as WAV wants it: 44100 is 0xAC44 and gives 44 AC 00 00.
inline std::string Le32(std::uint32_t v) {
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
}

inline std::string Le16(std::uint16_t v) { return {static_cast<char>(v), static_cast<char>(v >> 8)}; }

inline std::string PngChunk(const std::string& type, const std::string& data) {
    std::string typeAndData = type + data;
    // The length counts the data alone, while the checksum covers type and data. An empty chunk
    // such as IEND therefore takes 12 bytes.
    return Be32(static_cast<std::uint32_t>(data.size())) + typeAndData + Be32(engine::assetreaders::Crc32(typeAndData));
}

// A structurally valid PNG of that size (the image data is not meant to be decoded).
inline std::string MakePng(std::uint32_t width, std::uint32_t height) {
    // The explicit count of 5 is needed because the literal contains zero bytes, which would
    // otherwise end the string early. With the two sizes this makes the 13 bytes of an image
    // header.
    std::string ihdr = Be32(width) + Be32(height) + std::string("\x08\x06\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", ihdr) + PngChunk("IDAT", std::string(32, '\x5a')) +
           PngChunk("IEND", "");
}

// A real JPEG of that size (a colour gradient), made with libjpeg-turbo's encoder.
inline std::string MakeJpeg(int width, int height, int quality = 90) {
    std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned char* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
            // The last column reaches 255; a width of 3 gives 0, 127 and 255. The lower bound of 1
            // avoids a division by zero for an image one pixel wide.
            p[0] = static_cast<unsigned char>(x * 255 / std::max(1, width - 1));
            p[1] = static_cast<unsigned char>(y * 255 / std::max(1, height - 1));
            p[2] = 128;
        }
    tjhandle handle = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    // With a null buffer the library allocates the output itself, so the bytes are copied out
    // before tjFree releases them. A failed encode gives an empty string.
    const int rc = tjCompress2(handle, rgb.data(), width, 0, height, TJPF_RGB, &jpeg, &size, TJSAMP_420, quality, 0);
    std::string out = rc == 0 ? std::string(reinterpret_cast<const char*>(jpeg), size) : std::string();
    tjFree(jpeg);
    tjDestroy(handle);
    return out;
}

// A PNG that decodes: `width` x `height` pixels of one colour (red, green, blue, alpha); empty when
// libpng cannot write it.
inline std::string MakeFilledPng(int width, int height, std::uint32_t rgba) {
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        // Red is the top byte and alpha the lowest: 0xFF000080 is red 255 with alpha 128.
        pixels[i] = static_cast<unsigned char>(rgba >> 24);
        pixels[i + 1] = static_cast<unsigned char>(rgba >> 16);
        pixels[i + 2] = static_cast<unsigned char>(rgba >> 8);
        pixels[i + 3] = static_cast<unsigned char>(rgba);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // The first call has no buffer and only reports the size needed; the second one writes into a
    // string of that size.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr)) return {};
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr)) return {};
    out.resize(size);
    return out;
}

// 16-bit PCM with `dataBytes` of silence.
inline std::string MakeWav(std::uint16_t channels, std::uint32_t rate, std::uint32_t dataBytes) {
    std::uint32_t byteRate = rate * channels * 2;
    std::string fmt = Le16(1) + Le16(channels) + Le32(rate) + Le32(byteRate) + Le16(static_cast<std::uint16_t>(channels * 2)) + Le16(16);
    std::string body = "WAVE" + std::string("fmt ") + Le32(16) + fmt + "data" + Le32(dataBytes) + std::string(dataBytes, '\0');
    // The RIFF size leaves out its own 8-byte header: 36 bytes of headers plus the data, so 100
    // data bytes give 136.
    return "RIFF" + Le32(static_cast<std::uint32_t>(body.size())) + body;
}

inline std::string Sha(const std::string& bytes) { return engine::crypto::Sha256Hex(bytes); }

// Every regular file below `root`, relative, sorted.
inline std::vector<std::string> FilesUnder(const stdfs::path& root) {
    std::vector<std::string> out;
    std::error_code ec;
    // A folder that does not exist counts as empty, so callers may ask before anything has been
    // written.
    if (!stdfs::exists(root, ec)) return out;
    for (auto& e : stdfs::recursive_directory_iterator(root, ec)) {
        if (e.is_regular_file()) out.push_back(stdfs::relative(e.path(), root).generic_string());
    }
    // Directory iteration has no fixed order; sorting lets tests compare the list directly.
    std::sort(out.begin(), out.end());
    return out;
}

// Steps frames until `pred` holds, giving the loopback server real time between them.
inline bool PumpUntil(engine::testing::TestWorld& world, const std::function<bool()>& pred,
                      std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    // The condition is tested before each step, so one that already holds costs no frame, and once
    // more after the deadline, so that the last step still counts.
    auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        if (pred()) return true;
        world.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return pred();
}

} // namespace assettest
