// The boot from the start scene to the active login scene against the stand-in server on loopback, in a
// headless world stepped as fast as it goes (each frame one 1/60 s step of the world's clock, as the world
// runs), beside the sum of its parts measured in the same run: the bare HTTP round trips it makes and a
// bare parse of the table documents it loads. The client's own share (boot minus parts) is printed as a
// percentage of the boot, and the boot's own CPU time against its wall time with the login scene's
// specified hold taken out; both are information, with no goal: a boot that mostly waits on the network,
// the disk and its specified hold has no floor a ratio could be measured against.
//
// The boot also makes five synced disk writes, each needed at its moment, and they are the client's own
// work, so the overhead figure counts them:
// - the first run's flag (preferences), committed in the permission step, so a crash after it does not
//   run the first-run permission check again;
// - the three terms documents, each written, synced and renamed into place by the HTTP client, so a crash
//   never leaves a short or empty document under the final name (an offline boot, which cannot ask the
//   server for the size, shows whatever is stored);
// - the install mark (preferences), committed before the install is reported, so it is reported once.
// A second line gives the same figure with bare durable writes of the same sizes (each file written,
// synced and renamed; one synced page per preference commit) counted among the parts, which shows how
// much of the overhead is the disk's.
// The login scene's one-second hold is a specified wait, spent in frames; the boot is printed with and
// without it, and a second benchmark gives the cost of one frame of a nearly empty world.
#include "EmptyWorldFrame.h"
#include "StandinServer.h"

#include "core/GameScene.h"
#include "core/SceneLoader.h"
#include "core/SingletonRegistry.h"
#include "network/HttpServerInfo.h"
#include "start/GameAnalytics.h"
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
#include "support/SourceTree.h"

#include <benchmark/benchmark.h>
#include <boost/json/parse.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <random>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// CPU time of this thread in ms: the boot runs on it, so waits for the disk and the network do not count.
double ThreadCpuMs() {
    timespec ts{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

struct BootRun {
    double ms = -1;     // wall time to the active login scene; negative when it did not get there
    double cpuMs = 0;   // CPU time of the main thread over the same span
    int frames = 0;
    double holdMs = 0;  // wall time of the frames spent loading the login scene (its one-second hold)
    int holdFrames = 0;
    int prefsCommits = 0;  // preference commits the boot made (the first run's flag; the install mark when due)
    double slowMs = 0;     // wall time of the frames of 250 us or more (scene builds, synced writes)
    int slowFrames = 0;
};

// One boot in a fresh world and data folder.
BootRun BootOnce(standin::StandinServer& server, const fs::path& dir) {
    Norvik::SingletonRegistry::ResetAllForTests();
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    engine::fs::SetDataFolder(dir / "data");
    Norvik::Network::HttpServerInfo::SetDownloadFolder(dir / "data");
    engine::Prefs::InstallDefault(std::make_unique<engine::Prefs>(dir / "prefs.sqlite"));
    engine::ProtectedPrefs::InstallDefault(std::make_unique<engine::ProtectedPrefs>(dir));
    BootRun run;
    {
        engine::testing::TestWorld world;
        engine::AssetSystem::Get().Configure({::testsupport::SourceDir() / "content", dir / "cache", server.Service().BaseUrl() + "/content", {}});
        const auto start = Clock::now();
        const double cpuStart = ThreadCpuMs();
        world.Scenes().LoadScene("Start");
        for (int frame = 0; frame < 100000; ++frame) {
            if (Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::Login)) {
                run.ms = Ms(Clock::now() - start);
                run.cpuMs = ThreadCpuMs() - cpuStart;
                run.frames = frame;
                break;
            }
            // The last load of the boot is the login scene's, which holds its activation for a second.
            auto* loader = Norvik::SceneLoader::Instance();
            const bool holding = loader && loader->IsLoading() && Norvik::SceneLoader::IsLoaded(Norvik::SceneKind::Game);
            const auto frameStart = Clock::now();
            world.Step();
            engine::net::Http().Wait(std::chrono::milliseconds(0));
            const double frameMs = Ms(Clock::now() - frameStart);
            if (holding) {
                run.holdMs += frameMs;
                ++run.holdFrames;
            }
            if (frameMs >= 0.25) {
                run.slowMs += frameMs;
                ++run.slowFrames;
            }
        }
        // The first run stores its flag at once; the install mark is due 5 s of the world's time after the
        // start, which a boot of more than 300 frames reaches.
        run.prefsCommits = 1 + (engine::Prefs::Default().HasKey(Norvik::GameAnalytics::KEY_FIRST_INSTALL) ? 1 : 0);
        Norvik::SingletonRegistry::ResetAllForTests();
    }
    engine::Prefs::InstallDefault(nullptr);
    engine::ProtectedPrefs::InstallDefault(nullptr);
    return run;
}

// A durable write as bare as it goes: a fresh file beside `path`, written, synced and renamed over it.
void SyncedReplace(const fs::path& path, const std::string& data) {
    const fs::path tmp = path.string() + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    benchmark::DoNotOptimize(::write(fd, data.data(), data.size()));
    ::fsync(fd);
    ::close(fd);
    std::error_code ec;
    fs::rename(tmp, path, ec);
}

// One appended page, synced: the least a committed preference costs.
void SyncedAppend(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const std::string page(4096, '\0');
    benchmark::DoNotOptimize(::write(fd, page.data(), page.size()));
    ::fdatasync(fd);
    ::close(fd);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Parts {
    double http = 0, parse = 0, disk = 0;
};

// The bare parts: the boot's HTTP requests one after another on a plain client, a plain parse of every
// table document of the language, and the durable writes of the downloaded documents and of the boot's
// `prefsCommits` preference commits, in a scratch folder `dir`.
Parts PartsOnce(standin::StandinServer& server, const fs::path& dir, int prefsCommits) {
    engine::net::HttpClient http;
    const std::string base = server.Service().BaseUrl();
    std::vector<engine::net::HttpRequest> requests;
    requests.push_back(engine::net::HttpRequest::PostForm(base + "/info", {}));
    for (const char* file : {"en/terms_of_service.txt", "en/privacy_policy.txt", "ko/terms_of_service.txt"})
        requests.push_back(engine::net::HttpRequest::Head(base + "/terms/" + file));
    for (const char* file : {"en/terms_of_service.txt", "en/privacy_policy.txt", "ko/terms_of_service.txt"})
        requests.push_back(engine::net::HttpRequest::Get(base + "/terms/" + file));
    std::vector<std::string> bodies;
    auto start = Clock::now();
    for (auto& r : requests) {
        auto t = http.Send(std::move(r));
        while (!t->IsDone()) {
            http.Wait(std::chrono::milliseconds(1));
            http.Poll();
        }
        if (t->Request().method == engine::net::HttpMethodKind::Get) bodies.push_back(t->Response().body);
    }
    Parts parts;
    parts.http = Ms(Clock::now() - start);

    fs::remove_all(dir);
    fs::create_directories(dir);
    start = Clock::now();
    for (size_t i = 0; i < bodies.size(); ++i) SyncedReplace(dir / ("document" + std::to_string(i)), bodies[i]);
    for (int i = 0; i < prefsCommits; ++i) SyncedAppend(dir / "prefs");
    parts.disk = Ms(Clock::now() - start);

    start = Clock::now();
    size_t bytes = 0;
    for (auto& entry : fs::directory_iterator(::testsupport::SourceDir() / "content" / "Table" / "en")) {
        auto text = engine::fs::ReadAll(entry.path());
        boost::system::error_code ec;
        auto v = boost::json::parse(*text, ec);
        benchmark::DoNotOptimize(v);
        bytes += text->size();
    }
    auto basic = engine::fs::ReadAll(::testsupport::SourceDir() / "content" / "Resources" / "Table" / "en" / "info_basic.json");
    boost::system::error_code ec;
    auto v = boost::json::parse(*basic, ec);
    benchmark::DoNotOptimize(v);
    benchmark::DoNotOptimize(bytes);
    parts.parse = Ms(Clock::now() - start);
    return parts;
}

void BM_BootToLoginScene(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    std::random_device rd;
    const fs::path dir = fs::temp_directory_path() / ("norvik_bootbench_" + std::to_string(rd()));
    standin::StandinConfig config;
    config.passwordCost = standin::StandinPasswordCost::Minimum();
    config.port = 0;
    config.worldFolder = standin::SampleWorldFolder();
    config.dataFolder = dir / "standin";
    standin::StandinServer server(config);
    Norvik::Network::HttpUrlInfo::SetHost("127.0.0.1");
    Norvik::Network::HttpUrlInfo::SetPort(server.Port());
    Norvik::StartScene::s_answerDialogs = true;
    Norvik::StartScene::Register();
    Norvik::Start::LoginScene::Register();
    Norvik::RegisterGameScene();

    std::vector<double> boots, cpus, holds, slows, http, parse, disk;
    int frames = 0, holdFrames = 0, slowFrames = 0;
    for (auto _ : state) {
        const BootRun run = BootOnce(server, dir / "client");
        if (run.ms < 0) {
            state.SkipWithError("the boot did not reach the login scene");
            break;
        }
        const Parts parts = PartsOnce(server, dir / "parts", run.prefsCommits);
        boots.push_back(run.ms);
        cpus.push_back(run.cpuMs);
        holds.push_back(run.holdMs);
        slows.push_back(run.slowMs);
        slowFrames += run.slowFrames;
        frames += run.frames;
        holdFrames += run.holdFrames;
        http.push_back(parts.http);
        parse.push_back(parts.parse);
        disk.push_back(parts.disk);
    }
    if (!boots.empty()) {
        // Medians: a synced write on a shared disk now and then takes ten times its usual time, and one such
        // write in the boot or in the parts would swing a mean either way.
        const int runs = static_cast<int>(boots.size());
        const double total = Median(boots), held = Median(holds), cpu = Median(cpus);
        const double h = Median(http), p = Median(parse), d = Median(disk);
        const double parts = h + p;             // the goal's parts: round trips and table parse
        const double partsWithDisk = parts + d;  // and the bare durable writes
        const auto share = [](double whole, double of) { return whole > 0 ? (whole - of) / whole * 100.0 : 0; };
        const double overhead = share(total, parts);
        const double bare = total - held;
        state.counters["boot_ms"] = total;
        state.counters["parts_ms"] = parts;
        state.counters["http_ms"] = h;
        state.counters["parse_ms"] = p;
        state.counters["disk_ms"] = d;
        state.counters["hold_ms"] = held;
        state.counters["boot_cpu_ms"] = cpu;
        state.counters["overhead_pct"] = overhead;
        state.counters["frames"] = static_cast<double>(frames) / runs;
        std::printf("boot %.2f ms, parts %.2f ms (HTTP %.2f, table parse %.2f), medians of %d runs: client overhead %.1f %% of the boot "
                    "(information); %d frames, %.1f us of client time each\n",
                    total, parts, h, p, runs, overhead, frames / runs, (total - parts) * 1000.0 / (frames / runs));
        std::printf("with bare durable writes of the boot's five (%.2f ms) among the parts: client overhead %.1f %%\n", d,
                    share(total, partsWithDisk));
        // The durable writes wait on the disk; the main thread's CPU time over the boot shows the client's
        // own work without those waits.
        std::printf("boot CPU time %.2f ms of the %.2f ms (the rest waits on the network and the disk)\n", cpu, total);
        // Where the client's own time goes: the few long frames (each builds a scene or waits for a synced
        // write), the hold, and the many short frames that step the boot's other timed waits and transfers.
        const double slow = Median(slows);
        std::printf("frames of 250 us or more: %d, %.2f ms; the rest of the boot (%d other frames, hold included): %.2f ms\n", slowFrames / runs, slow,
                    (frames - slowFrames) / runs, total - slow);
        std::printf("without the login scene's specified one-second hold (%d frames, %.2f ms): boot %.2f ms, client overhead %.1f %%\n",
                    holdFrames / runs, held, bare, share(bare, parts));
        // The boot's own work against the time it takes once its specified wait is out: the rest of the
        // wall time waits on the network and the disk.
        const double cpuShare = bare > 0 ? cpu / bare * 100.0 : 0;
        std::printf("boot CPU time %.2f ms of %.2f ms wall time without the hold: %.1f %% (information, no goal)\n", cpu, bare, cpuShare);
        std::printf("BENCH name=BootBench.cpu_of_wall_pct figure=%.1f goal=none met=info\n", cpuShare);
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// The floor every frame of the boot pays.
void BM_EmptyWorldFrame(benchmark::State& state) {
    const double us = benchsupport::EmptyWorldFrameUs(state);
    std::printf("empty world: %.3f us per frame (a one-second hold at 60 frames costs %.1f us)\n", us, us * 60);
}

} // namespace

BENCHMARK(BM_EmptyWorldFrame)->Iterations(200000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BootToLoginScene)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
