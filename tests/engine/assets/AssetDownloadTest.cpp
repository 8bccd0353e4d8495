#include "engine/assets/AssetSystem.h"

#include "AssetTestFiles.h"
#include "engine/assets/JsonAsset.h"
#include "engine/core/Log.h"
#include "engine/net/TlsSettings.h"
#include "support/TestCertificates.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

#include <map>

using namespace assettest;
using namespace std::chrono_literals;
using engine::AssetSystem;
using testsupport::TestReply;
using testsupport::TestServer;

namespace {

const std::string kItemPath = "Table/en/item.json";
const std::string kShipPath = "Table/en/ship_data.json";
const std::string kHeroPath = "hero/hero_001.json";

std::string Document(size_t bytes, char fill) {
    std::string body = "{\"rows\": \"";
    body += std::string(bytes > 12 ? bytes - 12 : 0, fill);
    body += "\"}";
    return body;
}

class AssetDownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        item = Document(2000, 'i');
        ship = Document(60000, 's');
        hero = Document(3000, 'h');
        WriteFile(served.path() / kItemPath, item);
        WriteFile(served.path() / kShipPath, ship);
        WriteFile(served.path() / kHeroPath, hero);
        server.ServeFolder("/content", served.path());
        WriteCatalogue(Sha(ship));
        Configure(cache.path(), server.Url("/content"));
    }

    void WriteCatalogue(const std::string& shipSha) {
        auto remote = [](const std::string& path, const std::string& kind, const std::string& labels,
                         size_t size, const std::string& sha) {
            return R"({"address": ")" + path + R"(", "kind": ")" + kind + R"(", "labels": )" + labels +
                   R"(, "remote": true, "size": )" + std::to_string(size) + R"(, "sha256": ")" + sha + R"("})";
        };
        WriteFile(content.path() / "local.txt", "local");
        WriteFile(content.path() / "catalog.json",
                  R"({"assets": [)" + remote(kItemPath, "json", R"(["Table"])", item.size(), Sha(item)) + "," +
                      remote(kShipPath, "json", R"(["Table", "Hero"])", ship.size(), shipSha) + "," +
                      remote(kHeroPath, "skeleton", R"(["Hero"])", hero.size(), Sha(hero)) + "," +
                      R"({"address": "local", "file": "local.txt", "kind": "text", "labels": ["Table"]}]})");
    }

    void Configure(const std::filesystem::path& cacheFolder, const std::string& baseUrl) {
        ASSERT_TRUE(assets().Configure({content.path(), cacheFolder, baseUrl, 10s}));
    }

    AssetSystem& assets() { return world.Service<AssetSystem>(); }

    std::int64_t DownloadSize(const std::string& label) {
        auto handle = assets().GetDownloadSizeAsync(label);
        world.RunUntil([&] { return handle.IsDone(); }, 5);
        EXPECT_TRUE(handle.Succeeded());
        return handle.ValueOr(-1);
    }

    bool Finish(const engine::AssetHandleBase& handle) {
        return PumpUntil(world, [&] { return handle.IsDone(); });
    }

    std::map<std::string, int> RequestsByPath() const {
        std::map<std::string, int> out;
        for (auto& r : server.Requests()) ++out[r.path];
        return out;
    }

    std::string item, ship, hero;
    TestServer server;
    TempFolder served;
    TempFolder content;
    TempFolder cache;
    engine::testing::TestWorld world;
};

TEST_F(AssetDownloadTest, SizeCountsRemoteFilesMissingFromTheCacheOrStale) {
    EXPECT_EQ(DownloadSize("Table"), static_cast<std::int64_t>(item.size() + ship.size()));
    EXPECT_EQ(DownloadSize("Hero"), static_cast<std::int64_t>(ship.size() + hero.size()));

    // A good copy counts nothing; a copy of the right size with other bytes counts in full.
    WriteFile(cache.path() / kItemPath, item);
    std::string stale = ship;
    stale[20] = 'X';
    WriteFile(cache.path() / kShipPath, stale);
    EXPECT_EQ(DownloadSize("Table"), static_cast<std::int64_t>(ship.size()));
    auto staleLoad = assets().LoadAssetAsync<engine::TextAsset>(kShipPath);
    world.Step();
    EXPECT_TRUE(staleLoad.Failed());
    auto goodLoad = assets().LoadAssetAsync<engine::TextAsset>(kItemPath);
    world.Step();
    EXPECT_TRUE(goodLoad.Succeeded());

    auto unknown = assets().GetDownloadSizeAsync("NoSuchLabel");
    world.Step();
    EXPECT_TRUE(unknown.Failed());
    EXPECT_EQ(unknown.ValueOr(-1), -1);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(AssetDownloadTest, DownloadsALabelWithProgressIntoTheCache) {
    server.OnPath("/content/" + kShipPath, TestReply::Ok(ship).After(300ms));
    auto before = assets().LoadAssetAsync<engine::JsonAsset>(kItemPath);
    world.Step();
    EXPECT_TRUE(before.Failed());   // remote entries are read from the cache only

    auto download = assets().DownloadDependenciesAsync("Table");
    EXPECT_EQ(download.GetDownloadStatus().totalBytes, static_cast<std::int64_t>(item.size() + ship.size()));
    std::vector<float> percents;
    ASSERT_TRUE(PumpUntil(world, [&] {
        percents.push_back(download.GetDownloadStatus().Percent());
        return download.IsDone();
    }));
    ASSERT_TRUE(download.Succeeded()) << download.Error();
    EXPECT_EQ(download.Result()->files, 2);
    EXPECT_EQ(download.Result()->bytes, static_cast<std::int64_t>(item.size() + ship.size()));
    EXPECT_FLOAT_EQ(download.GetDownloadStatus().Percent(), 1.0f);
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_TRUE(std::any_of(percents.begin(), percents.end(), [](float p) { return p > 0 && p < 1; }));

    EXPECT_EQ(FilesUnder(cache.path()), (std::vector<std::string>{kItemPath, kShipPath}));
    auto after = assets().LoadAssetAsync<engine::JsonAsset>(kItemPath);
    world.Step();
    ASSERT_TRUE(after.Succeeded());
    EXPECT_EQ(after.Result()->text(), item);
    EXPECT_EQ(DownloadSize("Table"), 0);

    // Nothing is fetched twice.
    auto again = assets().DownloadDependenciesAsync("Table");
    ASSERT_TRUE(Finish(again));
    EXPECT_TRUE(again.Succeeded());
    EXPECT_EQ(again.Result()->files, 0);
    EXPECT_EQ(server.RequestCount(), 2u);
}

TEST_F(AssetDownloadTest, CorruptedFileFailsTheDownloadAndIsNeverUsed) {
    WriteCatalogue(Sha(ship + "tampered"));   // the server's file no longer matches the catalogue
    Configure(cache.path(), server.Url("/content"));
    engine::LogCapture log;
    auto download = assets().DownloadDependenciesAsync("Table");
    ASSERT_TRUE(Finish(download));
    EXPECT_TRUE(download.Failed());
    EXPECT_NE(download.Error().find("SHA-256"), std::string::npos);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SHA-256 mismatch"));

    auto files = FilesUnder(cache.path());
    EXPECT_EQ(std::count(files.begin(), files.end(), kShipPath), 0);
    for (auto& f : files) EXPECT_EQ(f, kItemPath) << "left behind: " << f;   // a checked file may stay
    auto load = assets().LoadAssetAsync<engine::TextAsset>(kShipPath);
    world.Step();
    EXPECT_TRUE(load.Failed());
    EXPECT_EQ(DownloadSize("Table"), static_cast<std::int64_t>(ship.size()));
}

TEST_F(AssetDownloadTest, FailuresMidwayLeaveNoPartialFiles) {
    struct Case {
        const char* name;
        TestReply reply;
    };
    const std::vector<Case> cases = {
        {"server closes mid-body", TestReply::Cut(ship, 20000)},
        {"connection dropped before a reply", TestReply::Dropped()},
        {"not found", TestReply::Status(404, "missing")},
        {"server error", TestReply::Status(500)},
        {"body longer than listed", TestReply::Ok(ship + "extra")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.ClearRoutes();
        server.ServeFolder("/content", served.path());
        server.OnPath("/content/" + kShipPath, c.reply);
        // The other file of the label is slow, so it is still in flight when the label fails.
        server.OnPath("/content/" + kItemPath, TestReply::Ok(item).After(200ms));
        TempFolder caseCache;
        Configure(caseCache.path(), server.Url("/content"));
        auto download = assets().DownloadDependenciesAsync("Table");
        ASSERT_TRUE(Finish(download));
        EXPECT_TRUE(download.Failed());
        EXPECT_FALSE(download.Error().empty());
        ASSERT_TRUE(PumpUntil(world, [&] { return assets().ActiveDownloadCount() == 0; }));
        world.Step(2);
        EXPECT_EQ(FilesUnder(caseCache.path()), std::vector<std::string>{});
        EXPECT_FALSE(assets().IsCached(*assets().Catalog().Find(kShipPath)));
    }
}

TEST_F(AssetDownloadTest, EndingTheWorldMidwayLeavesNoFiles) {
    server.OnPath("/content/" + kShipPath, TestReply::Ok(ship).After(300ms));
    server.OnPath("/content/" + kItemPath, TestReply::Ok(item).After(300ms));
    TempFolder ownCache;
    {
        engine::testing::TestWorld other;
        auto& assets = other.Service<AssetSystem>();
        ASSERT_TRUE(assets.Configure({content.path(), ownCache.path(), server.Url("/content"), 10s}));
        auto download = assets.DownloadDependenciesAsync("Table");
        ASSERT_TRUE(PumpUntil(other, [&] { return server.RequestCount() >= 2; }));
        EXPECT_FALSE(download.IsDone());
    }
    EXPECT_EQ(FilesUnder(ownCache.path()), std::vector<std::string>{});
}

TEST_F(AssetDownloadTest, FailsAtTheStartWhenTheServerIsDown) {
    Configure(cache.path(), "http://127.0.0.1:" + std::to_string(testsupport::UnusedLoopbackPort()) + "/content");
    auto download = assets().DownloadDependenciesAsync("Hero");
    EXPECT_FALSE(download.IsDone());   // the refused connection is only known in a later frame
    ASSERT_TRUE(Finish(download));
    EXPECT_TRUE(download.Failed());
    EXPECT_EQ(download.Result(), nullptr);
    EXPECT_EQ(FilesUnder(cache.path()), std::vector<std::string>{});

    // No content address, one of another scheme, or an unknown label fails on return, without a request.
    for (const char* url : {"", "ftp://127.0.0.1/content", "http://", "http://127.0.0.1/a b"}) {
        SCOPED_TRACE(url);
        Configure(cache.path(), url);
        EXPECT_TRUE(assets().DownloadDependenciesAsync("Hero").Failed());
    }
    EXPECT_TRUE(assets().DownloadDependenciesAsync("NoSuchLabel").Failed());
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(AssetDownloadTest, MergesParallelDownloadsOfOneLabelAndOneFile) {
    server.OnPath("/content/" + kShipPath, TestReply::Ok(ship).After(200ms));
    server.OnPath("/content/" + kItemPath, TestReply::Ok(item).After(200ms));
    auto first = assets().DownloadDependenciesAsync("Table");
    auto second = assets().DownloadDependenciesAsync("Table");
    auto hero = assets().DownloadDependenciesAsync("Hero");   // shares the ship file with "Table"
    EXPECT_TRUE(first == second);
    EXPECT_FALSE(first == hero);
    ASSERT_TRUE(Finish(first));
    ASSERT_TRUE(Finish(hero));
    EXPECT_TRUE(second.Succeeded());
    EXPECT_TRUE(hero.Succeeded()) << hero.Error();
    EXPECT_EQ(RequestsByPath(), (std::map<std::string, int>{
                                    {"/content/" + kHeroPath, 1}, {"/content/" + kShipPath, 1}, {"/content/" + kItemPath, 1}}));

    // Releasing merged handles is harmless and leaves the other's result.
    assets().Release(first);
    EXPECT_NE(second.Result(), nullptr);
    assets().Release(second);
    EXPECT_EQ(DownloadSize("Hero"), 0);
}

} // namespace

namespace {

TEST_F(AssetDownloadTest, StalledFileFailsAtTheStallLimit) {
    server.OnPath("/content/" + kShipPath, TestReply::Stalled(ship, 20000));
    engine::AssetSettings settings{content.path(), cache.path(), server.Url("/content"), 10s};
    settings.downloadStallLimit = 300ms;
    ASSERT_TRUE(assets().Configure(settings));
    auto start = std::chrono::steady_clock::now();
    auto download = assets().DownloadDependenciesAsync("Table");
    ASSERT_TRUE(Finish(download));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    EXPECT_TRUE(download.Failed());
    EXPECT_NE(download.Error().find("timeout"), std::string::npos) << download.Error();
    ASSERT_TRUE(PumpUntil(world, [&] { return assets().ActiveDownloadCount() == 0; }));
    for (auto& f : FilesUnder(cache.path())) EXPECT_EQ(f, kItemPath) << "left behind: " << f;   // a checked file may stay
}

TEST_F(AssetDownloadTest, DownloadsOverHttpsTrustingTheClientsCaFile) {
    testsupport::TestCertificateAuthority ca;
    TestServer secure(ca.Issue({"127.0.0.1"}));
    secure.ServeFolder("/content", served.path());
    Configure(cache.path(), secure.Url("/content"));
    auto untrusted = assets().DownloadDependenciesAsync("Table");
    ASSERT_TRUE(Finish(untrusted));
    EXPECT_TRUE(untrusted.Failed());
    EXPECT_NE(untrusted.Error().find("tls"), std::string::npos) << untrusted.Error();

    engine::net::SetDefaultCaFile(ca.CaFile().string());
    auto trusted = assets().DownloadDependenciesAsync("Table");
    ASSERT_TRUE(Finish(trusted));
    engine::net::SetDefaultCaFile({});
    ASSERT_TRUE(trusted.Succeeded()) << trusted.Error();
    EXPECT_EQ(trusted.Result()->files, 2);
    EXPECT_EQ(FilesUnder(cache.path()), (std::vector<std::string>{kItemPath, kShipPath}));
}

} // namespace
