#pragma once
// The window's renderer drawing into a picture in memory instead of a window: the SDL software renderer on
// a surface of the game's screen size, so frames can be drawn, read and saved without any display (tests,
// tools). While it lives, the world measures its labels with the same fonts it draws them with, as in the
// window; it puts the headless measurer back when it ends. It must end before its world.
#include "engine/render/DrawList.h"
#include "engine/window/FramePixels.h"
#include "engine/window/SdlRenderer.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine::window {

class OffscreenFrame {
public:
    // Null with `error` set when no font or renderer can be had.
    static std::unique_ptr<OffscreenFrame> Open(World& world, std::string& error);
    ~OffscreenFrame();
    OffscreenFrame(const OffscreenFrame&) = delete;
    OffscreenFrame& operator=(const OffscreenFrame&) = delete;

    // Draws `list` at one pixel per screen pixel and reads it back.
    FramePixels Draw(const DrawList& list);
    // Where the spans of a text command land in the frame (origin upper left).
    std::vector<PlacedSpan> PlaceText(const DrawCommand& c);
    FontCache& Fonts();

    struct Impl;

private:
    explicit OffscreenFrame(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

// Writes `frame` to `file` as a PNG; false with `error` set when it cannot.
bool SavePng(const FramePixels& frame, const std::filesystem::path& file, std::string& error);

} // namespace engine::window
