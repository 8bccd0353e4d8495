#include "engine/window/OffscreenFrame.h"

#include "TestAtlas.h"
#include "engine/ui/UiFixture.h"

#include "engine/assets/AssetSystem.h"
#include "engine/ui/MaterialProperties.h"
#include "engine/ui/Text.h"

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The UI fixture's 1000x2000 screen drawn offscreen at one pixel per screen pixel.
struct OffscreenDrawTest : uitest::UiFixture {
    void SetUp() override {
        std::string why;
        frame = window::OffscreenFrame::Open(world, why);
        ASSERT_NE(frame, nullptr) << why;
    }
    void TearDown() override {
        if (handle.IsValid()) world.Service<AssetSystem>().Release(handle);
        atlas.reset();
        frame.reset();
    }

    // A sprite `name` of one colour on a 4x4 page of its own.
    std::optional<Sprite> PlainSprite(const char* name, Uint8 r, Uint8 g, Uint8 b) {
        atlas = std::make_unique<windowtest::TestAtlas>(
            4, 4, [&](SDL_Surface& page) { SDL_FillRect(&page, nullptr, SDL_MapRGBA(page.format, r, g, b, 255)); },
            std::string(R"([{"name":")") + name + R"(","x":0,"y":0,"width":4,"height":4}])");
        if (!atlas->Configure(world.Service<AssetSystem>())) return std::nullopt;
        handle = world.Service<AssetSystem>().LoadAssetAsync<SpriteAtlas>(windowtest::TestAtlas::kAddress);
        world.Step(3);
        if (!handle.IsDone() || !handle.Succeeded()) return std::nullopt;
        return handle.Result()->GetSprite(name);
    }

    // The byte colour drawn at the centre of a screen rectangle.
    static std::array<int, 3> At(const window::FramePixels& pixels, Rect r) {
        const int x = static_cast<int>(r.center().x), y = pixels.height - 1 - static_cast<int>(r.center().y);
        const Color c = pixels.At(x, y);
        return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255))};
    }

    std::unique_ptr<window::OffscreenFrame> frame;
    std::unique_ptr<windowtest::TestAtlas> atlas;
    AssetHandle<SpriteAtlas> handle;
};

std::shared_ptr<const Material> Named(const char* name) { return std::make_shared<const Material>(Material{name}); }

std::shared_ptr<const Material> Property(const char* shader, const char* property, float value) {
    auto material = PropertyMaterial::Create(shader);
    material->SetFloat(property, value);
    return material;
}

// A sprite of one colour (200, 40, 40), a loose picture of the same colour and a plain rectangle drawn in
// it, under each material: the grey-scale material draws the luma of the colour (88) in every channel
// whatever case the screen spells it in, a brightness property scales the channels, other materials and
// other properties leave the colour alone.
TEST_F(OffscreenDrawTest, GreyScaleDrawsTheLumaAndBrightnessScalesTheColour) {
    const auto sprite = PlainSprite("red", 200, 40, 40);
    ASSERT_TRUE(sprite.has_value());
    auto pixels = std::make_shared<ImagePixels>();
    pixels->width = pixels->height = 4;
    for (int i = 0; i < 16; ++i) pixels->rgba.insert(pixels->rgba.end(), {200, 40, 40, 255});
    Sprite loose;
    loose.name = "notice.png";
    loose.size = {4, 4};
    loose.textureRect = {0, 0, 4, 4};
    loose.pixels = pixels;

    struct Case {
        const char* name;
        std::shared_ptr<const Material> material;
        std::array<int, 3> expected;
    };
    const Case cases[] = {
        {"no material", nullptr, {200, 40, 40}},
        {"GrayScale", Named("GrayScale"), {88, 88, 88}},
        {"grayscale", Named("grayscale"), {88, 88, 88}},
        {"another named material", Named("fx_enemy_name_red"), {200, 40, 40}},
        {"brightness 0.5", Property("fx_brightness_fade", "_Brightness_Fade_1", 0.5f), {100, 20, 20}},
        {"brightness 0", Property("fx_brightness_fade", "_Brightness_Fade_1", 0), {0, 0, 0}},
        {"brightness above 1 stays the colour", Property("fx_brightness_fade", "_Brightness_Fade_1", 1.5f), {200, 40, 40}},
        {"a property that is no brightness", Property("war_tile_share", "_Factor", 0.3f), {200, 40, 40}},
    };
    struct Kind {
        const char* name;
        void (*set)(Image& image, const Sprite& atlasSprite, const Sprite& looseSprite);
    };
    const Kind kinds[] = {
        {"atlas sprite", [](Image& image, const Sprite& s, const Sprite&) { image.SetSprite(s); }},
        {"loose picture", [](Image& image, const Sprite&, const Sprite& l) { image.SetSprite(l); }},
        {"plain rectangle", [](Image& image, const Sprite&, const Sprite&) { image.SetColor({200 / 255.0f, 40 / 255.0f, 40 / 255.0f, 1}); }},
    };
    std::vector<std::pair<Rect, std::array<int, 3>>> expected;
    float y = 50;
    for (const auto& c : cases) {
        float x = 50;
        for (const auto& kind : kinds) {
            const Rect r{x, y, 200, 150};
            auto& image = *ImageBox(std::string(c.name) + " " + kind.name, nullptr, r).GetComponent<Image>();
            kind.set(image, *sprite, loose);
            image.SetMaterial(c.material);
            expected.emplace_back(r, c.expected);
            x += 300;
        }
        y += 230;
    }
    world.Step();
    const window::FramePixels drawn = frame->Draw(BuildDrawList(world));
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(std::string(cases[i / 3].name) + ", " + kinds[i % 3].name);
        const auto got = At(drawn, expected[i].first);
        for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(got[ch], expected[i].second[ch], 1) << "channel " << ch;
    }
}

// A label under the grey-scale material is drawn in grey, its rich-text colours too; the brightness of a
// blink halves them.
TEST_F(OffscreenDrawTest, LabelsTakeTheirMaterialToo) {
    struct Case {
        const char* name;
        std::shared_ptr<const Material> material;
        bool grey;
        float scale;
    };
    const Case cases[] = {
        {"no material", nullptr, false, 1},
        {"grey", Named("GrayScale"), true, 1},
        {"half bright", Property("fx_brightness_fade", "_Brightness_Fade_1", 0.5f), false, 0.5f},
    };
    std::vector<Text*> labels;
    float y = 100;
    for (const auto& c : cases) {
        auto& label = Box(c.name, nullptr, {50, y, 900, 300}).AddComponent<Text>();
        label.SetText("<color=#00ff00>IIII</color>");
        label.SetFontSize(200);
        label.SetMaterial(c.material);
        labels.push_back(&label);
        y += 500;
    }
    world.Step();
    const window::FramePixels drawn = frame->Draw(BuildDrawList(world));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        // The brightest pixel of the label's ink.
        const Rect r = labels[i]->rectTransform().WorldRect();
        Color brightest = Color::Black();
        for (int py = drawn.height - static_cast<int>(r.yMax()); py < drawn.height - static_cast<int>(r.y); ++py)
            for (int px = static_cast<int>(r.x); px < static_cast<int>(r.xMax()); ++px)
                if (const Color c = drawn.At(px, py); c.r + c.g + c.b > brightest.r + brightest.g + brightest.b) brightest = c;
        const float green = cases[i].grey ? 0.587f : 1.0f;
        EXPECT_NEAR(brightest.g, green * cases[i].scale, 0.02f);
        EXPECT_NEAR(brightest.r, (cases[i].grey ? 0.587f : 0.0f) * cases[i].scale, 0.02f);
        EXPECT_NEAR(brightest.b, brightest.r, 0.02f);
    }
}

// What a later opaque draw leaves uncovered, be it only a pixel at a fractional edge, still shows what lies
// under it; what it covers shows the cover; a translucent cover mixes with what is under it.
TEST_F(OffscreenDrawTest, DrawsUnderAnOpaqueOneShowWhereverItLeavesAPixel) {
    const auto blue = PlainSprite("blue", 0, 0, 255);
    ASSERT_TRUE(blue.has_value());

    struct Case {
        const char* name;
        Rect under, over;
        bool sprite;     // the cover is an opaque picture, else a plain rectangle
        float alpha;     // the cover's
        Vector2 probe;   // a frame pixel (origin upper left)
        std::array<int, 3> expected;
    };
    // A plain rectangle's outermost pixels are its darker edge.
    const std::array<int, 3> redEdge{153, 0, 0}, blueColour{0, 0, 255};
    const Case cases[] = {
        {"covered whole by a rectangle", {100, 100, 200, 200}, {50, 50, 300, 300}, false, 1, {200, 1800}, blueColour},
        {"covered whole by a picture", {500, 100, 200, 200}, {450, 50, 300, 300}, true, 1, {600, 1800}, blueColour},
        {"half a pixel left on the right", {100, 600, 200, 200}, {100, 600, 199.5f, 200}, false, 1, {299, 1300}, redEdge},
        {"half a pixel of a picture left on the right", {500, 600, 200, 200}, {500, 600, 199.5f, 200}, true, 1, {699, 1300}, redEdge},
        {"half a pixel left at the foot", {100, 1000, 200, 200}, {100, 1000.5f, 200, 199.5f}, false, 1, {200, 999}, redEdge},
        {"a translucent cover", {500, 1000, 200, 200}, {450, 950, 300, 300}, false, 0.5f, {600, 900}, {128, 0, 128}},
    };
    for (const auto& c : cases) {
        auto& under = *ImageBox(std::string(c.name) + " under", nullptr, c.under).GetComponent<Image>();
        under.SetColor({1, 0, 0, 1});
        auto& over = *ImageBox(std::string(c.name) + " over", nullptr, c.over).GetComponent<Image>();
        if (c.sprite) over.SetSprite(*blue);
        over.SetColor({c.sprite ? 1.0f : 0.0f, c.sprite ? 1.0f : 0.0f, 1, c.alpha});
    }
    world.Step();
    const window::FramePixels drawn = frame->Draw(BuildDrawList(world));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Color got = drawn.At(static_cast<int>(c.probe.x), static_cast<int>(c.probe.y));
        EXPECT_NEAR(got.r * 255, c.expected[0], 2);
        EXPECT_NEAR(got.g * 255, c.expected[1], 2);
        EXPECT_NEAR(got.b * 255, c.expected[2], 2);
    }
}

} // namespace
