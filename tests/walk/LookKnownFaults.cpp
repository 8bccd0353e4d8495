// Look findings the walk knows and lets pass until they are mended. Each entry names where it is and why
// it stays; the list only shrinks: a mended screen takes its entries out.
#include "walk/LookAudit.h"

#include <iterator>

namespace walk {

namespace {

// Every screen still builds its labels and panels with the toolkit's defaults (14 px, upper left, dark
// grey) on sprite-less white images, so these kinds of finding stand on every screen the walk reaches
// (a run of the mail and war walks alone finds 653). They go screen by screen as the screens take the
// shared look (titles, body text, numbers, captions, tabs, cells, dialog text at the reference sizes,
// panels and buttons in deliberate colours); a mended screen gets its own entries instead of these.
constexpr KnownLookFault kKnown[] = {
    {"", "", "image without a picture drawn as a white box", "panels and buttons without a picture have no colour of their own yet"},
    {"", "", "text #", "labels keep their default dark grey on dark panels, or the Parts' light colours on white boxes"},
    {"", "", "caption set at", "button captions keep the toolkit's 14 px"},
    {"", "", "text set at", "labels keep the toolkit's 14 px"},
    {"", "", "caption stands", "button captions keep the toolkit's upper-left alignment"},
    {"", "", "text (", "labels laid out for 14 px run out of their rectangles once larger"},
    {"", "", "overlaps the label", "labels laid out for the monospace measure overlap with the drawing fonts"},
    {"", "", "lies under the top bar", "the ranking, mission, friend and technology windows start under the top bar"},
    {"", "", "shows markup", "named colours in rich text are not read by the engine yet"},
    {"", "", "shows a picture's name", "these widgets print a sprite name or an id where the picture belongs"},
};

} // namespace

const char* KnownLookFaultReason(const std::string& screen, const LookFinding& finding) {
    for (const auto& k : kKnown) {
        if (!*k.reason) continue;
        if (screen.rfind(k.screen, 0) != 0) continue;
        if (finding.path.find(k.path) == std::string::npos) continue;
        if (finding.problem.rfind(k.problem, 0) != 0) continue;
        return k.reason;
    }
    return nullptr;
}

} // namespace walk
