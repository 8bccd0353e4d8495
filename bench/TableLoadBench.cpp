// Loading every table from a generated content set of more than 10 MB, next to a bare parse of the same
// files. The set is the sample pack with each row array repeated until the documents reach the size.
#include "core/SingletonRegistry.h"
#include "data/ResourceText.h"
#include "data/TableCatalog.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/testing/TestWorld.h"
#include "support/SourceTree.h"

#include <benchmark/benchmark.h>
#include <boost/json/parse.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace Norvik;

namespace {

constexpr std::size_t kTargetBytes = 12u * 1000 * 1000;

// The string takes the file's size first and one read fills it; binary mode keeps the bytes read
// equal to that size on every platform.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::string text(fs::file_size(p), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    return text;
}

// Repeats the largest arrays of a document (row lists and word lists) `times` times.
void Grow(boost::json::value& v, int times) {
    if (auto* obj = v.if_object()) {
        for (auto& kv : *obj) Grow(kv.value(), times);
        if (obj->size() > 8) return;
    } else if (auto* arr = v.if_array()) {
        // Only the first element decides: arrays of numbers, arrays of arrays and empty arrays
        // keep their length. The elements themselves are not visited, so lists inside a row are
        // not multiplied a second time.
        if (!arr->empty() && (arr->front().is_object() || arr->front().is_string())) {
            // Appending can reallocate the array, so the loop reads from a copy. It starts at 1
            // because the existing rows count as the first round: 20 rows with times 3 end as 60.
            const boost::json::array original = *arr;
            for (int i = 1; i < times; ++i)
                for (const auto& e : original) arr->push_back(e);
        }
    }
}

struct ContentSet {
    fs::path root;
    std::vector<fs::path> files;
    std::size_t bytes = 0;
};

// The static is built on the first call and shared by both benchmarks. Each calls this before its
// timed loop, so generating the files never counts towards a result.
const ContentSet& Content() {
    static const ContentSet set = [] {
        ContentSet s;
        s.root = fs::temp_directory_path() / "norvik_table_bench";
        // A folder left by an earlier run could hold documents that are not counted in bytes.
        fs::remove_all(s.root);
        const fs::path sample = ::testsupport::SourceDir() / "content" / "Table" / "en";
        std::size_t sampleBytes = 0;   // as written compactly
        for (const auto& e : fs::directory_iterator(sample))
            if (auto parsed = engine::json::Parse(ReadFile(e.path()))) sampleBytes += engine::json::Serialize(*parsed).size();
        // The division rounds down and the 1 makes up for it: a sample of 500,000 bytes gives 24 +
        // 1 = 25 rounds. Measuring the compact form matters, since indentation in the sample would
        // make the factor too small.
        const int times = static_cast<int>(kTargetBytes / sampleBytes) + 1;
        fs::create_directories(s.root / "Table" / "en");
        for (const auto& e : fs::directory_iterator(sample)) {
            auto parsed = engine::json::Parse(ReadFile(e.path()));
            if (!parsed) continue;
            // The term document keeps its keys: repeating them would only overwrite.
            if (e.path().stem() != "info_term") Grow(*parsed, times);
            const fs::path out = s.root / "Table" / "en" / e.path().filename();
            std::ofstream(out, std::ios::binary) << engine::json::Serialize(*parsed);
            s.files.push_back(out);
            s.bytes += fs::file_size(out);
        }
        return s;
    }();
    return set;
}

void BM_BareParse(benchmark::State& state) {
    const ContentSet& set = Content();
    for (auto _ : state) {
        for (const auto& f : set.files) {
            boost::system::error_code ec;
            // Reading the file is part of the timed work here, so the figure covers disk and
            // parser together.
            auto v = boost::json::parse(ReadFile(f), ec);
            benchmark::DoNotOptimize(v);
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * set.bytes));
    state.counters["MB"] = static_cast<double>(set.bytes) / 1e6;
}

void BM_LoadAllTables(benchmark::State& state) {
    const ContentSet& set = Content();
    engine::Log::SetLevel(engine::LogLevel::Error);
    for (auto _ : state) {
        // Emptying the singletons and building the world are setup, so the clock stands still for
        // them.
        state.PauseTiming();
        SingletonRegistry::ResetAllForTests();
        // The source is set after the reset, so that it goes to the instance the coming load uses.
        ResourceText::Instance().SetDocumentSource(std::make_shared<FolderTableDocumentSource>(set.root));
        engine::testing::TestWorld world;
        bool done = false;
        state.ResumeTiming();
        // The lambda captures nothing and takes the flag as a parameter: the closure is a
        // temporary that dies with this statement, while a coroutine's parameters live in its own
        // frame.
        world.StartRoutine([](bool& finished) -> engine::Routine {
            engine::Routine load = DoLoadTables(AllTableLoaders(), nullptr);
            co_await std::move(load);
            finished = true;
        }(done));
        world.RunUntil([&] { return done; }, 1000);
        // Reaching the limit marks the benchmark as failed, so a load cut short is not reported as
        // a fast one.
        if (!done) state.SkipWithError("the tables did not finish loading");
        state.PauseTiming();
        SingletonRegistry::ResetAllForTests();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * set.bytes));
    state.counters["MB"] = static_cast<double>(set.bytes) / 1e6;
}

} // namespace

BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
