// The full state load of a large account (500 heroes, 300 islands, 200 gremlins, 100 fleets, 60 presets,
// 400 researched ship parts), from the reply text to the applied stores, against the bare JSON parse of
// the same reply. Goal: the load costs at most 1.5 times the parse; the ratio is printed at the end.
#include "network/FullStateReply.h"

#include "core/SingletonRegistry.h"
#include "network/HttpResponse.h"
#include "network/actions/HttpActionMultiQuery.h"
#include "player/PlayerFleet.h"
#include "player/PlayerFleetPreset.h"
#include "player/PlayerGiftBox.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerHero.h"
#include "player/PlayerIsland.h"
#include "player/PlayerPendant.h"
#include "player/PlayerTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/net/HttpClient.h"
#include "engine/testing/TestWorld.h"

#include <benchmark/benchmark.h>
#include <boost/json/parse.hpp>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace {

using Norvik::Network::HttpAction_MultiQuery_Full;
using Norvik::Network::HttpDownloadFactory;

class Owner : public engine::Behaviour {};

// One world for the run: the empire store lives on a scene object and the call needs a live owner.
struct Setup {
    engine::testing::TestWorld world;
    Owner* owner = nullptr;
    fullstate::Size size = fullstate::Large();
    std::string text;

    Setup() {
        Norvik::SingletonRegistry::ResetAllForTests();
        engine::SceneRegistry::Register("FullStateBench", [](engine::Scene&) {});
        auto* scene = world.Scenes().LoadScene("FullStateBench");
        owner = &scene->CreateObject("Owner").AddComponent<Owner>();
        world.Step();
        fullstate::LoadTables(size);
        text = fullstate::Reply(size);
    }
};

Setup& Shared() {
    static Setup setup;
    return setup;
}

// Empties the stores that a load fills record by record, so every pass is a first load.
void ClearListStores() {
    Norvik::Player::PlayerHero::Instance().Clear();
    Norvik::Player::PlayerIsland::Instance().Clear();
    Norvik::Player::PlayerFleet::Instance().Clear();
    Norvik::Player::PlayerGremlin::Instance().Clear();
    Norvik::Player::PlayerPendant::Instance().Clear();
    Norvik::Player::PlayerFleetPreset::Instance().Clear();
    Norvik::Player::PlayerGiftBox::Instance().Clear();
    Norvik::Player::PlayerTutorial::Instance().Clear();
}

// Reply text to applied stores: the envelope parser, then the call's completion with its apply step.
// The call, which holds the parsed reply, is handed back so that freeing the tree stays out of the time,
// as it does for the bare parse.
std::shared_ptr<HttpAction_MultiQuery_Full> LoadOnce(Setup& s, bool& applied) {
    auto call = std::make_shared<HttpAction_MultiQuery_Full>(engine::Ref<engine::Behaviour>(s.owner));
    applied = false;
    call->OnCompleted([&applied](const Norvik::Network::HttpResponse&) { applied = true; });
    engine::net::HttpResponse transfer;
    transfer.status = 200;
    call->Receive(transfer, HttpDownloadFactory::Create(call->Kind(), call->GetDataParams(), s.text, 200));
    call->Close();
    return call;
}

double g_parseSeconds = 0;
double g_loadSeconds = 0;

void BM_ParseReply(benchmark::State& state) {
    Setup& s = Shared();
    for (auto _ : state) {
        boost::system::error_code ec;
        const auto start = std::chrono::steady_clock::now();
        auto v = boost::json::parse(s.text, ec);
        benchmark::DoNotOptimize(v);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.text.size()));
    state.counters["KB"] = static_cast<double>(s.text.size()) / 1024.0;
}
BENCHMARK(BM_ParseReply)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_FullStateLoad(benchmark::State& state) {
    Setup& s = Shared();
    for (auto _ : state) {
        ClearListStores();
        bool applied = false;
        const auto start = std::chrono::steady_clock::now();
        auto call = LoadOnce(s, applied);
        const auto end = std::chrono::steady_clock::now();
        if (!applied) state.SkipWithError("the load did not succeed");
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["heroes"] = Norvik::Player::PlayerHero::Instance().Count();
    state.counters["islands"] = Norvik::Player::PlayerIsland::Instance().Count();
}
BENCHMARK(BM_FullStateLoad)->Unit(benchmark::kMillisecond)->UseManualTime();

// The best of several passes, each timed the same way, gives the ratio.
double BestOf(int passes, auto&& run) {
    double best = 1e9;
    for (int i = 0; i < passes; ++i) best = std::min(best, run());
    return best;
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Setup& s = Shared();
    g_parseSeconds = BestOf(30, [&] {
        const auto start = std::chrono::steady_clock::now();
        boost::system::error_code ec;
        auto v = boost::json::parse(s.text, ec);
        benchmark::DoNotOptimize(v);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return seconds;   // the tree is freed after the clock stopped
    });
    g_loadSeconds = BestOf(30, [&] {
        ClearListStores();
        bool applied = false;
        const auto start = std::chrono::steady_clock::now();
        auto call = LoadOnce(s, applied);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return applied ? seconds : 1e9;
    });
    std::printf("full state load %.3f ms, bare parse %.3f ms of %zu KB: ratio %.2f (goal at most 1.50)\n", g_loadSeconds * 1e3,
                g_parseSeconds * 1e3, s.text.size() / 1024, g_loadSeconds / g_parseSeconds);
    benchmark::Shutdown();
    return 0;
}
