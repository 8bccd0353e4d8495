/*
 * Opens an SDL window over a world and swaps the world's renderer, text measurer and, where a
 * device opens, audio backend for ones that use it. Open builds everything into an Impl, whose
 * flags record how far it got, so the same destructor serves a failed start and a normal close.
 * PumpEvents passes each SDL event to Handle, which turns positions into screen coordinates and
 * calls the world's Input. Present draws through the render service, while Capture and the
 * screenshots go straight to the SdlRenderer. Both coordinate directions rest on the renderer's
 * viewport, which has to be updated when the window's size changes.
 */
#include "engine/window/WindowFrontEnd.h"

#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/fs/Paths.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/window/FontLocator.h"
#include "engine/window/MixerAudioBackend.h"
#include "engine/window/OffscreenFrame.h"
#include "engine/window/SdlRenderer.h"
#include "engine/window/TtfTextMeasurer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>

namespace engine::window {

namespace {

const Log s_log("window");

KeyCode MapKey(SDL_Keycode sym) {
    // Printable keys share their ASCII codes with `KeyCode`.
    if ((sym >= SDLK_a && sym <= SDLK_z) || (sym >= SDLK_0 && sym <= SDLK_9)) return static_cast<KeyCode>(sym);
    // Keys without a counterpart become None, which Handle drops; text typed with them still
    // arrives through SDL_TEXTINPUT.
    switch (sym) {
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN:
    // The keypad's Enter counts as Return, so it also types a newline in Handle.
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_F1: return KeyCode::F1;
    case SDLK_F2: return KeyCode::F2;
    case SDLK_F3: return KeyCode::F3;
    case SDLK_F4: return KeyCode::F4;
    case SDLK_F5: return KeyCode::F5;
    case SDLK_F6: return KeyCode::F6;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    default: return KeyCode::None;
    }
}

} // namespace

// Holds the window's resources and what is needed to undo them. It refers to the world without
// owning it, and its destructor calls the world's services, so the world has to outlive it.
struct WindowFrontEnd::Impl {
    explicit Impl(World& w) : world(w) {}
    ~Impl();

    Vector2 WindowToScreen(Vector2 p) const;
    int FingerPointer(SDL_FingerID finger, bool release);
    void Handle(const SDL_Event& e);

    World& world;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::shared_ptr<FontCache> fonts;
    SdlRenderer* sdlRenderer = nullptr;  // owned by the world's render service while the window is open
    // Set once the world's services have been replaced; until then the destructor leaves them
    // alone.
    bool installed = false;
    bool audio = false;
    bool closed = false;
    bool ttf = false, img = false, sdl = false;
    // The pointer id of each finger now touching; ids start at 1 and are reused after release.
    std::map<SDL_FingerID, int> fingers;
};

WindowFrontEnd::Impl::~Impl() {
    if (installed) {
        // The headless services come back before the window's resources go.
        world.Service<RenderSystem>().SetRenderer(nullptr);
        TextMeasurer::Install(world, std::make_unique<MonospaceTextMeasurer>());
        if (audio) world.Service<AudioSystem>().SetBackend(std::make_unique<SilentAudioBackend>());
    }
    // SDL_ttf wants fonts closed before TTF_Quit. The measurer holds a share of the cache too,
    // which is why it is replaced above before this share is dropped.
    fonts.reset();
    // Resources go in the reverse order of their making: the renderer before its window, and the
    // video subsystem last.
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (ttf) TTF_Quit();
    if (img) IMG_Quit();
    if (sdl) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::unique_ptr<WindowFrontEnd> WindowFrontEnd::Open(World& world, const WindowSettings& settings, std::string& error) {
    // Each early return below destroys this Impl, which takes down just the steps whose flags or
    // pointers are already set.
    auto impl = std::make_unique<Impl>(world);
    // The client keeps its own signal handlers, and touches stay touches (no mouse copies of them).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The hints come first because SDL decides about signal handlers while its event system
    // starts. Subsystems are counted, so the destructor's SDL_QuitSubSystem gives back only this
    // use.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    impl->sdl = true;
    if (TTF_Init() != 0) {
        error = std::string("cannot start the font renderer: ") + TTF_GetError();
        return nullptr;
    }
    impl->ttf = true;
    // IMG_Init returns the formats it has ready, so the PNG bit is tested. Lacking it is no reason
    // to fail, unlike a missing font.
    impl->img = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (!impl->img) s_log.Warn("no PNG loader ({}); sprites draw as rectangles", IMG_GetError());

    const std::string regular = FindUiFontFile(false);
    if (regular.empty()) {
        error = "no font with Hangul and Latin characters was found (install fonts-nanum or fonts-noto-cjk)";
        return nullptr;
    }
    std::string bold = FindUiFontFile(true);
    // A bold file that is the regular one again is dropped, so the cache is not given the same
    // file twice.
    if (bold == regular) bold.clear();
    impl->fonts = std::make_shared<FontCache>(regular, bold);

    auto& screen = world.Service<Screen>();
    const Vector2 screenSize{static_cast<float>(screen.width()), static_cast<float>(screen.height())};
    int width = settings.width > 0 ? settings.width : std::max(1, screen.width() / 2);
    int height = settings.height > 0 ? settings.height : std::max(1, screen.height() / 2);
    SDL_Rect usable{};
    // The fit applies only when neither side was asked for; a size given by the caller is taken as
    // it is, even if larger than the desktop.
    if (settings.width <= 0 && settings.height <= 0 && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // The default size keeps the screen's shape and fits the desktop.
        const float fit = std::min({1.0f, 0.9f * usable.w / width, 0.9f * usable.h / height});
        // A 3840x2160 screen starts at 1920x1080. With 1600x1000 usable, the factors are 0.75 and
        // 0.83, so the smaller gives 1440x810.
        width = std::max(1, static_cast<int>(width * fit));
        height = std::max(1, static_cast<int>(height * fit));
    }
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    impl->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!impl->window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    impl->renderer = SDL_CreateRenderer(impl->window, -1, settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    // The second try asks for the software renderer and leaves vsync out, so a machine without a
    // usable graphics driver can still show the window.
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(impl->renderer, &info);
    s_log.Info("window {}x{} ({} renderer), font {}", width, height, info.name ? info.name : "?", regular);

    auto sdlRenderer = std::make_unique<SdlRenderer>(world, impl->renderer, impl->fonts, screenSize);
    // The plain pointer is taken before ownership moves to the render service. It stays good only
    // while that service keeps this renderer.
    impl->sdlRenderer = sdlRenderer.get();
    world.Service<RenderSystem>().SetRenderer(std::move(sdlRenderer));
    TextMeasurer::Install(world, std::make_unique<TtfTextMeasurer>(impl->fonts));
    // Without an audio device the window opens all the same, and the world keeps the backend it
    // had.
    if (auto backend = MixerAudioBackend::Open()) {
        world.Service<AudioSystem>().SetBackend(std::move(backend));
        impl->audio = true;
    }
    impl->installed = true;
    // SDL sends SDL_TEXTINPUT only while text input is on.
    SDL_StartTextInput();
    // The constructor is private, so make_unique could not call it.
    return std::unique_ptr<WindowFrontEnd>(new WindowFrontEnd(std::move(impl)));
}

WindowFrontEnd::WindowFrontEnd(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
// Defined here because unique_ptr needs the complete Impl to destroy it, and the header only
// declares it.
WindowFrontEnd::~WindowFrontEnd() = default;

Vector2 WindowFrontEnd::Impl::WindowToScreen(Vector2 p) const {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &dw, &dh);
    // Mouse positions come in window units, while the viewport works in drawable pixels. In an
    // 800-wide window with 1600 pixels, x 100 becomes 200. A window of zero size leaves the point
    // unscaled instead of dividing by zero.
    const Vector2 drawable{ww > 0 ? p.x * dw / ww : p.x, wh > 0 ? p.y * dh / wh : p.y};
    return sdlRenderer->CurrentViewport().ToScreen(drawable);
}

int WindowFrontEnd::Impl::FingerPointer(SDL_FingerID finger, bool release) {
    // Pointer 0 is the mouse; fingers take the lowest free id above it while they touch.
    auto it = fingers.find(finger);
    int id = 0;
    if (it != fingers.end()) {
        id = it->second;
    } else {
        id = 1;
        // The map is ordered by finger, not by id, so a pass that raised the id has to be followed
        // by another. With ids 2 and 1 in map order, the first pass moves 1 to 2, the second 2 to
        // 3, and the third finds 3 free.
        for (bool taken = true; taken; ) {
            taken = false;
            for (auto& [f, used] : fingers)
                if (used == id) {
                    taken = true;
                    ++id;
                }
        }
        fingers.emplace(finger, id);
    }
    // The id was read before the entry goes, so the release is still reported under the pointer
    // that went down.
    if (release) fingers.erase(finger);
    return id;
}

// Positions are converted with the viewport as last updated, so a size change has to be handled
// before the mouse or touch events that follow it.
void WindowFrontEnd::Impl::Handle(const SDL_Event& e) {
    auto& input = world.Service<Input>();
    switch (e.type) {
    case SDL_QUIT:
        closed = true;
        world.Quit();
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) sdlRenderer->UpdateViewport();
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
            input.PointerMove(WindowToScreen({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}), 0);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Mouse events made from touches are skipped here and in motion, since the finger cases
        // report the touch already; passing both on would press twice.
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        const Vector2 p = WindowToScreen({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        if (e.button.button == SDL_BUTTON_LEFT) {
            if (down) input.PointerDown(p, 0);
            else input.PointerUp(p, 0);
        } else if (e.button.button == SDL_BUTTON_RIGHT || e.button.button == SDL_BUTTON_MIDDLE) {
            // The right and middle buttons are sent as buttons 1 and 2 without a position; only
            // the left one acts as pointer 0.
            const int button = e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            if (down) input.PressMouseButton(button);
            else input.ReleaseMouseButton(button);
        }
        break;
    }
    case SDL_MOUSEWHEEL: {
        // With natural scrolling SDL reports the wheel's values reversed; the sign turns them
        // back, so the direction does not depend on that setting.
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        input.Scroll({e.wheel.preciseX * flip, e.wheel.preciseY * flip});
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        // Touches come as fractions of the window, so 0.5 in an 800-wide window is 400. They are
        // brought to window units first to share the mouse's conversion.
        const Vector2 p = WindowToScreen({e.tfinger.x * ww, e.tfinger.y * wh});
        const int id = FingerPointer(e.tfinger.fingerId, e.type == SDL_FINGERUP);
        if (e.type == SDL_FINGERDOWN) input.PointerDown(p, id);
        else if (e.type == SDL_FINGERMOTION) input.PointerMove(p, id);
        else input.PointerUp(p, id);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Repeats are dropped whole: a held key is one press, and the control characters below go
        // out once for it.
        if (e.key.repeat) break;
        const KeyCode key = MapKey(e.key.keysym.sym);
        if (e.type == SDL_KEYUP) {
            if (key != KeyCode::None) input.ReleaseKey(key);
            break;
        }
        if (key != KeyCode::None) input.PressKey(key);
        // Editing keys reach focused fields as the typed text's control characters.
        if (key == KeyCode::Backspace) input.TypeText("\b");
        else if (key == KeyCode::Return) input.TypeText("\n");
        break;
    }
    case SDL_TEXTINPUT: input.TypeText(e.text.text); break;
    default: break;
    }
}

bool WindowFrontEnd::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) m_impl->Handle(e);
    // Nothing clears the flag, so after a close each later call returns false as well.
    return !m_impl->closed;
}

void WindowFrontEnd::Present() { m_impl->world.Service<RenderSystem>().RenderFrame(); }

FramePixels WindowFrontEnd::Capture() { return m_impl->sdlRenderer->RenderAndCapture(BuildDrawList(m_impl->world)); }

bool WindowFrontEnd::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    const FramePixels frame = Capture();
    // An empty frame is caught here to give a reason the user can understand, before any file is
    // touched.
    if (frame.width <= 0 || frame.height <= 0) {
        error = "the window has no drawable area";
        return false;
    }
    return SavePng(frame, file, error);
}

std::function<void(const std::string&)> WindowFrontEnd::ScreenshotsInto(std::filesystem::path folder) {
    // The returned function keeps a pointer to this front end, so it must not be called after the
    // window is gone. The folder is moved into it.
    return [this, folder = std::move(folder)](const std::string& fileName) {
        const auto file = fs::SafeJoin(folder, fileName);
        if (!file) {
            s_log.Warn("screenshot name '{}' leaves {}; nothing saved", fileName, folder.string());
            return;
        }
        std::string why;
        if (SaveScreenshot(*file, why))
            s_log.Info("screenshot saved to {}", file->string());
        else
            s_log.Warn("cannot save the screenshot {}: {}", file->string(), why);
    };
}

Vector2 WindowFrontEnd::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_impl->renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vector2 WindowFrontEnd::ScreenToWindow(Vector2 screen) const {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(m_impl->window, &ww, &wh);
    SDL_GetRendererOutputSize(m_impl->renderer, &dw, &dh);
    // The viewport is brought up to date first, since the window may have changed size while its
    // event is still waiting to be pumped.
    m_impl->sdlRenderer->UpdateViewport();
    const Vector2 d = m_impl->sdlRenderer->CurrentViewport().ToDrawable(screen);
    // This undoes the scaling of WindowToScreen: with 1600 pixels across an 800-wide window, a
    // drawable x of 200 becomes 100.
    return {dw > 0 ? d.x * ww / dw : d.x, dh > 0 ? d.y * wh / dh : d.y};
}

Vector2 WindowFrontEnd::WindowToScreen(Vector2 window) const {
    m_impl->sdlRenderer->UpdateViewport();
    return m_impl->WindowToScreen(window);
}

void WindowFrontEnd::Resize(int width, int height) {
    SDL_SetWindowSize(m_impl->window, width, height);
    // Updated at once, so conversions made before the next PumpEvents do not use the old size.
    m_impl->sdlRenderer->UpdateViewport();
}

bool WindowFrontEnd::HasAudioDevice() const { return m_impl->audio; }
const std::string& WindowFrontEnd::FontFile() const { return m_impl->fonts->File(); }

} // namespace engine::window
