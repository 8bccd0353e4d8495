/*
 * Sets up fonts, a memory surface and a software renderer over it, then lets SdlRenderer draw and
 * read back frames. Open fills an Impl step by step, and the Impl's destructor undoes whatever was
 * reached, whether Open fails midway or the frame ends normally. SavePng stands apart and needs
 * only the pixels of a frame.
 */
#include "engine/window/OffscreenFrame.h"

#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/window/FontLocator.h"
#include "engine/window/TtfTextMeasurer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace engine::window {

struct OffscreenFrame::Impl {
    explicit Impl(World& w) : world(w) {}
    // The order matters: the world drops the measurer that shares the fonts, the renderer frees
    // its textures while the SDL renderer still exists, the SDL renderer goes before the surface
    // it draws on, and fonts are released before the font library quits.
    ~Impl() {
        if (measuring) TextMeasurer::Install(world, std::make_unique<MonospaceTextMeasurer>());
        renderer.reset();
        fonts.reset();
        if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
        if (surface) SDL_FreeSurface(surface);
        if (img) IMG_Quit();
        if (ttf) TTF_Quit();
    }

    World& world;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    std::shared_ptr<FontCache> fonts;
    std::unique_ptr<SdlRenderer> renderer;
    // Each is set only once its step has succeeded, so teardown undoes nothing that was not done.
    bool ttf = false, img = false, measuring = false;
};

std::unique_ptr<OffscreenFrame> OffscreenFrame::Open(World& world, std::string& error) {
    auto impl = std::make_unique<Impl>(world);
    if (TTF_Init() != 0) {
        error = std::string("cannot start the font renderer: ") + TTF_GetError();
        return nullptr;
    }
    impl->ttf = true;
    // Missing PNG support does not stop Open; only the matching quit is skipped.
    impl->img = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    const std::string regular = FindUiFontFile(false);
    if (regular.empty()) {
        error = "no font with Hangul and Latin characters was found";
        return nullptr;
    }
    std::string bold = FindUiFontFile(true);
    // When the bold search finds the regular file again, an empty path tells the cache there is no
    // separate bold file.
    if (bold == regular) bold.clear();
    impl->fonts = std::make_shared<FontCache>(regular, bold);

    auto& screen = world.Service<Screen>();
    // The surface has exactly the screen's size, so the viewport fits at scale 1 without bars.
    impl->surface = SDL_CreateRGBSurfaceWithFormat(0, screen.width(), screen.height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (impl->surface) impl->sdlRenderer = SDL_CreateSoftwareRenderer(impl->surface);
    if (!impl->sdlRenderer) {
        error = std::string("cannot draw offscreen: ") + SDL_GetError();
        return nullptr;
    }
    const Vector2 size{static_cast<float>(screen.width()), static_cast<float>(screen.height())};
    impl->renderer = std::make_unique<SdlRenderer>(world, impl->sdlRenderer, impl->fonts, size);
    // Installed last, after every step that can fail, so a failed Open leaves the world's measurer
    // as it was.
    TextMeasurer::Install(world, std::make_unique<TtfTextMeasurer>(impl->fonts));
    impl->measuring = true;
    return std::unique_ptr<OffscreenFrame>(new OffscreenFrame(std::move(impl)));
}

OffscreenFrame::OffscreenFrame(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
OffscreenFrame::~OffscreenFrame() = default;

FramePixels OffscreenFrame::Draw(const DrawList& list) { return m_impl->renderer->RenderAndCapture(list); }
std::vector<PlacedSpan> OffscreenFrame::PlaceText(const DrawCommand& c) { return m_impl->renderer->PlaceText(c); }
FontCache& OffscreenFrame::Fonts() { return *m_impl->fonts; }

bool SavePng(const FramePixels& frame, const std::filesystem::path& file, std::string& error) {
    if (frame.width <= 0 || frame.height <= 0) {
        error = "the frame has no pixels";
        return false;
    }
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(frame.rgba.data()), frame.width, frame.height, 32, frame.width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    // Written beside the target and then renamed, so a failed write leaves an existing picture
    // intact: "a.png" is first "a.png.part".
    const std::filesystem::path partial = file.string() + ".part";
    if (IMG_SavePNG(surface.get(), partial.c_str()) != 0) {
        error = IMG_GetError();
        // A separate code, so a failing cleanup does not replace the reason already in `error`.
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(partial, file, ec);
    if (ec) {
        // The message is taken before the removal below, which overwrites `ec`.
        error = ec.message();
        std::filesystem::remove(partial, ec);
        return false;
    }
    return true;
}

} // namespace engine::window
