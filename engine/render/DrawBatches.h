#pragma once
// The order a frame's draws are drawn in, grouped by the state the rasteriser draws them in. A software
// rasteriser pays for every change of texture, blending or clip rectangle between two draws far more than
// for drawing a small picture; a draw may be moved back to join an earlier draw of its state when it
// touches no pixel of any draw it passes, so that every two draws that share a pixel keep their order and
// the frame looks as drawn in order.
#include "engine/render/Occlusion.h"

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

// The state a draw is drawn in: draws of equal state drawn one after another need no change between them.
struct DrawState {
    const void* texture = nullptr;  // null: a plain fill
    bool blend = false;
    PixelBox clip;
    bool alone = false;  // drawn in several states of its own: it joins no other draw
    bool operator==(const DrawState&) const = default;
};

struct BatchedDraw {
    PixelBox touched;  // every pixel it may change
    DrawState state;
};

// The draws' indices in the order to draw them: batches of equal state in the order each was begun, the
// draws of a batch in their order.
std::vector<std::size_t> BatchedDrawOrder(std::span<const BatchedDraw> draws);

} // namespace engine
