#pragma once
// Downloads plain files from web addresses into the downloaded-files folder, one action at a time: an
// action's files run in parallel, the next action starts when every file of the active one has ended.
// Also the single-file download the boot uses directly. A persistent component for the whole run; the
// game controller stops it on log-out.
#include "core/MonoSingleton.h"
#include "network/HttpServerInfo.h"
#include "start/FileManager.h"
#include "start/IFileDownManager.h"

#include "engine/net/HttpClient.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Sprite.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Norvik {

using Network::DownloadInfo;

class FileDownManager : public MonoSingleton<FileDownManager>, public FileManager, public IFileDownManager {
public:
    static constexpr int kDownloadTimeoutSeconds = 60;
    // A file that comes slower than this for this long is given up, so one slow server costs the boot
    // seconds, not the whole time-out.
    static constexpr long kMinimumBytesPerSecond = 1024;
    static constexpr int kMinimumRateSeconds = 10;

    struct FileDownloadAction {
        engine::Ref<engine::Behaviour> reciever;   // the object that asked; may be absent
        std::vector<DownloadInfo> infos;            // at least one
        std::function<void()> completed;           // may be absent
    };

    // Appends one action to the queue; an empty list is refused (logged), callers queue nothing then.
    void AddFilesInActions(engine::Behaviour* reciever, std::vector<DownloadInfo> downloadInfos, std::function<void()> completed);
    // Downloads `remoteUrl` into `GetBaseDir(targetPath)` under the url's last segment, through a "tmp_"
    // file that replaces the final one only when the transfer succeeded. `onCompleted` runs in every case;
    // a second download of the same target while one runs waits for it instead of starting again.
    engine::Routine DoDownloadFromRemote(std::string remoteUrl, std::string targetPath, std::function<void()> onCompleted,
                                         std::function<void(float)> onPercent);
    // True when the local file is missing, or `info.filesize` is above 0 and the length differs.
    static bool IsNotExistsFile(const DownloadInfo& info);
    // The picture of a stored file, or none when it is missing or does not decode.
    static std::optional<engine::Sprite> ReadTextureFileOrNullFromLocal(std::string_view path, std::string_view fileName);

    // Stops every running download (their transfers are aborted), empties the queue and clears the
    // active action.
    void Stop() override;

    size_t QueuedCount() const { return m_actionList.size(); }
    bool HasActiveAction() const { return m_activeAction.has_value(); }

    // The game controller stops the queue through its link while the queue lives.
    void Init() override { FileDownManagerLink::Set(this); }

protected:
    void LateUpdate() override;
    void OnDestroyPost() override {
        FileDownManagerLink::Unset(this);
        AbortTransfers();
    }

private:
    engine::Routine DoDownloadInfo(DownloadInfo info, std::function<void()> completed);
    void AbortTransfers();

    std::deque<FileDownloadAction> m_actionList;
    std::optional<FileDownloadAction> m_activeAction;
    int m_activeCount = 0;
    // Bumped by `Stop`, so routines of a stopped action cannot touch the next one.
    int m_generation = 0;
    std::vector<std::weak_ptr<engine::net::HttpTransfer>> m_transfers;
    std::set<std::filesystem::path> m_inFlight;
};

} // namespace Norvik
