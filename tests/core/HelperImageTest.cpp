/*
 * Checks turning picture bytes into sprites and measuring a sprite in the world. Samples are built
 * in memory, then cut, altered or oversized to show that a picture which cannot be fully decoded
 * gives no sprite at all instead of a partial one. The size test alone needs a world, because it
 * reads scaled objects in a scene.
 */
#include "core/HelperImage.h"

#include "tests/engine/assets/AssetTestFiles.h"

#include "engine/anim/SpriteRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using Norvik::HelperImage;

TEST(HelperImage, ToSpriteCoversTheWholePictureOrGivesNone) {
    const std::string png = assettest::MakeFilledPng(120, 80, 0x20c040ff);
    ASSERT_FALSE(png.empty());
    auto sprite = HelperImage::ToSprite(png, "notice_01");
    ASSERT_TRUE(sprite.has_value());
    EXPECT_EQ(sprite->name, "notice_01");
    EXPECT_EQ(sprite->size, engine::Vector2(120, 80));
    EXPECT_EQ(sprite->pivot, engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(sprite->textureRect, (engine::Rect{0, 0, 120, 80}));
    // The pixels are decoded into the sprite, never kept as the file's bytes.
    ASSERT_NE(sprite->pixels, nullptr);
    EXPECT_EQ(sprite->pixels->width, 120);
    EXPECT_EQ(sprite->pixels->height, 80);
    ASSERT_EQ(sprite->pixels->rgba.size(), 120u * 80u * 4u);
    // Row 40, column 60, four bytes a pixel: (40 x 120 + 60) x 4 = 19,440. The bytes come in red,
    // green, blue, alpha order, as in the fill colour.
    const size_t middle = (40u * 120u + 60u) * 4u;
    EXPECT_EQ(std::vector<std::uint8_t>(sprite->pixels->rgba.begin() + middle, sprite->pixels->rgba.begin() + middle + 4),
              (std::vector<std::uint8_t>{0x20, 0xc0, 0x40, 0xff}));

    std::string damaged = png;
    // The eight signature bytes, the chunk's length and type and the width come first, so this
    // byte belongs to the height.
    damaged[20] ^= 0x01;  // the header's CRC no longer matches
    // Compressed data broken with every CRC right: only decoding finds it.
    const size_t idat = png.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    // A PNG chunk is a big-endian length, the type, the data and a CRC, so the length sits in the
    // four bytes before the type. The casts keep bytes above 0x7f from being sign-extended.
    const std::uint32_t idatLength = static_cast<std::uint32_t>(static_cast<unsigned char>(png[idat - 4]) << 24 |
                                                                static_cast<unsigned char>(png[idat - 3]) << 16 |
                                                                static_cast<unsigned char>(png[idat - 2]) << 8 |
                                                                static_cast<unsigned char>(png[idat - 1]));
    // The old length stays at the end of the first part, so substr(4) drops the one PngChunk
    // writes. The tail starts after the old type (4), data and CRC (4). The new data is as long as
    // the old, so the chunk layout still fits.
    std::string scrambled = png.substr(0, idat) + assettest::PngChunk("IDAT", std::string(idatLength, '\x5a')).substr(4) +
                            png.substr(idat + 4 + idatLength + 4);
    struct Case { const char* name; std::string bytes; };
    const Case cases[] = {{"empty", ""},
                          {"damaged", damaged},
                          {"pixel data damaged", scrambled},
                          {"not a picture", "hello"},
                          {"zero size", assettest::MakePng(0, 10)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(HelperImage::ToSprite(c.bytes).has_value());
    }
}

TEST(HelperImage, ToSpriteReadsJpegPictures) {
    const std::string jpeg = assettest::MakeJpeg(37, 21);
    ASSERT_FALSE(jpeg.empty());
    std::string why;
    // Confirms that the sample itself is recognised as JPEG, so a failure below points at the
    // conversion.
    auto info = engine::assetreaders::ReadImage(jpeg, why);
    ASSERT_TRUE(info.has_value()) << why;
    EXPECT_EQ(info->format, engine::assetreaders::ImageFormatKind::Jpeg);
    auto sprite = HelperImage::ToSprite(jpeg, "banner_01.jpg");
    ASSERT_TRUE(sprite.has_value());
    EXPECT_EQ(sprite->size, engine::Vector2(37, 21));
    EXPECT_EQ(sprite->textureRect, (engine::Rect{0, 0, 37, 21}));
    ASSERT_NE(sprite->pixels, nullptr);
    EXPECT_EQ(sprite->pixels->rgba.size(), 37u * 21u * 4u);
    EXPECT_EQ(sprite->pixels->rgba[3], 0xff) << "a JPEG picture is opaque";

    // The decoder reads the whole picture, so a file cut short or with broken data is no picture.
    struct Case { const char* name; std::string bytes; };
    std::string broken = jpeg;
    // The last two bytes, where a JPEG has its end marker, are kept: this case is broken in the
    // middle, not cut short.
    for (size_t i = broken.size() / 2; i < broken.size() - 2; ++i) broken[i] = '\xFF';
    const Case cases[] = {{"cut short", jpeg.substr(0, jpeg.size() / 2)}, {"broken data", broken}, {"signature only", "\xFF\xD8\xFF"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(HelperImage::ToSprite(c.bytes).has_value());
    }
}

TEST(HelperImage, PicturesOverThePixelLimitGiveNoSpriteAndALogLine) {
    struct Case { const char* name; std::string bytes; };
    // 4097 x 4096 is one column past the limit; the PNG needs no real pixels to say so.
    const Case cases[] = {{"png", assettest::MakePng(4097, 4096)}, {"jpeg", assettest::MakeJpeg(8200, 2100, 10)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.bytes.empty());
        // A new capture for each picture, so one log line cannot satisfy both cases.
        engine::LogCapture capture;
        EXPECT_FALSE(HelperImage::ToSprite(c.bytes, "huge").has_value());
        EXPECT_TRUE(capture.Contains("over the limit"));
    }
    EXPECT_TRUE(HelperImage::ToSprite(assettest::MakeFilledPng(4096, 4096, 0x000000ff)).has_value()) << "the limit itself is allowed";
}

TEST(HelperImage, SpriteSizeFollowsTheWorldScale) {
    engine::testing::TestWorld world;
    engine::SceneRegistry::Register("ImageTest", [](engine::Scene&) {});
    engine::Scene& scene = *world.Scenes().LoadScene("ImageTest");
    auto& parent = scene.CreateObject("Parent");
    parent.transform().SetLocalScale({2, 3, 1});
    auto& bg = scene.CreateObject("Background", &parent);
    bg.transform().SetLocalScale({1.5f, 1, 1});
    bg.AddComponent<engine::SpriteRenderer>().size = {19.2f, 10.8f};
    // Both scales multiply in: x is 19.2 x 1.5 x 2 = 57.6 and y is 10.8 x 1 x 3 = 32.4. The parent
    // has no SpriteRenderer and measures zero.
    const engine::Vector3 size = HelperImage::GetSpriteSize(bg);
    EXPECT_FLOAT_EQ(size.x, 57.6f);
    EXPECT_FLOAT_EQ(size.y, 32.4f);
    EXPECT_FLOAT_EQ(size.z, 0.0f);
    EXPECT_EQ(HelperImage::GetSpriteSize(parent), engine::Vector3(0, 0, 0));
    engine::SceneRegistry::Unregister("ImageTest");
}
