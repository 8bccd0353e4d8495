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
// `base` / `name` (a safe name) when, resolved, it stays strictly inside `base`; the path to go on from
// goes to `next`. Only the new name can take the path elsewhere: a plain name, or one that does not
// exist yet, lies inside `base` whatever `base` itself resolves to, so one look at the name settles it,
// and `base` is resolved (a system call per folder of the path) only when the name is a symbolic link.
// A link is followed to the end and must land inside; `next` is then its resolved form and `resolved`
// turns true. `resolved` says whether `base` is resolved already. (A dangling link would otherwise
// resolve to the base here and later create its target wherever it points.)
bool StepWithin(const stdfs::path& base, bool& resolved, std::string_view name, stdfs::path& next) {
    stdfs::path joined = base / stdfs::path(name);
    std::error_code ec;
    const stdfs::file_status status = stdfs::symlink_status(joined, ec);
    if (stdfs::is_symlink(status)) {
        const stdfs::path canonicalBase = resolved ? base : stdfs::weakly_canonical(base, ec);
        if (ec) return false;
        next = stdfs::canonical(joined, ec);
        if (ec) return false;
        resolved = true;
        return next != canonicalBase && IsWithin(next, canonicalBase);
    }
    if (ec && status.type() != stdfs::file_type::not_found) return false;
    next = std::move(joined);
    return true;
}

std::optional<stdfs::path> JoinWithin(const stdfs::path& base, bool resolved, std::span<const std::string> names) {
    stdfs::path joined = base;
    for (const auto& name : names) {
        if (!IsSafeName(name)) return std::nullopt;
        stdfs::path next;
        if (!StepWithin(joined, resolved, name, next)) return std::nullopt;
        joined = std::move(next);
    }
    return joined;
}
} // namespace

std::optional<stdfs::path> SafeJoin(const stdfs::path& base, std::string_view name) {
    if (!IsSafeName(name)) return std::nullopt;
    bool resolved = false;
    stdfs::path next;
    if (!StepWithin(base, resolved, name, next)) return std::nullopt;
    return base / stdfs::path(name);
}

std::optional<stdfs::path> SafeJoinAll(const stdfs::path& base, std::span<const std::string> names) {
    // The checks follow the links; the caller gets the path as it asked for it.
    if (!JoinWithin(base, false, names)) return std::nullopt;
    stdfs::path joined = base;
    for (const auto& name : names) joined /= stdfs::path(name);
    return joined;
}

std::optional<stdfs::path> SafeJoinAllResolved(const stdfs::path& canonicalBase, std::span<const std::string> names) {
    return JoinWithin(canonicalBase, true, names);
}

} // namespace engine::fs
