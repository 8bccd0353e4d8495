/*
 * Works through a queue of download actions and stores their files in the local folders.
 * LateUpdate takes the next action when none is active and starts one routine per file. Each
 * routine asks for the remote size, downloads when the local file does not match, and counts
 * itself off. The last to end frees the slot and runs the action's callback. The generation number
 * and the set of targets in flight keep stopped and parallel routines from disturbing one another.
 */
#include "start/FileDownManager.h"

#include "core/HelperImage.h"
#include "network/ReplyLimits.h"
#include "start/HelperNetwork.h"

#include "engine/core/Log.h"
#include "engine/fs/Files.h"
#include "engine/fs/Paths.h"
#include "engine/net/HttpService.h"
#include "engine/net/Url.h"

namespace Norvik {

namespace {
const engine::Log s_log("files");
} // namespace

void FileDownManager::AddFilesInActions(engine::Behaviour* reciever, std::vector<DownloadInfo> downloadInfos,
                                        std::function<void()> completed) {
    // An action without files would block the queue: no routine would ever count it off, so it
    // would stay active.
    if (downloadInfos.empty()) {
        s_log.Warn("a download action without files is refused");
        return;
    }
    m_actionList.push_back(FileDownloadAction{engine::Ref<engine::Behaviour>(reciever), std::move(downloadInfos), std::move(completed)});
}

void FileDownManager::LateUpdate() {
    if (m_activeAction || m_actionList.empty()) return;
    m_activeAction = std::move(m_actionList.front());
    m_actionList.pop_front();
    // Set before the routines start, since each lowers it. With three files it goes 3, 2, 1, 0 and
    // only the last call gets past the check below.
    m_activeCount = static_cast<int>(m_activeAction->infos.size());
    const int generation = m_generation;
    auto onFileEnded = [this, generation] {
        if (generation != m_generation || !m_activeAction) return;
        if (--m_activeCount > 0) return;
        // The action is moved out and the slot freed before the callback runs, so the callback may
        // queue more files or call Stop.
        auto action = std::move(*m_activeAction);
        m_activeAction.reset();
        // A receiver that is gone hears nothing; the queue goes on.
        if (action.reciever && action.completed) action.completed();
    };
    // A copy, because the last onFileEnded empties m_activeAction and the loop must not depend on
    // it.
    const auto infos = m_activeAction->infos;
    for (const auto& info : infos) StartRoutine(DoDownloadInfo(info, onFileEnded));
}

// Ends with `completed` whether the file was fetched, already present, failed or had no url;
// otherwise the action's count would never reach 0.
engine::Routine FileDownManager::DoDownloadInfo(DownloadInfo info, std::function<void()> completed) {
    if (!info.url.empty()) {
        auto size = std::make_shared<int64_t>(0);
        std::function<void(bool, int64_t)> onSize = [size](bool ok, int64_t length) { *size = ok ? length : 0; };
        engine::Routine asking = HelperNetwork::DoFileSize(info.url, std::move(onSize));
        co_await std::move(asking);
        co_await engine::NextFrame();
        // A failed size request counts as 0, so a stored file stays and a missing one is fetched.
        if (!ExistsFile(info.path, info.filename, *size)) {
            engine::Routine download = DoDownloadFromRemote(info.url, info.path, {}, {});
            co_await std::move(download);
        }
    }
    co_await engine::NextFrame();
    if (completed) completed();
}

engine::Routine FileDownManager::DoDownloadFromRemote(std::string remoteUrl, std::string targetPath, std::function<void()> onCompleted,
                                                      std::function<void(float)> onPercent) {
    const std::string fileName = HelperNetwork::FileNameOfUrl(remoteUrl);
    auto dir = GetBaseDir(targetPath);
    std::optional<std::filesystem::path> finalPath;
    std::optional<std::filesystem::path> tmpPath;
    if (dir && engine::fs::IsSafeName(fileName)) {
        finalPath = engine::fs::SafeJoin(*dir, fileName);
        tmpPath = engine::fs::SafeJoin(*dir, "tmp_" + fileName);
    }
    // Both names must resolve inside the folder. The callback still runs on refusal, so a caller
    // waiting for it goes on.
    if (!finalPath || !tmpPath) {
        s_log.Warn("download of {} skipped: unsafe local name", engine::net::UrlForLog(remoteUrl));
        if (onCompleted) onCompleted();
        co_return;
    }
    const std::filesystem::path target = *finalPath;
    if (m_inFlight.count(target)) {
        // The same file is on its way already: wait for that transfer rather than race it on one name.
        auto others = engine::Until([this, target] { return m_inFlight.count(target) == 0; });
        co_await others;
        // Tells only that the other transfer has ended, not that it stored the file.
        if (onCompleted) onCompleted();
        co_return;
    }
    m_inFlight.insert(target);
    auto request = engine::net::HttpRequest::Download(remoteUrl, *tmpPath);
    request.timeout = std::chrono::seconds(kDownloadTimeoutSeconds);
    request.minimumRate = {kMinimumBytesPerSecond, std::chrono::seconds(kMinimumRateSeconds)};
    request.maxBodyBytes = Network::ReplyLimits::TermsFileBytes;
    auto handle = engine::net::Http().Send(std::move(request));
    // The routine's handle keeps the transfer alive; the list holds weak references, just enough
    // for AbortTransfers to reach it.
    m_transfers.push_back(handle);
    engine::net::HttpTransfer* transfer = handle.get();   // plain pointer: see HttpGet::DoTransfer
    while (!transfer->IsDone()) {
        if (onPercent) onPercent(transfer->Progress() * 100.0f);
        co_await engine::NextFrame();
    }
    const auto& response = handle->Response();
    if (response.IsSuccess()) {
        // The "tmp_" file is complete (the client removes it on every failure); it replaces the final one
        // in one rename, so a reader sees the old file or the new one.
        std::error_code ec;
        std::filesystem::rename(*tmpPath, target, ec);
        if (ec) {
            s_log.Error("downloaded {} not stored: {}", fileName, ec.message());
            engine::fs::Remove(*tmpPath);
        }
    } else {
        if (response.error == engine::net::HttpErrorKind::Timeout)
            s_log.Warn("download of {} stalled (under {} bytes/s for {} s, or over {} s in all); going on without it",
                       engine::net::UrlForLog(remoteUrl), kMinimumBytesPerSecond, kMinimumRateSeconds, kDownloadTimeoutSeconds);
        else
            s_log.Warn("download of {} failed: {}", engine::net::UrlForLog(remoteUrl), engine::net::DescribeFailure(response));
        engine::fs::Remove(*tmpPath);
    }
    // Reached after success and failure alike. Without it, later downloads of this target would
    // wait until Stop clears the set.
    m_inFlight.erase(target);
    // This transfer is done by now, so its own entry goes too and the list keeps only running
    // ones.
    std::erase_if(m_transfers, [](const auto& t) { return t.expired() || t.lock()->IsDone(); });
    if (onCompleted) onCompleted();
}

bool FileDownManager::IsNotExistsFile(const DownloadInfo& info) {
    return !ExistsFile(info.path, info.filename, info.filesize);
}

// None as well when the file exists but cannot be read.
std::optional<engine::Sprite> FileDownManager::ReadTextureFileOrNullFromLocal(std::string_view path, std::string_view fileName) {
    if (!ExistsFile(path, fileName)) return std::nullopt;
    auto file = GetFullPath(path, fileName);
    auto bytes = file ? engine::fs::ReadAll(*file) : std::nullopt;
    if (!bytes) return std::nullopt;
    return HelperImage::ToSprite(*bytes, std::string(fileName));
}

void FileDownManager::AbortTransfers() {
    for (auto& weak : m_transfers)
        if (auto t = weak.lock()) t->Abort();
    m_transfers.clear();
}

// The routines go first, so none resumes to handle its aborted transfer. They also never reach
// their own clean-up, which is why the in-flight set is cleared here. Callbacks of dropped actions
// do not run.
void FileDownManager::Stop() {
    StopAllRoutines();
    AbortTransfers();
    m_inFlight.clear();
    m_actionList.clear();
    m_activeAction.reset();
    m_activeCount = 0;
    ++m_generation;
}

} // namespace Norvik
