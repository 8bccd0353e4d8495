// Scrolling a recycled grid list one viewport per frame through a full world frame (scroll event, row
// turn-over, rebinding). The cost of a frame must not grow with the number of rows.
#include "ui/RecycleListFixture.h"

#include "core/SingletonRegistry.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ScrollOneViewportPerFrame(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const int perRow = 4;
    recycletest::NumberSource source;
    source.count = rows * perRow;
    engine::testing::TestWorld world(1.0f / 60.0f);
    engine::SceneRegistry::Register("RecycleBench", [](engine::Scene&) {});
    auto* scene = world.Scenes().LoadScene("RecycleBench");
    world.Service<engine::Screen>().SetSize(1080, 1920);
    auto& canvas = scene->CreateUIObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    recycletest::RecycleList list;
    list.Build(*scene, canvas, source, perRow);
    world.Step();
    list.group->ReloadData();
    world.Step();

    // One viewport is three rows of 200 px; run down and back up.
    const int maxRow = rows - 4;
    int row = 0, step = 3;
    for (auto _ : state) {
        row += step;
        if (row >= maxRow || row <= 0) {
            step = -step;
            row += 2 * step;
        }
        list.ScrollToRow(row);
        world.Step();
    }
    state.counters["cells"] = list.group->CreatedCount();
    state.counters["binds/frame"] = benchmark::Counter(source.binds, benchmark::Counter::kAvgIterations);
    Norvik::SingletonRegistry::ResetAllForTests();
}
BENCHMARK(BM_ScrollOneViewportPerFrame)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
