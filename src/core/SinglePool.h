#pragma once
// Pools of animated character figures (heroes, gremlins, in principle ships and islands), reused by id.
// `SinglePoolManager` (persistent) keeps one `SinglePool` per kind; a pool instantiates figures from the
// content, hands them out, takes them back deactivated under its root and releases the surplus over its
// capacity at the end of the frame. `BaseSingle` is the base of every pooled figure and carries its id in
// its object's name; `SingleDespawn` lets a figure send itself back.
#include "core/MonoSingleton.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/UiForward.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace engine {
class World;
} // namespace engine

namespace Norvik {

enum class SinglePoolKind : int { Hero = 0, Fleet = 1, Island = 2, Gremlin = 3 };

class SinglePoolKindUtil {
public:
    // The member's name: the asset label of the figures and the name of the pool's root.
    static const char* ToName(SinglePoolKind kind);
};

// Base of every pooled figure: its id, its pool and the few operations the screens call.
class BaseSingle : public engine::Behaviour {
public:
    // Set on figures that must never be released as surplus.
    bool m_dontRemove = false;

    SinglePoolKind Kind() const { return m_kind; }
    void SetKind(SinglePoolKind kind) { m_kind = kind; }

    virtual void Show();
    virtual void Close();
    // Hands the figure back through its `SingleDespawn`, when it has one.
    virtual void Despawn();
    virtual void SetColor(engine::Color color) { (void)color; }
    virtual engine::Color GetColor() const { return engine::Color::White(); }

    // Keeps only the digits of the object's name, as the id and as the new name; a name without a
    // number changes nothing.
    void ApplyNameAndId();
    int GetId();
    bool IsDontRemove();

    // Moves the figure into a UI parent; a dialogue actor slides (or fades) in from its place.
    void SetParent(engine::Transform& parent, bool Dialog);
    void SetLocalScale(engine::Vector3 value);
    engine::RectTransform* GetRectTrans() const;
    engine::Vector3 AnchoredPosition() const;
    void SetAnchoredPosition(engine::Vector3 value);

protected:
    virtual void Stop() {}

private:
    void ResetPlacement();
    int m_id = -1;
    SinglePoolKind m_kind = SinglePoolKind::Hero;
};

class SingleDespawn : public engine::Behaviour {
public:
    void Despawn();
};

class SinglePool : public std::enable_shared_from_this<SinglePool> {
public:
    using List = std::vector<engine::Ref<engine::GameObject>>;
    using OnSpawned = std::function<void(engine::GameObject*)>;
    // Makes a figure of the pool's kind from a content entry that is not a prefab (a skeleton
    // descriptor) under `parent` and hands it to `built`, or null when it cannot be made.
    using FigureBuilder =
        std::function<engine::Routine(const engine::AssetLocation& location, engine::GameObject* parent, OnSpawned built)>;

    // The figure code of each kind registers its builder at start-up; forgotten between tests.
    static void SetFigureBuilder(SinglePoolKind kind, FigureBuilder builder);

    SinglePool(engine::GameObject& parent, SinglePoolKind poolKind, int maxCapacity);

    SinglePoolKind Kind() const { return m_kind; }
    engine::GameObject* RootGo() const { return m_root.Get(); }
    int MaxCapacity() const { return m_maxCapacity; }
    std::string Name() const;
    engine::Transform* Transform() const;
    const List& GetUnusedList() const { return m_unusedList; }
    const List& GetSpawnedList() const { return m_spawnedList; }
    const List& GetRemovableList() const { return m_removableList; }
    bool HasLocation(int id) const { return m_locations.count(id) != 0; }

    // Maps the digits of each location's address to the location; addresses without digits are skipped.
    void SetResourceLocations(const std::vector<engine::AssetLocation>& locations);
    bool ExitsId(int id) const;
    // Takes an idle figure of that id; never instantiates.
    bool TrySpawn(int id, bool activeWhenSpawn, engine::GameObject*& go);
    // An idle figure of that id, or a new one from the content (`loading` is called first); `completed`
    // gets the figure or null.
    engine::Routine DoSpawnAsync(int id, bool activeWhenSpawn, std::function<void()> loading, OnSpawned completed);
    // Makes idle figures so that each listed id (repeats count) is held once per mention.
    engine::Routine DoPrepareAsync(std::vector<int> ids, std::function<void()> complete);
    // Takes a figure back; the surplus over the capacity waits for the end of the frame.
    void Despawn(engine::GameObject* go);
    void DespawnAll();
    // Releases the surplus and forgets destroyed figures (the manager calls it at the end of each frame).
    void ReleaseRemovables();
    std::tuple<int, int, int, int, std::string> ToDesc() const;

private:
    static bool NamedWith(const engine::Ref<engine::GameObject>& go, int id);
    // Instantiates a prefab entry, or builds a figure from any other entry; `out` holds the result.
    engine::Routine DoInstantiate(engine::AssetLocation location, engine::GameObject* parent,
                                  std::shared_ptr<engine::Ref<engine::GameObject>> out);
    engine::Routine DoInstantiateIdle(int id, std::shared_ptr<int> pending);
    void Adopt(engine::GameObject& go);

    SinglePoolKind m_kind;
    int m_maxCapacity;
    engine::Ref<engine::GameObject> m_root;
    std::map<int, engine::AssetLocation> m_locations;
    List m_spawnedList;
    List m_unusedList;
    List m_removableList;
};

class SinglePoolManager : public MonoSingleton<SinglePoolManager> {
public:
    static constexpr int kHeroCapacity = 20;
    static constexpr int kGremlinCapacity = 5;
    static constexpr int kDefaultCapacity = 5;

    void Init() override;

    // Creates the hero and gremlin pools with their content locations; runs once per run.
    static engine::Routine DoPreLoadAsync();
    static bool IsPreLoad() { return s_isPreLoad; }
    static SinglePool* CreatePool(SinglePoolKind kind, int maxCapacity);
    // The kind's pool; made empty (capacity 5, no locations) when missing. Null only without a manager.
    static SinglePool* GetPool(SinglePoolKind kind);
    static void PrepareAysnc(SinglePoolKind kind, std::vector<int> ids, std::function<void()> complete);
    static void Despawn(engine::GameObject* go);

    const std::vector<std::shared_ptr<SinglePool>>& Pools() const { return m_poolList; }

protected:
    void OnDestroyPost() override;

private:
    SinglePool& CreatePoolHere(SinglePoolKind kind, int maxCapacity);
    void ReleaseAtEndOfFrame();

    std::vector<std::shared_ptr<SinglePool>> m_poolList;
    engine::World* m_world = nullptr;
    int m_hook = -1;
    static inline bool s_isPreLoad = false;
};

} // namespace Norvik
