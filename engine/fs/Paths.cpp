#include "engine/fs/Paths.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

namespace engine::fs {
namespace stdfs = std::filesystem;
namespace {

std::mutex s_mutex;
stdfs::path s_folder;   // empty: the default

// True when `inner` is `outer` itself or lies below it; both must be canonical.
bool IsWithin(const stdfs::path& inner, const stdfs::path& outer) {
    auto o = outer.begin(), i = inner.begin();
    for (; o != outer.end(); ++o, ++i) {
        if (o->empty()) continue;   // trailing separator
        if (i == inner.end() || *i != *o) return false;
    }
    return true;
}

} // namespace

void SetDataFolder(const stdfs::path& folder) {
    std::lock_guard lock(s_mutex);
    s_folder = folder;
}

stdfs::path DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return stdfs::path(xdg) / "norvik";
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return stdfs::path(home) / ".local" / "share" / "norvik";
    return stdfs::path("norvik-data");
}

stdfs::path DataFolder() {
    stdfs::path folder;
    {
        std::lock_guard lock(s_mutex);
        folder = s_folder.empty() ? DefaultDataFolder() : s_folder;
    }
    std::error_code ec;
    // The folder holds the player's records: made owner-only when this creates it.
    if (stdfs::create_directories(folder, ec)) stdfs::permissions(folder, stdfs::perms::owner_all, stdfs::perm_options::replace, ec);
    if (ec) Log("fs").Error("cannot create the data folder {}: {}", folder.string(), ec.message());
    return folder;
}

bool IsSafeName(std::string_view name) {
    if (name.empty() || name.size() > 255 || name == "." || name == "..") return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\') return false;
    return true;
}

namespace {
// `joined` (= base / a safe name) when, resolved, it stays strictly inside `canonicalBase`; its resolved
// form goes to `canonicalJoined`.
bool StaysWithin(const stdfs::path& joined, const stdfs::path& canonicalBase, stdfs::path& canonicalJoined) {
    // The name alone cannot climb out, but a symbolic link at `joined` (or a base that moves) can.
    // A dangling link would resolve to the base here and later create its target wherever it points.
    std::error_code ec;
    bool isLink = stdfs::is_symlink(stdfs::symlink_status(joined, ec));
    canonicalJoined = isLink ? stdfs::canonical(joined, ec) : stdfs::weakly_canonical(joined, ec);
    if (ec) return false;
    return canonicalJoined != canonicalBase && IsWithin(canonicalJoined, canonicalBase);
}
} // namespace

std::optional<stdfs::path> SafeJoin(const stdfs::path& base, std::string_view name) {
    if (!IsSafeName(name)) return std::nullopt;
    stdfs::path joined = base / stdfs::path(name);
    std::error_code ec;
    stdfs::path canonicalBase = stdfs::weakly_canonical(base, ec);
    if (ec) return std::nullopt;
    stdfs::path canonicalJoined;
    if (!StaysWithin(joined, canonicalBase, canonicalJoined)) return std::nullopt;
    return joined;
}

std::optional<stdfs::path> SafeJoinAll(const stdfs::path& base, std::span<const std::string> names) {
    std::error_code ec;
    stdfs::path canonicalBase = stdfs::weakly_canonical(base, ec);
    if (ec) return std::nullopt;
    stdfs::path joined = base;
    for (const auto& name : names) {
        if (!IsSafeName(name)) return std::nullopt;
        joined /= stdfs::path(name);
        stdfs::path canonicalJoined;
        if (!StaysWithin(joined, canonicalBase, canonicalJoined)) return std::nullopt;
        canonicalBase = std::move(canonicalJoined);
    }
    return joined;
}

} // namespace engine::fs
