// Cost of the per-tap ray cast and of a layout rebuild over a large list.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

using namespace engine;

namespace {

// A screen-sized canvas holding a four-column grid, where each cell is an image with a second
// image as its child. The constructor leaves it laid out, so the benchmarks can start timing at
// once.
struct ListWorld {
    engine::testing::TestWorld world;
    GameObject* list = nullptr;
    explicit ListWorld(int cells) {
        // Loading goes by registered name; the builder is empty because the objects are created by
        // hand below.
        SceneRegistry::Register("Bench", [](Scene&) {});
        Scene* scene = world.Scenes().LoadScene("Bench");
        world.Service<Screen>().SetSize(1080, 1920);
        auto& canvas = scene->CreateUIObject("Canvas");
        canvas.AddComponent<Canvas>();
        list = &scene->CreateUIObject("list", &canvas);
        auto& grid = list->AddComponent<GridLayoutGroup>();
        grid.constraint = GridConstraintKind::FixedColumnCount;
        // Four cells of 200 fit the width of 1080. With 1000 cells there are 250 rows, at least
        // 50,000 units in height, so most of them lie far outside the 1920 of the list.
        grid.constraintCount = 4;
        grid.cellSize = {200, 200};
        list->rectTransform()->sizeDelta = {1080, 1920};
        for (int i = 0; i < cells; ++i) {
            auto& cell = scene->CreateUIObject("cell", list);
            cell.AddComponent<Image>();
            scene->CreateUIObject("icon", &cell).AddComponent<Image>();
        }
        // One frame lets the layout run before anything is measured.
        world.Step();
    }
};

void BM_RaycastTop(benchmark::State& state) {
    ListWorld w(static_cast<int>(state.range(0)));
    auto& es = EventSystem::current();
    for (auto _ : state) benchmark::DoNotOptimize(es.RaycastTop({540, 960}));
    // Items are graphics, two for each cell.
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_RaycastTop)->Arg(100)->Arg(1000);

// A window moves the pointer every frame and each move ray casts once: over 2,000 graphics (1,000 cells
// of two images) a call must stay under 0.1 ms. `ms_per_call` and `of_goal` (below 1 meets it) read the
// result off one run.
constexpr double kGoalMs = 0.1;
// Stays 0 when a filter leaves that benchmark out, and main then prints no summary.
double g_rayMs = 0;   // the last run's figure, printed at the end

void BM_RaycastTop2000Graphics(benchmark::State& state) {
    ListWorld w(1000);
    auto& es = EventSystem::current();
    // A clock of its own, since the figure is needed inside the function for the counters and for
    // main.
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(es.RaycastTop({540, 960}));
    std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    // For example, 10,000 calls in 500 ms give 0.05 ms a call, which is 0.5 of the goal.
    double perCall = spent.count() / static_cast<double>(state.iterations());
    state.counters["ms_per_call"] = perCall;
    state.counters["goal_ms"] = kGoalMs;
    state.counters["of_goal"] = perCall / kGoalMs;
    g_rayMs = perCall;
}
BENCHMARK(BM_RaycastTop2000Graphics);

void BM_GridRebuild(benchmark::State& state) {
    ListWorld w(static_cast<int>(state.range(0)));
    // Calls the rebuild directly, so the rest of the frame stays out of the figure.
    for (auto _ : state) LayoutRebuilder::ForceRebuild(*w.list->rectTransform());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GridRebuild)->Arg(100)->Arg(1000);

void BM_IdleFrame(benchmark::State& state) {
    ListWorld w(static_cast<int>(state.range(0)));
    for (auto _ : state) w.world.Step();
}
BENCHMARK(BM_IdleFrame)->Arg(1000);

} // namespace

// Replaces the library's stock main because the summary has to come after all benchmarks have run.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (g_rayMs > 0) {
        const bool met = g_rayMs <= kGoalMs;
        std::printf("ray cast over 2,000 graphics: %.4f ms a call (goal: at most %.1f ms) %s\n", g_rayMs, kGoalMs, met ? "met" : "NOT met");
        std::printf("BENCH name=UiBench.raycast_2000_ms figure=%.4f goal=%.1f met=%s\n", g_rayMs, kGoalMs, met ? "yes" : "no");
    }
    benchmark::Shutdown();
    return 0;
}
