#pragma once
// The desktop window over a world: it shows the world's canvases, feeds the window's mouse, touch, wheel,
// keys and typed text into the world's input, measures labels with the fonts it draws them with and
// plays sound on the audio device when there is one. The game's screen keeps its size (the layout
// resolution); the window shows it scaled to fit, so resizing the window moves no widget.
// Owned by whoever runs the frame loop; it must end before its world. Closing it puts the headless
// renderer, measurer and silent audio back.
#include "engine/core/Math.h"
#include "engine/window/FramePixels.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class World;
}

namespace engine::window {

struct WindowSettings {
    std::string title = "norvik";
    // The window's size in pixels; 0: the game's screen at half size, made smaller to fit the desktop.
    int width = 0;
    int height = 0;
    bool resizable = true;
    bool vsync = false;
};

class WindowFrontEnd {
public:
    // Opens the window; null with `error` set when no display or renderer can be had.
    static std::unique_ptr<WindowFrontEnd> Open(World& world, const WindowSettings& settings, std::string& error);
    ~WindowFrontEnd();
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    // Hands every waiting window event to the world's input (it takes effect in the next frame). False
    // once the window was closed; the world is then asked to quit.
    bool PumpEvents();
    // Draws the world as it stands and shows it.
    void Present();
    // Draws, reads the frame back and shows it.
    FramePixels Capture();
    // Draws, reads the frame back and writes it to `file` as a PNG (beside it first, then renamed over
    // it, so a failed write leaves no half picture); false with `error` set when it cannot.
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error);
    // Saves screenshots by the names the game gives them (such as "screenshot_0.png") into `folder`: a
    // name that would leave the folder is refused, and a failure is logged, not thrown.
    std::function<void(const std::string& fileName)> ScreenshotsInto(std::filesystem::path folder);

    // The window's drawable size in pixels.
    Vector2 DrawableSize() const;
    // A point of the game's screen (origin lower left) in window coordinates (origin upper left), as
    // mouse events carry them, and back.
    Vector2 ScreenToWindow(Vector2 screen) const;
    Vector2 WindowToScreen(Vector2 window) const;
    void Resize(int width, int height);
    // Whether sound goes to a device (else it is silent).
    bool HasAudioDevice() const;
    const std::string& FontFile() const;

    struct Impl;

private:
    explicit WindowFrontEnd(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

} // namespace engine::window
