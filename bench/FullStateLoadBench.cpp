// The full state load of a large account (500 heroes, 300 islands, 200 gremlins, 100 fleets, 60 presets,
// 400 researched ship parts), from the reply text to the applied stores, against the bare JSON parse of
// the same reply. Two goals, each at most 1.5 times the parse, both printed at the end: the stores alone
// (the reply's JSON into the player stores, without the badge steps that follow each list) and the whole
// apply step (stores and badge steps, with the badge records written).
//
// The badge steps cannot be left out of a load, so the stores-only time is the load less the badge steps
// timed on their own right after it: the same steps the reply's lists run, in the same order and in one
// save batch as in the apply step. The badge stores are already filled by the load before, so the steps
// do what they do in every load of a run after the first: check each record, save each store.
#include "network/FullStateReply.h"

#include "core/SingletonRegistry.h"
#include "network/HttpResponse.h"
#include "network/ReplyBadges.h"
#include "network/actions/HttpActionMultiQuery.h"
#include "player/PlayerAlertBase.h"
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
#include "engine/prefs/Prefs.h"
#include "engine/testing/TestWorld.h"

#include <benchmark/benchmark.h>
#include <boost/json/parse.hpp>

#include <chrono>
#include <filesystem>
#include <cstdio>
#include <memory>
#include <string>

#include <unistd.h>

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

    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("norvik_fullstate_bench_" + std::to_string(::getpid()));

    Setup() {
        Norvik::SingletonRegistry::ResetAllForTests();
        // The badge stores save into a preference store of the run's own.
        std::filesystem::create_directories(dir);
        engine::Prefs::InstallDefault(std::make_unique<engine::Prefs>(dir / "prefs.sqlite"));
        engine::SceneRegistry::Register("FullStateBench", [](engine::Scene&) {});
        auto* scene = world.Scenes().LoadScene("FullStateBench");
        owner = &scene->CreateObject("Owner").AddComponent<Owner>();
        world.Step();
        fullstate::LoadTables(size);
        text = fullstate::Reply(size);
    }
    ~Setup() {
        engine::Prefs::InstallDefault(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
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
// as it does for the bare parse. `parsed`, when given, takes the time the envelope parser finished.
std::shared_ptr<HttpAction_MultiQuery_Full> LoadOnce(Setup& s, bool& applied,
                                                     std::chrono::steady_clock::time_point* parsed = nullptr) {
    auto call = std::make_shared<HttpAction_MultiQuery_Full>(engine::Ref<engine::Behaviour>(s.owner));
    applied = false;
    call->OnCompleted([&applied](const Norvik::Network::HttpResponse&) { applied = true; });
    engine::net::HttpResponse transfer;
    transfer.status = 200;
    auto response = HttpDownloadFactory::Create(call->Kind(), call->GetDataParams(), s.text, 200);
    if (parsed) *parsed = std::chrono::steady_clock::now();
    call->Receive(transfer, std::move(response));
    call->Close();
    return call;
}

// The badge steps of the full reply's lists, in the apply order, in one batch as the apply step runs them.
void BadgeStepsOnce() {
    namespace badges = Norvik::Network::ReplyBadges;
    Norvik::Player::PlayerAlertSaveBatch batch;
    badges::AfterHeroList();
    badges::AfterIslandList();
    badges::AfterInventoryList();
    badges::AfterGremlinList();
    badges::AfterPendantList();
    badges::AfterCollectionList();
    badges::AfterTitleList();
    badges::AfterGiftList();
    badges::AfterMissionDay(true);
    badges::AfterMissionWeekly(true);
    badges::AfterMissionMain(true, true);
    badges::AfterMissionCommander(true);
}

double Seconds(std::chrono::steady_clock::time_point start, std::chrono::steady_clock::time_point end) {
    return std::chrono::duration<double>(end - start).count();
}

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

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Setup& s = Shared();
    // The best of several passes of each, a parse and a load in turn so both meet the same state of a
    // busy machine, each timed the same way.
    double parseSeconds = 1e9, loadSeconds = 1e9, badgeSeconds = 1e9, envelopeSeconds = 1e9;
    for (int i = 0; i < 60; ++i) {
        {
            const auto start = std::chrono::steady_clock::now();
            boost::system::error_code ec;
            auto v = boost::json::parse(s.text, ec);
            benchmark::DoNotOptimize(v);
            parseSeconds = std::min(parseSeconds, Seconds(start, std::chrono::steady_clock::now()));
        }   // the tree is freed after the clock stopped
        ClearListStores();
        bool applied = false;
        std::chrono::steady_clock::time_point parsed;
        const auto start = std::chrono::steady_clock::now();
        auto call = LoadOnce(s, applied, &parsed);
        const auto loaded = std::chrono::steady_clock::now();
        BadgeStepsOnce();
        const auto end = std::chrono::steady_clock::now();
        if (!applied) continue;
        loadSeconds = std::min(loadSeconds, Seconds(start, loaded));
        envelopeSeconds = std::min(envelopeSeconds, Seconds(start, parsed));
        badgeSeconds = std::min(badgeSeconds, Seconds(loaded, end));
    }
    // The best load less the best badge steps: the least of each pass's difference would take a pass whose
    // badge steps alone were slowed by the machine, down to a negative time.
    const double storesSeconds = loadSeconds - badgeSeconds;
    std::printf("bare parse %.3f ms of %zu KB; badge steps alone %.3f ms\n", parseSeconds * 1e3, s.text.size() / 1024, badgeSeconds * 1e3);
    const double goal = 1.5;
    const double storesRatio = storesSeconds / parseSeconds, loadRatio = loadSeconds / parseSeconds;
    std::printf("stores only (reply JSON to stores, no badge steps) %.3f ms: ratio %.2f (goal at most %.2f) %s\n",
                storesSeconds * 1e3, storesRatio, goal, storesRatio <= goal ? "met" : "NOT met");
    std::printf("full state load (stores and badge steps) %.3f ms: ratio %.2f (goal at most %.2f) %s\n", loadSeconds * 1e3,
                loadRatio, goal, loadRatio <= goal ? "met" : "NOT met");
    // Where the load's time goes: the envelope parser's share (the value count that guards the tree's size,
    // the reply's copy, the tree) against the same bare parse; the rest is the apply step.
    std::printf("of the load, the envelope parser (reply text to parsed reply) %.3f ms: %.2f x the bare parse (information)\n",
                envelopeSeconds * 1e3, envelopeSeconds / parseSeconds);
    std::printf("BENCH name=FullStateLoadBench.stores figure=%.2f goal=%.2f met=%s\n", storesRatio, goal, storesRatio <= goal ? "yes" : "no");
    std::printf("BENCH name=FullStateLoadBench.load figure=%.2f goal=%.2f met=%s\n", loadRatio, goal, loadRatio <= goal ? "yes" : "no");
    std::printf("BENCH name=FullStateLoadBench.envelope_per_bare_parse figure=%.2f goal=none met=info\n", envelopeSeconds / parseSeconds);
    benchmark::Shutdown();
    return 0;
}
