// The battle replay headless on the manual clock (frames of 1/60 s): the longest recorded battle of the
// stand-in played through the whole battle scene (with the tables it reads loaded, as in a started
// client), in replayed turns per second of wall time. Beside it, in the same run, a bare loop over the
// same record's events (turns, actions, sub-actions, targets and splashes copied into plain arrays, the
// same number texts made) stepped through as many frames of an empty world. Both worlds run the engine
// services of a client. Then, in the same run, frames of the lobby of a client signed in to the stand-in.
// The goal is the battle frame (the replay's frames after its scene load) at most 1.5 lobby frames, the
// measure of the race war's frame; the replay against the bare loop is printed as information, since a
// loop that only walks the events is no floor for a scene that animates its ships.
#include "StandinService.h"
#include "EmptyWorldFrame.h"
#include "FrameTimer.h"
#include "LobbyClient.h"

#include "battle/FxDamagePoint.h"
#include "battle/WarBattleScene.h"
#include "core/SceneKind.h"
#include "core/SingletonRegistry.h"
#include "data/HeroSkillTables.h"
#include "data/ResourceText.h"
#include "data/ShipFormationTable.h"
#include "data/ShipTables.h"
#include "player/PlayerWarBattle.h"
#include "player/PlayerWarSituation.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/fs/Files.h"
#include "engine/input/Screen.h"
#include "engine/json/Json.h"
#include "engine/testing/TestWorld.h"
#include "support/SourceTree.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace Norvik;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kMaxSeconds = 600;
constexpr double kGoal = 1.5;   // battle frame / lobby frame
double g_lobbyUs = 0;
double g_bareSeconds = 0;

struct Replayed {
    long frames = 0;
    int turns = 0;
    double seconds = 0;       // from the scene load to the end
    double loadSeconds = 0;   // the scene load and its first frame
};
Replayed g_replay;

engine::json::Value ReadRecord(const fs::path& path) {
    auto parsed = engine::json::Parse(engine::fs::ReadAll(path).value_or(""));
    return parsed ? *parsed : engine::json::Value{};
}

template <class Table> bool LoadTable() {
    JsonDocumentResult doc;
    doc.address = Table::kLabel;
    auto parsed = engine::json::Parse(
        engine::fs::ReadAll(::testsupport::SourceDir() / "content" / "Table" / "en" / (std::string(Table::kLabel) + ".json")).value_or(""));
    if (!parsed) return false;
    doc.value = std::move(*parsed);
    return Table::Instance().ApplyDocument(doc);
}

// The tables the replay reads, as a client has them after its start: the formations place the fleets,
// the skill rows give the cut-ins their rarity, the weapon rows the weapon kinds.
bool LoadBattleTables() {
    return LoadTable<ShipFormationTable>() && LoadTable<HeroSkillTable>() && LoadTable<WeaponDataTable>();
}

// The record with the most turns (the larger file on a tie).
fs::path LongestRecord() {
    fs::path best;
    std::size_t bestTurns = 0;
    std::uintmax_t bestSize = 0;
    for (const auto& entry : fs::directory_iterator(standin::SampleWorldFolder() / "battles")) {
        if (entry.path().extension() != ".json") continue;
        SingletonRegistry::ResetAllForTests();
        if (!Player::PlayerWarBattle::Instance().ApplyBattleReply(ReadRecord(entry.path()))) continue;
        const auto turns = Player::PlayerWarBattle::Instance().TurnDataList().size();
        const auto size = entry.file_size();
        if (turns > bestTurns || (turns == bestTurns && size > bestSize)) {
            best = entry.path();
            bestTurns = turns;
            bestSize = size;
        }
    }
    SingletonRegistry::ResetAllForTests();
    return best;
}

void BM_BattleReplay(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    const fs::path record = LongestRecord();
    for (auto _ : state) {
        SingletonRegistry::ResetAllForTests();
        engine::testing::TestWorld world{kFrame};
        benchsupport::BringUpClientServices();
        engine::Random::InitState(42);
        engine::Time::SetTimeScale(1);
        world.Service<engine::Screen>().SetSize(1920, 1080);
        engine::AssetSystem::Get().Configure(
            {::testsupport::SourceDir() / "content", fs::temp_directory_path() / "norvik-battlebench-cache", "", {}});
        if (!LoadBattleTables()) {
            state.SkipWithError("the battle tables do not read");
            return;
        }
        auto& battle = Player::PlayerWarBattle::Instance();
        if (!battle.ApplyBattleReply(ReadRecord(record))) {
            state.SkipWithError("the record does not read");
            return;
        }
        Player::PlayerWarSituation::Instance().SetHeader(Player::PlayerWarSituationHeader::CreateForRace(
            static_cast<Player::PlayerWarKind>(battle.battle_type), 0, 7));
        const int turns = static_cast<int>(battle.TurnDataList().size());
        const std::string sceneName = SceneKindUtil::ToName(SceneKind::WarBattle);
        engine::SceneRegistry::Register(sceneName, &War::WarBattleScene::Build);
        const auto start = Clock::now();
        world.Scenes().LoadScene(sceneName);
        auto* scene = world.FindObjectOfType<War::WarBattleScene>();
        world.Step();
        long frames = 1;
        const double loadSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        while (scene && !scene->ChangedTo() && engine::Time::time() < kMaxSeconds) {
            world.Step();
            ++frames;
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        engine::SceneRegistry::Unregister(sceneName);
        g_replay = {frames, turns, seconds, loadSeconds};
        SingletonRegistry::ResetAllForTests();
    }
    state.counters["turns_per_second"] = g_replay.turns / g_replay.seconds;
    std::printf("replay of %s: %d turns in %ld frames, %.4f s: %.1f turns per second\n", record.filename().string().c_str(),
                g_replay.turns, g_replay.frames, g_replay.seconds, g_replay.turns / g_replay.seconds);
}

// The same record's events without the scene: plain arrays and number texts, and as many empty frames.
void BM_BareEventLoop(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    const fs::path record = LongestRecord();
    SingletonRegistry::ResetAllForTests();
    Player::PlayerWarBattle::Instance().ApplyBattleReply(ReadRecord(record));
    const auto turnList = Player::PlayerWarBattle::Instance().TurnDataList();
    struct Hit {
        std::int64_t fleetId, damage;
        int destroyed;
    };
    double seconds = 0;
    for (auto _ : state) {
        engine::testing::TestWorld world{kFrame};
        benchsupport::BringUpClientServices();
        const auto start = Clock::now();
        std::vector<int> turns;
        std::vector<int> actions;
        std::vector<std::int64_t> subActions;
        std::vector<Hit> hits;
        std::vector<std::string> texts;
        for (const auto& turn : turnList) {
            turns.push_back(turn.distance);
            for (const auto& action : turn.actions) {
                actions.push_back(action.skillId);
                for (const auto& sub : action.sub_actions) {
                    subActions.push_back(sub.fleetId);
                    for (const auto& target : sub.target) {
                        hits.push_back({target.fleetId, target.damage, target.destroy_count});
                        texts.push_back(War::FxDamagePoint::PointText(target.heal > 0 ? target.heal : target.damage, target.heal <= 0));
                    }
                    // Splashed fleets show their damage too.
                    for (const auto& splash : sub.splash) {
                        hits.push_back({splash.fleetId, splash.damage, splash.destroy_count});
                        texts.push_back(War::FxDamagePoint::PointText(splash.damage, true));
                    }
                }
            }
        }
        for (long frame = 0; frame < g_replay.frames; ++frame) world.Step();
        benchmark::DoNotOptimize(texts.data());
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
    }
    SingletonRegistry::ResetAllForTests();
    const int turns = static_cast<int>(turnList.size());
    const double ratio = seconds > 0 ? g_replay.seconds / seconds : 0;
    state.counters["turns_per_second"] = turns / seconds;
    state.counters["ratio"] = ratio;
    std::printf("bare loop: %d turns in %ld empty frames, %.4f s: %.1f turns per second\n", turns, g_replay.frames, seconds, turns / seconds);
    std::printf("replay / bare time: %.2f (information, no goal)\n", ratio);
    g_bareSeconds = seconds;
    // The scene's load (building the field, HUD, effects and cut-ins, reading the content) is a large
    // share of a five-turn replay; the frames after it alone:
    const double framesOnly = g_replay.seconds - g_replay.loadSeconds;
    std::printf("replay without its load: %.4f s (load %.4f s): %.2f times the bare time\n", framesOnly, g_replay.loadSeconds,
                seconds > 0 ? framesOnly / seconds : 0.0);
}

void BM_EmptyWorldFrame(benchmark::State& state) {
    std::printf("empty world: %.3f us per frame\n", benchsupport::EmptyWorldFrameUs(state));
}

// Frames of the lobby a signed-in client reaches, as the race war's bench measures them.
void BM_LobbyFrame(benchmark::State& state) {
    std::random_device rd;
    const fs::path dir = fs::temp_directory_path() / ("norvik_battlebench_lobby_" + std::to_string(rd()));
    fs::create_directories(dir);
    fs::copy(standin::SampleWorldFolder(), dir / "world", fs::copy_options::recursive);
    {
        benchsupport::LobbyClient client(dir, dir / "world");
        if (!client.ReachLobby()) {
            state.SkipWithError("the lobby never became active");
        } else {
            constexpr int kFrames = 2000;
            g_lobbyUs = benchsupport::FramesUs(kFrames, [&client] { client.Frame(); });
            std::printf("lobby frame: %.3f us\n", g_lobbyUs);
        }
        for (auto _ : state) {}
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

} // namespace

BENCHMARK(BM_BattleReplay)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareEventLoop)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyWorldFrame)->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LobbyFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const long battleFrames = g_replay.frames - 1;   // the first frame belongs to the load
    const double battleUs = battleFrames > 0 ? (g_replay.seconds - g_replay.loadSeconds) * 1e6 / static_cast<double>(battleFrames) : 0;
    if (battleUs > 0 && g_lobbyUs > 0) {
        const double ratio = battleUs / g_lobbyUs;
        const bool met = ratio <= kGoal;
        std::printf("battle frame %.3f us (%ld frames after the scene load); lobby frame %.3f us: battle / lobby %.2f (goal: at most %.1f) %s\n",
                    battleUs, battleFrames, g_lobbyUs, ratio, kGoal, met ? "met" : "NOT met");
        std::printf("BENCH name=BattleReplayBench.battle_per_lobby_frame figure=%.2f goal=%.2f met=%s\n", ratio, kGoal, met ? "yes" : "no");
    } else {
        std::printf("battle frame or lobby frame not measured: NOT met\n");
        std::printf("BENCH name=BattleReplayBench.battle_per_lobby_frame figure=- goal=%.2f met=no\n", kGoal);
    }
    if (g_bareSeconds > 0) {
        std::printf("BENCH name=BattleReplayBench.replay_per_bare_loop figure=%.2f goal=none met=info\n", g_replay.seconds / g_bareSeconds);
    }
    benchmark::Shutdown();
    return 0;
}
