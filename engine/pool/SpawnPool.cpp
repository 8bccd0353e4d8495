/*
 * Hands out prefab copies and takes them back, building a new one only when no held copy is free.
 * `Spawn` and `SpawnAudio` both go through `Take`, which picks or builds an item, and then
 * `Place`, which positions, activates and notifies; `Despawn` notifies first, then deactivates and
 * stores. An item's `spawned` flag alone tells handed out from held. Pools join a shared list in
 * `Awake`, which `Find` searches by name.
 */
#include "engine/pool/SpawnPool.h"

#include "engine/assets/AssetSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

namespace {
const Log s_log("pool");
// Every pool made, newest last; a destroyed one reads null and is dropped on the next look-up.
std::vector<Ref<SpawnPool>>& Pools() {
    static std::vector<Ref<SpawnPool>> pools;
    return pools;
}
} // namespace

void SpawnPool::Awake() { Pools().emplace_back(this); }

SpawnPool* SpawnPool::Find(std::string_view poolName) {
    auto& pools = Pools();
    std::erase_if(pools, [](const Ref<SpawnPool>& r) { return !r; });
    // Walks from the newest: with two live pools of one name the later is found, and once that is
    // destroyed the earlier is found again.
    for (auto it = pools.rbegin(); it != pools.rend(); ++it) {
        if ((*it)->m_poolName == poolName) return it->Get();
    }
    return nullptr;
}

// Only `Take` calls this, so between calls `m_items` may hold destroyed objects; the queries below
// therefore test `object` themselves.
void SpawnPool::Prune() {
    std::erase_if(m_items, [](const Item& item) { return !item.object; });
}

GameObject* SpawnPool::Take(std::string_view prefab) {
    Prune();
    for (auto& item : m_items) {
        if (!item.spawned && item.prefab == prefab) {
            // Marked before `Place` runs, so a listener that spawns the same prefab from
            // `OnSpawned` gets a different object.
            item.spawned = true;
            return item.object.Get();
        }
    }
    GameObject* made = AssetSystem::Get().Instantiate(prefab, &gameObject());
    if (!made) {
        s_log.Warn("pool {} cannot make {}", m_poolName, prefab);
        return nullptr;
    }
    // Built under the active pool, so its components have woken; it turns inactive until it is placed.
    made->SetActive(false);
    m_items.push_back(Item{Ref<GameObject>(made), std::string(prefab), true});
    return made;
}

// The parent comes first because the angles are local to it. Activation follows the placing, so
// components enabled by it see the final position, and `OnSpawned` comes last.
void SpawnPool::Place(GameObject& go, Vector3 position, Vector3 eulerAngles, Transform* parent) {
    go.SetParent(parent ? &parent->gameObject() : nullptr, false);
    go.transform().SetPosition(position);
    go.transform().SetLocalEulerAngles(eulerAngles);
    go.SetActive(true);
    Send(go, true);
}

void SpawnPool::Send(GameObject& go, bool spawned) {
    for (auto* listener : go.GetComponentsInChildren<IPoolListener>(true)) {
        if (spawned)
            listener->OnSpawned();
        else
            listener->OnDespawned();
    }
}

Transform* SpawnPool::Spawn(std::string_view prefab, Vector3 position, Vector3 eulerAngles, Transform* parent) {
    GameObject* go = Take(prefab);
    if (!go) return nullptr;
    Place(*go, position, eulerAngles, parent);
    return &go->transform();
}

AudioSource* SpawnPool::SpawnAudio(std::string_view audioPrefab, AudioClipPtr clip, Vector3 position, Transform* parent) {
    GameObject* go = Take(audioPrefab);
    if (!go) return nullptr;
    auto* source = go->GetComponent<AudioSource>();
    if (source) {
        source->Stop();
        source->SetClip(std::move(clip));
    }
    Place(*go, position, Vector3::Zero(), parent);
    // Activation may have started a source that plays when enabled; this second stop returns it
    // silent with the new clip.
    if (source) source->Stop();
    return source;
}

bool SpawnPool::Despawn(Transform& transform) {
    Item* item = ItemOf(transform);
    if (!item || !item->spawned) return false;
    // Cleared before the listeners run, so a nested `Despawn` of the same object returns false
    // instead of notifying again.
    item->spawned = false;
    GameObject& go = transform.gameObject();
    Send(go, false);
    // A listener may have destroyed the object meanwhile.
    if (!item->object || go.IsMarkedForDestroy()) return true;
    go.SetActive(false);
    go.SetParent(&gameObject(), false);
    return true;
}

SpawnPool::Item* SpawnPool::ItemOf(const Transform& transform) {
    const GameObject* go = &transform.gameObject();
    auto it = std::find_if(m_items.begin(), m_items.end(), [&](const Item& i) { return i.object.Get() == go; });
    return it == m_items.end() ? nullptr : &*it;
}

const SpawnPool::Item* SpawnPool::ItemOf(const Transform& transform) const {
    return const_cast<SpawnPool*>(this)->ItemOf(transform);
}

bool SpawnPool::IsSpawned(const Transform& transform) const {
    const Item* item = ItemOf(transform);
    return item && item->object && item->spawned;
}

bool SpawnPool::Owns(const Transform& transform) const {
    const Item* item = ItemOf(transform);
    return item && item->object;
}

size_t SpawnPool::SpawnedCount() const {
    return static_cast<size_t>(std::count_if(m_items.begin(), m_items.end(), [](const Item& i) { return i.object && i.spawned; }));
}

// With three copies made, one handed out and one destroyed while held, the answer is 1.
size_t SpawnPool::HeldCount(std::string_view prefab) const {
    return static_cast<size_t>(std::count_if(m_items.begin(), m_items.end(),
                                             [&](const Item& i) { return i.object && !i.spawned && i.prefab == prefab; }));
}

} // namespace engine
