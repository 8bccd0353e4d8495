// Filtering and sorting 10,000 owned heroes, fleets and gremlins through their sort controllers, each
// against a bare stable sort of the same records by the same key. Each controller must stay within twice
// its bare sort; each run prints the ratio, "met" or "NOT met", and one line a script can read.
#include "popups/SortPopupControls.h"

#include "core/SingletonRegistry.h"
#include "data/LevelTables.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleet.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerSortData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/json/Json.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>

namespace {

using namespace Norvik::Player;
using Clock = std::chrono::steady_clock;
constexpr double kGoal = 2.0;

// The figure of each controller's last run (the library runs each bench a few times to size it), printed
// once at the end.
std::map<std::string, std::pair<std::size_t, double>>& Results() {
    static std::map<std::string, std::pair<std::size_t, double>> results;
    return results;
}

// A headless popup for the controllers to bind to; the stores are filled before it is made.
struct PopupWorld {
    engine::testing::TestWorld world{1.0f / 60.0f};
    Norvik::Popups::SortPopup* popup = nullptr;
    PopupWorld() {
        engine::SceneRegistry::Register("SortBench", [](engine::Scene&) {});
        auto* scene = world.Scenes().LoadScene("SortBench");
        auto& canvas = scene->CreateUIObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        popup = &Norvik::Popups::SortPopup::Create(canvas);
    }
};

// Times `load()` (the controller) and a bare stable sort of an unsorted copy of `records` by `before`,
// round by round, and prints the ratio of the sums.
template <class Records, class Load, class Before>
void RunAgainstStableSort(benchmark::State& state, const char* name, const Records& records, Load load, Before before) {
    double controllerNs = 0, baselineNs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        auto list = load();
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(list.data());
        auto copy = records;  // the bare sort needs unsorted input each round; the copy is not timed
        auto t2 = Clock::now();
        std::stable_sort(copy.begin(), copy.end(), before);
        auto t3 = Clock::now();
        benchmark::DoNotOptimize(copy.data());
        controllerNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        baselineNs += std::chrono::duration<double, std::nano>(t3 - t2).count();
    }
    const double ratio = baselineNs > 0 ? controllerNs / baselineNs : 0;
    state.counters["controller_us"] = benchmark::Counter(controllerNs / 1000, benchmark::Counter::kAvgIterations);
    state.counters["stable_sort_us"] = benchmark::Counter(baselineNs / 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = ratio;
    Results()[name] = {records.size(), ratio};
}

void BM_HeroControllerAgainstStableSort(benchmark::State& state) {
    Norvik::SingletonRegistry::ResetAllForTests();
    ResetPlayerSortDataForTests();
    const int count = static_cast<int>(state.range(0));
    std::mt19937 rng(7);
    // The empire shows a title worth +20 % attack, and a hero in three has an attack bonus of its own, so
    // the totals the controller recomputes before it sorts are those a player sees, not zeros.
    Norvik::JsonDocumentResult titles;
    titles.value = engine::json::Parse(R"({"title_datas":{"title_data":[
        {"id":2005,"type":2,"use":1,"effect_type":"[131]","effect_value":20}]}})").value();
    Norvik::TitleTable::Instance().ApplyDocument(titles);
    auto& store = PlayerHero::Instance();
    for (int i = 0; i < count; ++i) {
        auto hero = std::make_shared<PlayerHeroInfo>();
        hero->uid = 1000 + i;
        hero->grade = 1 + static_cast<int>(rng() % 5);
        hero->img_idx = static_cast<int>(rng() % 400);
        hero->attack = static_cast<int>(rng() % 3000);
        if (i % 3 == 0) {
            hero->effect = 2;
            hero->effect_val = static_cast<int>(rng() % 200);
        }
        hero->status.assign(1, 'N');  // free hero; assigning the literal trips a false -Wrestrict in GCC 12
        store.AddInfo(hero);
    }
    PopupWorld world;
    auto empire = std::make_shared<PlayerEmpire::Info>();   // the empire record lives in the world's scene
    empire->show_title = 2005;
    PlayerEmpire::Instance()->UpdateInfo(empire, true);
    Norvik::Popups::SortPopupHero control(*world.popup);
    control.Init();
    PlayerSortDataHero::Group1 = SortData::Group1::Attack;
    PlayerSortDataHero::OrderBy = false;
    RunAgainstStableSort(
        state, "heroes", store.GetInfoList(), [&] { return control.LoadInfoList(); },
        [](const auto& a, const auto& b) { return a->LocalTotalAttack > b->LocalTotalAttack; });
    const auto sorted = control.LoadInfoList();
    const bool byTotals = !sorted.empty() && sorted.front()->LocalTotalAttack > 0 &&
                          std::is_sorted(sorted.begin(), sorted.end(),
                                         [](const auto& a, const auto& b) { return a->LocalTotalAttack > b->LocalTotalAttack; });
    if (!byTotals) state.SkipWithError("the controller did not order the heroes by their recomputed attack");
    Norvik::SingletonRegistry::ResetAllForTests();
}
BENCHMARK(BM_HeroControllerAgainstStableSort)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FleetControllerAgainstStableSort(benchmark::State& state) {
    Norvik::SingletonRegistry::ResetAllForTests();
    ResetPlayerSortDataForTests();
    const int count = static_cast<int>(state.range(0));
    std::mt19937 rng(11);
    auto& store = PlayerFleet::Instance();
    for (int i = 0; i < count; ++i) {
        auto fleet = std::make_shared<PlayerFleetInfo>();
        fleet->uid = 5000 + i;
        fleet->body_type = 1000 + 100 * (1 + static_cast<int>(rng() % 4)) + static_cast<int>(rng() % 20);   // hull classes 1 to 4
        store.AddInfo(fleet);
    }
    PopupWorld world;
    Norvik::Popups::SortPopupFleet control(*world.popup);
    control.Init();
    PlayerSortDataFleet::Group1 = SortData::Group1::Type;
    PlayerSortDataFleet::OrderBy = false;
    RunAgainstStableSort(
        state, "fleets", store.GetInfoList(), [&] { return control.LoadInfoList(); },
        [](const auto& a, const auto& b) { return PlayerFleetInfo::ShipClassOf(a->body_type) > PlayerFleetInfo::ShipClassOf(b->body_type); });
    Norvik::SingletonRegistry::ResetAllForTests();
}
BENCHMARK(BM_FleetControllerAgainstStableSort)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_GremlinControllerAgainstStableSort(benchmark::State& state) {
    Norvik::SingletonRegistry::ResetAllForTests();
    ResetPlayerSortDataForTests();
    const int count = static_cast<int>(state.range(0));
    std::mt19937 rng(13);
    const int species[] = {11, 13, 14, 22, 23, 24};
    auto& store = PlayerGremlin::Instance();
    for (int i = 0; i < count; ++i) {
        auto gremlin = std::make_shared<PlayerGremlinInfo>();
        gremlin->uid = 9000 + i;
        gremlin->species_id = species[rng() % 6];
        gremlin->grade = 1 + static_cast<int>(rng() % 5);
        gremlin->status.assign(1, 'N');
        store.AddInfo(gremlin);
    }
    PopupWorld world;
    Norvik::Popups::SortPopupGremlin control(*world.popup);
    control.Init();
    PlayerSortDataGremlin::Group1 = SortData::Group1::Grade;
    PlayerSortDataGremlin::OrderBy = false;
    RunAgainstStableSort(
        state, "gremlins", store.GetInfoList(), [&] { return control.LoadInfoList(); },
        [](const auto& a, const auto& b) { return a->grade != b->grade ? a->grade > b->grade : a->uid > b->uid; });
    Norvik::SingletonRegistry::ResetAllForTests();
}
BENCHMARK(BM_GremlinControllerAgainstStableSort)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    for (const auto& [name, result] : Results()) {
        const auto [count, ratio] = result;
        const bool met = ratio <= kGoal;
        std::printf("%s %zu: controller / stable_sort = %.2f (goal <= %.2f) %s\n", name.c_str(), count, ratio, kGoal,
                    met ? "met" : "NOT met");
        std::printf("BENCH name=SortPopupBench.%s figure=%.2f goal=%.2f met=%s\n", name.c_str(), ratio, kGoal, met ? "yes" : "no");
    }
    benchmark::Shutdown();
    return 0;
}
