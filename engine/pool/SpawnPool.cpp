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
std::vector<Ref<SpawnPool>>& Pools() {
    static std::vector<Ref<SpawnPool>> pools;
    return pools;
}
} // namespace

void SpawnPool::Awake() { Pools().emplace_back(this); }

SpawnPool* SpawnPool::Find(std::string_view poolName) {
    auto& pools = Pools();
    std::erase_if(pools, [](const Ref<SpawnPool>& r) { return !r; });
    for (auto it = pools.rbegin(); it != pools.rend(); ++it)
        if ((*it)->m_poolName == poolName) return it->Get();
    return nullptr;
}

void SpawnPool::Send(GameObject& go, bool spawned) {
    for (auto* c : go.GetComponentsInChildren<Component>(true))
        if (auto* listener = dynamic_cast<IPoolListener*>(c)) spawned ? listener->OnSpawned() : listener->OnDespawned();
}

Transform* SpawnPool::Spawn(std::string_view prefab, Vector3 position, Vector3 eulerAngles, Transform* parent) {
    std::erase_if(m_items, [](const Item& item) { return !item.object; });
    GameObject* go = nullptr;
    for (auto& item : m_items)
        if (!item.spawned && item.prefab == prefab) {
            item.spawned = true;
            go = item.object.Get();
            break;
        }
    if (!go) {
        go = AssetSystem::Get().Instantiate(prefab, &gameObject());
        if (!go) {
            s_log.Warn("pool {} cannot make {}", m_poolName, prefab);
            return nullptr;
        }
        m_items.push_back(Item{Ref<GameObject>(go), std::string(prefab), true});
    }
    go->transform().SetParent(parent, false);
    go->transform().SetPosition(position);
    go->transform().SetLocalEulerAngles(eulerAngles);
    go->SetActive(true);
    Send(*go, true);
    return &go->transform();
}

AudioSource* SpawnPool::SpawnAudio(std::string_view audioPrefab, AudioClipPtr clip, Vector3 position, Transform* parent) {
    auto* t = Spawn(audioPrefab, position, {}, parent);
    auto* source = t ? t->gameObject().GetComponent<AudioSource>() : nullptr;
    if (!source) return nullptr;
    source->Stop();
    source->SetClip(std::move(clip));
    return source;
}

bool SpawnPool::Despawn(Transform& transform) {
    auto it = std::find_if(m_items.begin(), m_items.end(), [&](const Item& item) { return item.object.Get() == &transform.gameObject(); });
    if (it == m_items.end() || !it->spawned) return false;
    it->spawned = false;
    auto& go = transform.gameObject();
    Send(go, false);
    go.SetActive(false);
    go.transform().SetParent(&gameObject().transform(), false);
    return true;
}

bool SpawnPool::IsSpawned(const Transform& transform) const {
    return std::any_of(m_items.begin(), m_items.end(), [&](const Item& item) { return item.spawned && item.object.Get() == &transform.gameObject(); });
}

} // namespace engine
