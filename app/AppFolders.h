#pragma once
// The folders a run of the client stands on: the content pack it reads and the data folder it writes.
#include <filesystem>
#include <optional>
#include <string>

namespace app {

// The content pack used when none is given: next to the installed binary ("content" beside it, or
// "../share/norvik/content"), else the source tree this binary was built from. A candidate counts when
// it holds a "catalog.json"; with none, the source tree's folder is named so the error can say where.
std::filesystem::path DefaultContentFolder();

// Makes the persistent data folder ready: created (owner-only, 0700) when missing, and checked to be a
// folder this user can write. Returns why it cannot be used, or nothing when it can.
std::optional<std::string> PrepareDataFolder(const std::filesystem::path& folder);

} // namespace app
