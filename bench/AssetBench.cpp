// Cost of the asset system's hot paths: reading a large catalogue, loads of assets already in memory
// (the per-picture path of lists), first loads of table documents (the boot), and the cache check of a
// remote label with and without the remembered digests.
#include "engine/assets/AssetSystem.h"
#include "engine/assets/JsonAsset.h"
#include "engine/crypto/Crypto.h"
#include "engine/testing/TestWorld.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

using namespace engine;
namespace stdfs = std::filesystem;

namespace {

// A scratch folder for one benchmark, deleted with the object. The random suffix keeps runs at the
// same time apart. Each benchmark declares it before its world, so the world is destroyed first
// and the files outlast everything that reads them.
struct Pack {
    stdfs::path root = stdfs::temp_directory_path() / ("norvik-asset-bench-" + std::to_string(std::random_device{}()));
    Pack() { stdfs::create_directories(root / "content"); }
    ~Pack() {
        // The overload with an error code does not throw for file system errors; an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        stdfs::remove_all(root, ec);
    }
    void Write(const stdfs::path& path, const std::string& bytes) const {
        stdfs::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the bytes are on file
        // before the asset system is configured.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    AssetSettings Settings() const { return {root / "content", root / "cache", "http://127.0.0.1:1", {}}; }
};

// Builds one catalogue entry as JSON text, leaving the object open until the remote fields, if
// wanted, are added. `Entry(7, false)` is a local sprite at "single/item/item_7.png". Digest and
// size matter only where cached files are checked; the parse benchmark leaves them at their
// defaults.
std::string Entry(int i, bool remote, const std::string& sha = std::string(64, '0'), size_t size = 0) {
    std::string e = R"({"address": "single/item/item_)" + std::to_string(i) + R"(.png", "kind": "sprite", "labels": ["Single"])";
    if (remote) e += R"(, "remote": true, "size": )" + std::to_string(size) + R"(, "sha256": ")" + sha + "\"";
    return e + "}";
}

std::string Catalogue(const std::vector<std::string>& entries) {
    std::string text = R"({"assets": [)";
    // The comma goes before each entry except the first, so one entry or none still gives valid
    // JSON.
    for (size_t i = 0; i < entries.size(); ++i) text += (i ? "," : "") + entries[i];
    return text + "]}";
}

// Every second entry is remote, so both shapes are parsed: 500 of each for the argument 1000. The
// text is built before the timed loop.
void BM_CatalogueParse(benchmark::State& state) {
    std::vector<std::string> entries;
    for (int i = 0; i < state.range(0); ++i) entries.push_back(Entry(i, i % 2 == 0));
    std::string text = Catalogue(entries);
    for (auto _ : state) {
        // A new catalogue each round keeps entries of the last round out of the measurement; its
        // construction and destruction are timed as well.
        AssetCatalog catalog;
        benchmark::DoNotOptimize(catalog.Parse(text));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_CatalogueParse)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// 1000 loads of one loaded atlas sprite per frame, released again: what list cells cost.
void BM_LoadsOfLoadedAssets(benchmark::State& state) {
    Pack pack;
    pack.Write(pack.root / "content/atlas.json", R"({"sprites": [{"name": "a", "width": 8, "height": 8}]})");
    pack.Write(pack.root / "content/catalog.json", R"({"assets": [{"address": "atlas", "file": "atlas.json", "kind": "atlas"}]})");
    engine::testing::TestWorld world;
    auto& assets = world.Service<AssetSystem>();
    assets.Configure(pack.Settings());
    // This handle is held through the whole loop, so releasing the other 1000 never drops the last
    // use of the sprite. The step after it completes the load before timing starts.
    auto keep = assets.LoadAssetAsync<Sprite>("atlas[a]");
    world.Step();
    std::vector<AssetHandle<Sprite>> handles(1000);
    for (auto _ : state) {
        for (auto& h : handles) h = assets.LoadAssetAsync<Sprite>("atlas[a]");
        world.Step();
        // Released before the next round overwrites the handles, so loads and releases stay
        // balanced.
        for (auto& h : handles) assets.Release(h);
    }
    // Counts single loads, not rounds, so the reported rate is loads per second.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 1000);
}
BENCHMARK(BM_LoadsOfLoadedAssets)->Unit(benchmark::kMicrosecond);

// 49 table documents of 100 kB read and parsed in one frame, then freed.
void BM_FirstLoadsOfTables(benchmark::State& state) {
    Pack pack;
    std::vector<std::string> entries;
    std::string rows = R"({"root": {"list": [)";
    for (int r = 0; r < 1000; ++r) rows += std::string(r ? "," : "") + R"({"id": )" + std::to_string(r) + R"(, "name": "row name text", "value": 12.5})";
    rows += "]}}";
    for (int i = 0; i < 49; ++i) {
        // The entry names no separate file, so the document is written under the content folder at
        // its own address.
        std::string address = "Table/en/t" + std::to_string(i) + ".json";
        pack.Write(pack.root / "content" / address, rows);
        entries.push_back(R"({"address": ")" + address + R"(", "kind": "json"})");
    }
    pack.Write(pack.root / "content/catalog.json", Catalogue(entries));
    engine::testing::TestWorld world;
    auto& assets = world.Service<AssetSystem>();
    assets.Configure(pack.Settings());
    // One slot for each document written above; this count, the loops and the byte total must
    // change together.
    std::vector<AssetHandle<JsonAsset>> handles(49);
    for (auto _ : state) {
        for (int i = 0; i < 49; ++i) handles[i] = assets.LoadAssetAsync<JsonAsset>("Table/en/t" + std::to_string(i) + ".json");
        world.Step();
        for (auto& h : handles) assets.Release(h);
        // Without this the documents could stay in memory after their release, and later rounds
        // would measure loaded assets instead of reading and parsing. It must follow the releases,
        // since a document still in use is not unused.
        assets.UnloadUnused();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 49 * static_cast<int64_t>(rows.size()));
}
BENCHMARK(BM_FirstLoadsOfTables)->Unit(benchmark::kMillisecond);

// Download size of a label of 50 cached files of 256 kB: the first check hashes them, later ones don't.
void BM_DownloadSizeOfCachedLabel(benchmark::State& state) {
    // Argument 0 makes each round check the files anew. With 1 the digests are kept between
    // rounds, though the first round still pays for the hashing, as nothing warms it up before the
    // loop.
    const bool remembered = state.range(0) != 0;
    Pack pack;
    std::string bytes(256 * 1024, 'x');
    // All 50 files have the same bytes, so one digest serves every entry.
    std::string sha = crypto::Sha256Hex(bytes);
    std::vector<std::string> entries;
    for (int i = 0; i < 50; ++i) {
        // The path below the cache folder repeats the address that `Entry` gives the same number.
        // With size and digest matching too, the file counts as already downloaded.
        pack.Write(pack.root / "cache/single/item" / ("item_" + std::to_string(i) + ".png"), bytes);
        entries.push_back(Entry(i, true, sha, bytes.size()));
    }
    pack.Write(pack.root / "content/catalog.json", Catalogue(entries));
    engine::testing::TestWorld world;
    auto& assets = world.Service<AssetSystem>();
    assets.Configure(pack.Settings());
    for (auto _ : state) {
        if (!remembered) {
            // Configuring reads the catalogue again, which is not part of the check, so the clock
            // stands still meanwhile.
            state.PauseTiming();
            assets.Configure(pack.Settings());   // forgets the checked files
            state.ResumeTiming();
        }
        auto size = assets.GetDownloadSizeAsync("Single");
        world.Step();
        // The fallback -1 stands for a result that is not there, which keeps it distinct from a
        // size of 0, meaning nothing to download.
        benchmark::DoNotOptimize(size.ValueOr(-1));
    }
}
BENCHMARK(BM_DownloadSizeOfCachedLabel)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
