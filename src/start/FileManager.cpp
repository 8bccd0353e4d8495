/*
 * Turns folder and file names into paths under the downloaded-files folder, then tests or writes
 * the file there. GetBaseDir settles the folder and GetFullPath adds the name; WriteFile and the
 * ExistsFile overloads that take both names go through them, so even an existence check can create
 * the folder. GetFullPathName is a separate route that splits one combined string and never calls
 * EnsureFolder. An empty optional carries a refusal up, and each caller turns it into false.
 */
#include "start/FileManager.h"

#include "network/HttpServerInfo.h"

#include "engine/core/Log.h"
#include "engine/fs/Files.h"
#include "engine/fs/Paths.h"

namespace Norvik {

namespace {
const engine::Log s_log("files");

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }
} // namespace

std::optional<std::filesystem::path> FileManager::GetBaseDir(std::string_view path) {
    std::filesystem::path dir = Network::HttpServerInfo::DownloadFolder();
    if (!IsBlank(path)) {
        auto joined = engine::fs::SafeJoin(dir, path);
        if (!joined) {
            s_log.Warn("folder name refused: {}", path);
            return std::nullopt;
        }
        dir = *joined;
    }
    if (!engine::fs::EnsureFolder(dir)) {
        s_log.Error("cannot create {}", dir.string());
        return std::nullopt;
    }
    return dir;
}

std::optional<std::filesystem::path> FileManager::GetFullPath(std::string_view path, std::string_view fileName) {
    auto dir = GetBaseDir(path);
    if (!dir) return std::nullopt;
    auto file = engine::fs::SafeJoin(*dir, fileName);
    if (!file) s_log.Warn("file name refused: {}", fileName);
    return file;
}

bool FileManager::ExistsFile(std::string_view path, std::string_view fileName) { return ExistsFile(path, fileName, 0); }

bool FileManager::ExistsFile(std::string_view path, std::string_view fileName, int64_t fileSize) {
    auto file = GetFullPath(path, fileName);
    if (!file) return false;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*file, ec)) return false;
    // A size of 0 or below asks for existence alone. With 1024, a file of 1000 bytes counts as
    // absent.
    if (fileSize <= 0) return true;
    // If the file vanishes after the check above, this overload reports it through `ec` instead of
    // throwing, and the answer is false.
    const auto length = std::filesystem::file_size(*file, ec);
    return !ec && length == static_cast<uintmax_t>(fileSize);
}

bool FileManager::ExistsFile(std::string_view fullPathName) {
    const auto file = GetFullPathName(fullPathName);
    std::error_code ec;
    return file && std::filesystem::exists(*file, ec);
}

std::optional<std::filesystem::path> FileManager::GetFullPathName(std::string_view fullPathName) {
    std::filesystem::path file = Network::HttpServerInfo::DownloadFolder();
    size_t start = 0;
    // `<=` lets an empty string or a trailing slash yield one last empty part for SafeJoin to
    // judge. "a/b" gives "a" at 0 and "b" at 2; start then becomes 4, past the size of 3, and the
    // loop ends.
    while (start <= fullPathName.size()) {
        size_t end = fullPathName.find('/', start);
        if (end == std::string_view::npos) end = fullPathName.size();
        auto joined = engine::fs::SafeJoin(file, fullPathName.substr(start, end - start));
        if (!joined) return std::nullopt;
        file = *joined;
        start = end + 1;
    }
    return file;
}

bool FileManager::WriteFile(std::string_view path, std::string_view fileName, std::string_view data) {
    auto file = GetFullPath(path, fileName);
    return file && engine::fs::AtomicReplace(*file, data);
}

} // namespace Norvik
