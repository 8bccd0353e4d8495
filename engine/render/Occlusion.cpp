#include "engine/render/Occlusion.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Covers kept while walking back: enough for the windows and panels of a screen, few enough that the walk
// stays linear in the draws.
constexpr size_t kMaxOccluders = 16;

int Floor(float v) { return static_cast<int>(std::clamp(std::floor(v), -1e9f, 1e9f)); }
int Ceil(float v) { return static_cast<int>(std::clamp(std::ceil(v), -1e9f, 1e9f)); }

long long Area(const PixelBox& b) { return b.Empty() ? 0 : static_cast<long long>(b.x1 - b.x0) * (b.y1 - b.y0); }

// A draw is cut around a cover only when that saves more pixels than the few more draws of its pieces cost.
constexpr long long kMinCutPixels = 32 * 1024;

// `box` in up to four pieces around the occluder that covers the most of it, when that is a large part of
// it; else `box` whole.
std::vector<PixelBox> CutAround(const PixelBox& box, const std::vector<PixelBox>& occluders) {
    PixelBox best;
    for (const PixelBox& o : occluders) {
        const PixelBox covered = PixelBox::Intersect(box, o);
        if (Area(covered) > Area(best)) best = covered;
    }
    if (Area(best) < kMinCutPixels || 4 * Area(best) < Area(box)) return {box};
    // Bands above and below the cover across the whole box, and the two beside it.
    std::vector<PixelBox> pieces;
    for (const PixelBox& piece : {PixelBox{box.x0, box.y0, box.x1, best.y0}, PixelBox{box.x0, best.y1, box.x1, box.y1},
                                  PixelBox{box.x0, best.y0, best.x0, best.y1}, PixelBox{best.x1, best.y0, box.x1, best.y1}})
        if (!piece.Empty()) pieces.push_back(piece);
    return pieces;
}

} // namespace

PixelBox PixelBox::Touched(Rect r) {
    if (!(r.width > 0 && r.height > 0)) return {};
    return {Floor(r.x), Floor(r.y), Ceil(r.xMax()), Ceil(r.yMax())};
}

PixelBox PixelBox::Filled(Rect r) {
    if (!(r.width > 0 && r.height > 0)) return {};
    // Rasterisers fill a rectangle either by pixel centres or by its corner and its size each cut to whole
    // pixels: the box both fill starts at the first pixel past the corner and ends where the earlier of the
    // two ends. A rectangle on whole pixels fills exactly those.
    const auto end = [](float from, float size) { return std::min(Floor(from + size), Floor(from) + Floor(size)); };
    PixelBox b{Ceil(r.x), Ceil(r.y), end(r.x, r.width), end(r.y, r.height)};
    return b.Empty() ? PixelBox{} : b;
}

PixelBox PixelBox::Intersect(PixelBox a, PixelBox b) {
    PixelBox r{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
    return r.Empty() ? PixelBox{} : r;
}

std::vector<bool> VisibleDraws(std::span<const DrawCover> covers) {
    const std::vector<std::vector<PixelBox>> parts = VisibleParts(covers);
    std::vector<bool> visible(covers.size(), false);
    for (size_t i = 0; i < parts.size(); ++i) visible[i] = !parts[i].empty();
    return visible;
}

std::vector<std::vector<PixelBox>> VisibleParts(std::span<const DrawCover> covers) {
    std::vector<std::vector<PixelBox>> parts(covers.size());
    // The opaque boxes of the draws after the one looked at, largest kept when there are too many.
    std::vector<PixelBox> occluders;
    const auto hidden = [&](const PixelBox& box) {
        return std::any_of(occluders.begin(), occluders.end(), [&](const PixelBox& o) { return o.Contains(box); });
    };
    for (size_t i = covers.size(); i-- > 0;) {
        const DrawCover& c = covers[i];
        if (c.touched.Empty() || hidden(c.touched)) continue;
        parts[i] = CutAround(c.touched, occluders);
        std::erase_if(parts[i], hidden);
        if (c.opaque.Empty()) continue;
        std::erase_if(occluders, [&](const PixelBox& o) { return c.opaque.Contains(o); });
        occluders.push_back(c.opaque);
        if (occluders.size() > kMaxOccluders) {
            auto smallest = std::min_element(occluders.begin(), occluders.end(), [](const PixelBox& a, const PixelBox& b) { return Area(a) < Area(b); });
            occluders.erase(smallest);
        }
    }
    return parts;
}

} // namespace engine
