#include "core/HelperImage.h"

#include "tests/engine/assets/AssetTestFiles.h"

#include "engine/anim/SpriteRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

using Norvik::HelperImage;

TEST(HelperImage, ToSpriteCoversTheWholePictureOrGivesNone) {
    auto sprite = HelperImage::ToSprite(assettest::MakePng(120, 80), "notice_01");
    ASSERT_TRUE(sprite.has_value());
    EXPECT_EQ(sprite->name, "notice_01");
    EXPECT_EQ(sprite->size, engine::Vector2(120, 80));
    EXPECT_EQ(sprite->pivot, engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(sprite->textureRect, (engine::Rect{0, 0, 120, 80}));

    std::string damaged = assettest::MakePng(120, 80);
    damaged[20] ^= 0x01;  // the header's CRC no longer matches
    struct Case { const char* name; std::string bytes; };
    const Case cases[] = {{"empty", ""}, {"damaged", damaged}, {"not a picture", "hello"}, {"zero size", assettest::MakePng(0, 10)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(HelperImage::ToSprite(c.bytes).has_value());
    }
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
    const engine::Vector3 size = HelperImage::GetSpriteSize(bg);
    EXPECT_FLOAT_EQ(size.x, 57.6f);
    EXPECT_FLOAT_EQ(size.y, 32.4f);
    EXPECT_FLOAT_EQ(size.z, 0.0f);
    EXPECT_EQ(HelperImage::GetSpriteSize(parent), engine::Vector3(0, 0, 0));
    engine::SceneRegistry::Unregister("ImageTest");
}
