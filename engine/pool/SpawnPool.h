#pragma once
// A named pool of reusable scene objects made from prefab addresses. `Spawn` hands out a held copy of the
// prefab (or builds one), placed, turned and parented; `Despawn` takes it back, inactive, under the pool's
// own object. Components of a handed-out object hear `OnSpawned` and those of a returned one
// `OnDespawned` (`IPoolListener`). The pool is a component of a scene object; it and every object it made
// end with that object's scene.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioSource;
class GameObject;
class Transform;

// Pool messages, heard by every component of the object and of its children that implements them.
class IPoolListener {
public:
    virtual ~IPoolListener() = default;
    virtual void OnSpawned() {}
    virtual void OnDespawned() {}
};

class SpawnPool : public Behaviour {
public:
    explicit SpawnPool(std::string poolName) : m_poolName(std::move(poolName)) {}
    const std::string& PoolName() const { return m_poolName; }

    // The live pool of that name (the one made last when there are several), or null.
    static SpawnPool* Find(std::string_view poolName);

    // Hands out an object of `prefab` at the world `position` with the local Euler angles `eulerAngles`
    // (all zeros: not turned), under `parent` (null: a root of the pool's scene). Null, with a log line,
    // when the prefab cannot be built.
    Transform* Spawn(std::string_view prefab, Vector3 position, Vector3 eulerAngles, Transform* parent = nullptr);
    // Hands out an object of `audioPrefab` holding `clip` in its audio source, at `position` under `parent`;
    // the source is returned stopped (null when the prefab has none). The clip is set before the object
    // turns active, so a source that plays when enabled plays the new clip, never the previous one.
    AudioSource* SpawnAudio(std::string_view audioPrefab, AudioClipPtr clip, Vector3 position, Transform* parent = nullptr);
    // Takes an object back: `OnDespawned`, then inactive under the pool. False, and nothing happens, for an
    // object this pool did not hand out or holds already.
    bool Despawn(Transform& transform);

    bool IsSpawned(const Transform& transform) const;
    // Whether this pool made the object (handed out or held).
    bool Owns(const Transform& transform) const;
    size_t SpawnedCount() const;
    // Objects of `prefab` held and ready to be handed out again.
    size_t HeldCount(std::string_view prefab) const;

protected:
    void Awake() override;

private:
    struct Item {
        Ref<GameObject> object;
        std::string prefab;
        bool spawned = false;
    };
    GameObject* Take(std::string_view prefab);
    void Place(GameObject& go, Vector3 position, Vector3 eulerAngles, Transform* parent);
    static void Send(GameObject& go, bool spawned);
    Item* ItemOf(const Transform& transform);
    const Item* ItemOf(const Transform& transform) const;
    void Prune();

    std::string m_poolName;
    std::vector<Item> m_items;
};

} // namespace engine
