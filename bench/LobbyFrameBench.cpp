// One frame of the lobby with the stand-in server's sample state (menus shown, race board and booster
// timers running, the notice board open over it), beside one frame of an empty world measured in the
// same run. Each prints its time per frame; the lobby benchmark also prints its ratio to the empty frame.
#include "EmptyWorldFrame.h"
#include "LobbyClient.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double g_emptyUs = 0;

double Us(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

void BM_EmptyWorldFrame(benchmark::State& state) {
    g_emptyUs = benchsupport::EmptyWorldFrameUs(state);
    std::printf("empty world: %.3f us per frame\n", g_emptyUs);
}

void BM_LobbyFrame(benchmark::State& state) {
    std::random_device rd;
    benchsupport::LobbyClient client(fs::temp_directory_path() / ("norvik_lobbybench_" + std::to_string(rd())), NORVIK_STANDIN_WORLD);
    if (!client.ReachLobby()) {
        state.SkipWithError("the lobby never became active");
        return;
    }
    const auto start = Clock::now();
    long frames = 0;
    for (auto _ : state) {
        client.Frame();
        ++frames;
    }
    const double us = Us(Clock::now() - start) / static_cast<double>(frames);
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
