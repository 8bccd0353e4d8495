// Mapping a large table document into records against the bare parse of the same bytes.
// Goal: mapping costs less than parsing (ratio Map / Parse under 2, ideally under 1).
#include "engine/json/JsonMapping.h"

#include <benchmark/benchmark.h>
#include <boost/describe/class.hpp>
#include <boost/json/parse.hpp>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// Forty fields over integers of two widths, doubles, floats, bools, strings and an optional, so
// that a row exercises many conversions of the mapper.
struct BenchRow {
    std::int32_t id = 0, type = 0, level = 0, grade = 0, rarity = 0, slot = 0, cost = 0, power = 0;
    std::int32_t hp = 0, attack = 0, defense = 0, speed = 0, range = 0, crew = 0, cargo = 0;
    std::int64_t uid = 0, price = 0, exp = 0, createdAt = 0, ownerId = 0;
    double rate = 0, ratio = 0, bonus = 0, chance = 0, scale = 0;
    float weight = 0, armor = 0, evasion = 0;
    bool isLocked = false, isNew = false, isEvent = false, isHidden = false, canSell = false;
    std::string name, desc, icon, prefab, sound, tag;
    std::optional<std::int32_t> nextId;
};
// The empty parentheses say there are no base classes. The description knows only the members
// listed here, so a field added to the struct must be added to this list too.
BOOST_DESCRIBE_STRUCT(BenchRow, (),
                      (id, type, level, grade, rarity, slot, cost, power, hp, attack, defense, speed, range, crew, cargo,
                       uid, price, exp, createdAt, ownerId, rate, ratio, bonus, chance, scale, weight, armor, evasion,
                       isLocked, isNew, isEvent, isHidden, canSell, name, desc, icon, prefab, sound, tag, nextId))

struct BenchTable {
    std::vector<BenchRow> rows;
};
BOOST_DESCRIBE_STRUCT(BenchTable, (), (rows))

// About 10 MB of rows with values of realistic sizes.
const std::string& Document() {
    // Built once, on first use, and then shared, so all three benchmarks work on the same bytes
    // and their times can be compared.
    static const std::string text = [] {
        // The fixed seed keeps the document the same from run to run.
        std::mt19937_64 rng(42);
        BenchTable table;
        std::size_t bytes = 0;
        // Counts estimated bytes, not written ones: at 650 a row the loop stops after 16,132 rows.
        // The real size is shown by the MB counter of BM_Parse.
        while (bytes < 10u * 1024 * 1024) {
            BenchRow r;
            r.id = static_cast<std::int32_t>(table.rows.size() + 1);
            r.type = static_cast<std::int32_t>(rng() % 20);
            r.level = static_cast<std::int32_t>(rng() % 100);
            r.grade = static_cast<std::int32_t>(rng() % 6);
            r.rarity = static_cast<std::int32_t>(rng() % 5);
            r.slot = static_cast<std::int32_t>(rng() % 8);
            r.cost = static_cast<std::int32_t>(rng() % 100000);
            r.power = static_cast<std::int32_t>(rng() % 1000000);
            r.hp = static_cast<std::int32_t>(rng() % 50000);
            r.attack = static_cast<std::int32_t>(rng() % 9000);
            r.defense = static_cast<std::int32_t>(rng() % 9000);
            r.speed = static_cast<std::int32_t>(rng() % 300);
            r.range = static_cast<std::int32_t>(rng() % 30);
            r.crew = static_cast<std::int32_t>(rng() % 500);
            r.cargo = static_cast<std::int32_t>(rng() % 20000);
            // Dropping two bits leaves a value below 2^62, which always fits a signed 64-bit
            // integer without turning negative.
            r.uid = static_cast<std::int64_t>(rng() >> 2);
            // Goes up to ten billion, past the 32-bit range, so these numbers need the wide type.
            r.price = static_cast<std::int64_t>(rng() % 10000000000ull);
            r.exp = static_cast<std::int64_t>(rng() % 100000000);
            r.createdAt = 1700000000000 + static_cast<std::int64_t>(rng() % 100000000);
            r.ownerId = static_cast<std::int64_t>(rng() % 1000000);
            // Whole draws are divided to get short decimals, as tables tend to hold: 1234 becomes
            // 12.34.
            r.rate = static_cast<double>(rng() % 10000) / 100.0;
            r.ratio = static_cast<double>(rng() % 1000) / 1000.0;
            r.bonus = static_cast<double>(rng() % 500) / 10.0;
            r.chance = static_cast<double>(rng() % 100) / 100.0;
            r.scale = 1.0 + static_cast<double>(rng() % 100) / 100.0;
            r.weight = static_cast<float>(rng() % 1000) / 10.0f;
            r.armor = static_cast<float>(rng() % 100) / 4.0f;
            r.evasion = static_cast<float>(rng() % 100) / 100.0f;
            r.isLocked = rng() % 2;
            r.isNew = rng() % 2;
            r.isEvent = rng() % 2;
            r.isHidden = rng() % 2;
            r.canSell = rng() % 2;
            r.name = "ship_name_" + std::to_string(r.id);
            r.desc = "A long description of the ship number " + std::to_string(r.id) + " and its crew.";
            r.icon = "icon_ship_" + std::to_string(r.type);
            r.prefab = "Prefab/Ship/ship_" + std::to_string(r.type);
            r.sound = "sfx_ship_" + std::to_string(r.grade);
            r.tag = r.isEvent ? "event" : "base";
            // Set on about a third of the rows, so the mapper meets both the filled and the empty
            // optional.
            if (rng() % 3 == 0) r.nextId = r.id + 1;
            bytes += 650;   // a row writes as roughly this many bytes
            table.rows.push_back(std::move(r));
        }
        return engine::json::ToJsonText(table);
    }();
    return text;
}

// The baseline. The tree is a local of the loop body, so freeing it counts in the time along with
// building it.
void BM_Parse(benchmark::State& state) {
    const std::string& text = Document();
    for (auto _ : state) {
        boost::system::error_code ec;
        auto v = boost::json::parse(text, ec);
        benchmark::DoNotOptimize(v);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["MB"] = static_cast<double>(text.size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_Parse)->Unit(benchmark::kMillisecond);

void BM_Map(benchmark::State& state) {
    const std::string& text = Document();
    // Parsed once outside the loop, so the iterations time the mapping alone. The goal's ratio is
    // this benchmark's time divided by that of BM_Parse.
    const auto value = engine::json::Parse(text).value();
    std::size_t rows = 0;
    for (auto _ : state) {
        // A new table each time makes every iteration pay for growing the vector and the strings,
        // and for freeing them at the end.
        BenchTable table;
        auto result = engine::json::MapTo(value, table);
        // A failed mapping marks the benchmark as an error, so a mapper that stops early can't
        // show up as a fast one.
        if (!result.Ok()) state.SkipWithError(result.Summary().c_str());
        // Copied out because the table is gone when the iteration ends, and the counter is set
        // after the loop.
        rows = table.rows.size();
        benchmark::DoNotOptimize(table);
    }
    // Counts the bytes of the source text, though the input is a parsed tree, so the throughput
    // can be set beside that of BM_Parse.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_Map)->Unit(benchmark::kMillisecond);

// Goes from text to records in a single call, the whole path a table takes, where the two
// benchmarks above time its halves apart.
void BM_ParseAndMap(benchmark::State& state) {
    const std::string& text = Document();
    for (auto _ : state) {
        BenchTable table;
        auto result = engine::json::MapText(text, table);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(table);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseAndMap)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
