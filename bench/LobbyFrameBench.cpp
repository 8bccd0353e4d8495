// One frame of the lobby with the stand-in server's sample state (menus shown, race board and booster
// timers running, the notice board open over it), beside one frame of an empty world measured in the
// same run. Each prints its time per frame; the lobby benchmark also prints its ratio to the empty frame.
#include "StandinService.h"
#include "EmptyWorldFrame.h"
#include "FrameTimer.h"
#include "LobbyClient.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace {

double g_emptyUs = 0;

void BM_EmptyWorldFrame(benchmark::State& state) {
    g_emptyUs = benchsupport::EmptyWorldFrameUs(state);
    std::printf("empty world: %.3f us per frame\n", g_emptyUs);
}

void BM_LobbyFrame(benchmark::State& state) {
    std::random_device rd;
    benchsupport::LobbyClient client(fs::temp_directory_path() / ("norvik_lobbybench_" + std::to_string(rd())), standin::SampleWorldFolder());
    if (!client.ReachLobby()) {
        state.SkipWithError("the lobby never became active");
        return;
    }
    const double us = benchsupport::IterationFrameUs(state, [&client] { client.Frame(); });
    state.counters["us_per_frame"] = us;
    state.counters["empty_us_per_frame"] = g_emptyUs;
    state.counters["ratio_to_empty"] = g_emptyUs > 0 ? us / g_emptyUs : 0;
    std::printf("lobby frame: %.3f us per frame, empty frame %.3f us: %.1f times the empty frame\n", us, g_emptyUs,
                g_emptyUs > 0 ? us / g_emptyUs : 0.0);
}

} // namespace

BENCHMARK(BM_EmptyWorldFrame)->Iterations(200000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LobbyFrame)->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
