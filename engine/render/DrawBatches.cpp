#include "engine/render/DrawBatches.h"

namespace engine {

namespace {

// Draws looked at while walking back for a batch to join: enough to pass a screen's labels and icons, few
// enough that the walk stays linear in the draws.
constexpr std::size_t kMaxPassed = 64;

bool Overlap(const PixelBox& a, const PixelBox& b) { return !PixelBox::Intersect(a, b).Empty(); }

} // namespace

std::vector<std::size_t> BatchedDrawOrder(std::span<const BatchedDraw> draws) {
    struct Batch {
        DrawState state;
        std::vector<std::size_t> draws;
    };
    std::vector<Batch> batches;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const BatchedDraw& d = draws[i];
        Batch* join = nullptr;
        std::size_t passed = 0;
        for (std::size_t b = batches.size(); b-- > 0 && passed < kMaxPassed;) {
            Batch& batch = batches[b];
            if (!d.state.alone && !batch.state.alone && batch.state == d.state) {
                join = &batch;
                break;
            }
            bool blocked = false;
            for (std::size_t k : batch.draws) {
                if (Overlap(draws[k].touched, d.touched) || ++passed >= kMaxPassed) {
                    blocked = true;
                    break;
                }
            }
            if (blocked) break;
        }
        if (join) join->draws.push_back(i);
        else batches.push_back({d.state, {i}});
    }
    std::vector<std::size_t> order;
    order.reserve(draws.size());
    for (const Batch& batch : batches) order.insert(order.end(), batch.draws.begin(), batch.draws.end());
    return order;
}

} // namespace engine
