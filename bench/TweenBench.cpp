// Frame cost of the tween engine: many float tweens running at once.
#include "engine/core/Scene.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Shortcuts.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace engine;

namespace {

void BM_RunningFloatTweens(benchmark::State& state) {
    engine::testing::TestWorld world;
    const int count = static_cast<int>(state.range(0));
    // Sized once and never grown, because the tween callbacks hold pointers to its elements.
    std::vector<float> values(static_cast<size_t>(count), 0.0f);
    for (int i = 0; i < count; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        // With so long a duration and endless loops no tween finishes while measuring, so each
        // update handles the full count.
        DOFloat([v] { return *v; }, [v](float x) { *v = x; }, 1, 1e6f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    }
    // One frame ahead of the timing keeps the new tweens' first-frame work out of the figure.
    world.Step();
    for (auto _ : state) {
        TweenManager::Current().Update();
        benchmark::DoNotOptimize(values.data());
    }
    // The rate is tweens per second and the invert flag turns it into seconds per tween: 1000
    // tweens in 20 microseconds show as 20n.
    state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RunningFloatTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The whole frame around them (the world's other phases are nearly empty here).
void BM_FrameWithFloatTweens(benchmark::State& state) {
    engine::testing::TestWorld world;
    const int count = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<size_t>(count), 0.0f);
    for (int i = 0; i < count; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        // Half a second is short enough for loops to end and restart during the run, so that cost
        // is included, unlike in the benchmark above.
        DOFloat([v] { return *v; }, [v](float x) { *v = x; }, 1, 0.5f).SetEase(Ease::OutQuad).SetLoops(-1, LoopType::Restart);
    }
    for (auto _ : state) world.Step();
    state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithFloatTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
