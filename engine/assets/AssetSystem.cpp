/*
 * Serves assets by address within a World: requests become queued operations, and a hook in the
 * frame's Input phase resolves those made in an earlier frame. A load finds its catalogue entry,
 * maps it to a local file, reads it through the asset readers and stores the result by address and
 * type with a reference count. Release gives a count back, and UnloadUnused drops what has none.
 * Instantiation looks up a prefab builder, the system's own before the global registry's, and
 * remembers the object so that ReleaseInstance can destroy it. Nothing here locks, so callers stay
 * on the main thread.
 */
#include "engine/assets/AssetSystem.h"

#include "engine/assets/AssetReaders.h"
#include "engine/assets/DecodedAudio.h"
#include "engine/assets/AssetSystemImpl.h"
#include "engine/assets/JsonAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/fs/Files.h"
#include "engine/fs/Paths.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <map>

namespace engine {

namespace {

const Log s_log("assets");

// The decoded clip of every sound asset in memory, by the asset it was read with (main thread only, like
// the rest of the system). An entry whose asset has been freed is dropped at the next sound read.
struct DecodedEntry {
    // Weak, so this table does not keep an unloaded asset in memory and can tell when one is gone.
    std::weak_ptr<const void> asset;
    AudioClipPtr clip;
};
std::map<const void*, DecodedEntry>& DecodedClips() {
    static std::map<const void*, DecodedEntry> clips;
    return clips;
}

std::unordered_map<std::string, PrefabBuilder>& GlobalPrefabs() {
    static std::unordered_map<std::string, PrefabBuilder> prefabs;
    return prefabs;
}

const char* TypeName(AssetTypeKind type) {
    switch (type) {
    case AssetTypeKind::Text: return "text";
    case AssetTypeKind::Json: return "json";
    case AssetTypeKind::SpriteAtlas: return "atlas";
    case AssetTypeKind::Sprite: return "sprite";
    case AssetTypeKind::Skeleton: return "skeleton";
    case AssetTypeKind::Audio: return "audio";
    case AssetTypeKind::Data: return "data";
    }
    return "unknown";
}

// Which catalogue kinds each loadable type reads. Text and JSON read any document kind.
bool Accepts(AssetTypeKind type, AssetKind kind) {
    switch (type) {
    case AssetTypeKind::Text:
    case AssetTypeKind::Json:
        return kind == AssetKind::Text || kind == AssetKind::Json || kind == AssetKind::Data ||
               kind == AssetKind::Skeleton || kind == AssetKind::SpriteAtlas;
    case AssetTypeKind::SpriteAtlas: return kind == AssetKind::SpriteAtlas;
    case AssetTypeKind::Sprite: return kind == AssetKind::Sprite;
    case AssetTypeKind::Skeleton: return kind == AssetKind::Skeleton;
    case AssetTypeKind::Audio: return kind == AssetKind::Audio;
    case AssetTypeKind::Data: return kind == AssetKind::Data || kind == AssetKind::Json;
    }
    return false;
}

// "atlas[sprite]" -> {"atlas", "sprite"}.
std::optional<std::pair<std::string, std::string>> SplitSubAddress(std::string_view address) {
    // The shortest valid form is "a[b]", four characters. In "common[btn]" the bracket is at index
    // 6 of 11 characters, which leaves "common" before it and three characters, "btn", inside. The
    // last opening bracket counts, and an empty atlas or sprite name is refused.
    if (address.size() < 4 || address.back() != ']') return std::nullopt;
    auto open = address.rfind('[');
    if (open == std::string_view::npos || open == 0 || open + 2 >= address.size()) return std::nullopt;
    return std::make_pair(std::string(address.substr(0, open)),
                          std::string(address.substr(open + 1, address.size() - open - 2)));
}

// Resolves the requests made before frame `now`. Completion callbacks may make new requests; those
// wait for a later frame.
template <class P, class F>
void ResolveReady(std::vector<P>& pending, long now, F resolve) {
    // The queue is emptied before anything is resolved, because a callback may push into
    // `pending`, which would invalidate a loop over it.
    auto batch = std::move(pending);
    pending.clear();
    std::vector<P> waiting;
    for (auto& p : batch) {
        // A request of frame 10 waits through a pass in frame 10 and resolves in frame 11, so an
        // operation does not complete in the frame it was requested.
        if (p.frame >= now) waiting.push_back(std::move(p));
        else resolve(p);
    }
    waiting.insert(waiting.end(), std::make_move_iterator(pending.begin()), std::make_move_iterator(pending.end()));
    pending = std::move(waiting);
}

} // namespace

// ---- PrefabRegistry ----

void PrefabRegistry::Register(const std::string& address, PrefabBuilder builder) {
    GlobalPrefabs()[address] = std::move(builder);
}
void PrefabRegistry::Unregister(const std::string& address) { GlobalPrefabs().erase(address); }
bool PrefabRegistry::Has(std::string_view address) { return Find(address) != nullptr; }
// The pointer leads into the global map: registering the address again replaces the builder it
// points at, and unregistering ends its life.
const PrefabBuilder* PrefabRegistry::Find(std::string_view address) {
    auto it = GlobalPrefabs().find(std::string(address));
    return it == GlobalPrefabs().end() ? nullptr : &it->second;
}
std::vector<std::string> PrefabRegistry::Addresses() {
    std::vector<std::string> out;
    for (auto& [address, builder] : GlobalPrefabs()) out.push_back(address);
    std::sort(out.begin(), out.end());
    return out;
}

// ---- AssetSystem ----

AssetSystem::AssetSystem(World& world) : m_impl(std::make_unique<Impl>(world)) {
    m_impl->phaseHook = world.AddPhaseHook(FramePhase::Input, [impl = m_impl.get()] { impl->RunFrame(); });
    // The world keeps the hook for its whole life and destroys this service first, so it never runs late.
    world.AddUnloadUnusedAssetsHook([impl = m_impl.get()] {
        if (auto* self = impl->world.FindService<AssetSystem>()) self->UnloadUnused();
    });
}

// The hook holds a raw pointer to the Impl, so it is taken off here, before the members are
// destroyed.
AssetSystem::~AssetSystem() { m_impl->world.RemovePhaseHook(m_impl->phaseHook); }

AssetSystem& AssetSystem::Get() {
    World* world = World::Current();
    assert(world && "AssetSystem::Get needs a world");
    return world->Service<AssetSystem>();
}

bool AssetSystem::Configure(AssetSettings settings) {
    auto& impl = *m_impl;
    if (settings.cacheFolder.empty()) settings.cacheFolder = fs::DataFolder() / "content-cache";
    while (settings.contentBaseUrl.size() > 1 && settings.contentBaseUrl.back() == '/') settings.contentBaseUrl.pop_back();
    impl.settings = std::move(settings);
    std::error_code ec;
    // weakly_canonical accepts a folder that does not exist yet. On an error the root is left
    // empty, which tells LocalPath to join against the configured folder instead.
    impl.contentRoot = std::filesystem::weakly_canonical(impl.settings.contentFolder, ec);
    if (ec) impl.contentRoot.clear();
    // These entries were resolved under the previous root and would lead reads back into it.
    impl.contentFolders.clear();
    impl.catalog.Clear();
    impl.verified.clear();
    impl.PrepareCache();
    return impl.catalog.LoadFile(impl.settings.contentFolder / "catalog.json");
}

const AssetSettings& AssetSystem::Settings() const { return m_impl->settings; }
AssetCatalog& AssetSystem::Catalog() { return m_impl->catalog; }
const AssetCatalog& AssetSystem::Catalog() const { return m_impl->catalog; }

bool AssetSystem::Exists(std::string_view address) const {
    return m_impl->catalog.Exists(address) || HasPrefab(address);
}

std::vector<AssetLocation> AssetSystem::LocationsByLabel(std::string_view label) const {
    return m_impl->catalog.LocationsByLabel(label);
}

std::vector<AssetLocation> AssetSystem::LocationsByLabels(const std::vector<std::string>& labels,
                                                          LabelMergeKind merge) const {
    return m_impl->catalog.LocationsByLabels(labels, merge);
}

// Just queues: the address is not looked up here, so an unknown one shows as a failed operation in
// a later frame. The queue shares ownership, so the load runs even if the caller drops its handle.
AssetOperationPtr AssetSystem::StartLoad(std::string address, AssetTypeKind type) {
    auto op = std::make_shared<LoadOperation>(std::move(address), type);
    m_impl->pendingLoads.push_back(Impl::PendingLoad{op, m_impl->Frame()});
    return op;
}

// Gives back what the handle's operation holds and empties the handle. The local `op` keeps the
// operation alive after the reset.
void AssetSystem::Release(AssetHandleBase& handle) {
    auto op = handle.Operation();
    handle.Reset();
    if (!op) return;
    // Size queries and label downloads hold nothing; merged callers share one operation.
    auto* load = dynamic_cast<LoadOperation*>(op.get());
    bool instantiation = dynamic_cast<InstantiateOperation*>(op.get()) != nullptr;
    // These return before MarkReleased, so other callers sharing the operation can still read its
    // result.
    if (!load && !instantiation) return;
    // Copies of a handle share one operation, so a release through a second copy ends here and
    // does not lower the count twice.
    if (op->IsReleased()) {
        s_log.Warn("{} released twice", op->Key());
        return;
    }
    if (load && load->holdsReference) {
        auto it = m_impl->loaded.find({load->Key(), load->type});
        // An asset at zero stays in the map, and a later load takes it without reading the file,
        // until UnloadUnused runs.
        if (it != m_impl->loaded.end() && it->second.refs > 0) --it->second.refs;
        load->holdsReference = false;
    } else if (instantiation) {
        if (GameObject* go = InstantiateHandle(op).Result()) ReleaseInstance(go);
    }
    // For an operation still queued this flag is the cancellation: ResolveLoad and
    // ResolveInstantiate see it and fail the operation.
    op->MarkReleased();
}

bool AssetSystem::IsLoaded(std::string_view address) const {
    // Keys pair address and type, so an address alone needs a scan. Assets with no references left
    // still count as loaded.
    for (auto& [key, asset] : m_impl->loaded) {
        if (key.first == address) return true;
    }
    return false;
}

size_t AssetSystem::LoadedAssetCount() const { return m_impl->loaded.size(); }

void AssetSystem::UnloadUnused() {
    size_t before = m_impl->loaded.size();
    std::erase_if(m_impl->loaded, [](const auto& entry) { return entry.second.refs <= 0; });
    if (before != m_impl->loaded.size()) s_log.Debug("unloaded {} unused assets", before - m_impl->loaded.size());
}

void AssetSystem::RegisterPrefab(std::string address, PrefabBuilder builder) {
    m_impl->prefabs[std::move(address)] = std::move(builder);
}

bool AssetSystem::HasPrefab(std::string_view address) const { return m_impl->FindPrefab(address) != nullptr; }

InstantiateHandle AssetSystem::InstantiateAsync(std::string address, GameObject* parent) {
    auto op = std::make_shared<InstantiateOperation>(std::move(address));
    // The flag records whether a parent was asked for, because a Ref to a destroyed parent reads
    // as null, just like no parent at all.
    m_impl->pendingInstantiates.push_back(Impl::PendingInstantiate{op, Ref<GameObject>(parent), parent != nullptr, m_impl->Frame()});
    return InstantiateHandle(op);
}

// Builds at once instead of queueing, and reports a failure as null plus a log line.
GameObject* AssetSystem::Instantiate(std::string_view address, GameObject* parent) {
    std::string why;
    GameObject* go = m_impl->Build(std::string(address), parent, why);
    if (!go) s_log.Warn("cannot instantiate {}: {}", address, why);
    return go;
}

// Destroys only objects that Build recorded and that are still alive; for others, or on a second
// call, it returns false and leaves the object alone.
bool AssetSystem::ReleaseInstance(GameObject* instance) {
    if (!instance) return false;
    auto& list = m_impl->instances;
    std::erase_if(list, [](const Ref<GameObject>& r) { return !r; });
    auto it = std::find_if(list.begin(), list.end(), [&](const Ref<GameObject>& r) { return r.Get() == instance; });
    if (it == list.end()) return false;
    list.erase(it);
    Destroy(instance);
    return true;
}

// ---- Impl: loads and instantiation ----

long AssetSystem::Impl::Frame() const { return world.Time().frameCount; }

std::optional<std::filesystem::path> AssetSystem::Impl::JoinUnder(const std::filesystem::path& root, std::string_view file) {
    auto segments = AssetCatalog::SplitRelativePath(file);
    if (!segments) return std::nullopt;
    return fs::SafeJoinAll(root, *segments);
}

void AssetSystem::Impl::RunFrame() {
    RunDownloads();
    // One frame number serves all three queues, so a request made by a callback during this pass,
    // such as an instantiation from a finished load, carries this frame and waits.
    long now = Frame();
    ResolveReady(pendingLoads, now, [this](PendingLoad& p) { ResolveLoad(p); });
    ResolveReady(pendingInstantiates, now, [this](PendingInstantiate& p) { ResolveInstantiate(p); });
    ResolveReady(pendingSizes, now, [this](PendingSize& p) { ResolveSize(p); });
}

// Completes one load. A loaded entry for the same address and type is shared; otherwise the file
// is read and stored. Two loads of one address as text give one read and a count of 2, while one
// as text and one as JSON make two entries.
void AssetSystem::Impl::ResolveLoad(PendingLoad& pending) {
    auto& op = *pending.op;
    if (op.IsReleased()) {
        op.Fail("released before it completed");
        return;
    }
    const std::string& address = op.Key();
    std::pair<std::string, AssetTypeKind> key{address, op.type};
    auto it = loaded.find(key);
    if (it == loaded.end()) {
        std::string why;
        std::shared_ptr<const void> asset;
        try {
            // The whole address is tried first, so a catalogued address that itself ends in
            // brackets wins over the atlas[sprite] reading.
            if (const auto* location = catalog.Find(address)) {
                asset = ReadAsset(*location, op.type, why);
            } else if (auto sub = SplitSubAddress(address); sub && op.type == AssetTypeKind::Sprite) {
                // A sprite inside an atlas: read the atlas (or take the loaded one) and copy the sprite out.
                std::shared_ptr<const SpriteAtlas> atlas;
                // A loaded atlas is borrowed without raising its count. One read here is not
                // stored, so it goes away once the sprite is copied.
                if (auto a = loaded.find({sub->first, AssetTypeKind::SpriteAtlas}); a != loaded.end()) {
                    atlas = std::static_pointer_cast<const SpriteAtlas>(a->second.asset);
                } else if (const auto* atlasLocation = catalog.Find(sub->first)) {
                    atlas = std::static_pointer_cast<const SpriteAtlas>(ReadAsset(*atlasLocation, AssetTypeKind::SpriteAtlas, why));
                } else {
                    why = "unknown address";
                }
                if (atlas) {
                    if (auto sprite = atlas->GetSprite(sub->second)) asset = std::make_shared<const Sprite>(std::move(*sprite));
                    else why = "the atlas has no sprite " + sub->second;
                }
            } else {
                why = "unknown address";
            }
        } catch (const std::exception& e) {
            // Handles promise a status instead of an exception, so a throwing reader becomes an
            // ordinary failure.
            asset.reset();
            why = e.what();
        }
        if (!asset) {
            s_log.Warn("load of {} as {} failed: {}", address, TypeName(op.type), why);
            op.Fail(why);
            return;
        }
        // Failures return above, so they are not remembered and the next load tries the file
        // again.
        it = loaded.emplace(key, LoadedAsset{address, op.type, std::move(asset), 0}).first;
    }
    // Count and flag are set before Succeed, whose callbacks may release the handle at once and
    // must find a reference to give back.
    ++it->second.refs;
    op.holdsReference = true;
    op.Succeed(it->second.asset);
}

std::optional<std::filesystem::path> AssetSystem::Impl::LocalPath(const AssetLocation& location, std::string& why) {
    if (location.remote) {
        if (!IsCached(location)) {
            why = "remote file not downloaded";
            return std::nullopt;
        }
        auto path = CachePath(location.file);
        if (!path) why = "unsafe file path";
        return path;
    }
    std::optional<std::filesystem::path> path;
    if (contentRoot.empty()) {
        path = JoinUnder(settings.contentFolder, location.file);
    } else if (auto segments = AssetCatalog::SplitRelativePath(location.file)) {
        // The file's folder once per session, then the file's own name under it on every read.
        const std::string_view file = location.file;
        // The path up to and including the last slash: "single/island/island_03.png" has 27
        // characters and its last segment 13, so the key is the first 14, "single/island/".
        const std::string folderKey(file.substr(0, file.size() - std::min(file.size(), segments->back().size())));
        std::optional<std::filesystem::path> folder;
        if (auto it = contentFolders.find(folderKey); it != contentFolders.end()) {
            folder = it->second;
        } else {
            folder = fs::SafeJoinAllResolved(contentRoot, std::span<const std::string>(segments->data(), segments->size() - 1));
            if (folder) contentFolders.emplace(folderKey, *folder);
        }
        if (folder) path = fs::SafeJoinAllResolved(*folder, std::span<const std::string>(&segments->back(), 1));
    }
    if (!path) why = "unsafe file path";
    return path;
}

std::shared_ptr<const void> AssetSystem::Impl::ReadAsset(const AssetLocation& location, AssetTypeKind type, std::string& why) {
    if (!Accepts(type, location.kind)) {
        why = std::string("the address is of kind ") + ToString(location.kind);
        return nullptr;
    }
    auto path = LocalPath(location, why);
    if (!path) return nullptr;
    auto bytes = fs::ReadAll(*path);
    if (!bytes) {
        why = "cannot read " + location.file;
        return nullptr;
    }
    std::string name = assetreaders::StemOf(location.file);
    switch (type) {
    case AssetTypeKind::Text:
        return std::make_shared<const TextAsset>(TextAsset{std::move(name), std::move(*bytes)});
    case AssetTypeKind::Json:
    case AssetTypeKind::Data: {
        auto parsed = json::Parse(*bytes);
        if (!parsed) {
            why = "invalid JSON: " + parsed.error().message;
            return nullptr;
        }
        if (type == AssetTypeKind::Data) return std::make_shared<const DataAsset>(std::move(name), std::move(*bytes), std::move(*parsed));
        return std::make_shared<const JsonAsset>(std::move(name), std::move(*bytes), std::move(*parsed));
    }
    case AssetTypeKind::Skeleton: {
        // Parsed just to prove it is an object; the descriptor keeps the raw text.
        auto parsed = json::Parse(*bytes);
        if (!parsed || !parsed->is_object()) {
            why = "skeleton descriptor is not a JSON object";
            return nullptr;
        }
        return std::make_shared<const SkeletonDescriptor>(SkeletonDescriptor{std::move(name), std::move(*bytes)});
    }
    case AssetTypeKind::Sprite: {
        auto sprite = assetreaders::ReadSprite(*bytes, std::move(name), why);
        if (!sprite) return nullptr;
        return std::make_shared<const Sprite>(std::move(*sprite));
    }
    case AssetTypeKind::Audio: {
        AudioClipPtr decoded;
        auto clip = assetreaders::ReadAudio(*bytes, std::move(name), why, &decoded);
        if (!clip) return nullptr;
        auto asset = std::make_shared<const AudioClipAsset>(std::move(*clip));
        auto& clips = DecodedClips();
        std::erase_if(clips, [](const auto& entry) { return entry.second.asset.expired(); });
        clips[asset.get()] = DecodedEntry{asset, std::move(decoded)};
        return asset;
    }
    case AssetTypeKind::SpriteAtlas: {
        auto atlas = assetreaders::ReadAtlas(*bytes, std::move(name), why);
        if (!atlas) return nullptr;
        if (!atlas->page().empty()) {
            // The page lies beside the atlas; a missing or damaged page leaves the atlas without sprites.
            auto slash = location.file.rfind('/');
            // The page name replaces the atlas's own file name: "ui/common.json" with page
            // "common.png" gives "ui/common.png".
            std::string pageFile = (slash == std::string::npos ? std::string() : location.file.substr(0, slash + 1)) + atlas->page();
            AssetLocation page{location.address + "#page", pageFile, AssetKind::Sprite, {}, false, 0, {}};
            if (location.remote) {
                auto it = std::find_if(catalog.Locations().begin(), catalog.Locations().end(),
                                       [&](const AssetLocation& l) { return l.remote && l.file == pageFile; });
                // A remote page needs its own catalogue entry, because LocalPath asks IsCached
                // about it with that entry's data.
                if (it == catalog.Locations().end()) {
                    why = "the atlas page " + pageFile + " is not in the catalogue";
                    return nullptr;
                }
                page = *it;
            }
            auto pagePath = fs::IsSafeName(atlas->page()) ? LocalPath(page, why) : std::nullopt;
            auto pageBytes = pagePath ? fs::ReadAll(*pagePath) : std::nullopt;
            if (!pageBytes) {
                // LocalPath may have given a closer reason, which is kept. A name refused by
                // IsSafeName leaves `why` empty and gets this text.
                if (why.empty()) why = "cannot read the atlas page " + pageFile;
                return nullptr;
            }
            // The page is just checked; its bytes are not kept, and a bad page fails the atlas
            // load.
            if (!assetreaders::ReadPngSize(*pageBytes, why)) {
                why = "atlas page " + pageFile + ": " + why;
                return nullptr;
            }
        }
        return std::make_shared<const SpriteAtlas>(std::move(*atlas));
    }
    }
    why = "unsupported type";
    return nullptr;
}

const PrefabBuilder* AssetSystem::Impl::FindPrefab(std::string_view address) const {
    auto it = prefabs.find(std::string(address));
    if (it != prefabs.end()) return &it->second;
    return PrefabRegistry::Find(address);
}

// Builds an object now, for both the immediate and the queued path; null comes with a reason in
// `why`. A parent decides the scene, otherwise the active scene is used.
GameObject* AssetSystem::Impl::Build(const std::string& address, GameObject* parent, std::string& why) {
    const PrefabBuilder* builder = FindPrefab(address);
    // An address registered with an empty builder counts as unknown.
    if (!builder || !*builder) {
        why = "unknown prefab address";
        return nullptr;
    }
    if (parent && parent->IsMarkedForDestroy()) {
        why = "the parent is being destroyed";
        return nullptr;
    }
    Scene* scene = parent ? parent->scene() : world.Scenes().GetActiveScene();
    if (!scene) {
        why = "no scene to build in";
        return nullptr;
    }
    try {
        // Copy first: a builder may register prefabs and move the map's storage.
        PrefabBuilder build = *builder;
        GameObject& go = build(*scene, parent);
        // Covers builders that ignore the parent they are given.
        if (parent && go.parent() != parent) go.SetParent(parent, false);
        instances.emplace_back(go);
        return &go;
    } catch (const std::exception& e) {
        why = std::string("the builder failed: ") + e.what();
        return nullptr;
    }
}

void AssetSystem::Impl::ResolveInstantiate(PendingInstantiate& pending) {
    auto& op = *pending.op;
    if (op.IsReleased()) {
        op.Fail("released before it completed");
        return;
    }
    GameObject* parent = pending.parent.Get();
    std::string why;
    GameObject* go = nullptr;
    // Without the flag, an object whose parent died would be built without a parent in the active
    // scene.
    if (pending.hadParent && !parent) why = "the parent was destroyed";
    else go = Build(op.Key(), parent, why);
    if (!go) {
        s_log.Warn("cannot instantiate {}: {}", op.Key(), why);
        op.Fail(why);
        return;
    }
    // The result is a Ref rather than the object, so the handle does not own it and can notice its
    // destruction.
    op.Succeed(std::make_shared<const Ref<GameObject>>(go));
}

// Finds the decoded clip of a loaded sound. A handle without a result gives null; when no decoded
// clip is stored, one is created from the asset's name and length alone.
AudioClipPtr DecodedClipOf(const AssetHandle<AudioClipAsset>& handle) {
    const AudioClipAsset* asset = handle.Succeeded() ? handle.Result() : nullptr;
    if (!asset) return nullptr;
    auto& clips = DecodedClips();
    if (auto it = clips.find(asset); it != clips.end() && !it->second.asset.expired() && it->second.clip) return it->second.clip;
    return AudioClip::Create(asset->name, asset->length);
}

} // namespace engine
