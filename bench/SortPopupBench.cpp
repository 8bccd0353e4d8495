// Filtering and sorting 10,000 owned heroes through their sort controller, against a bare stable sort of
// the same records by the same key. The controller must stay within twice the bare sort; each run prints
// the ratio.
#include "popups/SortPopupControls.h"

#include "core/SingletonRegistry.h"
#include "player/PlayerSortData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

namespace {

using namespace Norvik::Player;
using Clock = std::chrono::steady_clock;

void BM_HeroControllerAgainstStableSort(benchmark::State& state) {
    Norvik::SingletonRegistry::ResetAllForTests();
    ResetPlayerSortDataForTests();
    const int count = static_cast<int>(state.range(0));
    std::mt19937 rng(7);
    auto& store = PlayerHero::Instance();
    for (int i = 0; i < count; ++i) {
        auto hero = std::make_shared<PlayerHeroInfo>();
        hero->uid = 1000 + i;
        hero->grade = 1 + static_cast<int>(rng() % 5);
        hero->img_idx = static_cast<int>(rng() % 400);
        hero->status.assign(1, 'N');  // free hero; assigning the literal trips a false -Wrestrict in GCC 12
        store.AddInfo(hero);
        hero->LocalTotalAttack = static_cast<int>(rng() % 3000);
    }
    engine::testing::TestWorld world(1.0f / 60.0f);
    engine::SceneRegistry::Register("SortBench", [](engine::Scene&) {});
    auto* scene = world.Scenes().LoadScene("SortBench");
    auto& canvas = scene->CreateUIObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& popup = Norvik::Popups::SortPopup::Create(canvas);
    Norvik::Popups::SortPopupHero control(popup);
    control.Init();
    PlayerSortDataHero::Group1 = SortData::Group1::Attack;
    PlayerSortDataHero::OrderBy = false;

    const auto records = store.GetInfoList();
    double controllerNs = 0, baselineNs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        auto list = control.LoadInfoList();
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(list.data());
        auto copy = records;  // the bare sort needs unsorted input each round; the copy is not timed
        auto t2 = Clock::now();
        std::stable_sort(copy.begin(), copy.end(),
                         [](const auto& a, const auto& b) { return a->LocalTotalAttack > b->LocalTotalAttack; });
        auto t3 = Clock::now();
        benchmark::DoNotOptimize(copy.data());
        controllerNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        baselineNs += std::chrono::duration<double, std::nano>(t3 - t2).count();
    }
    const double ratio = baselineNs > 0 ? controllerNs / baselineNs : 0;
    state.counters["controller_us"] = benchmark::Counter(controllerNs / 1000, benchmark::Counter::kAvgIterations);
    state.counters["stable_sort_us"] = benchmark::Counter(baselineNs / 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = ratio;
    std::printf("heroes %d: controller / stable_sort = %.2f (goal <= 2.00)\n", count, ratio);
    Norvik::SingletonRegistry::ResetAllForTests();
}
BENCHMARK(BM_HeroControllerAgainstStableSort)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
