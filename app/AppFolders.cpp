/*
 * Finds the content pack to read and readies the data folder to write. Both functions ask the disk
 * directly: one tries candidate folders in order, the other returns the first problem as text for
 * the caller to print. Neither keeps state between calls.
 */
#include "AppFolders.h"

#include <fmt/format.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

namespace app {
namespace stdfs = std::filesystem;

stdfs::path DefaultContentFolder() {
    std::vector<stdfs::path> candidates;
    std::error_code ec;
    const stdfs::path exe = stdfs::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.has_parent_path()) {
        candidates.push_back(exe.parent_path() / "content");
        // The ".." stays in the path until `lexically_normal` folds it: a binary in /usr/bin gives
        // /usr/share/norvik/content.
        candidates.push_back(exe.parent_path() / ".." / "share" / "norvik" / "content");
    }
    const stdfs::path sourceTree = stdfs::path(NORVIK_SOURCE_DIR) / "content";
    candidates.push_back(sourceTree);
    for (const auto& folder : candidates)
        if (stdfs::is_regular_file(folder / "catalog.json", ec)) return folder.lexically_normal();
    return sourceTree.lexically_normal();
}

std::optional<std::string> PrepareDataFolder(const stdfs::path& folder) {
    std::error_code ec;
    // `status` follows symbolic links, so a link to a folder passes as a folder.
    const auto status = stdfs::status(folder, ec);
    if (stdfs::exists(status)) {
        if (!stdfs::is_directory(status)) return fmt::format("'{}' is not a folder", folder.string());
    } else {
        stdfs::create_directories(folder, ec);
        if (ec) return fmt::format("'{}' cannot be created: {}", folder.string(), ec.message());
        // It holds the player's records and keys: owner-only.
        stdfs::permissions(folder, stdfs::perms::owner_all, stdfs::perm_options::replace, ec);
        if (ec) return fmt::format("'{}' cannot be made private: {}", folder.string(), ec.message());
    }
    // Permission bits do not tell the whole story (read-only mounts, ACLs): a file is really made.
    std::string probe = (folder / ".norvik-write-check-XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return fmt::format("'{}' is not writable: {}", folder.string(), std::strerror(errno));
    ::close(fd);
    ::unlink(probe.c_str());
    return std::nullopt;
}

} // namespace app
