#pragma once
// A named pool of reusable scene objects made from prefab addresses: `Spawn` hands out a held object of
// the prefab (or builds one), placed, turned and parented; `Despawn` takes it back, inactive, under the
// pool's own object. Components that implement `IPoolListener` hear both. The pool is a component of a
// scene object; it and what it made end with that object's scene.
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

    // The live pool of that name made last, or null.
    static SpawnPool* Find(std::string_view poolName);

    // At the world `position`, local Euler angles `eulerAngles` (zeros: not turned), under `parent` (null:
    // a root of the pool's scene). Null when the prefab cannot be built.
    Transform* Spawn(std::string_view prefab, Vector3 position, Vector3 eulerAngles, Transform* parent = nullptr);
    // An object of `audioPrefab` whose audio source holds `clip`, stopped; null without a source.
    AudioSource* SpawnAudio(std::string_view audioPrefab, AudioClipPtr clip, Vector3 position, Transform* parent = nullptr);
    // False, and nothing happens, for an object this pool did not hand out.
    bool Despawn(Transform& transform);
    bool IsSpawned(const Transform& transform) const;

protected:
    void Awake() override;

private:
    struct Item {
        Ref<GameObject> object;
        std::string prefab;
        bool spawned = false;
    };
    static void Send(GameObject& go, bool spawned);

    std::string m_poolName;
    std::vector<Item> m_items;
};

} // namespace engine
