#pragma once
// Local paths of the files the client fetches outside the asset system (terms documents, notice and
// banner pictures): a sub-folder and a file name under the downloaded-files folder. Both names come from
// servers, so each must be one plain name that stays inside the folder; anything else is refused and
// logged. No state: the download manager and the whisper history share these rules.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Norvik {

class FileManager {
public:
    // The downloaded-files folder (the persistent data folder unless a setting moves it), joined with
    // `path` when it is not blank, and created. None (logged) for a refused name or a folder that cannot
    // be made.
    static std::optional<std::filesystem::path> GetBaseDir(std::string_view path);
    // `GetBaseDir(path)` joined with `fileName`; none when either name is refused.
    static std::optional<std::filesystem::path> GetFullPath(std::string_view path, std::string_view fileName);
    static bool ExistsFile(std::string_view path, std::string_view fileName);
    // Exists and, when `fileSize` is above 0, has exactly that length.
    static bool ExistsFile(std::string_view path, std::string_view fileName, int64_t fileSize);
    // Whether "<folder>/<fullPathName>" exists; creates no folder. `fullPathName` is "<sub-folder>/<name>"
    // or "<name>", each part a plain name.
    static bool ExistsFile(std::string_view fullPathName);
    // "<folder>/<fullPathName>", each part joined safely; none for a part that is refused or a path that
    // would leave the folder. Creates no folder.
    static std::optional<std::filesystem::path> GetFullPathName(std::string_view fullPathName);
    // Creates or replaces the file with `data` (atomically); false (logged) on any failure.
    static bool WriteFile(std::string_view path, std::string_view fileName, std::string_view data);
};

} // namespace Norvik
