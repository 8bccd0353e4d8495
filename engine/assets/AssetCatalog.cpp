#include "engine/assets/AssetCatalog.h"

#include "engine/core/Log.h"
#include "engine/fs/Files.h"
#include "engine/fs/Paths.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

const Log s_log("assets");

bool IsHexDigest(std::string_view text) {
    return text.size() == 64 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::string ToLower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Why `value` cannot be an entry, or empty when it is one; fills `out`.
std::string ReadEntry(const json::Value& value, AssetLocation& out) {
    const auto* obj = value.if_object();
    if (!obj) return "not an object";
    const auto* address = obj->if_contains("address");
    if (!address || !address->is_string() || address->get_string().empty()) return "no address";
    out.address = std::string(address->get_string());

    const auto* kind = obj->if_contains("kind");
    if (!kind || !kind->is_string()) return "no kind";
    auto parsed = ParseAssetKind(std::string_view(kind->get_string()));
    if (!parsed) return "unknown kind";
    out.kind = *parsed;

    if (const auto* file = obj->if_contains("file"); file && !file->is_null()) {
        if (!file->is_string()) return "file is not a string";
        out.file = std::string(file->get_string());
    } else if (out.kind != AssetKind::Prefab) {
        out.file = out.address;
    }

    if (const auto* labels = obj->if_contains("labels"); labels && !labels->is_null()) {
        const auto* arr = labels->if_array();
        if (!arr) return "labels is not an array";
        for (const auto& l : *arr) {
            if (!l.is_string() || l.get_string().empty()) return "a label is not a text";
            out.labels.emplace_back(l.get_string());
        }
    }

    if (const auto* remote = obj->if_contains("remote"); remote && !remote->is_null()) {
        if (!remote->is_bool()) return "remote is not a flag";
        out.remote = remote->get_bool();
    }
    if (out.remote) {
        auto size = obj->if_contains("size") ? json::AsInt64(obj->at("size"), false) : std::nullopt;
        if (!size || *size < 0) return "remote entry without a size";
        out.size = *size;
        const auto* sha = obj->if_contains("sha256");
        if (!sha || !sha->is_string() || !IsHexDigest(std::string_view(sha->get_string())))
            return "remote entry without a SHA-256";
        out.sha256 = ToLower(std::string_view(sha->get_string()));
    }
    return {};
}

} // namespace

std::optional<std::vector<std::string>> AssetCatalog::SplitRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return std::nullopt;
    std::vector<std::string> segments;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        if (!fs::IsSafeName(segment)) return std::nullopt;
        segments.emplace_back(segment);
        start = end + 1;
    }
    return segments;
}

bool AssetCatalog::Add(AssetLocation location) {
    if (location.address.empty()) {
        s_log.Warn("catalogue entry without an address skipped");
        return false;
    }
    if (location.kind != AssetKind::Prefab || !location.file.empty()) {
        if (!SplitRelativePath(location.file)) {
            s_log.Warn("catalogue entry {} refused: unsafe file path", location.address);
            return false;
        }
    }
    if (m_byAddress.count(location.address)) {
        s_log.Warn("catalogue entry {} skipped: the address is listed twice", location.address);
        return false;
    }
    m_byAddress.emplace(location.address, m_locations.size());
    m_locations.push_back(std::move(location));
    return true;
}

bool AssetCatalog::Parse(std::string_view text) {
    auto parsed = json::Parse(text);
    if (!parsed) {
        s_log.Error("catalogue is not valid JSON: {} at {}", parsed.error().message, parsed.error().offset);
        return false;
    }
    const auto* assets = json::FindArray(*parsed, "assets");
    if (!assets) {
        s_log.Error("catalogue has no \"assets\" array");
        return false;
    }
    size_t index = 0;
    for (const auto& value : *assets) {
        AssetLocation location;
        std::string why = ReadEntry(value, location);
        if (!why.empty()) {
            s_log.Warn("catalogue entry {} ({}) skipped: {}", index, location.address.empty() ? "?" : location.address, why);
        } else {
            Add(std::move(location));
        }
        ++index;
    }
    return true;
}

bool AssetCatalog::LoadFile(const std::filesystem::path& path) {
    auto text = fs::ReadAll(path);
    if (!text) {
        s_log.Error("cannot read the catalogue {}", path.string());
        return false;
    }
    return Parse(*text);
}

void AssetCatalog::Clear() {
    m_locations.clear();
    m_byAddress.clear();
}

const AssetLocation* AssetCatalog::Find(std::string_view address) const {
    auto it = m_byAddress.find(std::string(address));
    return it == m_byAddress.end() ? nullptr : &m_locations[it->second];
}

std::vector<AssetLocation> AssetCatalog::LocationsByLabel(std::string_view label) const {
    std::vector<AssetLocation> out;
    for (const auto& l : m_locations) {
        if (l.HasLabel(label)) out.push_back(l);
    }
    return out;
}

std::vector<AssetLocation> AssetCatalog::LocationsByLabels(const std::vector<std::string>& labels,
                                                           LabelMergeKind merge) const {
    std::vector<AssetLocation> out;
    if (labels.empty()) return out;
    for (const auto& l : m_locations) {
        auto has = [&](const std::string& label) { return l.HasLabel(label); };
        bool take = merge == LabelMergeKind::Union ? std::any_of(labels.begin(), labels.end(), has)
                                                   : std::all_of(labels.begin(), labels.end(), has);
        if (take) out.push_back(l);
    }
    return out;
}

} // namespace engine
