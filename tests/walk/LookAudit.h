#pragma once
// What a person sees at a stop of the screen walk, checked on the frame the window's renderer draws
// (offscreen, no display needed): each label that shows (on screen, inside its mask, not covered by an
// opaque picture drawn over it) must show no markup, sprite name or image id; keep its glyphs inside its
// rectangle and the screen; stand out from what is drawn under it by a contrast of at least 4.5:1; be
// set at least 22 px at the reference screen (a button's caption 26 px, centred in its button); and
// overlap no other label of its window. No window lies under the top bar, and no image without a sprite
// is a white box larger than 64 x 64 px.
#include "engine/core/Math.h"
#include "engine/window/FramePixels.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class World;
namespace window {
class OffscreenFrame;
class SpritePages;
} // namespace window
} // namespace engine

namespace walk {

// The thresholds, at the 1920 x 1080 reference screen.
inline constexpr float kMinContrast = 4.5f;
inline constexpr float kMinBodyPixels = 22;
inline constexpr float kMinCaptionPixels = 26;
inline constexpr float kCaptionCentring = 0.10f;  // of the button's width and height
inline constexpr float kMaxPlainImage = 64;       // pixels a side

struct LookFinding {
    std::string path;     // of the object at fault
    std::string problem;  // what is wrong, with the numbers
};

// WCAG 2 relative luminance of an sRGB colour and the contrast ratio of two colours.
float RelativeLuminance(engine::Color c);
float ContrastRatio(engine::Color a, engine::Color b);
// Whether a shown text is markup, a sprite's file-style name or an image id rather than words.
bool ShowsMarkup(const std::string& text);
bool LooksLikeAssetName(const std::string& text);

class LookAudit {
public:
    // Opens the offscreen frame over `world` (its labels are measured with the drawing fonts from now on).
    explicit LookAudit(engine::World& world);
    ~LookAudit();
    LookAudit(const LookAudit&) = delete;
    LookAudit& operator=(const LookAudit&) = delete;

    // Why the frame could not be opened; empty when it was.
    const std::string& Error() const { return m_error; }
    // Draws the world as it stands and checks what it shows.
    std::vector<LookFinding> Check();
    // Writes the last frame `Check` drew as a PNG.
    bool SaveLast(const std::filesystem::path& file, std::string& error) const;

private:
    engine::World& m_world;
    std::unique_ptr<engine::window::OffscreenFrame> m_frame;
    std::unique_ptr<engine::window::SpritePages> m_pages;
    engine::window::FramePixels m_last;
    std::string m_error;
};

} // namespace walk

namespace walk {

// A look finding that is known and not yet mended: where (a screen name prefix, empty for every screen;
// a part of the object path) and what (the start of the problem), with why it stays for now.
struct KnownLookFault {
    const char* screen;
    const char* path;
    const char* problem;
    const char* reason;
};
// The reason `finding` at `screen` is on the list of known faults; null when it is not.
const char* KnownLookFaultReason(const std::string& screen, const LookFinding& finding);

} // namespace walk
