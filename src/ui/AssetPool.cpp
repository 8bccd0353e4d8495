/*
 * Fills, drains and refills the keyed caches: `AssetPool` looks up the container of a key and runs
 * its routine, and the container makes instances, hands them out and takes them back through
 * `m_goList`. `Adopt` marks each made instance with its container, so a return needs the object
 * alone and no key. Hand-outs run over several frames and may overlap, which is why they take
 * their share of the cache before they first wait.
 */
#include "ui/AssetPool.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/routine/CallFlag.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <memory>

namespace Norvik {

namespace {
const engine::Log s_log("assetpool");
}

void AutoImageSpriteToNull::OnDestroy() {
    if (auto* image = GetComponent<engine::Image>()) image->SetSprite(nullptr);
}

// ---- AssetPoolContainer ----

void AssetPoolContainer::Prune() {
    // Entries whose object is gone would otherwise count as cached and shorten a hand-out.
    std::erase_if(m_goList, [](const engine::Ref<engine::GameObject>& r) { return !r; });
}

int AssetPoolContainer::CachedCount() const {
    return static_cast<int>(std::count_if(m_goList.begin(), m_goList.end(), [](const auto& r) { return static_cast<bool>(r); }));
}

void AssetPoolContainer::Return(engine::GameObject* go) {
    if (!go || !go->IsAlive()) return;
    go->SetParent(&gameObject(), false);
    go->SetActive(false);
    // Returning an instance twice must not cache it twice, or two receivers would get the same object.
    auto it = std::find_if(m_goList.begin(), m_goList.end(), [&](const auto& r) { return r.Get() == go; });
    if (it == m_goList.end()) m_goList.emplace_back(go);
}

void AssetPoolContainer::Return(const Instances& goArray) {
    for (auto* go : goArray) Return(go);
}

void AssetPoolContainer::Adopt(engine::GameObject& go) {
    auto* marker = go.GetComponent<AssetPoolObject>();
    if (!marker) marker = &go.AddComponent<AssetPoolObject>();
    marker->pool = this;
    go.SetActive(false);
}

// `made` refers to a local of the awaiting routine, so it must stay alive until this one ends.
// Storing the instance is left to the caller, because a hand-out may keep it instead of caching
// it.
engine::Routine AssetPoolContainer::DoMakeOne(engine::Ref<engine::GameObject>& made) {
    made.Reset();
    auto handle = engine::AssetSystem::Get().InstantiateAsync(m_data.asset, &gameObject());
    while (!handle.IsDone()) co_await engine::NextFrame();
    if (auto* go = handle.Result()) {
        Adopt(*go);
        made = go;
    } else {
        s_log.Warn("pool {}: cannot instantiate {}: {}", m_data.key, m_data.asset, handle.Error());
    }
}

// A failed instantiation is skipped, not retried, so the cache may grow by fewer than `n`;
// `completed` still runs.
engine::Routine AssetPoolContainer::DoCaching(int n, std::function<void()> completed) {
    for (int i = 0; i < n; ++i) {
        engine::Ref<engine::GameObject> made;
        engine::Routine make = DoMakeOne(made);
        co_await std::move(make);
        if (auto* go = made.Get()) m_goList.emplace_back(go);
    }
    if (completed) completed();
}

engine::Routine AssetPoolContainer::DoGetAsync(int count, std::function<void(Instances)> completed) {
    Prune();
    int cached = static_cast<int>(m_goList.size());
    if (count < 0) count = std::max(1, cached);

    // Taken from the cache now, so that no other hand-out can take them while this one makes the rest.
    int fromCache = std::min(count, cached);
    std::vector<engine::Ref<engine::GameObject>> mine(m_goList.begin(), m_goList.begin() + fromCache);
    m_goList.erase(m_goList.begin(), m_goList.begin() + fromCache);

    if (fromCache < count) {
        // What the request lacks stays with this hand-out; the reserve joins the shared cache.
        int lacking = count - fromCache;
        // With 5 asked, 2 cached and a reserve of 3, 6 are made: the first 3 complete the request
        // and the other 3 go to the cache. When one fails, the later ones still fill the request
        // first, so the reserve is what comes up short.
        int toMake = lacking + m_data.addCapacity;
        for (int i = 0; i < toMake; ++i) {
            engine::Ref<engine::GameObject> made;
            engine::Routine make = DoMakeOne(made);
            co_await std::move(make);
            if (!made) continue;
            if (static_cast<int>(mine.size()) < count)
                mine.push_back(made);
            else
                m_goList.push_back(made);
        }
    }

    // Handed out in reverse order of caching.
    Instances out;
    for (auto it = mine.rbegin(); it != mine.rend(); ++it) {
        // An instance destroyed while the others were being made is dropped here, so the receiver
        // must be ready for fewer than `count`.
        if (auto* go = it->Get()) out.push_back(go);
    }
    if (completed) completed(std::move(out));

    Prune();
    // Tops the cache up after the receiver has been served, so it does not wait for this. With an
    // `addCapacity` of 3 and 1 left in the cache, 3 more are made. The flag is held across the
    // wait so that overlapping hand-outs do not each start a refill.
    if (m_data.initCapacity >= 2 && m_data.addCapacity >= 2 && static_cast<int>(m_goList.size()) < m_data.addCapacity &&
        !preCachingInGetAsync) {
        preCachingInGetAsync = true;
        engine::Routine caching = DoCaching(m_data.addCapacity, {});
        co_await std::move(caching);
        preCachingInGetAsync = false;
    }
}

// ---- AssetPool ----

engine::Routine AssetPool::DoPreLoadAsync() {
    for (size_t i = 0; i < m_datas.size(); ++i) {
        engine::CallFlag done;
        PreLoadAsync(m_datas[i], done.Raise());
        co_await engine::UntilCalled(done);
    }
}

// The container is registered before its caching ends, so a request arriving meanwhile finds it
// and makes what it lacks itself.
void AssetPool::PreLoadAsync(const AssetPoolData& data, std::function<void()> completed) {
    auto& child = gameObject().scene()->CreateObject(data.key, &gameObject());
    auto& container = child.AddComponent<AssetPoolContainer>();
    m_containers[data.key] = &container;
    // Has to precede the routine, which reads the prefab address from this data.
    container.SetData(data);
    container.StartRoutine(container.DoCaching(data.initCapacity, std::move(completed)));
}

AssetPoolContainer* AssetPool::GetContainer(const std::string& key) const {
    auto it = m_containers.find(key);
    return it == m_containers.end() ? nullptr : it->second.Get();
}

void AssetPool::GetOneAysnc(const std::string& key, int count, std::function<void(Instances)> completed) {
    auto* container = GetContainer(key);
    if (!container) {
        if (completed) completed({});
        return;
    }
    StartRoutine(container->DoGetAsync(count, std::move(completed)));
}

void AssetPool::GetOneAysnc(const std::string& key, std::function<void(engine::GameObject*)> completed) {
    GetOneAysnc(key, 1, [completed = std::move(completed)](Instances list) {
        if (completed) completed(list.empty() ? nullptr : list.front());
    });
}

void AssetPool::Return(engine::GameObject* go) {
    if (!go) return;
    // The marker, not the current parent, decides where the object goes, so it finds its container
    // from anywhere in the scene.
    auto* marker = go->GetComponent<AssetPoolObject>();
    if (!marker) return;
    if (auto* container = marker->pool.Get()) container->Return(go);
}

void AssetPool::ReturnChilds(engine::GameObject* parent) {
    if (!parent) return;
    // Collected before anything is returned, since each return moves an object to another parent
    // and would change the hierarchy during the walk.
    std::vector<engine::Ref<engine::GameObject>> all;
    parent->ForEachInHierarchy([&](engine::GameObject& go) { all.emplace_back(&go); });
    for (auto& ref : all) Return(ref.Get());
}

} // namespace Norvik
