// One frame of the lobby with the stand-in server's sample state (menus shown, race board and booster
// timers running, the notice board open over it), beside one frame of an empty world measured in the
// same run. Each prints its time per frame; the lobby benchmark also prints its ratio to the empty frame.
#include "EmptyWorldFrame.h"
#include "StandinServer.h"

#include "lobby/MainScene.h"

#include "core/GameScene.h"
#include "core/SceneLoader.h"
#include "core/SingletonRegistry.h"
#include "network/HttpServerInfo.h"
#include "start/LoginScene.h"
#include "start/PlayScenes.h"
#include "start/StartScene.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/fs/Paths.h"
#include "engine/net/HttpService.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/ProtectedPrefs.h"
#include "engine/testing/TestWorld.h"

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
    engine::Log::SetLevel(engine::LogLevel::Error);
    std::random_device rd;
    const fs::path dir = fs::temp_directory_path() / ("norvik_lobbybench_" + std::to_string(rd()));
    fs::create_directories(dir / "data");
    standin::StandinConfig config;
    config.passwordCost = standin::StandinPasswordCost::Minimum();
    config.port = 0;
    config.worldFolder = NORVIK_STANDIN_WORLD;
    config.dataFolder = dir / "standin";
    config.contentFolder = fs::path(NORVIK_SOURCE_DIR) / "content";
    standin::StandinServer server(config);
    Norvik::Network::HttpUrlInfo::SetHost("127.0.0.1");
    Norvik::Network::HttpUrlInfo::SetPort(server.Port());

    Norvik::SingletonRegistry::ResetAllForTests();
    engine::fs::SetDataFolder(dir / "data");
    Norvik::Network::HttpServerInfo::SetDownloadFolder(dir / "data");
    engine::Prefs::InstallDefault(std::make_unique<engine::Prefs>(dir / "prefs.sqlite"));
    engine::ProtectedPrefs::InstallDefault(std::make_unique<engine::ProtectedPrefs>(dir));
    Norvik::StartScene::Register();
    Norvik::Start::LoginScene::Register();
    Norvik::RegisterPlayScenes();
    Norvik::RegisterGameScene();
    Norvik::StartScene::s_answerDialogs = true;
    Norvik::Start::LoginScene::s_autoPlay = true;
    {
        engine::testing::TestWorld world;
        engine::AssetSystem::Get().Configure({fs::path(NORVIK_SOURCE_DIR) / "content", dir / "cache", server.Service().BaseUrl() + "/content", {}});
        world.Scenes().LoadScene("Start");
        auto pump = [&](auto pred) {
            for (int frame = 0; frame < 20000 && !pred(); ++frame) {
                world.Step();
                engine::net::Http().Wait(std::chrono::milliseconds(engine::net::Http().ActiveCount() > 0 ? 5 : 0));
            }
            return pred();
        };
        auto* lobby = static_cast<Norvik::Lobby::MainScene*>(nullptr);
        const bool reached = pump([&] {
            lobby = world.FindObjectOfType<Norvik::Lobby::MainScene>();
            return lobby && lobby->IsMenuShown() && !Norvik::SceneLoader::IsLoaded(Norvik::SceneKind::Login);
        });
        // Let the replies of the first checks arrive, so the frames measured are the lobby at rest.
        pump([&] { return engine::net::Http().ActiveCount() == 0 && world.Time().frameCount % 120 == 0; });
        if (!reached) {
            state.SkipWithError("the lobby never became active");
        } else {
            const auto start = Clock::now();
            long frames = 0;
            for (auto _ : state) {
                world.Step();
                engine::net::Http().Wait(std::chrono::milliseconds(0));
                ++frames;
            }
            const double us = Us(Clock::now() - start) / static_cast<double>(frames);
            state.counters["us_per_frame"] = us;
            state.counters["empty_us_per_frame"] = g_emptyUs;
            state.counters["ratio_to_empty"] = g_emptyUs > 0 ? us / g_emptyUs : 0;
            std::printf("lobby frame: %.3f us per frame, empty frame %.3f us: %.1f times the empty frame\n", us, g_emptyUs,
                        g_emptyUs > 0 ? us / g_emptyUs : 0.0);
        }
        Norvik::SingletonRegistry::ResetAllForTests();
    }
    Norvik::StartScene::s_answerDialogs = false;
    Norvik::Start::LoginScene::s_autoPlay = false;
    engine::Prefs::InstallDefault(nullptr);
    engine::ProtectedPrefs::InstallDefault(nullptr);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

} // namespace

BENCHMARK(BM_EmptyWorldFrame)->Iterations(200000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LobbyFrame)->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
