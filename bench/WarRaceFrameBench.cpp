// One frame of the race war scene with 100 tiles in battle (cells set, popped in, timers running), beside a
// frame of the lobby it was entered from and a frame of an empty world, all in one run. Prints the three
// times, the race frame's ratios to the lobby and the empty frame, and the goal: at most 1.5 lobby frames.
#include "StandinService.h"
#include "EmptyWorldFrame.h"
#include "FrameTimer.h"
#include "LobbyClient.h"

#include "war/WarRaceScene.h"

#include "core/GameController.h"
#include "engine/fs/Files.h"
#include "engine/json/Json.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace {

constexpr double kGoal = 1.5;
constexpr int kTiles = 100;

// A map reply of ten columns of ten tiles, all in battle.
std::string MapSeed() {
    boost::json::array map;
    for (int k = 0; k < kTiles; ++k)
        map.push_back(boost::json::object{{"tile_id", 1000 + k}, {"pos_x", 1 + k / 10}, {"pos_y", 1 + k % 10}, {"status", "B"},
                                          {"resource_type", k % 3}, {"resource_ratio", 5 + k % 20}, {"buff_type", 101}, {"buff_ratio", 5},
                                          {"side", 0}, {"score_side1", k}, {"score_side2", 100 - k},
                                          {"buff_info_side1", boost::json::array{}}, {"buff_info_side2", boost::json::array{}}});
    return engine::json::Serialize(boost::json::object{{"War_MapInfoList", boost::json::object{{"map", map}}}});
}

void BM_WarRaceFrame(benchmark::State& state) {
    const double emptyUs = benchsupport::EmptyWorldFrameUs(state);
    std::random_device rd;
    const fs::path dir = fs::temp_directory_path() / ("norvik_racebench_" + std::to_string(rd()));
    fs::create_directories(dir);
    fs::copy(standin::SampleWorldFolder(), dir / "world", fs::copy_options::recursive);
    engine::fs::WriteAll(dir / "world" / "replies" / "zz-race-bench.json", MapSeed());
    benchsupport::LobbyClient client(dir, dir / "world");
    auto frame = [&client] { client.Frame(); };
    auto* lobby = client.ReachLobby();
    if (!lobby) {
        state.SkipWithError("the lobby never became active");
        return;
    }
    const double lobbyUs = benchsupport::FramesUs(2000, frame);
    Norvik::GameController::Instance()->ChangeSceneAsync(*lobby, Norvik::SceneKind::WarRace);
    auto race = [&] { return client.World().FindObjectOfType<Norvik::War::WarRaceScene>(); };
    const bool shown = client.Pump([&] { return race() && race()->IsShown() && race()->getMap()->m_shown; });
    client.Pump([&] { return engine::net::Http().ActiveCount() == 0; });
    if (!shown) {
        state.SkipWithError("the race war never showed");
        return;
    }
    int battle = 0;
    for (const auto& cell : race()->getMap()->m_oneArray) battle += cell->IsOpen() ? 1 : 0;
    const double raceUs = benchsupport::FramesUs(2000, frame);
    state.counters["race_us_per_frame"] = raceUs;
    state.counters["lobby_us_per_frame"] = lobbyUs;
    state.counters["ratio_to_lobby"] = raceUs / lobbyUs;
    std::printf("race war frame with %d battle tiles: %.3f us; lobby frame %.3f us; empty frame %.3f us\n", battle, raceUs, lobbyUs,
                emptyUs);
    const double ratio = raceUs / lobbyUs;
    std::printf("race / lobby: %.2f (goal: at most %.1f) %s; race / empty: %.1f\n", ratio, kGoal, ratio <= kGoal ? "met" : "NOT met",
                emptyUs > 0 ? raceUs / emptyUs : 0.0);
    std::printf("BENCH name=WarRaceFrameBench.race_per_lobby_frame figure=%.2f goal=%.2f met=%s\n", ratio, kGoal, ratio <= kGoal ? "yes" : "no");
}

} // namespace

BENCHMARK(BM_WarRaceFrame)->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
