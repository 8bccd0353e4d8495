#pragma once
// Which draws of a frame change a pixel that stays seen. A draw whose every pixel a later opaque draw paints
// over (a panel under a full-screen window, the far background under the near one) costs a software
// rasteriser as much as a visible one and shows nothing: the renderer leaves it out. Only a single later
// draw counts as cover, so the test stays cheap and errs only towards drawing.
#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace engine {

// Whole pixels [x0, x1) x [y0, y1) of the renderer's target.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    constexpr bool operator==(const PixelBox&) const = default;
    constexpr bool Empty() const { return x1 <= x0 || y1 <= y0; }
    constexpr bool Contains(const PixelBox& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }
    // Every pixel a rectangle of the target's coordinates may change, whatever rule the rasteriser fills its
    // edges by.
    static PixelBox Touched(Rect r);
    // Pixels a rectangle fills under either rule rasterisers fill by (pixel centres, or the corner and the
    // size cut to whole pixels).
    static PixelBox Filled(Rect r);
    static PixelBox Intersect(PixelBox a, PixelBox b);
};

// What one draw does to the target.
struct DrawCover {
    PixelBox touched;  // every pixel it may change; empty: it changes none
    PixelBox opaque;   // pixels it paints over whole, whatever lay under them; empty: none
};

// For each draw in order, whether it is to be drawn: not when it touches no pixel, nor when one later draw
// paints all the pixels it touches (a large draw: all the pixels of each of its pieces, as `VisibleParts`
// cuts it). The draws kept are drawn in their order.
std::vector<bool> VisibleDraws(std::span<const DrawCover> covers);

// For each draw in order, the boxes of it to draw (a clip rectangle each): none for a draw `VisibleDraws`
// leaves out; else its touched box, cut around the later opaque draw that paints over the largest part of
// it when that part is large, less the pieces one later draw paints over whole. A full-screen picture
// under a window is then drawn only around the window.
std::vector<std::vector<PixelBox>> VisibleParts(std::span<const DrawCover> covers);

} // namespace engine
