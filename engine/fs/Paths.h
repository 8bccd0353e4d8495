#pragma once
// The persistent data folder and safe joining of names that come from servers, content or players.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine::fs {

// The folder set by the app's settings; empty restores the default. Takes effect for the next `DataFolder`.
void SetDataFolder(const std::filesystem::path& folder);

// $XDG_DATA_HOME/norvik, else $HOME/.local/share/norvik, else ./norvik-data.
std::filesystem::path DefaultDataFolder();

// The persistent data folder, created (with its parents) on first use. Creation failures are logged;
// the path is returned anyway so callers fail on their own file operations.
std::filesystem::path DataFolder();

// True for a single, plain file or folder name: not empty, not "." or "..", at most 255 bytes, and free
// of "/", "\\", NUL and other control characters.
bool IsSafeName(std::string_view name);

// `base` / `name` when `name` is safe and the result, with symbolic links resolved, stays inside `base`.
// Refused names give an empty optional; callers skip the entry and log it. Decode URL escapes before
// calling so an encoded ".." arrives here as "..".
std::optional<std::filesystem::path> SafeJoin(const std::filesystem::path& base, std::string_view name);

// `SafeJoin` one name after another (`base` / names[0] / names[1] ...), each step held to the same rule,
// with each step's resolved path reused as the next step's base instead of resolving it again.
std::optional<std::filesystem::path> SafeJoinAll(const std::filesystem::path& base, std::span<const std::string> names);
// `SafeJoinAll` for a caller that joins many names under one folder and keeps it resolved
// (`canonicalBase`, from `std::filesystem::weakly_canonical`): the folder is not resolved again on every
// join, and the result lies under `canonicalBase`.
std::optional<std::filesystem::path> SafeJoinAllResolved(const std::filesystem::path& canonicalBase, std::span<const std::string> names);

} // namespace engine::fs
