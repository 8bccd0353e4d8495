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
// At most the last `maxBytes` of the file. When the file is longer, the text starts after the first line
// break inside that tail, so it never begins with the back part of a cut line.
std::optional<std::string> ReadTail(const std::filesystem::path& path, std::uintmax_t maxBytes);

// Writes in place (truncating first). Use `AtomicReplace` where a reader must never see a partial file.
bool WriteAll(const std::filesystem::path& path, std::string_view data, FileMode mode = FileMode::Default);

// Writes a uniquely named temporary file beside `path`, syncs it, renames it over `path` and syncs the
// folder. Readers see the old file or the new one, never a mix; on failure the temporary is removed and
// the old file stays as it was.
bool AtomicReplace(const std::filesystem::path& path, std::string_view data, FileMode mode = FileMode::Default);

// Lines without their terminators; "\r\n" and "\n" both end a line, a UTF-8 byte-order mark is dropped,
// and a last line without a terminator still counts. A missing file gives an empty optional.
std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& path);

// The same over the file's last `maxFileBytes` only (see `ReadTail`); lines longer than `maxLineBytes`
// are left out and counted in `skippedLong`, so one huge line costs no more than the bytes read.
struct LineReadLimits {
    std::uintmax_t maxFileBytes = UINTMAX_MAX;
    std::size_t maxLineBytes = SIZE_MAX;
};
std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& path, LineReadLimits limits,
                                                  std::size_t* skippedLong = nullptr);

// Appends each line followed by "\n", creating the file when it is missing, and syncs it. A file whose
// last line was cut short (a crash mid-write) gets its line ended first, so the new lines stay whole.
bool AppendLines(const std::filesystem::path& path, std::span<const std::string> lines,
                 FileMode mode = FileMode::Default);
bool AppendLine(const std::filesystem::path& path, std::string_view line, FileMode mode = FileMode::Default);

// Each line followed by "\n", replaced atomically.
bool WriteLines(const std::filesystem::path& path, std::span<const std::string> lines,
                FileMode mode = FileMode::Default);

} // namespace engine::fs
