#pragma once
// Keyed pools of ready-made, inactive instances of addressable prefabs, so long lists take cells instead
// of building them each time. A scene-level single instance kept in the persistent scene; a returned
// instance is parked inactive in its container, never destroyed.
#include "core/MonoSingleton.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Image;
}

namespace Norvik {

// One configured pool: its key, the prefab address and its two capacities.
struct AssetPoolData {
    std::string key;
    std::string asset;
    int initCapacity = 0;  // made at preload
    int addCapacity = 0;   // reserve made when the container runs short
};

class AssetPoolContainer;

// Marks a pooled instance with the container it goes back to.
class AssetPoolObject : public engine::Behaviour {
public:
    engine::Ref<AssetPoolContainer> pool;
};

// Clears the sprite of the image on its object when the object is destroyed, so the sprite's asset is no
// longer referenced.
class AutoImageSpriteToNull : public engine::Behaviour {
protected:
    void OnDestroy() override;
};

// The cache of one key: a child object of the pool named after the key.
class AssetPoolContainer : public engine::Behaviour {
public:
    using Instances = std::vector<engine::GameObject*>;

    void SetData(AssetPoolData data) { m_data = std::move(data); }
    const AssetPoolData& Data() const { return m_data; }
    // Parks `go` under the container, inactive, at the end of the cache.
    void Return(engine::GameObject* go);
    void Return(const Instances& goArray);

    int CachedCount() const;
    bool IsPreCaching() const { return preCachingInGetAsync; }

    // Makes `n` instances one after the other into the cache, then runs `completed`.
    engine::Routine DoCaching(int n, std::function<void()> completed);
    // Hands out `count` instances (a negative count: max(1, cached)), making what the cache lacks plus
    // the reserve first. The instances this hand-out made are its own: another hand-out running at the
    // same time never takes them.
    engine::Routine DoGetAsync(int count, std::function<void(Instances)> completed);

private:
    // Makes one instance under the container; null when the instantiation failed.
    engine::Routine DoMakeOne(engine::Ref<engine::GameObject>& made);
    void Adopt(engine::GameObject& go);
    void Prune();

    AssetPoolData m_data;
    std::vector<engine::Ref<engine::GameObject>> m_goList;
    bool preCachingInGetAsync = false;
};

class AssetPool : public MonoSingleton<AssetPool> {
public:
    using Instances = AssetPoolContainer::Instances;

    // The configured pools (layout data), preloaded in order by `DoPreLoadAsync`.
    void SetDatas(std::vector<AssetPoolData> datas) { m_datas = std::move(datas); }
    const std::vector<AssetPoolData>& Datas() const { return m_datas; }

    // Preloads every configured pool, one after the other.
    engine::Routine DoPreLoadAsync();
    // Makes the container of `data.key` and caches its `initCapacity` instances, then runs `completed`.
    void PreLoadAsync(const AssetPoolData& data, std::function<void()> completed = {});

    AssetPoolContainer* GetContainer(const std::string& key) const;
    bool Exist(const std::string& key) const { return GetContainer(key) != nullptr; }

    // Hands out `count` instances of the key (inactive, still under the container); without a container
    // `completed` gets none at once.
    void GetOneAysnc(const std::string& key, int count, std::function<void(Instances)> completed);
    // One instance, or null.
    void GetOneAysnc(const std::string& key, std::function<void(engine::GameObject*)> completed);
    void GetWindowAysnc(const std::string& key, std::function<void(engine::GameObject*)> completed) {
        GetOneAysnc(key, std::move(completed));
    }

    // Gives a pooled object back to its container; an object that did not come from the pool is left alone.
    void Return(engine::GameObject* go);
    // `Return` for `parent` and every object below it, inactive ones included.
    void ReturnChilds(engine::GameObject* parent);

private:
    std::vector<AssetPoolData> m_datas;
    std::map<std::string, engine::Ref<AssetPoolContainer>, std::less<>> m_containers;
};

} // namespace Norvik
