#pragma once
// The asset system of one world: the content catalogue, loads by address with reference counts, the
// prefab registry (address -> C++ builder) and remote content (download size and label downloads into a
// local cache, each file checked against its SHA-256 before it is used).
// A world service: `world.Service<AssetSystem>()` or `AssetSystem::Get()`; it ends with its world.
// Everything runs on the main thread; operations complete in a later frame and never throw.
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetTypes.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Scene;
class World;

struct AssetSettings {
    // Holds `catalog.json` and the local files of the pack.
    std::filesystem::path contentFolder;
    // Where remote files are kept once downloaded; empty: "content-cache" in the persistent data folder.
    std::filesystem::path cacheFolder;
    // Remote files are fetched from <contentBaseUrl>/<file>; http or https (trusting `net::DefaultCaFile()`).
    std::string contentBaseUrl;
    // Limit of one file's transfer; zero means none.
    std::chrono::milliseconds downloadTimeout{0};
    // A file transfer that moves no byte for this long fails, however long the file; zero means none.
    std::chrono::milliseconds downloadStallLimit{30000};
    // Largest remote file, as received and as decoded; a bigger one fails its download. Zero: none.
    int64_t maxFileBytes = 256LL * 1024 * 1024;
};

// Builds a prefab's object under `parent` (a root of `scene` when null) and returns it.
using PrefabBuilder = std::function<GameObject&(Scene& scene, GameObject* parent)>;

// Prefab builders of the whole process, registered at start-up like scenes. A world's own
// `AssetSystem::RegisterPrefab` wins over an entry here.
class PrefabRegistry {
public:
    static void Register(const std::string& address, PrefabBuilder builder);
    static void Unregister(const std::string& address);
    static bool Has(std::string_view address);
    static const PrefabBuilder* Find(std::string_view address);
    static std::vector<std::string> Addresses();
};

class AssetSystem {
public:
    explicit AssetSystem(World& world);
    ~AssetSystem();
    AssetSystem(const AssetSystem&) = delete;
    AssetSystem& operator=(const AssetSystem&) = delete;

    // The asset system of `World::Current()`.
    static AssetSystem& Get();

    // Reads `catalog.json` of the content folder (replacing the catalogue) and prepares the cache.
    // False (logged) when the catalogue cannot be read; the system then knows no addresses.
    bool Configure(AssetSettings settings);
    const AssetSettings& Settings() const;
    AssetCatalog& Catalog();
    const AssetCatalog& Catalog() const;

    // ---- Catalogue ----
    // A catalogue address or a registered prefab.
    bool Exists(std::string_view address) const;
    std::vector<AssetLocation> LocationsByLabel(std::string_view label) const;
    std::vector<AssetLocation> LocationsByLabels(const std::vector<std::string>& labels,
                                                 LabelMergeKind merge = LabelMergeKind::Union) const;

    // ---- Loads ----
    // Loads `address` as T (TextAsset, JsonAsset, SpriteAtlas, Sprite, SkeletonDescriptor, AudioClipAsset,
    // DataAsset). A sprite inside an atlas is addressed "<atlas address>[<sprite name>]". Fails for an
    // unknown address, a kind that is not T, a remote file not yet downloaded, or a file that cannot be
    // read or parsed. Each successful load holds one reference until `Release`.
    template <class T>
    AssetHandle<T> LoadAssetAsync(std::string address) {
        return AssetHandle<T>(StartLoad(std::move(address), AssetTypeOf<T>::value));
    }
    // Gives the handle's reference back and resets it. Assets without references are freed by the next
    // `World::UnloadUnusedAssets`. Releasing an instantiation destroys its object.
    void Release(AssetHandleBase& handle);
    // Whether an asset of `address` is in memory (of any type).
    bool IsLoaded(std::string_view address) const;
    size_t LoadedAssetCount() const;
    // Frees every loaded asset without references (what `World::UnloadUnusedAssets` runs).
    void UnloadUnused();

    // ---- Prefabs ----
    void RegisterPrefab(std::string address, PrefabBuilder builder);
    bool HasPrefab(std::string_view address) const;
    // Builds the prefab under `parent` (the active scene's root when null) in a later frame. Fails for an
    // unknown address or when the parent was destroyed meanwhile.
    InstantiateHandle InstantiateAsync(std::string address, GameObject* parent = nullptr);
    // Builds it now; null (logged) on failure.
    GameObject* Instantiate(std::string_view address, GameObject* parent = nullptr);
    // Destroys an object made by `Instantiate*`; false, and nothing happens, for any other object.
    bool ReleaseInstance(GameObject* instance);

    // ---- Remote content ----
    // Bytes of the label's remote files that are not yet in the cache with the right SHA-256.
    // Fails for a label no entry carries.
    DownloadSizeHandle GetDownloadSizeAsync(std::string label);
    // Fetches the label's missing remote files. Progress is bytes over the label's missing bytes. Any
    // file that fails (transport, HTTP status, size or SHA-256) fails the whole download; a bad file is
    // deleted and never used. A second call for a label in flight returns the same operation, and a
    // file shared by labels in flight is fetched once. A download that cannot start (unknown label, no
    // usable content address, unsafe path) is failed on return; transport failures come in later frames.
    DownloadHandle DownloadDependenciesAsync(std::string label);
    // Whether a remote entry's file is in the cache with its catalogue SHA-256.
    bool IsCached(const AssetLocation& location);
    // Transfers in flight (for tests and the developer screens).
    size_t ActiveDownloadCount() const;

    struct Impl;

private:
    AssetOperationPtr StartLoad(std::string address, AssetTypeKind type);

    std::unique_ptr<Impl> m_impl;
};

} // namespace engine
