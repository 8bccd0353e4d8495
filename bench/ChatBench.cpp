// The chat's two hot paths against their bare floors: 1,000 race frames dispatched into the chat stores
// beside a bare JSON parse of the same texts (goal: at most 2x), and `Read` of a 200-line whisper history
// file beside bare Base64 decoding, deciphering and JSON parsing of the same lines (goal: at most 1.3x).
// Each bench runs a fixed number of repetitions of a fixed number of rounds, each repetition after one
// untimed round that warms the stores and caches; the goal holds when the worst repetition meets it. The
// end prints every repetition's ratio, the worst, "met" or "NOT met" and one line a script can read.
#include "chat/FileChatManager.h"
#include "chat/GlobalChatDispatcher.h"
#include "core/HelperDateTime.h"
#include "core/SingletonRegistry.h"
#include "network/HttpServerInfo.h"
#include "player/PlayerChatChannel.h"
#include "player/PlayerChatRace.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/crypto/Crypto.h"
#include "engine/fs/Files.h"
#include "engine/json/Json.h"
#include "engine/testing/TestWorld.h"

#include <benchmark/benchmark.h>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace Norvik;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int kRepetitions = 5;
// Rounds timed in one repetition: the race bench runs all 40, the history bench a quarter of them,
// 10. Fixing the count also makes the library call a bench function once per repetition; left to
// find a count itself, it would call the function several times, and each call would record a
// ratio.
constexpr int kRounds = 40;

// The ratio of each repetition, by bench, printed at the end.
struct Figure {
    // Key that `Record` matches on, also printed in the script's line; `what` is the readable text
    // with the bench's argument in it.
    std::string name;
    std::string what;
    double goal = 0;
    std::vector<double> ratios;
};
// The list is static inside the function, so it is built at its first use and keeps what the
// benches recorded until `main` prints it.
std::vector<Figure>& Figures() {
    static std::vector<Figure> figures;
    return figures;
}
// Called at the end of each repetition. The first call for a name creates its entry with one
// ratio, so an entry's list is never empty; later calls add their ratio and leave the stored text
// and goal as they are.
void Record(const std::string& name, const std::string& what, double goal, double ratio) {
    for (auto& f : Figures()) {
        if (f.name == name) {
            f.ratios.push_back(ratio);
            return;
        }
    }
    Figures().push_back({name, what, goal, {ratio}});
}

// chat_idx counts up from 1 and is unique, while names, minutes, heroes and levels cycle: i = 61
// gives chat_idx 62, Commander21, minute 01, hero 301011 and level 2. The doubled braces in the
// format come out as single JSON braces.
std::vector<std::string> RaceFrames(int count) {
    std::vector<std::string> frames;
    for (int i = 0; i < count; ++i)
        frames.push_back(fmt::format(R"({{"flag":9,"chat_idx":{},"name":"Commander{}","text":"race line number {} with some words in it",)"
                                     R"("language_code":"en","create_date":"2026-01-01 12:{:02}:00","hero_img_id":{},"level":{}}})",
                                     i + 1, i % 40, i, i % 60, 301000 + i % 50, 1 + i % 60));
    return frames;
}

void BM_RaceFramesIntoStoresAgainstBareParse(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    SingletonRegistry::ResetAllForTests();
    engine::testing::TestWorld world;
    engine::SceneRegistry::Register("ChatBench", [](engine::Scene&) {});
    world.Scenes().LoadScene("ChatBench");
    const auto frames = RaceFrames(static_cast<int>(state.range(0)));
    for (const auto& frame : frames) benchmark::DoNotOptimize(Chat::GlobalChatDispatcher::OnMessage(frame));
    for (const auto& frame : frames) benchmark::DoNotOptimize(engine::json::Parse(frame));
    double dispatchNs = 0, bareNs = 0;
    for (auto _ : state) {
        // Both stores are emptied before the clock is read, so the clearing stays out of the
        // ratio. The time the library reports for the bench does include it, along with both
        // halves of the round.
        Player::PlayerChatRace::Instance().Clear();
        Player::PlayerChatChannel::Instance().Clear();
        const auto t0 = Clock::now();
        for (const auto& frame : frames) benchmark::DoNotOptimize(Chat::GlobalChatDispatcher::OnMessage(frame));
        const auto t1 = Clock::now();
        for (const auto& frame : frames) benchmark::DoNotOptimize(engine::json::Parse(frame));
        const auto t2 = Clock::now();
        dispatchNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        bareNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    // Total over total, so a long round weighs more than a short one: 90 ms of dispatch against 60
    // ms of parsing gives 1.5.
    const double ratio = bareNs > 0 ? dispatchNs / bareNs : 0;
    state.counters["ratio"] = ratio;
    Record("race", fmt::format("race frames {}: dispatch into stores / bare parse", state.range(0)), 2.0, ratio);
    SingletonRegistry::ResetAllForTests();
}
BENCHMARK(BM_RaceFramesIntoStoresAgainstBareParse)
    ->Arg(1000)
    ->Iterations(kRounds)
    ->Repetitions(kRepetitions)
    ->Unit(benchmark::kMillisecond);

void BM_ReadHistoryAgainstBareDecipherAndParse(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    SingletonRegistry::ResetAllForTests();
    // The random suffix gives each repetition a folder of its own, also when two runs share the
    // temporary directory.
    const fs::path dir = fs::temp_directory_path() / ("norvik_chat_bench_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    Network::HttpServerInfo::SetDownloadFolder(dir);
    {
        engine::testing::TestWorld world;
        engine::SceneRegistry::Register("ChatBench", [](engine::Scene&) {});
        auto* scene = world.Scenes().LoadScene("ChatBench");
        auto& manager = scene->CreateObject("FileChatManager").AddComponent<Chat::FileChatManager>();
        manager.Open("Bench");
        // The time is cut to whole seconds, so `%S` has no fraction to print, and its count since
        // the epoch is wrapped as `sys_seconds` for the calendar format. All lines share this one
        // stamp.
        const auto date = fmt::format("{:%Y-%m-%d %H:%M:%S}", std::chrono::floor<std::chrono::seconds>(
                                                                 std::chrono::sys_seconds(std::chrono::floor<std::chrono::seconds>(HelperDateTime::StdNow()).time_since_epoch())));
        std::vector<std::shared_ptr<Player::PlayerChatInfo>> list;
        for (int i = 0; i < state.range(0); ++i) {
            auto info = std::make_shared<Player::PlayerChatInfo>();
            info->flag = 13;
            info->status = Player::PlayerChatStatus::GLOBAL_WHISPER;
            info->id = i + 1;
            // Ten senders take turns, so 200 lines hold 20 from each.
            info->channelName = info->senderName = "Commander" + std::to_string(i % 10);
            info->targetName = "Bench";
            info->msg = "a whisper of ordinary length, number " + std::to_string(i);
            info->language_code = "en";
            info->create_date = date;
            list.push_back(info);
        }
        // Must come before the reads below: the file they use is the one the manager writes here,
        // so both sides work on the same lines.
        manager.Close(list);
        const auto lines = *engine::fs::ReadLines(*manager.GetFullFileName());
        // The 16-byte digest is the key and its first 8 bytes, one cipher block, are the initial
        // vector. Both are made once, outside the timed rounds, so the bare side pays for no key
        // setup of this kind.
        const auto key = engine::crypto::Md5(Chat::FileChatManager::Key());
        const engine::crypto::Bytes iv(key.begin(), key.begin() + 8);
        benchmark::DoNotOptimize(manager.Read());
        double readNs = 0, bareNs = 0;
        for (auto _ : state) {
            const auto t0 = Clock::now();
            benchmark::DoNotOptimize(manager.Read());
            const auto t1 = Clock::now();
            for (const auto& line : lines) {
                const auto plain = engine::crypto::TripleDesDecrypt(key, iv, *engine::crypto::Base64Decode(line));
                const std::string xml = engine::crypto::ToString(*plain);
                // Skips the 8 characters of the opening tag. For `<string>{"a":1}</string>` the
                // text starts at 8, the closing tag is found at 15, and the 7 characters between
                // them are parsed.
                const auto open = xml.find("<string>") + 8;
                benchmark::DoNotOptimize(engine::json::Parse(std::string_view(xml).substr(open, xml.rfind("</string>") - open)));
            }
            const auto t2 = Clock::now();
            readNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
            bareNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
        }
        const double ratio = bareNs > 0 ? readNs / bareNs : 0;
        state.counters["ratio"] = ratio;
        Record("history", fmt::format("history lines {}: Read / bare decode, decipher and parse", state.range(0)), 1.3, ratio);
    }
    SingletonRegistry::ResetAllForTests();
    // The world and its manager are gone by now, as their block has closed. The folder setting is
    // cleared before the directory is deleted, and the error code keeps a failed deletion from
    // throwing.
    Network::HttpServerInfo::SetDownloadFolder({});
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK(BM_ReadHistoryAgainstBareDecipherAndParse)
    ->Arg(200)
    ->Iterations(kRounds / 4)
    ->Repetitions(kRepetitions)
    ->Unit(benchmark::kMillisecond);

} // namespace

// Written out instead of the library's macro because the summary has to be printed after all
// benches have run.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    for (const auto& f : Figures()) {
        std::string each;
        double worst = 0;
        for (double r : f.ratios) {
            each += fmt::format(" {:.2f}", r);
            worst = std::max(worst, r);
        }
        // Compares the unrounded ratio, and equality passes: with a goal of 2.00, a worst of 2.004
        // prints as 2.00 yet is "NOT met".
        const bool met = worst <= f.goal;
        std::printf("%s = %.2f at worst of %zu repetitions (%s) (goal <= %.2f) %s\n", f.what.c_str(), worst, f.ratios.size(),
                    each.c_str() + 1, f.goal, met ? "met" : "NOT met");
        std::printf("BENCH name=ChatBench.%s figure=%.2f goal=%.2f met=%s\n", f.name.c_str(), worst, f.goal, met ? "yes" : "no");
    }
    benchmark::Shutdown();
    // The exit status does not depend on the goals; a script has to read `met=` in the BENCH
    // lines.
    return 0;
}
