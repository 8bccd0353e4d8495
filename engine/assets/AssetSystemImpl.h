#pragma once
// The state behind `AssetSystem`, shared by its load and download halves. Internal to engine/assets.
#include "engine/assets/AssetSystem.h"
#include "engine/core/Object.h"
#include "engine/net/HttpClient.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// A load operation remembers what it loads and whether it holds a reference to the loaded asset.
struct LoadOperation : AssetOperation {
    LoadOperation(std::string address, AssetTypeKind t) : AssetOperation(std::move(address)), type(t) {}
    AssetTypeKind type;
    bool holdsReference = false;
};

struct InstantiateOperation : AssetOperation {
    using AssetOperation::AssetOperation;
};

struct AssetSystem::Impl {
    struct LoadedAsset {
        std::string address;
        AssetTypeKind type;
        std::shared_ptr<const void> asset;
        int refs = 0;
    };
    struct PendingLoad {
        std::shared_ptr<LoadOperation> op;
        long frame;
    };
    struct PendingInstantiate {
        AssetOperationPtr op;
        Ref<GameObject> parent;
        bool hadParent;
        long frame;
    };
    struct PendingSize {
        AssetOperationPtr op;
        long frame;
    };
    // One remote file on its way into the cache; shared by every label download that needs it.
    struct FileJob {
        AssetLocation location;
        std::filesystem::path finalPath;
        std::filesystem::path stagingPath;
        net::HttpHandle transfer;
        int waiters = 0;
        bool done = false;
        bool failed = false;
        std::string error;
    };
    struct LabelDownload {
        AssetOperationPtr op;
        std::vector<std::shared_ptr<FileJob>> jobs;
        std::int64_t total = 0;
        long frame;
    };
    struct VerifiedFile {
        std::uintmax_t size;
        std::filesystem::file_time_type mtime;
    };

    explicit Impl(World& w) : world(w) {}
    ~Impl();

    // ---- Loads (AssetSystem.cpp) ----
    void RunFrame();
    void ResolveLoad(PendingLoad& pending);
    void ResolveInstantiate(PendingInstantiate& pending);
    // The asset of `location` read as `type`, or none with the reason in `why`.
    std::shared_ptr<const void> ReadAsset(const AssetLocation& location, AssetTypeKind type, std::string& why);
    std::optional<std::filesystem::path> LocalPath(const AssetLocation& location, std::string& why);
    // `root` joined with each segment of a catalogue path through `fs::SafeJoin`; none when refused.
    static std::optional<std::filesystem::path> JoinUnder(const std::filesystem::path& root, std::string_view file);
    long Frame() const;
    const PrefabBuilder* FindPrefab(std::string_view address) const;
    GameObject* Build(const std::string& address, GameObject* parent, std::string& why);

    // ---- Remote content (AssetDownloads.cpp) ----
    void PrepareCache();
    std::optional<std::filesystem::path> CachePath(std::string_view file);
    bool IsCached(const AssetLocation& location);
    std::vector<AssetLocation> RemoteFilesOf(std::string_view label) const;
    std::shared_ptr<FileJob> StartFile(const AssetLocation& location, std::string& why);
    void OnFileDone(const std::shared_ptr<FileJob>& job, const net::HttpResponse& response);
    void RunDownloads();
    void DropJobs(LabelDownload& download);
    void ResolveSize(PendingSize& pending);

    World& world;
    AssetSettings settings;
    AssetCatalog catalog;
    int phaseHook = 0;

    std::map<std::pair<std::string, AssetTypeKind>, LoadedAsset> loaded;
    std::vector<PendingLoad> pendingLoads;

    std::unordered_map<std::string, PrefabBuilder> prefabs;
    std::vector<PendingInstantiate> pendingInstantiates;
    std::vector<Ref<GameObject>> instances;

    std::vector<PendingSize> pendingSizes;
    std::vector<std::shared_ptr<LabelDownload>> downloads;
    std::unordered_map<std::string, std::shared_ptr<FileJob>> fileJobs;   // by file, while in flight
    std::unordered_map<std::string, VerifiedFile> verified;              // by file
    std::filesystem::path cacheRoot;
    std::unordered_map<std::string, std::filesystem::path> cachePaths;   // by file
    // The content folder resolved once when configured, and each of its folders that a read went
    // through (by its catalogue path): reads join under them without resolving them again. The pack is
    // the client's own and does not change under a session. Empty root when it could not be resolved;
    // reads then resolve the whole path each time.
    std::filesystem::path contentRoot;
    std::unordered_map<std::string, std::filesystem::path> contentFolders;
    // The world's HTTP client, taken on the first download. Reply callbacks check `alive` first: the
    // client may outlive this system.
    net::HttpClient* http = nullptr;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace engine
