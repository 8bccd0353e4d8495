#pragma once
// Whole-file and line-file access for the data folder. Failures are values (false or empty optional)
// and are logged with the path; nothing throws.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::fs {

// Mode of files this layer creates: `Default` is 0644 less the umask; `OwnerOnly` is 0600 and is also
// applied to an existing file that is replaced or appended to.
enum class FileMode : int { Default = 0, OwnerOnly = 1 };

bool Exists(const std::filesystem::path& path);
std::optional<std::uintmax_t> Length(const std::filesystem::path& path);   // regular files only
bool Remove(const std::filesystem::path& path);                            // true when gone afterwards
bool EnsureFolder(const std::filesystem::path& folder);

std::optional<std::string> ReadAll(const std::filesystem::path& path);

// Writes in place (truncating first). Use `AtomicReplace` where a reader must never see a partial file.
bool WriteAll(const std::filesystem::path& path, std::string_view data, FileMode mode = FileMode::Default);

// Writes a uniquely named temporary file beside `path`, syncs it, renames it over `path` and syncs the
// folder. Readers see the old file or the new one, never a mix; on failure the temporary is removed and
// the old file stays as it was.
bool AtomicReplace(const std::filesystem::path& path, std::string_view data, FileMode mode = FileMode::Default);

// Lines without their terminators; "\r\n" and "\n" both end a line, a UTF-8 byte-order mark is dropped,
// and a last line without a terminator still counts. A missing file gives an empty optional.
std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& path);

// Appends each line followed by "\n", creating the file when it is missing, and syncs it.
bool AppendLines(const std::filesystem::path& path, std::span<const std::string> lines,
                 FileMode mode = FileMode::Default);
bool AppendLine(const std::filesystem::path& path, std::string_view line, FileMode mode = FileMode::Default);

// Each line followed by "\n", replaced atomically.
bool WriteLines(const std::filesystem::path& path, std::span<const std::string> lines,
                FileMode mode = FileMode::Default);

} // namespace engine::fs
