// Without the window library (a build without SDL) the walk has no renderer to look through.
#ifdef NORVIK_WALK_LOOK
#include "walk/LookAudit.h"

#include "walk/ScreenWalk.h"

#include "core/GameCommon.h"
#include "core/GameStatus.h"
#include "ui/BaseWindow.h"
#include "ui/ToastMessageBox.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "engine/window/OffscreenFrame.h"
#include "engine/window/SpritePages.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace walk {

namespace {

using engine::Color;
using engine::DrawCommand;
using engine::DrawKind;
using engine::Rect;

// Turns one sRGB channel in 0..1 into linear light: a straight line near black, a power curve
// above it. A channel of 0.5 comes out near 0.214.
float Channel(float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); }

std::string Hex(Color c) {
    // Eight bytes hold the '#', six digits and the terminator; clamping keeps each channel to two
    // digits. A channel of 0.5 gives 127.5, rounds to 128 and prints as 80.
    char s[8];
    std::snprintf(s, sizeof s, "#%02X%02X%02X", static_cast<int>(std::lround(engine::Mathf::Clamp01(c.r) * 255)),
                  static_cast<int>(std::lround(engine::Mathf::Clamp01(c.g) * 255)), static_cast<int>(std::lround(engine::Mathf::Clamp01(c.b) * 255)));
    return s;
}

std::string Box(Rect r) {
    std::ostringstream s;
    s << "(" << std::lround(r.x) << ", " << std::lround(r.y) << ", " << std::lround(r.width) << " x " << std::lround(r.height) << ")";
    return s.str();
}

// Rectangles that only touch count as apart, so a returned rectangle has a width and height above
// zero. Spans 0 to 10 and 10 to 20 give nullopt.
std::optional<Rect> Intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

// The smallest rectangle around both, with any gap between them included: spans 0 to 10 and 20 to
// 30 give 0 to 30.
Rect Union(Rect a, Rect b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
}

// Half a pixel of tolerance on each side keeps rounding from spoiling a match: an outer edge at
// 10.4 still covers an inner edge at 10.
bool Covers(Rect outer, Rect inner) {
    return outer.x <= inner.x + 0.5f && outer.y <= inner.y + 0.5f && outer.xMax() >= inner.xMax() - 0.5f && outer.yMax() >= inner.yMax() - 0.5f;
}

// The nearest object at or above `go` carrying T.
template <class T>
const engine::GameObject* OwnerWith(const engine::GameObject& go, int levels = 1000) {
    // The counter is tested before it drops, so `levels` of 2 looks at the object, its parent and
    // its grandparent.
    for (const engine::Transform* t = &go.transform(); t && levels-- >= 0; t = t->parent())
        if (t->gameObject().GetComponent<T>()) return &t->gameObject();
    return nullptr;
}

// An object counts as under itself, so a window's or the bar's own graphic belongs to it.
bool IsUnder(const engine::GameObject& go, const engine::GameObject& ancestor) {
    for (const engine::Transform* t = &go.transform(); t; t = t->parent())
        if (&t->gameObject() == &ancestor) return true;
    return false;
}

const engine::GameObject& RootOf(const engine::GameObject& go) {
    const engine::Transform* t = &go.transform();
    while (t->parent()) t = t->parent();
    return t->gameObject();
}

// The colour whose luminance is the median of the frame's pixels inside `r`.
Color MedianUnder(const engine::window::FramePixels& frame, Rect r) {
    std::vector<std::pair<float, Color>> samples;
    // The box is cut to the frame, so At is asked only for pixels that exist.
    const int x0 = std::max(0, static_cast<int>(std::floor(r.x))), x1 = std::min(frame.width, static_cast<int>(std::ceil(r.xMax())));
    const int y0 = std::max(0, static_cast<int>(std::floor(r.y))), y1 = std::min(frame.height, static_cast<int>(std::ceil(r.yMax())));
    // Aims at about 12 samples across the shorter side: a 200 x 36 box gets a step of 3, so 67
    // columns by 12 rows. The floor of 1 keeps the loops moving on thin boxes.
    const int step = std::max(1, std::min(x1 - x0, y1 - y0) / 12);
    for (int y = y0; y < y1; y += step)
        for (int x = x0; x < x1; x += step) {
            const Color c = frame.At(x, y);
            samples.emplace_back(RelativeLuminance(c), c);
        }
    if (samples.empty()) return Color::Black();
    // Only the middle element needs its place, so a full sort is spared. The result is a colour
    // really present in the frame, and a few stray pixels cannot shift it as they would an
    // average.
    std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return samples[samples.size() / 2].second;
}

// A label that shows, as Check gathers it. `command` points into Check's draw list, so labels must
// not outlive that list or see it resized.
struct Label {
    size_t index;  // in the draw list
    const DrawCommand* command;
    const engine::GameObject* object;
    Rect ink;      // drawable pixels, origin upper left: the em boxes of its spans
    Rect visible;  // the ink inside its mask and the screen
    std::vector<engine::window::PlacedSpan> spans;
    const engine::GameObject* group = nullptr;  // its window, or its root
};

} // namespace

float RelativeLuminance(Color c) { return 0.2126f * Channel(c.r) + 0.7152f * Channel(c.g) + 0.0722f * Channel(c.b); }

// The order of the arguments does not matter, and the 0.05 terms keep the division finite on
// black. White on black gives 1.05 / 0.05 = 21, the highest ratio for colours within range.
float ContrastRatio(Color a, Color b) {
    const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// The search is for the openings of tags, and "</" finds any closing tag; a lone "<" in ordinary
// words does not match.
bool ShowsMarkup(const std::string& text) {
    for (const char* tag : {"<color", "</", "<size", "<b>", "<i>"})
        if (text.find(tag) != std::string::npos) return true;
    return false;
}

bool LooksLikeAssetName(const std::string& raw) {
    // Trimming first keeps stray spaces or line breaks from hiding a name; text that is blank
    // throughout is no name.
    const auto first = raw.find_first_not_of(" \t\n\r");
    if (first == std::string::npos) return false;
    const std::string text = raw.substr(first, raw.find_last_not_of(" \t\n\r") - first + 1);
    // "#851": an image id.
    if (text.size() > 1 && text[0] == '#' && std::all_of(text.begin() + 1, text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return true;
    // "icon_item_06", "img/img_chapter_01": one lower-case token joined by underscores or slashes.
    bool joined = false, letter = false;
    // Any capital, space or other character ends the test at once. "1/3" has a joiner but no
    // letter, and "v1.2" a letter but no joiner, so neither counts as a name.
    for (char c : text) {
        if (c == '_' || c == '/') joined = true;
        else if (c >= 'a' && c <= 'z') letter = true;
        else if (!(c >= '0' && c <= '9') && c != '.') return false;
    }
    return joined && letter;
}

// The world is kept by reference and must outlive the audit. When the frame cannot be opened,
// Check returns no findings, so callers have to read Error() to tell that from a clean screen.
LookAudit::LookAudit(engine::World& world) : m_world(world), m_pages(std::make_unique<engine::window::SpritePages>()) {
    m_frame = engine::window::OffscreenFrame::Open(world, m_error);
}

// Defined here because unique_ptr needs the complete frame and page types to delete them, and the
// header only declares them.
LookAudit::~LookAudit() = default;

bool LookAudit::SaveLast(const std::filesystem::path& file, std::string& error) const { return engine::window::SavePng(m_last, file, error); }

std::vector<LookFinding> LookAudit::Check() {
    std::vector<LookFinding> out;
    if (!m_frame) return out;
    const engine::DrawList list = engine::BuildDrawList(m_world);
    m_last = m_frame->Draw(list);
    // A second frame is drawn without text, so the ground behind a label can be sampled without
    // its own glyphs. The full frame stays in m_last for SaveLast.
    engine::DrawList bare = list;
    std::erase_if(bare.commands, [](const DrawCommand& c) { return c.kind == DrawKind::Text; });
    const engine::window::FramePixels under = m_frame->Draw(bare);
    const float W = static_cast<float>(m_last.width), H = static_cast<float>(m_last.height);
    const Rect screen{0, 0, W, H};
    // Draw list rectangles measure y upwards from the bottom, the frame downwards from the top.
    // With H at 1080, a rectangle at y 100 and 50 high moves to y 930.
    auto toDrawable = [&](Rect r) { return Rect{r.x, H - r.yMax(), r.width, r.height}; };
    // No clip means the whole screen. An empty result means the mask lies off the screen; callers
    // turn it into an empty rectangle, which Intersect then rejects.
    auto clipOf = [&](const DrawCommand& c) -> std::optional<Rect> { return c.clip ? Intersect(toDrawable(*c.clip), screen) : std::optional<Rect>(screen); };
    auto add = [&](const engine::GameObject& go, std::string problem) { out.push_back({PathOf(go), std::move(problem)}); };

    // Whether something opaque, or a shade, is drawn over `box` after command `index`.
    auto covered = [&](size_t index, Rect box) {
        // Later commands are drawn on top, so only those after `index` can hide the box. One
        // command must cover it alone; two halves that cover it together do not count.
        for (size_t j = index + 1; j < list.commands.size(); ++j) {
            const DrawCommand& o = list.commands[j];
            if (o.kind == DrawKind::Text) continue;
            // A plain rectangle counts from alpha 0.3, so a label behind a dimming shade is
            // treated as hidden; other kinds need 0.9.
            const bool opaque = o.color.a >= 0.9f || (o.kind == DrawKind::Rect && o.color.a >= 0.3f);
            if (!opaque) continue;
            auto r = Intersect(toDrawable(o.rect), clipOf(o).value_or(Rect{}));
            if (r && Covers(*r, box)) return true;
        }
        return false;
    };

    std::vector<Label> labels;
    for (size_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand& c = list.commands[i];
        if (c.kind != DrawKind::Text || !c.object) continue;
        Label l{i, &c, c.object, {}, {}, m_frame->PlaceText(c)};
        bool any = false;
        for (auto& span : l.spans) {
            if (span.text.find_first_not_of(' ') == std::string::npos) continue;
            // Trims the line spacing off a span, leaving its em height: a box 30 high with a 24 px
            // font loses 3 px above and below. A font taller than its box leaves the box as it is.
            const float inset = std::max(0.0f, (span.box.height - span.font.size) / 2);
            const Rect em{span.box.x, span.box.y + inset, span.box.width, span.box.height - 2 * inset};
            l.ink = any ? Union(l.ink, em) : em;
            any = true;
        }
        if (!any) continue;
        auto clip = clipOf(c);
        auto visible = clip ? Intersect(l.ink, *clip) : std::nullopt;
        // Only the part inside the mask is tested for cover. A label partly covered is still
        // checked.
        if (!visible || covered(i, *visible)) continue;
        l.visible = *visible;
        // A toast is a window of its own: passing over a dialog, its words are not the dialog's.
        const engine::GameObject* window = OwnerWith<Norvik::BaseWindow>(*l.object);
        if (!window) window = OwnerWith<Norvik::ToastMessageBox>(*l.object);
        l.group = window ? window : &RootOf(*l.object);
        labels.push_back(std::move(l));
    }

    // The selectable whose caption a label is: the only shown label of a button or tab a level or two up.
    std::map<const engine::GameObject*, int> labelsOf;
    // A button within reach wins over a toggle, even a nearer one.
    auto selectableOf = [](const engine::GameObject& go) -> const engine::GameObject* {
        if (auto* b = OwnerWith<engine::Button>(go, 2)) return b;
        return OwnerWith<engine::Toggle>(go, 2);
    };
    for (const auto& l : labels)
        if (auto* s = selectableOf(*l.object)) ++labelsOf[s];
    // A control showing a picture besides its own ground (an icon, a portrait) is an icon button: its one
    // label names or counts what the picture shows, as body text, and is no caption.
    std::set<const engine::GameObject*> pictured;
    for (const auto& c : list.commands) {
        if (c.kind != DrawKind::Sprite || !c.object) continue;
        const engine::GameObject* s = selectableOf(*c.object);
        if (!s || s == c.object) continue;
        const auto* kit = s->GetComponent<engine::Selectable>();
        // The control's target graphic is its ground, so it does not make the control an icon
        // button.
        if (kit && kit->targetGraphic() && &kit->targetGraphic()->gameObject() == c.object) continue;
        pictured.insert(s);
    }

    for (const auto& l : labels) {
        const DrawCommand& c = *l.command;
        // Runs are joined first, so a tag or a name split between two of them is still found.
        std::string shown;
        for (const auto& run : c.runs) shown += run.text;
        if (ShowsMarkup(shown)) add(*l.object, "shows markup \"" + shown + "\"");
        else if (LooksLikeAssetName(shown) || m_pages->Find(m_world.Service<engine::AssetSystem>(), shown))
            add(*l.object, "shows a picture's name \"" + shown + "\" instead of the picture");

        const Rect rect = toDrawable(c.rect);
        constexpr float slack = 2;
        // Measured on the whole ink, not the visible part, since the mask would cut off the very
        // overflow looked for.
        if (l.ink.x < rect.x - slack || l.ink.y < rect.y - slack || l.ink.xMax() > rect.xMax() + slack || l.ink.yMax() > rect.yMax() + slack)
            add(*l.object, "text " + Box(l.ink) + " runs out of its rectangle " + Box(rect));
        if (l.ink.x < -slack || l.ink.y < -slack || l.ink.xMax() > W + slack || l.ink.yMax() > H + slack)
            add(*l.object, "text " + Box(l.ink) + " runs off the screen");

        // Starts above the highest ratio of 21, so any measured span replaces it; only the worst
        // span of a label is reported.
        float worst = 100;
        Color worstText, worstGround;
        for (const auto& span : l.spans) {
            if (span.text.find_first_not_of(' ') == std::string::npos) continue;
            auto box = Intersect(span.box, l.visible);
            if (!box) continue;
            const Color ground = MedianUnder(under, *box);
            const float a = span.color.a;
            // Translucent text is blended with its ground first: white at alpha 0.5 on black is
            // seen as mid grey, about 5.3:1 and not 21:1.
            const Color seen{span.color.r * a + ground.r * (1 - a), span.color.g * a + ground.g * (1 - a), span.color.b * a + ground.b * (1 - a), 1};
            const float ratio = ContrastRatio(seen, ground);
            if (ratio < worst) {
                worst = ratio;
                worstText = seen;
                worstGround = ground;
            }
        }
        // As WCAG 2 has it, the words of a control that cannot be used now (greyed out) need no contrast.
        const engine::GameObject* control = selectableOf(*l.object);
        const auto* kit = control ? control->GetComponent<engine::Selectable>() : nullptr;
        const bool inactive = kit && !kit->interactable();
        if (worst < kMinContrast && !inactive) {
            std::ostringstream s;
            s.precision(2);
            s << std::fixed << "text " << Hex(worstText) << " on " << Hex(worstGround) << ": contrast " << worst << ":1";
            add(*l.object, s.str());
        }

        // A control with two shown labels has no caption: both are held to the body size and
        // neither has to be centred.
        const engine::GameObject* selectable = control;
        // A label wholly outside its control's rectangle names it from beside it and is no caption either.
        const bool caption = selectable && labelsOf[selectable] == 1 && selectable->rectTransform() && !pictured.count(selectable) &&
                             Intersect(l.ink, toDrawable(selectable->rectTransform()->WorldRect()));
        // A run's own size wins over the command's, and pixelScale turns it into drawn pixels:
        // size 20 at scale 1.2 is 24 px, enough for body text but not for a caption.
        float smallest = 1e9f;
        for (const auto& run : c.runs)
            if (run.text.find_first_not_of(" \n") != std::string::npos)
                smallest = std::min(smallest, (run.size > 0 ? run.size : c.fontSize) * c.pixelScale);
        const float least = caption ? kMinCaptionPixels : kMinBodyPixels;
        if (smallest < least - 0.01f) {
            std::ostringstream s;
            s << (caption ? "caption" : "text") << " set at " << smallest << " px (at least " << least << ")";
            add(*l.object, s.str());
        }
        if (caption) {
            const Rect button = toDrawable(selectable->rectTransform()->WorldRect());
            // Offsets run from centre to centre, so the button's size sets the tolerance: 300 x 80
            // allows 30 px sideways and 8 px up or down.
            const float dx = (l.ink.x + l.ink.width / 2) - (button.x + button.width / 2);
            const float dy = (l.ink.y + l.ink.height / 2) - (button.y + button.height / 2);
            if (std::fabs(dx) > kCaptionCentring * button.width || std::fabs(dy) > kCaptionCentring * button.height) {
                std::ostringstream s;
                s << "caption stands " << std::lround(dx) << ", " << std::lround(dy) << " px off the centre of its button " << Box(button);
                add(*l.object, s.str());
            }
        }
    }

    // Each pair is met once, and the finding goes to the label drawn later. An overlap of 2 px or
    // less in either direction passes.
    for (size_t i = 0; i < labels.size(); ++i)
        for (size_t j = i + 1; j < labels.size(); ++j) {
            if (labels[i].group != labels[j].group) continue;
            auto both = Intersect(labels[i].visible, labels[j].visible);
            if (both && both->width > 2 && both->height > 2)
                add(*labels[j].object, "overlaps the label " + PathOf(*labels[i].object));
        }

    // The top bar: what its own objects draw, when it shows.
    auto* common = Norvik::GameCommon::Instance();
    auto* status = common ? common->GetGameStatus() : nullptr;
    if (status && status->gameObject().activeInHierarchy()) {
        std::optional<Rect> bar;
        // Starts past the last command and ends as the index of the first thing the bar draws.
        size_t barFirst = list.commands.size();
        for (size_t i = 0; i < list.commands.size(); ++i) {
            const DrawCommand& c = list.commands[i];
            if (!c.object || !IsUnder(*c.object, status->gameObject())) continue;
            const Rect r = toDrawable(c.rect);
            // Anything over half the screen is left out, as a full-screen backdrop would stretch
            // the bar's bounds over everything.
            if (r.width * r.height > 0.5f * W * H) continue;
            bar = bar ? Union(*bar, r) : r;
            barFirst = std::min(barFirst, i);
        }
        if (bar) {
            std::set<const engine::GameObject*> reported;
            for (auto* window : m_world.FindObjectsOfType<Norvik::BaseWindow>()) {
                const auto& wgo = window->gameObject();
                if (!wgo.activeInHierarchy() || IsUnder(wgo, status->gameObject())) continue;
                // Only what is drawn before the bar's first command can lie beneath it. Once a
                // window is in `reported` the loop ends, so a window gives one finding at most.
                for (size_t i = 0; i < barFirst && !reported.count(&wgo); ++i) {
                    const DrawCommand& c = list.commands[i];
                    if (!c.object || !IsUnder(*c.object, wgo)) continue;
                    auto r = Intersect(toDrawable(c.rect), clipOf(c).value_or(Rect{}));
                    // Large backdrops and nearly invisible graphics may pass under the bar.
                    if (!r || r->width * r->height > 0.5f * W * H || c.color.a < 0.1f) continue;
                    if (auto hidden = Intersect(*r, *bar); hidden && hidden->width > 2 && hidden->height > 2) {
                        add(*c.object, "lies under the top bar " + Box(*bar));
                        reported.insert(&wgo);
                    }
                }
            }
        }
    }

    for (size_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand& c = list.commands[i];
        if (c.kind != DrawKind::Rect || !c.object || c.color.a < 0.5f) continue;
        if (c.color.r < 0.95f || c.color.g < 0.95f || c.color.b < 0.95f) continue;
        auto r = Intersect(toDrawable(c.rect), clipOf(c).value_or(Rect{}));
        // Both sides must exceed the limit, so a white strip of 200 x 40 passes, as does a box
        // hidden by something drawn later.
        if (!r || r->width <= kMaxPlainImage || r->height <= kMaxPlainImage || covered(i, *r)) continue;
        add(*c.object, "image without a picture drawn as a white box " + Box(*r));
    }
    return out;
}

} // namespace walk

#endif // NORVIK_WALK_LOOK

#include <cstdlib>

namespace walk {

#ifdef NORVIK_WALK_LOOK
// A frame that cannot be opened becomes a finding itself; otherwise the walk would look clean with
// nothing checked.
void ScreenAudit::StartLook(engine::World& world) {
    m_look = std::make_shared<LookAudit>(world);
    if (!m_look->Error().empty()) m_findings.push_back("the look check cannot draw offscreen: " + m_look->Error());
}

// Call this while the world still exists, since the audit refers to it. The summary is printed
// only if a stop was looked at.
void ScreenAudit::EndLook() {
    if (m_look && m_looked > 0)
        std::printf("look check: %d stop(s) drawn, %d known finding(s) let pass (LookKnownFaults.cpp)\n", m_looked, m_allowed);
    m_look.reset();
}
#else
void ScreenAudit::StartLook(engine::World&) {}
void ScreenAudit::EndLook() {}
#endif

// Does nothing until StartLook has made an audit. Findings gather in m_findings, and a non-empty
// `shot` also saves the frame just checked under that name.
void ScreenAudit::Look([[maybe_unused]] const std::string& screen, [[maybe_unused]] const std::string& shot) {
#ifdef NORVIK_WALK_LOOK
    if (!m_look) return;
    ++m_looked;
    // NORVIK_LOOK_STRICT=1 reports every finding, the known ones too: the way to see what a screen still lacks.
    static const bool strict = [] {
        const char* v = std::getenv("NORVIK_LOOK_STRICT");
        // Unset, empty and "0" mean off; any other value, even "false", turns it on. The answer is
        // read once and kept for the whole run.
        return v && *v && std::string(v) != "0";
    }();
    for (const auto& f : m_look->Check()) {
        if (!strict && KnownLookFaultReason(screen, f)) {
            ++m_allowed;
            continue;
        }
        const std::string line = screen + ": " + f.path + ": " + f.problem;
        // A screen visited again with the same problem adds no second line.
        if (std::find(m_findings.begin(), m_findings.end(), line) == m_findings.end()) m_findings.push_back(line);
    }
    if (shot.empty()) return;
    const std::filesystem::path folder = NORVIK_SCREENSHOT_FOLDER;
    std::error_code ec;
    // The error code form does not throw on a file system error; a folder that could not be made
    // shows up as a failed save below.
    std::filesystem::create_directories(folder, ec);
    std::string why;
    if (!m_look->SaveLast(folder / (shot + ".png"), why)) m_findings.push_back(screen + ": cannot save the screenshot: " + why);
#endif
}

} // namespace walk
