// The boot from the start scene to the active login scene against the stand-in server on loopback, in a
// headless world stepped as fast as it goes, beside the sum of its parts measured in the same run: a bare
// parse of the table documents it loads and the bare HTTP round trips it makes. The client's own share
// (boot minus parts) is printed as a percentage of the boot; the goal is at most 25 %.
#include "StandinServer.h"

#include "core/GameScene.h"
#include "core/SceneLoader.h"
#include "core/SingletonRegistry.h"
#include "network/HttpServerInfo.h"
#include "start/LoginScene.h"
#include "start/StartScene.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/fs/Files.h"
#include "engine/fs/Paths.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpService.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/ProtectedPrefs.h"
#include "engine/testing/TestWorld.h"

#include <benchmark/benchmark.h>
#include <boost/json/parse.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// One boot in a fresh world and data folder; its wall time in ms (negative when it did not finish) and
// the frames it took.
double BootOnce(standin::StandinServer& server, const fs::path& dir, int& frames) {
    Norvik::SingletonRegistry::ResetAllForTests();
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    engine::fs::SetDataFolder(dir / "data");
    Norvik::Network::HttpServerInfo::SetDownloadFolder(dir / "data");
    engine::Prefs::InstallDefault(std::make_unique<engine::Prefs>(dir / "prefs.sqlite"));
    engine::ProtectedPrefs::InstallDefault(std::make_unique<engine::ProtectedPrefs>(dir));
    double ms = -1;
    {
        engine::testing::TestWorld world;
        engine::AssetSystem::Get().Configure({fs::path(NORVIK_SOURCE_DIR) / "content", dir / "cache", server.Service().BaseUrl() + "/content", {}});
        const auto start = Clock::now();
        world.Scenes().LoadScene("Start");
        for (int frame = 0; frame < 100000; ++frame) {
            if (Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::Login)) {
                ms = Ms(Clock::now() - start);
                frames = frame;
                break;
            }
            world.Step();
            engine::net::Http().Wait(std::chrono::milliseconds(0));
        }
        Norvik::SingletonRegistry::ResetAllForTests();
    }
    engine::Prefs::InstallDefault(nullptr);
    engine::ProtectedPrefs::InstallDefault(nullptr);
    return ms;
}

// The bare parts: the boot's HTTP requests one after another on a plain client, and a plain parse of
// every table document of the language.
std::pair<double, double> PartsOnce(standin::StandinServer& server) {
    engine::net::HttpClient http;
    const std::string base = server.Service().BaseUrl();
    std::vector<engine::net::HttpRequest> requests;
    requests.push_back(engine::net::HttpRequest::PostForm(base + "/info", {}));
    for (const char* file : {"en/terms_of_service.txt", "en/privacy_policy.txt", "ko/terms_of_service.txt"})
        requests.push_back(engine::net::HttpRequest::Head(base + "/terms/" + file));
    for (const char* file : {"en/terms_of_service.txt", "en/privacy_policy.txt", "ko/terms_of_service.txt"})
        requests.push_back(engine::net::HttpRequest::Get(base + "/terms/" + file));
    auto start = Clock::now();
    for (auto& r : requests) {
        auto t = http.Send(std::move(r));
        while (!t->IsDone()) {
            http.Wait(std::chrono::milliseconds(1));
            http.Poll();
        }
    }
    const double httpMs = Ms(Clock::now() - start);

    start = Clock::now();
    size_t bytes = 0;
    for (auto& entry : fs::directory_iterator(fs::path(NORVIK_SOURCE_DIR) / "content" / "Table" / "en")) {
        auto text = engine::fs::ReadAll(entry.path());
        boost::system::error_code ec;
        auto v = boost::json::parse(*text, ec);
        benchmark::DoNotOptimize(v);
        bytes += text->size();
    }
    auto basic = engine::fs::ReadAll(fs::path(NORVIK_SOURCE_DIR) / "content" / "Resources" / "Table" / "en" / "info_basic.json");
    boost::system::error_code ec;
    auto v = boost::json::parse(*basic, ec);
    benchmark::DoNotOptimize(v);
    benchmark::DoNotOptimize(bytes);
    return {httpMs, Ms(Clock::now() - start)};
}

void BM_BootToLoginScene(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    std::random_device rd;
    const fs::path dir = fs::temp_directory_path() / ("norvik_bootbench_" + std::to_string(rd()));
    standin::StandinConfig config;
    config.port = 0;
    config.worldFolder = NORVIK_STANDIN_WORLD;
    config.dataFolder = dir / "standin";
    standin::StandinServer server(config);
    Norvik::Network::HttpUrlInfo::SetHost("127.0.0.1");
    Norvik::Network::HttpUrlInfo::SetPort(server.Port());
    Norvik::StartScene::s_answerDialogs = true;
    Norvik::StartScene::Register();
    Norvik::Start::LoginScene::Register();
    Norvik::RegisterGameScene();

    double boot = 0, httpParts = 0, parseParts = 0;
    int runs = 0, frames = 0;
    for (auto _ : state) {
        int f = 0;
        const double ms = BootOnce(server, dir / "client", f);
        frames += f;
        if (ms < 0) {
            state.SkipWithError("the boot did not reach the login scene");
            break;
        }
        auto [h, p] = PartsOnce(server);
        boot += ms;
        httpParts += h;
        parseParts += p;
        ++runs;
    }
    if (runs > 0) {
        const double parts = (httpParts + parseParts) / runs;
        const double total = boot / runs;
        const double overhead = total > 0 ? (total - parts) / total * 100.0 : 0;
        state.counters["boot_ms"] = total;
        state.counters["parts_ms"] = parts;
        state.counters["http_ms"] = httpParts / runs;
        state.counters["parse_ms"] = parseParts / runs;
        state.counters["overhead_pct"] = overhead;
        state.counters["frames"] = static_cast<double>(frames) / runs;
        // The boot paces itself by frames (one-frame waits per step, table and label, the simulated fills,
        // the login scene's one-second bar), so the frame count is printed beside the share.
        std::printf("boot %.2f ms, parts %.2f ms (HTTP %.2f, parse %.2f): client overhead %.1f %% of the boot (goal <= 25 %%); "
                    "%d frames, %.1f us each\n",
                    total, parts, httpParts / runs, parseParts / runs, overhead, frames / runs, (total - parts) * 1000.0 / (frames / runs));
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

} // namespace

BENCHMARK(BM_BootToLoginScene)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
