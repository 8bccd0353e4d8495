// Sound files as the pack holds them: a PCM WAV file's clip carries its samples in -1..1, whatever its
// sample width and channel count; other encodings and clip documents give a clip of their length only.
#include "engine/assets/AssetReaders.h"

#include "AssetTestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using namespace assettest;

// A WAV file of `format` (1 PCM, 3 float, 0xFFFE extensible over PCM) holding `data` as it is.
std::string Wav(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits, const std::string& data) {
    // Whole bytes per frame, at least 1: one channel of 4 bits would otherwise come to 0.
    const std::uint16_t block = static_cast<std::uint16_t>(std::max(1, channels * bits / 8));
    std::string fmt = Le16(format) + Le16(channels) + Le32(rate) + Le32(rate * channels * bits / 8) + Le16(block) + Le16(bits);
    // The extension is 22 bytes long: 2 for the valid bits, 4 for the channel mask and 16 for the
    // sub-format, whose first two bytes hold the code 1 for PCM. The other 14 are filler.
    if (format == 0xFFFE) fmt += Le16(22) + Le16(bits) + Le32(0) + Le16(1) + std::string(14, '\x01');
    const std::string body = "WAVE" + std::string("fmt ") + Le32(static_cast<std::uint32_t>(fmt.size())) + fmt + "data" +
                             Le32(static_cast<std::uint32_t>(data.size())) + data;
    return "RIFF" + Le32(static_cast<std::uint32_t>(body.size())) + body;
}

// Copies the bits of the float unchanged and writes them lowest byte first: 0.25 is 0x3E800000 and
// gives 00 00 80 3E.
std::string Float32(float v) {
    std::uint32_t raw = 0;
    std::memcpy(&raw, &v, sizeof raw);
    return Le32(raw);
}

TEST(AudioReaderTest, PcmFilesGiveClipsWithTheirSamples) {
    struct Case {
        const char* name;
        std::string file;
        int channels;
        std::vector<float> samples;
    };
    // Unsigned 8-bit samples are centred on 128, so 0xC0 is (192 - 128) / 128 = 0.5. Wider samples
    // are signed: 0x4000 is 16384 / 32768 = 0.5. In the last case three 16-bit samples make one
    // and a half stereo frames, so two samples remain. Strings with zero bytes need their explicit
    // lengths.
    const Case cases[] = {
        {"8-bit unsigned", Wav(1, 1, 8000, 8, std::string("\x80\xFF\x00\xC0", 4)), 1, {0.0f, 127.0f / 128, -1.0f, 0.5f}},
        {"16-bit", Wav(1, 1, 22050, 16, Le16(0x4000) + Le16(0x8000) + Le16(0x7FFF)), 1, {0.5f, -1.0f, 32767.0f / 32768}},
        {"16-bit stereo, interleaved", Wav(1, 2, 22050, 16, Le16(0x4000) + Le16(0xC000)), 2, {0.5f, -0.5f}},
        {"24-bit", Wav(1, 1, 48000, 24, std::string("\x00\x00\x40\x00\x00\xC0", 6)), 1, {0.5f, -0.5f}},
        {"32-bit float, clamped", Wav(3, 1, 48000, 32, Float32(0.25f) + Float32(-2.0f)), 1, {0.25f, -1.0f}},
        {"extensible over 16-bit PCM", Wav(0xFFFE, 1, 22050, 16, Le16(0x2000)), 1, {0.25f}},
        {"a part frame at the end is dropped", Wav(1, 2, 22050, 16, Le16(0x4000) + Le16(0x4000) + Le16(0x4000)), 2, {0.5f, 0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        engine::AudioClipPtr clip;
        // The reader returns the asset and hands the playable clip out through its last argument;
        // the reason for a failure goes into the string shown by the assertion.
        const auto asset = engine::assetreaders::ReadAudio(c.file, "tone", why, &clip);
        ASSERT_TRUE(asset) << why;
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), "tone");
        EXPECT_EQ(clip->channels(), c.channels);
        // Has to be fatal, since the loop below indexes both lists by the expected count.
        ASSERT_EQ(clip->samples().size(), c.samples.size());
        for (size_t i = 0; i < c.samples.size(); ++i) EXPECT_NEAR(clip->samples()[i], c.samples[i], 1e-4) << "sample " << i;
        EXPECT_FLOAT_EQ(asset->length, clip->length());
    }
}

TEST(AudioReaderTest, OtherEncodingsAndClipDocumentsPlayForTheirLengthInSilence) {
    struct Case {
        const char* name;
        std::string file;
        float length;
    };
    // The expected lengths are data bytes over byte rate: 2000 / (8000 * 4 / 8) = 0.5 s, and 300 /
    // (8000 * 12 / 8) = 0.025 s. The document states its own length.
    const Case cases[] = {
        // 4-bit ADPCM: the reader knows its length from the byte rate, not its samples.
        {"compressed WAV", Wav(2, 1, 8000, 4, std::string(2000, '\x11')), 0.5f},
        {"12-bit samples", Wav(1, 1, 8000, 12, std::string(300, '\x01')), 300.0f / 12000},
        {"clip document", R"({"length": 1.5, "frequency": 44100, "channels": 2})", 1.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        engine::AudioClipPtr clip;
        const auto asset = engine::assetreaders::ReadAudio(c.file, "quiet", why, &clip);
        ASSERT_TRUE(asset) << why;
        ASSERT_NE(clip, nullptr);
        // A clip is still handed out, so playback can run for the right time without anything to
        // hear.
        EXPECT_FALSE(clip->HasSamples());
        EXPECT_NEAR(clip->length(), c.length, 1e-4);
        EXPECT_NEAR(asset->length, c.length, 1e-4);
    }
}

} // namespace
