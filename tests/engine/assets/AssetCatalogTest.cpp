#include "engine/assets/AssetCatalog.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

using engine::AssetCatalog;
using engine::AssetKind;
using engine::LabelMergeKind;

namespace {

const std::string kSha(64, 'a');

std::vector<std::string> Addresses(const std::vector<engine::AssetLocation>& list) {
    std::vector<std::string> out;
    for (auto& l : list) out.push_back(l.address);
    return out;
}

} // namespace

TEST(AssetCatalog, ReadsEntriesWithDefaultsAndRemoteFields) {
    AssetCatalog catalog;
    ASSERT_TRUE(catalog.Parse(R"({"assets": [
        {"address": "Table/en/item.json", "kind": "json", "labels": ["Table"], "remote": true,
         "size": 120, "sha256": ")" + std::string(64, 'A') + R"("},
        {"address": "common", "file": "atlas/common.json", "kind": "atlas", "labels": ["Atlas", "Boot"]},
        {"address": "MailOne", "kind": "prefab"}
    ]})"));
    ASSERT_EQ(catalog.size(), 3u);

    const auto* table = catalog.Find("Table/en/item.json");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->file, "Table/en/item.json");   // the file defaults to the address
    EXPECT_EQ(table->kind, AssetKind::Json);
    EXPECT_TRUE(table->remote);
    EXPECT_EQ(table->size, 120);
    EXPECT_EQ(table->sha256, std::string(64, 'a'));  // kept in lower case for comparisons

    const auto* atlas = catalog.Find("common");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->file, "atlas/common.json");
    EXPECT_FALSE(atlas->remote);
    EXPECT_EQ(catalog.Find("MailOne")->file, "");

    // Look-ups are exact.
    EXPECT_FALSE(catalog.Exists("Common"));
    EXPECT_FALSE(catalog.Exists("Table/en/item"));
    EXPECT_FALSE(catalog.Exists("common "));
}

TEST(AssetCatalog, SkipsBadEntriesAndLogsThem) {
    struct Case {
        const char* name;
        std::string entry;
    };
    const std::vector<Case> cases = {
        {"not an object", R"("text")"},
        {"no address", R"({"kind": "text", "file": "a.txt"})"},
        {"empty address", R"({"address": "", "kind": "text"})"},
        {"unknown kind", R"({"address": "x", "kind": "movie"})"},
        {"no kind", R"({"address": "x"})"},
        {"labels not an array", R"({"address": "x", "kind": "text", "labels": "Table"})"},
        {"label not a text", R"({"address": "x", "kind": "text", "labels": [3]})"},
        {"remote without size", R"({"address": "x", "kind": "text", "remote": true, "sha256": ")" + kSha + R"("})"},
        {"remote with negative size", R"({"address": "x", "kind": "text", "remote": true, "size": -1, "sha256": ")" + kSha + R"("})"},
        {"remote without digest", R"({"address": "x", "kind": "text", "remote": true, "size": 3})"},
        {"remote with short digest", R"({"address": "x", "kind": "text", "remote": true, "size": 3, "sha256": "abc"})"},
        {"remote with non-hex digest", R"({"address": "x", "kind": "text", "remote": true, "size": 3, "sha256": ")" + std::string(64, 'z') + R"("})"},
        {"file not a text", R"({"address": "x", "kind": "text", "file": 5})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        AssetCatalog catalog;
        ASSERT_TRUE(catalog.Parse(R"({"assets": [)" + c.entry + R"(, {"address": "good", "kind": "text"}]})"));
        EXPECT_EQ(catalog.size(), 1u);
        EXPECT_TRUE(catalog.Exists("good"));
        EXPECT_FALSE(catalog.Exists("x"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "skipped"));
    }
}

TEST(AssetCatalog, RefusesHostilePaths) {
    const std::vector<std::string> hostile = {
        "../x", "a/../../x", "/etc/passwd", "a//b", "./a", "a/./b", "a/", "a\\..\\b", std::string("a\0b", 3), "a/\x01/b", "..",
    };
    for (const auto& path : hostile) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(AssetCatalog::SplitRelativePath(path).has_value());
        AssetCatalog catalog;
        engine::AssetLocation location;
        location.address = "evil";
        location.file = path;
        EXPECT_FALSE(catalog.Add(location));
        EXPECT_FALSE(catalog.Exists("evil"));
    }
    AssetCatalog catalog;
    catalog.Parse(R"({"assets": [{"address": "evil", "file": "../../outside.json", "kind": "json"},
                                 {"address": "abs", "file": "/tmp/x.json", "kind": "json"}]})");
    EXPECT_EQ(catalog.size(), 0u);

    auto ok = AssetCatalog::SplitRelativePath("Table/en/item.json");
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(*ok, (std::vector<std::string>{"Table", "en", "item.json"}));
}

TEST(AssetCatalog, KeepsTheFirstOfTwoEntriesWithOneAddress) {
    AssetCatalog catalog;
    catalog.Parse(R"({"assets": [{"address": "a", "file": "first.txt", "kind": "text"},
                                 {"address": "a", "file": "second.txt", "kind": "text"}]})");
    ASSERT_EQ(catalog.size(), 1u);
    EXPECT_EQ(catalog.Find("a")->file, "first.txt");
}

TEST(AssetCatalog, RefusesDocumentsWithoutAnAssetList) {
    for (const char* text : {"", "[]", "{\"assets\": {}}", "{\"assets\": [", "{}"}) {
        SCOPED_TRACE(text);
        AssetCatalog catalog;
        EXPECT_FALSE(catalog.Parse(text));
        EXPECT_EQ(catalog.size(), 0u);
    }
}

TEST(AssetCatalog, ListsLocationsByLabelInCatalogueOrder) {
    AssetCatalog catalog;
    catalog.Parse(R"({"assets": [
        {"address": "a", "kind": "text", "labels": ["Table", "en"]},
        {"address": "b", "kind": "text", "labels": ["Atlas"]},
        {"address": "c", "kind": "text", "labels": ["Table", "ko"]},
        {"address": "d", "kind": "text", "labels": ["Atlas", "en"]},
        {"address": "e", "kind": "text"}
    ]})");
    EXPECT_EQ(Addresses(catalog.LocationsByLabel("Table")), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(Addresses(catalog.LocationsByLabel("table")), std::vector<std::string>{});
    EXPECT_EQ(Addresses(catalog.LocationsByLabels({"Table", "Atlas"}, LabelMergeKind::Union)),
              (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(Addresses(catalog.LocationsByLabels({"en", "Atlas"}, LabelMergeKind::Intersection)),
              (std::vector<std::string>{"d"}));
    EXPECT_TRUE(catalog.LocationsByLabels({}, LabelMergeKind::Intersection).empty());
}
