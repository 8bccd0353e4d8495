#include "engine/window/WindowFrontEnd.h"

#include "TestAtlas.h"
#include "support/window/WindowTestSupport.h"
#include "engine/ui/UiFixture.h"

#include "engine/assets/AssetSystem.h"
#include "engine/fs/Files.h"
#include "engine/platform/DesktopServices.h"
#include "engine/platform/Platform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <random>

using namespace engine;
using namespace windowtest;

namespace {

// Records what the event system delivers to it.
class PointerProbe : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IScrollHandler {
public:
    testsupport::Recorder* rec = nullptr;
    void OnBeginDrag(const PointerEventData&) override { rec->Add("begin drag"); }
    void OnDrag(const PointerEventData& d) override { lastDrag = d.position; }
    void OnEndDrag(const PointerEventData&) override { rec->Add("end drag"); }
    void OnScroll(const PointerEventData& d) override { rec->Add("scroll " + std::to_string(static_cast<int>(d.scrollDelta.y))); }
    Vector2 lastDrag;
};

// The UI fixture's 1000x2000 screen in a 360x720 window: 0.36 window pixels per screen pixel.
struct WindowFrontEndTest : uitest::UiFixture {
    void SetUp() override {
        NORVIK_SKIP_WITHOUT_XVFB();
        std::string why;
        window = window::WindowFrontEnd::Open(world, {"norvik test", 360, 720}, why);
        ASSERT_NE(window, nullptr) << why;
    }
    void TearDown() override { window.reset(); }

    // Frames as the client's loop runs them: the window's events reach the world, the world ticks, the
    // frame is shown.
    void Frames(int n = 2) {
        for (int i = 0; i < n; ++i) {
            window->PumpEvents();
            world.Step();
            window->Present();
        }
    }
    void ClickAt(Vector2 screen) {
        const Vector2 w = window->ScreenToWindow(screen);
        PushMouseMotion(w);
        PushMouseButton(w, true);
        Frames();
        PushMouseButton(w, false);
        Frames();
    }

    std::vector<std::string> Take() {
        auto out = rec.events;
        rec.Clear();
        return out;
    }

    std::unique_ptr<window::WindowFrontEnd> window;
};

TEST_F(WindowFrontEndTest, DrawsImagesLabelsMasksAndGroupsWhereTheirRectanglesAre) {
    ImageBox("red", nullptr, {100, 1500, 400, 300}).GetComponent<Image>()->SetColor({1, 0, 0, 1});
    auto& faded = ImageBox("faded", nullptr, {600, 1500, 300, 300});
    faded.GetComponent<Image>()->SetColor(Color::White());  // a plain image left unset draws in the look's slate
    faded.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    auto& mask = Box("mask", nullptr, {100, 900, 200, 200});
    mask.AddComponent<RectMask2D>();
    ImageBox("masked", &mask, {-100, -100, 600, 400}).GetComponent<Image>()->SetColor({0, 1, 0, 1});
    auto& label = Box("label", nullptr, {100, 300, 800, 200}).AddComponent<Text>();
    label.SetText("<color=#0000ff>안녕하세요</color> Hello");
    label.SetFontSize(80);
    Frames();

    const auto frame = window->Capture();
    ASSERT_EQ(frame.width, 360);
    struct Case {
        const char* name;
        Vector2 point;
        Color expected;
    };
    const Case cases[] = {
        {"inside the red image", {300, 1650}, {1, 0, 0, 1}},
        {"under the half-faded white image", {750, 1650}, {0.5f, 0.5f, 0.5f, 1}},
        {"masked image inside its mask", {200, 1000}, {0, 1, 0, 1}},
        {"masked image outside its mask", {500, 1000}, {0, 0, 0, 1}},
        {"empty screen", {500, 1300}, {0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Color got = PixelAt(*window, frame, c.point);
        EXPECT_TRUE(Near(got, c.expected, 0.06f)) << got.r << " " << got.g << " " << got.b;
    }
    // The label is drawn inside its box, in its colours, and covers only part of it.
    const float share = DrawnShare(*window, frame, label.rectTransform().WorldRect(), Color::Black());
    EXPECT_GT(share, 0.03f);
    EXPECT_LT(share, 0.8f);
    int blue = 0;
    const Vector2 a = window->ScreenToWindow({100, 500}), b = window->ScreenToWindow({900, 300});
    for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
        for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x)
            if (Near(frame.At(x, y), {0, 0, 1, 1}, 0.1f)) ++blue;
    EXPECT_GT(blue, 10) << "the rich-text colour was not drawn";
}

// The Hangul face's ASCII draws the backslash as the won sign; Latin text draws it as a backslash, a stroke
// from the upper left down to the lower right, while the won sign (a W) also has ink in its upper right.
TEST_F(WindowFrontEndTest, ABackslashInLatinTextIsDrawnAsABackslashNotAsTheWonSign) {
    struct Glyph {
        const char* name;
        const char* text;
        Rect box;
        bool inkUpperRight;
    };
    const Glyph glyphs[] = {
        {"backslash", "\\", {100, 1200, 350, 400}, false},
        {"won sign", "\u20A9", {550, 1200, 350, 400}, true},
    };
    for (const auto& g : glyphs) {
        auto& label = Box(g.name, nullptr, g.box).AddComponent<Text>();
        label.SetText(g.text);
        label.SetFontSize(250);
        label.SetColor(Color::White());
    }
    Frames();
    const auto frame = window->Capture();
    for (const auto& g : glyphs) {
        SCOPED_TRACE(g.name);
        const Vector2 a = window->ScreenToWindow({g.box.x, g.box.yMax()}), b = window->ScreenToWindow({g.box.xMax(), g.box.y});
        // The ink's bounding box inside the label, then the ink in its upper-right corner.
        int x0 = frame.width, y0 = frame.height, x1 = -1, y1 = -1;
        const auto inked = [&](int x, int y) { return frame.At(x, y).r > 0.5f; };
        for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
            for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x)
                if (inked(x, y)) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
        ASSERT_GE(x1 - x0, 8) << "nothing was drawn";
        ASSERT_GE(y1 - y0, 20) << "nothing was drawn";
        int corner = 0, total = 0;
        for (int y = y0; y <= y0 + (y1 - y0) / 3; ++y)
            for (int x = x1 - (x1 - x0) / 3; x <= x1; ++x, ++total)
                if (inked(x, y)) ++corner;
        const float share = static_cast<float>(corner) / static_cast<float>(std::max(1, total));
        if (g.inkUpperRight)
            EXPECT_GT(share, 0.05f);
        else
            EXPECT_LT(share, 0.01f) << "the backslash was drawn with the upper-right ink of the won sign";
    }
}

TEST_F(WindowFrontEndTest, SlicedSpritesComeTintedFromTheirAtlasPage) {
    // A 30x40 page: on top a blue frame 10 pixels wide around a yellow middle, below it a green strip.
    // Atlas rectangles count from the page's lower-left corner, so the strip lies at y 0.
    const TestAtlas atlas(
        30, 40,
        [](SDL_Surface& page) {
            SDL_FillRect(&page, nullptr, SDL_MapRGBA(page.format, 0, 0, 255, 255));
            SDL_Rect middle{10, 10, 10, 10};
            SDL_FillRect(&page, &middle, SDL_MapRGBA(page.format, 255, 255, 0, 255));
            SDL_Rect strip{0, 30, 30, 10};
            SDL_FillRect(&page, &strip, SDL_MapRGBA(page.format, 0, 255, 0, 255));
        },
        R"([{"name":"frame","x":0,"y":10,"width":30,"height":30,"border":[10,10,10,10]},)"
        R"({"name":"strip","x":0,"y":0,"width":30,"height":10}])");
    ASSERT_TRUE(atlas.Configure(world.Service<AssetSystem>()));

    auto handle = world.Service<AssetSystem>().LoadAssetAsync<SpriteAtlas>("Atlas/ui");
    world.Step(3);
    ASSERT_TRUE(handle.IsDone() && handle.Succeeded());
    const auto sprite = handle.Result()->GetSprite("frame");
    ASSERT_TRUE(sprite.has_value());
    auto& plain = ImageBox("plain", nullptr, {100, 1200, 800, 500});
    plain.GetComponent<Image>()->SetSprite(*sprite);
    plain.GetComponent<Image>()->SetType(ImageTypeKind::Sliced);
    auto& tinted = ImageBox("tinted", nullptr, {100, 400, 800, 500});
    tinted.GetComponent<Image>()->SetSprite(*sprite);
    tinted.GetComponent<Image>()->SetColor({1, 0, 0, 1});
    const auto stripSprite = handle.Result()->GetSprite("strip");
    ASSERT_TRUE(stripSprite.has_value());
    auto& stripBox = ImageBox("strip", nullptr, {100, 100, 800, 200});
    stripBox.GetComponent<Image>()->SetSprite(*stripSprite);
    Frames();

    const auto frame = window->Capture();
    // Sliced: the middle stretches, the 10-pixel frame keeps its width on the canvas.
    EXPECT_TRUE(Near(PixelAt(*window, frame, {500, 1450}), {1, 1, 0, 1}));
    EXPECT_TRUE(Near(PixelAt(*window, frame, {105, 1450}), {0, 0, 1, 1}));
    EXPECT_TRUE(Near(PixelAt(*window, frame, {150, 1450}), {1, 1, 0, 1}));
    // Simple and tinted: the page's yellow middle third times red is red, the blue frame goes black.
    EXPECT_TRUE(Near(PixelAt(*window, frame, {500, 650}), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(PixelAt(*window, frame, {150, 650}), {0, 0, 0, 1}));
    // The sprite at the page's foot is the green strip, not a slice of the frame.
    EXPECT_TRUE(Near(PixelAt(*window, frame, {500, 200}), {0, 1, 0, 1}));
    world.Service<AssetSystem>().Release(handle);
}

TEST_F(WindowFrontEndTest, ALooseTextureIsDrawnFromThePixelsItCarries) {
    // A picture downloaded at run time is no atlas sprite: the sprite carries its decoded pixels.
    auto red = std::make_shared<ImagePixels>();
    red->width = 20;
    red->height = 10;
    for (int i = 0; i < 20 * 10; ++i) red->rgba.insert(red->rgba.end(), {255, 0, 0, 255});
    Sprite loose;
    loose.name = "notice.png";
    loose.size = {20, 10};
    loose.textureRect = {0, 0, 20, 10};
    loose.pixels = red;
    auto& shown = ImageBox("shown", nullptr, {100, 400, 800, 400});
    shown.GetComponent<Image>()->SetSprite(loose);
    // Pixels that do not fill their picture are nothing to draw: the image keeps its plain rectangle.
    Sprite broken = loose;
    broken.name = "broken.png";
    auto half = std::make_shared<ImagePixels>(*red);
    half->rgba.resize(half->rgba.size() / 2);
    broken.pixels = half;
    auto& gone = ImageBox("gone", nullptr, {100, 1200, 800, 400});
    gone.GetComponent<Image>()->SetSprite(broken);
    Frames();
    const auto frame = window->Capture();
    EXPECT_TRUE(Near(PixelAt(*window, frame, {500, 600}), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(PixelAt(*window, frame, {500, 1400}), {1, 1, 1, 1}));
}

TEST_F(WindowFrontEndTest, ClicksDragsWheelAndTypingReachTheUi) {
    MakeButton("ok", nullptr, {100, 1500, 400, 200});
    auto& pad = ImageBox("pad", nullptr, {100, 800, 800, 500});
    auto& probe = pad.AddComponent<PointerProbe>();
    probe.rec = &rec;
    auto& fieldObject = ImageBox("field", nullptr, {100, 200, 800, 150});
    auto& field = fieldObject.AddComponent<InputField>();
    field.SetTextComponent(&Box("text", &fieldObject, {0, 0, 800, 150}).AddComponent<Text>());
    field.textComponent()->SetRaycastTarget(false);
    Frames();

    ClickAt({300, 1600});
    ClickAt({700, 1600});  // beside the button
    EXPECT_EQ(Take(), (std::vector<std::string>{"click ok"}));
    // A finger taps as a pointer of its own; a second finger's press elsewhere does not disturb it.
    const Vector2 size = window->DrawableSize();
    PushFinger(window->ScreenToWindow({300, 1600}), size, 7, SDL_FINGERDOWN);
    PushFinger(window->ScreenToWindow({700, 1000}), size, 8, SDL_FINGERDOWN);
    Frames();
    PushFinger(window->ScreenToWindow({300, 1600}), size, 7, SDL_FINGERUP);
    PushFinger(window->ScreenToWindow({700, 1000}), size, 8, SDL_FINGERUP);
    Frames();
    EXPECT_EQ(Take(), (std::vector<std::string>{"click ok"}));

    const Vector2 from = window->ScreenToWindow({200, 1000}), to = window->ScreenToWindow({700, 1100});
    PushMouseMotion(from);
    PushMouseButton(from, true);
    Frames();
    for (int i = 1; i <= 5; ++i) {
        PushMouseMotion({from.x + (to.x - from.x) * i / 5, from.y + (to.y - from.y) * i / 5});
        Frames(1);
    }
    PushMouseButton(to, false);
    PushWheel(3);
    Frames();
    EXPECT_EQ(Take(), (std::vector<std::string>{"begin drag", "end drag", "scroll 3"}));
    EXPECT_NEAR(probe.lastDrag.x, 700, 4);
    EXPECT_NEAR(probe.lastDrag.y, 1100, 4);

    ClickAt({500, 275});
    ASSERT_TRUE(field.isFocused());
    PushText("정a");
    PushText("b");
    Frames();
    PushKey(SDLK_BACKSPACE, true);
    PushKey(SDLK_BACKSPACE, false);
    Frames();
    EXPECT_EQ(field.text(), "정a");
}

TEST_F(WindowFrontEndTest, ResizingKeepsTheLayoutAndTheSafeArea) {
    auto& button = MakeButton("ok", nullptr, {100, 1500, 400, 200});
    button.GetComponent<Image>()->SetColor({1, 0, 0, 1});
    Frames();
    const Rect before = button.gameObject().rectTransform()->WorldRect();
    const Rect safeBefore = world.Service<Screen>().safeArea();

    struct Case {
        const char* name;
        int width, height;
    };
    const Case cases[] = {{"landscape", 1280, 720}, {"narrow", 200, 700}, {"back", 360, 720}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window->Resize(c.width, c.height);
        Frames();
        EXPECT_EQ(window->DrawableSize(), (Vector2{static_cast<float>(c.width), static_cast<float>(c.height)}));
        EXPECT_EQ(button.gameObject().rectTransform()->WorldRect(), before);
        EXPECT_EQ(world.Service<Screen>().safeArea(), safeBefore);
        EXPECT_EQ(world.Service<Screen>().width(), 1000);
        // The game's screen is scaled to fit and centred; the button is drawn and hit where it now shows.
        const auto frame = window->Capture();
        const Color got = PixelAt(*window, frame, before.center());
        EXPECT_TRUE(Near(got, {1, 0, 0, 1})) << frame.width << "x" << frame.height << " " << got.r << " " << got.g << " " << got.b
                                             << " at " << window->ScreenToWindow(before.center()).x;
        const Vector2 origin = window->ScreenToWindow({0, 2000});
        const float scale = std::min(c.width / 1000.0f, c.height / 2000.0f);
        EXPECT_NEAR(origin.x, (c.width - 1000 * scale) / 2, 1);
        EXPECT_NEAR(origin.y, (c.height - 2000 * scale) / 2, 1);
        ClickAt(before.center());
        EXPECT_EQ(Take(), (std::vector<std::string>{"click ok"}));
    }
}

TEST_F(WindowFrontEndTest, TheDesktopWebViewsLocalDocumentIsDrawnInsideItsFrame) {
    const auto dir = std::filesystem::temp_directory_path() / ("norvik_webview_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(fs::WriteAll(dir / "terms.html", "<h1>Terms of service</h1><p>Play fair. Be kind to other commanders.</p>"));
    auto web = std::make_shared<platform::DesktopWebView>();
    platform::Platform::SetWebView(web);
    const Rect frameRect{100, 400, 800, 1200};
    web->SetFrame(frameRect);
    ASSERT_TRUE(web->OpenFile(dir / "terms.html"));
    Frames();
    auto frame = window->Capture();
    // A white page in the frame, dark text on it, nothing drawn beside it.
    EXPECT_TRUE(Near(PixelAt(*window, frame, {110, 410}), Color::White()));
    const float text = DrawnShare(*window, frame, {frameRect.x + 24, frameRect.yMax() - 200, frameRect.width - 48, 176}, Color::White());
    EXPECT_GT(text, 0.02f) << "no text drawn at the top of the page";
    EXPECT_LT(text, 0.8f);
    EXPECT_TRUE(Near(PixelAt(*window, frame, {50, 1000}), Color::Black()));

    web->Close();
    Frames();
    frame = window->Capture();
    EXPECT_TRUE(Near(PixelAt(*window, frame, {110, 410}), Color::Black())) << "a closed view draws nothing";
    platform::Platform::Reset();
    std::filesystem::remove_all(dir);
}

// Without a size the window shows the screen at half size: 960 x 540 for the default landscape screen.
TEST(WindowFrontEndDefaultsTest, TheDefaultWindowIsTheLandscapeScreenAtHalfSize) {
    NORVIK_SKIP_WITHOUT_XVFB();
    engine::testing::TestWorld world;
    std::string why;
    auto window = window::WindowFrontEnd::Open(world, {}, why);
    ASSERT_NE(window, nullptr) << why;
    EXPECT_EQ(window->DrawableSize(), (Vector2{960, 540}));
}

} // namespace
