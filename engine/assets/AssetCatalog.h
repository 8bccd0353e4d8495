#pragma once
// The content catalogue: every address with its file, kind and labels (`catalog.json`). Bad entries
// are logged and skipped, so one broken line never hides the rest of the pack.
//
//   { "assets": [ { "address": "Table/en/item.json", "file": "Table/en/item.json", "kind": "json",
//                   "labels": ["Table"], "remote": true, "size": 1234, "sha256": "<64 hex>" } ] }
//
// `file` defaults to the address and must be a relative path of plain names ("a/b.json"); remote
// entries also carry their size and SHA-256. Prefab entries need no file.
#include "engine/assets/AssetTypes.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

enum class LabelMergeKind : int { Union = 0, Intersection = 1 };

class AssetCatalog {
public:
    // Reads a catalogue document; false (logged) when it is not a JSON object with an "assets" array.
    // Entries that fail their checks are skipped with a log line.
    bool Parse(std::string_view text);
    bool LoadFile(const std::filesystem::path& path);

    // Adds one entry after the same checks as the document's; false (logged) when refused.
    bool Add(AssetLocation location);
    void Clear();

    bool Exists(std::string_view address) const { return Find(address) != nullptr; }
    // Exact match; null when the address is unknown.
    const AssetLocation* Find(std::string_view address) const;
    // Entries carrying `label`, in catalogue order.
    std::vector<AssetLocation> LocationsByLabel(std::string_view label) const;
    // Entries carrying any (union) or all (intersection) of `labels`, in catalogue order.
    std::vector<AssetLocation> LocationsByLabels(const std::vector<std::string>& labels, LabelMergeKind merge) const;
    const std::vector<AssetLocation>& Locations() const { return m_locations; }
    size_t size() const { return m_locations.size(); }

    // The segments of a catalogue path, or none when it is empty, absolute, or holds "..", ".", empty
    // segments, backslashes or control characters.
    static std::optional<std::vector<std::string>> SplitRelativePath(std::string_view path);

private:
    std::vector<AssetLocation> m_locations;
    std::unordered_map<std::string, size_t> m_byAddress;
};

} // namespace engine
