// Remote content of the asset system: download sizes and label downloads into the local cache.
// A file travels: HTTP GET streamed into a uniquely named file of the cache's staging folder, SHA-256
// and size checked, then renamed into place. A file that fails any step is removed and never read.
#include "engine/assets/AssetSystem.h"

#include "engine/assets/AssetSystemImpl.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/crypto/Crypto.h"
#include "engine/fs/Files.h"
#include "engine/net/HttpService.h"
#include "engine/net/Url.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <unordered_set>

namespace engine {

namespace {

const Log s_log("assets");

constexpr const char* kStagingFolder = ".staging";

std::string StagingName() {
    std::array<std::uint8_t, 12> bytes{};
    if (!crypto::RandomBytes(bytes)) {
        // The generator is missing only on broken systems; a counter still keeps names apart in-process.
        static std::atomic<std::uint64_t> counter{0};
        auto n = ++counter;
        for (size_t i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(n >> (8 * i));
    }
    return crypto::ToHex(crypto::ByteView(bytes.data(), bytes.size())) + ".part";
}

bool IsUsableBaseUrl(const std::string& url) {
    std::string scheme = net::UrlScheme(url);
    if (scheme != "http" && scheme != "https") return false;
    std::string_view rest = std::string_view(url).substr(scheme.size());
    if (rest.substr(0, 3) != "://" || rest.size() <= 3) return false;
    // Control characters or blanks would let the address be cut or extended by whoever set it.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
}

std::string FileUrl(const std::string& base, std::string_view file) {
    std::string url = base;
    size_t start = 0;
    while (start <= file.size()) {
        size_t end = file.find('/', start);
        if (end == std::string_view::npos) end = file.size();
        url += '/';
        url += net::UrlEscape(file.substr(start, end - start));
        start = end + 1;
    }
    return url;
}

} // namespace

// ---- AssetSystem: remote content ----

DownloadSizeHandle AssetSystem::GetDownloadSizeAsync(std::string label) {
    auto op = std::make_shared<AssetOperation>(std::move(label));
    m_impl->pendingSizes.push_back(Impl::PendingSize{op, m_impl->Frame()});
    return DownloadSizeHandle(op);
}

DownloadHandle AssetSystem::DownloadDependenciesAsync(std::string label) {
    auto& impl = *m_impl;
    for (auto& d : impl.downloads) {
        if (d->op->Key() == label && !d->op->isDone()) return DownloadHandle(d->op);
    }
    auto download = std::make_shared<Impl::LabelDownload>();
    download->op = std::make_shared<AssetOperation>(label);
    download->frame = impl.Frame();

    // A download that cannot start fails at once, so the caller can tell it from one that broke midway.
    auto refuse = [&](std::string why) {
        s_log.Warn("download of label {} cannot start: {}", label, why);
        impl.DropJobs(*download);
        download->op->Fail(std::move(why));
        return DownloadHandle(download->op);
    };
    if (impl.catalog.LocationsByLabel(label).empty()) return refuse("no entry carries the label");
    std::vector<AssetLocation> missing;
    for (auto& location : impl.RemoteFilesOf(label)) {
        if (!impl.IsCached(location)) missing.push_back(std::move(location));
    }
    if (!missing.empty() && !IsUsableBaseUrl(impl.settings.contentBaseUrl)) return refuse("no usable content address");
    for (const auto& location : missing) {
        std::string why;
        auto job = impl.StartFile(location, why);
        if (!job) return refuse(why);
        ++job->waiters;
        download->jobs.push_back(job);
        download->total += location.size;
    }
    download->op->SetDownload(0, download->total);
    impl.downloads.push_back(download);
    return DownloadHandle(download->op);
}

bool AssetSystem::IsCached(const AssetLocation& location) { return m_impl->IsCached(location); }

size_t AssetSystem::ActiveDownloadCount() const { return m_impl->fileJobs.size(); }

// ---- Impl ----

void AssetSystem::Impl::PrepareCache() {
    cacheRoot = settings.cacheFolder;
    cachePaths.clear();
    if (!fs::EnsureFolder(cacheRoot)) {
        s_log.Error("cannot create the content cache {}", cacheRoot.string());
        return;
    }
    // Staged files of an earlier run were never checked; nothing may pick them up.
    std::error_code ec;
    std::filesystem::remove_all(cacheRoot / kStagingFolder, ec);
}

std::optional<std::filesystem::path> AssetSystem::Impl::CachePath(std::string_view file) {
    if (cacheRoot.empty()) return std::nullopt;
    // Joining checks every segment against the disk; the answer holds for the session's cache folder.
    std::string key(file);
    if (auto it = cachePaths.find(key); it != cachePaths.end()) return it->second;
    auto segments = AssetCatalog::SplitRelativePath(file);
    // The staging folder is not part of the cache's name space.
    if (!segments || segments->front() == kStagingFolder) return std::nullopt;
    auto path = JoinUnder(cacheRoot, file);
    if (path) cachePaths.emplace(std::move(key), *path);
    return path;
}

bool AssetSystem::Impl::IsCached(const AssetLocation& location) {
    if (!location.remote) return false;
    auto path = CachePath(location.file);
    if (!path) return false;
    std::error_code ec;
    auto size = std::filesystem::file_size(*path, ec);
    if (ec || size != static_cast<std::uintmax_t>(location.size)) return false;
    auto mtime = std::filesystem::last_write_time(*path, ec);
    if (ec) return false;
    if (auto it = verified.find(location.file); it != verified.end() && it->second.size == size && it->second.mtime == mtime) {
        return true;
    }
    auto bytes = fs::ReadAll(*path);
    if (!bytes || crypto::Sha256Hex(*bytes) != location.sha256) {
        verified.erase(location.file);
        return false;
    }
    verified[location.file] = VerifiedFile{size, mtime};
    return true;
}

std::vector<AssetLocation> AssetSystem::Impl::RemoteFilesOf(std::string_view label) const {
    std::vector<AssetLocation> out;
    std::unordered_set<std::string> files;
    for (auto& location : catalog.LocationsByLabel(label)) {
        if (location.remote && files.insert(location.file).second) out.push_back(location);
    }
    return out;
}

std::shared_ptr<AssetSystem::Impl::FileJob> AssetSystem::Impl::StartFile(const AssetLocation& location, std::string& why) {
    if (auto it = fileJobs.find(location.file); it != fileJobs.end()) return it->second;
    auto finalPath = CachePath(location.file);
    if (!finalPath) {
        why = "unsafe file path " + location.file;
        return nullptr;
    }
    auto staging = cacheRoot / kStagingFolder;
    if (!fs::EnsureFolder(staging)) {
        why = "cannot create the staging folder";
        return nullptr;
    }
    if (!http) http = &world.Service<net::HttpService>().Client();
    auto job = std::make_shared<FileJob>();
    job->location = location;
    job->finalPath = *finalPath;
    job->stagingPath = staging / StagingName();
    auto request = net::HttpRequest::Download(FileUrl(settings.contentBaseUrl, location.file), job->stagingPath);
    request.timeout = settings.downloadTimeout;
    request.stallLimit = settings.downloadStallLimit;
    request.maxBodyBytes = settings.maxFileBytes;
    fileJobs.emplace(location.file, job);
    std::weak_ptr<FileJob> weak = job;
    std::weak_ptr<bool> systemAlive = alive;
    job->transfer = http->Send(std::move(request), [this, weak, systemAlive](const net::HttpResponse& response) {
        if (systemAlive.expired()) return;
        if (auto j = weak.lock()) OnFileDone(j, response);
    });
    return job;
}

void AssetSystem::Impl::OnFileDone(const std::shared_ptr<FileJob>& job, const net::HttpResponse& response) {
    if (auto it = fileJobs.find(job->location.file); it != fileJobs.end() && it->second == job) fileJobs.erase(it);
    job->done = true;
    const std::string& file = job->location.file;
    std::error_code ec;
    if (!response.IsSuccess()) {
        job->failed = true;
        job->error = response.IsNetworkError() ? std::string("transfer failed: ") + std::string(net::ToString(response.error))
                                               : "HTTP status " + std::to_string(response.status);
        std::filesystem::remove(job->stagingPath, ec);
        if (job->waiters > 0) s_log.Warn("download of {} failed: {}", file, job->error);
        return;
    }
    auto bytes = fs::ReadAll(job->stagingPath);
    bool sizeOk = bytes && static_cast<std::int64_t>(bytes->size()) == job->location.size;
    if (!sizeOk || crypto::Sha256Hex(*bytes) != job->location.sha256) {
        job->failed = true;
        job->error = sizeOk ? "SHA-256 mismatch" : "size mismatch";
        std::filesystem::remove(job->stagingPath, ec);
        s_log.Error("downloaded {} refused: {}", file, job->error);
        return;
    }
    if (!fs::EnsureFolder(job->finalPath.parent_path())) ec = std::make_error_code(std::errc::io_error);
    if (!ec) std::filesystem::rename(job->stagingPath, job->finalPath, ec);
    if (ec) {
        job->failed = true;
        job->error = "cannot store the file";
        std::filesystem::remove(job->stagingPath, ec);
        s_log.Error("downloaded {} not stored", file);
        return;
    }
    verified.erase(file);
    IsCached(job->location);   // remembers the checked file, so loads do not hash it again
}

void AssetSystem::Impl::DropJobs(LabelDownload& download) {
    // Files nobody else waits for stop now; a later download of one starts afresh.
    for (auto& job : download.jobs) {
        if (--job->waiters > 0 || job->done || !job->transfer) continue;
        job->transfer->Abort();
        if (auto it = fileJobs.find(job->location.file); it != fileJobs.end() && it->second == job) fileJobs.erase(it);
    }
    download.jobs.clear();
}

AssetSystem::Impl::~Impl() {
    alive.reset();
    // The client removes the temporary files of what it aborts.
    for (auto& [file, job] : fileJobs) {
        if (job->transfer) job->transfer->Abort();
    }
}

void AssetSystem::Impl::RunDownloads() {
    if (downloads.empty()) return;
    long now = Frame();
    auto list = downloads;   // completion callbacks may start new downloads
    for (auto& d : list) {
        auto& op = *d->op;
        if (op.isDone() || d->frame >= now) continue;
        std::string failure;
        std::int64_t received = 0;
        bool allDone = true;
        for (auto& job : d->jobs) {
            if (job->failed && failure.empty()) failure = job->location.file + ": " + job->error;
            if (job->done) received += job->location.size;
            else {
                allDone = false;
                if (job->transfer) received += std::min<std::int64_t>(job->transfer->BytesReceived(), job->location.size);
            }
        }
        if (!failure.empty()) {
            DropJobs(*d);
            op.Fail(failure);
            continue;
        }
        op.SetDownload(received, d->total);
        if (allDone) {
            for (auto& job : d->jobs) --job->waiters;
            auto result = std::make_shared<DownloadResult>(DownloadResult{d->total, static_cast<int>(d->jobs.size())});
            d->jobs.clear();
            op.Succeed(std::move(result));
        }
    }
    std::erase_if(downloads, [](const auto& d) { return d->op->isDone(); });
}

void AssetSystem::Impl::ResolveSize(PendingSize& pending) {
    const std::string& label = pending.op->Key();
    if (catalog.LocationsByLabel(label).empty()) {
        s_log.Warn("download size of label {}: no entry carries it", label);
        pending.op->Fail("no entry carries the label");
        return;
    }
    std::int64_t size = 0;
    for (const auto& location : RemoteFilesOf(label)) {
        if (!IsCached(location)) size += location.size;
    }
    pending.op->Succeed(std::make_shared<const std::int64_t>(size));
}

} // namespace engine
