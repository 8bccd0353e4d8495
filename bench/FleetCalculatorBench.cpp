// The fleet roster recomputes its rows while it scrolls: attack, durability and evasion of every fleet
// through the stat calculators. This times those three values for 1,000 fleets with heroes, gremlins and
// pendants on game-sized tables, against a bare pass that reads the same table rows and store records
// once per fleet with no calculator around them. Goal: at most 4x the bare pass; each run prints the ratio.
#include "fleet/FleetCalculatorStatFactory.h"

#include "core/SingletonRegistry.h"
#include "data/HeroSkillTables.h"
#include "data/LevelTables.h"
#include "data/ResourceText.h"
#include "data/ScienceTables.h"
#include "data/ShipDeviceTable.h"
#include "data/ShipTables.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleet.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerGremlinUtil.h"
#include "player/PlayerHero.h"
#include "player/PlayerHeroCalculatorUtil.h"
#include "player/PlayerPendant.h"
#include "player/PlayerPendantUtil.h"
#include "player/PlayerScienceReinforce.h"

#include "engine/core/Scene.h"
#include "engine/json/Json.h"
#include "engine/testing/TestWorld.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// Inclusive upper bound: main compares the unrounded ratio with it, so 4.004 prints as 4.00 and
// still counts as not met.
constexpr double kGoal = 4.0;
// The last run's figures (the library sizes a bench with shorter runs first), printed at the end.
int g_fleets = 0;
// Zero means no measurement, either because the benchmark never ran (a filter can exclude it) or
// because the bare time came out as zero. main reports both as not met.
double g_ratio = 0;

using namespace Norvik;
using namespace Norvik::Player;
using Norvik::Fleet::FleetCalculatorStatFactory;
using Norvik::Fleet::FleetInfoStatKind;
using Clock = std::chrono::steady_clock;

// Feeds one table through its own ApplyDocument by wrapping the rows in the envelope the table
// names: {"<kRoot>":{"<kList>":[...]}}. T must supply kRoot, kList, kLabel and Instance(). The
// rows must already be a complete JSON array, as Join returns.
template <class T> void Load(const std::string& rows) {
    JsonDocumentResult doc;
    doc.address = "bench";
    auto parsed = engine::json::Parse(std::string(R"({")") + T::kRoot + R"(":{")" + T::kList + R"(":)" + rows + "}}");
    // On a parse failure the value stays as constructed, and the outcome is left to ApplyDocument
    // below.
    if (parsed.has_value()) doc.value = std::move(parsed.value());
    // A refused table ends the process: with rows missing, lookups would come back empty and the
    // ratio would compare less work than intended.
    if (!T::Instance().ApplyDocument(doc)) {
        std::fprintf(stderr, "table %s did not load\n", T::kLabel);
        std::abort();
    }
}

// Puts the comma before each row but the first, so {a, b} gives [a,b] and an empty list gives [],
// which is still valid JSON.
std::string Join(const std::vector<std::string>& rows) {
    std::string out = "[";
    for (std::size_t i = 0; i < rows.size(); ++i) out += (i ? "," : "") + rows[i];
    return out + "]";
}

// Tables of the game's size: 32 hulls, 160 weapons, 40 engines and armors, 100 devices, 25 jobs and
// 16 weapon and hull reinforcement chains of 61 levels.
void LoadTables() {
    // The id formulas here and the random draws in MakeFleets must agree. A changed range on one
    // side leaves fleets pointing at rows that don't exist, and BarePass would then skip those
    // reads without a word.
    std::vector<std::string> hulls, weapons, engines, armors, devices, jobs, reinforce;
    // Class 2, tier 3 gives id 1203, hp 1200 and attack 75.5: the integer 75 is written first and
    // the ".5" is appended as text.
    for (int cls = 1; cls <= 4; ++cls)
        for (int tier = 1; tier <= 8; ++tier)
            hulls.push_back("{\"id\":" + std::to_string(cls * 100 + 1000 + tier) + ",\"type\":" + std::to_string(cls) +
                            ",\"eng\":10,\"hp\":" + std::to_string(900 + tier * 100) + ",\"spd\":40,\"attack\":" + std::to_string(60 + tier * 5) +
                            ".5,\"rss_repeater\":5,\"rss_ballista\":6,\"rss_beam\":7,\"rss_railgun\":8,\"eva_repeater\":1,\"eva_ballista\":2,"
                            "\"eva_beam\":3,\"eva_railgun\":4}");
    // Type 2, sub 3, grade 4 gives id 2234 and dmg_c 14.25. Grade stays a single digit, which
    // keeps the ids of neighbouring subs apart.
    for (int type = 1; type <= 4; ++type)
        for (int sub = 1; sub <= 4; ++sub)
            for (int grade = 0; grade < 10; ++grade)
                weapons.push_back("{\"id\":" + std::to_string(2000 + type * 100 + sub * 10 + grade) + ",\"type1\":" + std::to_string(type) +
                                  ",\"type2\":" + std::to_string(sub) + ",\"lv\":1,\"dmg_c\":" + std::to_string(10 + grade) +
                                  ".25,\"acc\":70,\"range\":750,\"time\":3}");
    // Engines take ids 3101 to 3140 and armors 4101 to 4140, the same spans MakeFleets draws from.
    for (int i = 0; i < 40; ++i) {
        engines.push_back("{\"id\":" + std::to_string(3101 + i) + ",\"type\":1,\"lv\":1,\"spd\":15,\"eva_repeater\":10,\"eva_ballista\":20}");
        armors.push_back("{\"id\":" + std::to_string(4101 + i) + ",\"type\":1,\"lv\":1,\"hp\":10,\"rss_repeater\":1,\"rss_beam\":2}");
    }
    // The ten types and the seven value1 steps cycle independently, so the devices mix types with
    // values. For i = 12 the row is id 5113, type 1021, value1 8 (3 + 12 % 7).
    const int deviceTypes[] = {1001, 1011, 1021, 1031, 1041, 2001, 2031, 2051, 3031, 3032};
    for (int i = 0; i < 100; ++i)
        devices.push_back("{\"id\":" + std::to_string(5101 + i) + ",\"type\":" + std::to_string(deviceTypes[i % 10]) +
                          ",\"value1\":" + std::to_string(3 + i % 7) + ",\"value2\":4}");
    // Must contain each job that MakeFleets gives a hero, or the job lookup for that hero finds no
    // row.
    const int jobIds[] = {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115,
                          201, 202, 203, 204, 205, 215, 216, 217, 218, 301};
    // The ability data covers grades 3 and 4 only, which are exactly the grades MakeFleets
    // assigns.
    for (int jid : jobIds)
        jobs.push_back("{\"jid\":" + std::to_string(jid) + ",\"abildatas\":{\"abildata\":[{\"grade\":3,\"min\":4,\"max\":50,\"delta\":1}," +
                       "{\"grade\":4,\"min\":6,\"max\":60,\"delta\":1}]}}");
    // Category 3, sub 5, level 12 gives id 30512. Level stays below 100, so one chain's ids never
    // run into the next one's. The two categories, eight subs and 61 levels make 976 rows.
    for (int category = 2; category <= 3; ++category)
        for (int sub = 1; sub <= 8; ++sub)
            for (int level = 0; level <= 60; ++level)
                reinforce.push_back("{\"id\":" + std::to_string(category * 10000 + sub * 100 + level) + ",\"category\":" +
                                    std::to_string(category) + ",\"sub_type\":" + std::to_string(sub) +
                                    ",\"effect_value1\":1,\"effect_value2\":1,\"level_required\":" + std::to_string(level) + "}");
    Load<ShipDataTable>(Join(hulls));
    Load<WeaponDataTable>(Join(weapons));
    Load<ShipEngineTable>(Join(engines));
    Load<ShipArmorTable>(Join(armors));
    Load<ShipDeviceTable>(Join(devices));
    Load<HeroAbilityTable>(Join(jobs));
    Load<TechReinforceTable>(Join(reinforce));
    // Id 2005 is the title the benchmark sets as the empire's show_title, so the two numbers have
    // to change together.
    Load<TitleTable>(R"([{"id":2005,"type":2,"use":1,"effect_type":"[131], [132]","effect_value":20}])");
    PlayerScienceReinforce::Instance().Clear();
    // A fixed seed gives the same levels on each run. They fall in 0 to 39, inside the 0 to 60 the
    // chains above cover, so each level has a row to find.
    std::mt19937 rng(11);
    for (const auto& line : PlayerScienceReinforce::Instance().GetInfoList()) line->level = static_cast<int>(rng() % 40);
}

// 1,000 fleets, each led by its own hero wearing two gremlins, one of them with a pendant.
std::vector<PlayerFleetInfo> MakeFleets(int count) {
    // Seeded with a constant so that repeated runs of one build measure the same fleets. Adding,
    // removing or reordering a draw below changes the fleets that follow, and with them the
    // figures.
    std::mt19937 rng(7);
    std::vector<PlayerFleetInfo> fleets;
    for (int i = 0; i < count; ++i) {
        // The uids link the records. For i = 3 the fleet is 10003, its hero 50003, the gremlins
        // 80006 and 80007, and the pendant 90003. With 1,000 fleets the number ranges of the four
        // kinds stay apart; a much larger count would make some of them meet.
        PlayerFleetInfo f;
        f.uid = 10000 + i;
        // Class 1 to 4 and tier 1 to 8, built as in LoadTables: class 2 and tier 3 give 1203. The
        // weapon id below follows its own formula in the same way.
        f.body_type = 1000 + static_cast<int>(1 + rng() % 4) * 100 + static_cast<int>(1 + rng() % 8);
        f.weapon1 = 2000 + static_cast<int>(1 + rng() % 4) * 100 + static_cast<int>(1 + rng() % 4) * 10 + static_cast<int>(rng() % 10);
        f.engine = 3101 + static_cast<int>(rng() % 40);
        f.armor = 4101 + static_cast<int>(rng() % 40);
        f.device1 = 5101 + static_cast<int>(rng() % 100);
        f.device2 = 5101 + static_cast<int>(rng() % 100);
        f.device3 = 5101 + static_cast<int>(rng() % 100);
        fleets.push_back(f);

        auto hero = std::make_shared<PlayerHeroInfo>();
        hero->uid = 50000 + i;
        hero->status.assign(1, 'F');  // assigning the literal trips a false -Wrestrict in GCC 12
        // Together with the status 'F', this is the key by which BarePass finds the hero of a
        // fleet.
        hero->assign_id = f.uid;
        const int jobs[] = {101, 103, 105, 111, 201, 215};
        hero->job = jobs[rng() % 6];
        hero->grade = 3 + static_cast<int>(rng() % 2);
        hero->ability_lvl = 1 + static_cast<int>(rng() % 10);
        hero->attack = 40 + static_cast<int>(rng() % 60);
        hero->defence = 40 + static_cast<int>(rng() % 60);
        PlayerHero::Instance().AddInfo(hero);
        for (int g = 0; g < 2; ++g) {
            auto gremlin = std::make_shared<PlayerGremlinInfo>();
            gremlin->uid = 80000 + i * 2 + g;
            // The gremlins hang on the hero, not on the fleet, so they can be reached only once
            // the hero has been found.
            gremlin->assign_id = hero->uid;
            gremlin->option_type1 = 5;
            gremlin->option_val1 = 2;
            // The second option differs between the two gremlins, type 2 on the first and type 3
            // on the second, so a hero's gremlins are not identical.
            gremlin->option_type2 = 2 + g;
            gremlin->option_val2 = 3;
            PlayerGremlin::Instance().AddInfo(gremlin);
        }
        auto pendant = std::make_shared<PlayerPendantInfo>();
        pendant->uid = 90000 + i;
        // This is the uid of the gremlin made with g = 0; the one with g = 1 has no pendant, so
        // both outcomes of the pendant lookup occur for each hero.
        pendant->assign_id = 80000 + i * 2;
        pendant->main_type = 5;
        pendant->main_value = 4;
        pendant->option_type = 11;
        pendant->option_value = 3;
        PlayerPendant::Instance().AddInfo(pendant);
    }
    return fleets;
}

// Every source the three values read, each read once per fleet: the rows, the device sum, the hero and
// its job row, the two reinforcement lines with their level rows, the gremlins with their pendants and
// the hero's stat totals. The few fields are summed so that nothing is optimised away.
long long BarePass(const std::vector<PlayerFleetInfo>& fleets) {
    // The sum has no meaning as a game value. It only gives each read a visible use, and the
    // caller passes it to DoNotOptimize.
    long long sink = 0;
    auto& reinforce = PlayerScienceReinforce::Instance();
    for (const auto& f : fleets) {
        const ShipInfo* hull = ShipDataTable::Instance().GetInfoById(f.body_type);
        const WeaponInfo* weapon = WeaponDataTable::Instance().GetInfoById(f.weapon1);
        const EngineInfo* engine = ShipEngineTable::Instance().GetInfoById(f.engine);
        const ArmorInfo* armor = ShipArmorTable::Instance().GetInfoById(f.armor);
        // All four device slots go in, though MakeFleets fills only the first three and leaves
        // device4 at its default.
        const std::array<long long, 4> ids = {f.device1, f.device2, f.device3, f.device4};
        const auto devices = ShipDeviceTableUtil::Sum(ShipDeviceTable::Instance().GetInfoList(), ids);
        // A missing row falls back to the None flag instead of skipping the fleet, so the
        // reinforcement lookups below still run.
        const auto weaponFlag = weapon ? WeaponDataTableDto(*weapon).GetWeaponFlag() : FleetWeaponFlag::None;
        const auto shipFlag = hull ? ShipDataTableDto(*hull).GetShipFlag() : FleetShipFlag::None;
        sink += (hull ? hull->hp + hull->spd : 0) + (weapon ? weapon->acc : 0) + (engine ? engine->spd : 0) + (armor ? armor->hp : 0) +
                devices.durability + devices.speed;
        // A weapon contributes one line, the first of its pair, while the hull contributes both of
        // its pair: three lines in all for the three values.
        const auto damageLine = reinforce.GetWeaponInfo(weaponFlag).first;
        const auto [durabilityLine, evasionLine] = reinforce.GetShipInfo(shipFlag);
        for (const auto& line : {damageLine, durabilityLine, evasionLine}) {
            const ScienceInfo* row = nullptr;
            // The null test on the line has to come before GetIdWithLevel, and row is read only
            // when the lookup reports success.
            if (line && TechReinforceTable::Instance().FindInfoById(line->GetIdWithLevel(), row)) sink += TechReinforceTableDto(*row).GetInfo().ship_dur;
        }
        const auto hero = PlayerHero::Instance().GetInfoByAssignId("F", f.uid);
        // Everything further down is keyed by the hero, so a fleet without one has nothing more to
        // read.
        if (!hero) continue;
        if (const auto* job = HeroAbilityTable::Instance().GetInfoByJobId(hero->job))
            sink += HeroAbilityTableDto(*job, hero->grade, hero->ability_lvl).GetValue();
        for (const auto& gremlin : PlayerGremlin::Instance().FindInfoListByHeroId(hero->uid)) {
            sink += PlayerGremlinUtil::GetStatusInfo(*gremlin)[4];
            // Adds something only for the first gremlin of each hero, since the second has no
            // pendant.
            if (auto pendant = PlayerPendant::Instance().GetInfoByAssignId(gremlin->uid)) sink += PlayerPendantDto(pendant).GetMain()[4];
        }
        // The binding has to name all four totals, but two are enough to keep the call from being
        // dropped.
        const auto [attack, defence, govern, leadership] = PlayerHeroCalculatorUtil::GetTotal(*hero);
        sink += attack.basic + defence.basic;
    }
    return sink;
}

// Builds a fresh calculator for each value of each fleet, 3,000 for 1,000 fleets, so the cost of
// creating and freeing them is part of the measured time. Each one lives until the end of its
// statement, after GetValue has returned.
long long CalculatorPass(const std::vector<PlayerFleetInfo>& fleets) {
    long long sink = 0;
    for (const auto& f : fleets)
        for (auto kind : {FleetInfoStatKind::Attack, FleetInfoStatKind::Durability, FleetInfoStatKind::Evasion})
            sink += FleetCalculatorStatFactory::Create(kind, f)->GetValue();
    return sink;
}

// Sets up a whole account before the loop, where the library's timer isn't running, then times
// both passes by hand inside each iteration. The library may call this function several times to
// choose an iteration count, so it must be repeatable from a clean state.
void BM_RowValuesAgainstBareLookups(benchmark::State& state) {
    // MakeFleets adds records under the same uids on each call, so stores left filled by an
    // earlier call must be emptied first.
    SingletonRegistry::ResetAllForTests();
    engine::testing::TestWorld world;
    // The scene needs no content, but it must be registered before it is loaded, and loaded before
    // PlayerEmpire is used, because the empire store lives on a scene object.
    engine::SceneRegistry::Register("FleetCalculatorBench", [](engine::Scene&) {});
    world.Scenes().LoadScene("FleetCalculatorBench");
    auto empire = std::make_shared<PlayerEmpire::Info>();
    empire->show_title = 2005;
    PlayerEmpire::Instance()->UpdateInfo(empire, true);
    LoadTables();
    const auto fleets = MakeFleets(static_cast<int>(state.range(0)));

    double calculatorNs = 0, bareNs = 0;
    // The passes alternate over the same fleets, so a slow spell of the machine tends to weigh on
    // both sides of the ratio. The reading t1 ends the first pass and starts the second.
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(CalculatorPass(fleets));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(BarePass(fleets));
        const auto t2 = Clock::now();
        calculatorNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        bareNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    // Both sums cover the same number of iterations, so the count cancels out and no averaging is
    // needed here.
    const double ratio = bareNs > 0 ? calculatorNs / bareNs : 0;
    // Nanoseconds become microseconds, and kAvgIterations divides by the iterations: 3,000,000 ns
    // over 10 iterations shows as 300.
    state.counters["calculators_us"] = benchmark::Counter(calculatorNs / 1000, benchmark::Counter::kAvgIterations);
    state.counters["bare_us"] = benchmark::Counter(bareNs / 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = ratio;
    // Overwritten by each call, so main sees the figures of the last and longest run.
    g_fleets = static_cast<int>(state.range(0));
    g_ratio = ratio;
    // Runs while the world is still alive, since the world is destroyed only when the function
    // returns.
    SingletonRegistry::ResetAllForTests();
}
// The argument reaches the code as state.range(0), which sets both the number of fleets built and
// the number printed.
BENCHMARK(BM_RowValuesAgainstBareLookups)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The test for a positive ratio keeps a run without a measurement from passing as a very good
    // one.
    const bool met = g_ratio > 0 && g_ratio <= kGoal;
    std::printf("fleets %d: calculators / bare lookups = %.2f (goal <= %.2f) %s\n", g_fleets, g_ratio, kGoal, met ? "met" : "NOT met");
    // Repeats the result as key=value pairs on one line. The exit status is 0 whether or not the
    // goal is met, so a script has to read met= here.
    std::printf("BENCH name=FleetCalculatorBench figure=%.2f goal=%.2f met=%s\n", g_ratio, kGoal, met ? "yes" : "no");
    benchmark::Shutdown();
    return 0;
}
