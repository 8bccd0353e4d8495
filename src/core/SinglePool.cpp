/*
 * Reuses figure objects by id, with one pool per kind, so a figure given back can be handed out
 * again without being built anew. A figure is in the unused list while idle, in the spawned list
 * while in use, and in the removable list once the idle ones exceed the capacity; a hook of the
 * manager then destroys those at the end of the frame. Lookups go by object name, which is cut
 * down to the digits of the id when a figure is adopted. A pool needs its locations before it can
 * build.
 */
#include "core/SinglePool.h"

#include "core/HelperCoroutine.h"
#include "core/SingletonRegistry.h"
#include "player/PlayerImageUtil.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Shortcuts.h"

#include <algorithm>
#include <charconv>

namespace Norvik {

namespace {
const engine::Log s_log("pool");

// Joins all digits of the text, not just the first run: `a1_b23` gives `123`. A name or address
// must therefore carry no digits but those of its id.
std::string DigitsOf(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (c >= '0' && c <= '9') digits += c;
    }
    return digits;
}

// Fails on an empty text, on anything left after the number and on a value too large for an int.
bool ParseInt32(const std::string& digits, int& out) {
    if (digits.empty()) return false;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
    return ec == std::errc() && end == digits.data() + digits.size();
}

void EraseRef(SinglePool::List& list, const engine::GameObject* go) {
    auto it = std::find_if(list.begin(), list.end(), [go](const auto& r) { return r.Get() == go; });
    if (it != list.end()) list.erase(it);
}

// The builders belong to a kind and not to a pool, so one can be set before its pool exists.
std::map<SinglePoolKind, SinglePool::FigureBuilder>& FigureBuilders() {
    static std::map<SinglePoolKind, SinglePool::FigureBuilder> builders;
    static const bool registered = [] {
        SingletonRegistry::AddReset([] { builders.clear(); });
        return true;
    }();
    (void)registered;
    return builders;
}

// Lowers the pending count however the instantiation ends, also when its runner is stopped.
struct PendingGuard {
    // Shared with the waiting routine, so the count outlives whichever of them ends first.
    std::shared_ptr<int> pending;
    ~PendingGuard() { --*pending; }
};
} // namespace

// The name is also the asset label that the preload looks up, so a change here changes which
// figures are found.
const char* SinglePoolKindUtil::ToName(SinglePoolKind kind) {
    switch (kind) {
    case SinglePoolKind::Hero: return "Hero";
    case SinglePoolKind::Fleet: return "Fleet";
    case SinglePoolKind::Island: return "Island";
    case SinglePoolKind::Gremlin: return "Gremlin";
    }
    return "";
}

// ---- BaseSingle ----

void BaseSingle::Show() { gameObject().SetActive(true); }
void BaseSingle::Close() { gameObject().SetActive(false); }

void BaseSingle::Despawn() {
    if (auto* despawn = GetComponent<SingleDespawn>()) despawn->Despawn();
}

// A figure named `Hero_12` gets id 12 and the name `12`. Without a usable number both stay as they
// were.
void BaseSingle::ApplyNameAndId() {
    const std::string digits = DigitsOf(gameObject().GetName());
    int id = 0;
    if (!ParseInt32(digits, id)) return;
    m_id = id;
    gameObject().SetName(digits);
}

// A negative id means that the name has not been read yet, so it is read at the first call.
int BaseSingle::GetId() {
    if (m_id >= 0) return m_id;
    ApplyNameAndId();
    return m_id;
}

// `SinglePool::Despawn` passes over such figures when it picks the surplus.
bool BaseSingle::IsDontRemove() { return m_dontRemove || Player::PlayerHeroImageUtil::IsAide(GetId()); }

engine::RectTransform* BaseSingle::GetRectTrans() const { return gameObject().rectTransform(); }

void BaseSingle::SetLocalScale(engine::Vector3 value) { transform().SetLocalScale(value); }

engine::Vector3 BaseSingle::AnchoredPosition() const {
    if (auto* rect = GetRectTrans()) return {rect->anchoredPosition().x, rect->anchoredPosition().y, 0};
    return {};
}

void BaseSingle::SetAnchoredPosition(engine::Vector3 value) {
    if (auto* rect = GetRectTrans()) rect->SetAnchoredPosition({value.x, value.y});
}

void BaseSingle::ResetPlacement() {
    transform().SetLocalPosition({});
    SetAnchoredPosition({});
    transform().SetLocalScale({1, 1, 1});
}

void BaseSingle::SetParent(engine::Transform& parent, bool Dialog) {
    engine::GameObject& parentGo = parent.gameObject();
    if (!Dialog || gameObject().parent() == &parentGo) {
        gameObject().SetParent(&parentGo, false);
        ResetPlacement();
        return;
    }
    // A dialogue actor keeps only its horizontal offset from the new parent, then comes to rest on it.
    gameObject().SetParent(&parentGo, true);
    // The world position was kept above, so this is the distance from the new parent: an unscaled
    // actor at 300 put under a parent at 500 has -200 here and slides to 0.
    engine::Vector3 local = transform().localPosition();
    transform().SetLocalPosition({local.x, 0, 0});
    engine::Ref<BaseSingle> self(this);
    // A visible actor slides into place. A fully transparent one has no movement to show, so it is
    // placed at once and fades in.
    if (GetColor().a != 0) {
        engine::DOLocalMove(transform(), {0, 0, 0}, 0.15f).SetEase(engine::Ease::InQuad).OnComplete([self] {
            if (auto* me = self.Get()) me->ResetPlacement();
        });
        return;
    }
    ResetPlacement();
    // Both tween functions use the value after this method has returned, so they share its
    // ownership.
    auto factor = std::make_shared<float>(0.0f);
    engine::DOFloat([factor] { return *factor; },
                    [self, factor](float v) {
                        *factor = v;
                        if (auto* me = self.Get()) me->SetColor({1, 1, 1, v});
                    },
                    1.0f, 0.15f)
        .SetLink(*this);
}

void SingleDespawn::Despawn() { SinglePoolManager::Despawn(&gameObject()); }

// ---- SinglePool ----

SinglePool::SinglePool(engine::GameObject& parent, SinglePoolKind poolKind, int maxCapacity)
    : m_kind(poolKind), m_maxCapacity(maxCapacity) {
    engine::GameObject& root = parent.scene()->CreateObject(SinglePoolKindUtil::ToName(poolKind), &parent);
    m_root = &root;
}

std::string SinglePool::Name() const { return m_root.Get() ? m_root->GetName() : std::string(); }

engine::Transform* SinglePool::Transform() const { return m_root.Get() ? &m_root->transform() : nullptr; }

// Adds to the locations already known; of two addresses with the same id the later one stays.
void SinglePool::SetResourceLocations(const std::vector<engine::AssetLocation>& locations) {
    for (const auto& location : locations) {
        int id = 0;
        if (!ParseInt32(DigitsOf(location.address), id)) {
            s_log.Warn("figure address without an id skipped: {}", location.address);
            continue;
        }
        m_locations[id] = location;
    }
}

// An empty builder removes the one set for the kind.
void SinglePool::SetFigureBuilder(SinglePoolKind kind, FigureBuilder builder) {
    if (builder) FigureBuilders()[kind] = std::move(builder);
    else FigureBuilders().erase(kind);
}

// The result goes through `out`, which stays empty on failure, so callers must test it. The
// location is a copy, so it stays usable through the wait even if the pool's map changes.
engine::Routine SinglePool::DoInstantiate(engine::AssetLocation location, engine::GameObject* parent,
                                          std::shared_ptr<engine::Ref<engine::GameObject>> out) {
    if (location.kind == engine::AssetKind::Prefab) {
        auto handle = engine::AssetSystem::Get().InstantiateAsync(location.address, parent);
        co_await handle;
        if (handle.Succeeded() && handle.Result()) *out = handle.Result();
        co_return;
    }
    // Entries that are not prefabs are put together by the builder of their kind; without one
    // nothing is made.
    auto it = FigureBuilders().find(m_kind);
    if (it == FigureBuilders().end()) {
        s_log.Warn("no figure builder for {} entry {}", SinglePoolKindUtil::ToName(m_kind), location.address);
        co_return;
    }
    engine::Routine build = it->second(location, parent, [out](engine::GameObject* go) { *out = go; });
    co_await std::move(build);
}

// Compares with the plain decimal form: id 12 matches `12` but not `012`. A reference whose object
// is gone matches nothing.
bool SinglePool::NamedWith(const engine::Ref<engine::GameObject>& go, int id) {
    return go.Get() && go->GetName() == std::to_string(id);
}

// Looks at idle figures only; one in use does not count.
bool SinglePool::ExitsId(int id) const {
    return std::any_of(m_unusedList.begin(), m_unusedList.end(), [id](const auto& go) { return NamedWith(go, id); });
}

// Hands out an idle figure at once and does not build: when none is idle, `go` is null and the
// result false.
bool SinglePool::TrySpawn(int id, bool activeWhenSpawn, engine::GameObject*& go) {
    go = nullptr;
    auto it = std::find_if(m_unusedList.begin(), m_unusedList.end(), [id](const auto& r) { return NamedWith(r, id); });
    if (it == m_unusedList.end()) return false;
    go = it->Get();
    m_unusedList.erase(it);
    m_spawnedList.emplace_back(go);
    go->SetActive(activeWhenSpawn);
    return true;
}

// The name lets later lookups find the figure, and the kind tells the manager which pool takes it
// back.
void SinglePool::Adopt(engine::GameObject& go) {
    if (auto* single = go.GetComponent<BaseSingle>()) {
        single->ApplyNameAndId();
        single->SetKind(m_kind);
    }
}

// An idle figure is handed over without a wait. Otherwise a known location is built, and an
// unknown id or a failed build gives `completed` a null figure.
engine::Routine SinglePool::DoSpawnAsync(int id, bool activeWhenSpawn, std::function<void()> loading, OnSpawned completed) {
    std::weak_ptr<SinglePool> weak = weak_from_this();
    engine::GameObject* figure = nullptr;
    auto it = std::find_if(m_unusedList.begin(), m_unusedList.end(), [id](const auto& r) { return NamedWith(r, id); });
    if (it != m_unusedList.end()) {
        figure = it->Get();
        m_unusedList.erase(it);
    } else if (auto loc = m_locations.find(id); loc != m_locations.end()) {
        // Called just before a build, so a caller can show that it is waiting; an idle figure
        // skips it.
        if (loading) loading();
        auto made = std::make_shared<engine::Ref<engine::GameObject>>();
        engine::Routine instantiate = DoInstantiate(loc->second, m_root.Get(), made);
        co_await std::move(instantiate);
        // The pool may be gone after the wait, and its members must not be touched then.
        // `completed` is not called in that case.
        if (weak.expired()) co_return;
        if ((figure = made->Get())) Adopt(*figure);
    }
    if (figure) {
        m_spawnedList.emplace_back(figure);
        figure->SetActive(activeWhenSpawn);
    }
    if (completed) completed(figure);
}

engine::Routine SinglePool::DoInstantiateIdle(int id, std::shared_ptr<int> pending) {
    // Comes first, so that the early returns below lower the count too.
    PendingGuard guard{std::move(pending)};
    std::weak_ptr<SinglePool> weak = weak_from_this();
    auto loc = m_locations.find(id);
    if (loc == m_locations.end()) co_return;
    auto made = std::make_shared<engine::Ref<engine::GameObject>>();
    engine::Routine instantiate = DoInstantiate(loc->second, nullptr, made);
    co_await std::move(instantiate);
    engine::GameObject* figure = made->Get();
    if (weak.expired() || !figure) co_return;
    Adopt(*figure);
    // The figure was built without a parent. It goes under the root and is switched off before it
    // is listed as idle.
    figure->SetParent(m_root.Get(), false);
    figure->SetActive(false);
    m_unusedList.emplace_back(figure);
}

engine::Routine SinglePool::DoPrepareAsync(std::vector<int> ids, std::function<void()> complete) {
    std::weak_ptr<SinglePool> weak = weak_from_this();
    co_await engine::NextFrame();
    if (weak.expired()) co_return;
    // Counts repeated ids: 5, 5, 7 asks for two of 5 and one of 7. If one 5 already exists, idle
    // or in use, one 5 and one 7 are built. A count that falls below zero builds nothing.
    std::map<int, int> wanted;
    for (int id : ids) ++wanted[id];
    auto lower = [&wanted](const List& list) {
        for (const auto& go : list) {
            if (!go.Get()) continue;
            int id = 0;
            if (!ParseInt32(go->GetName(), id)) continue;
            if (auto w = wanted.find(id); w != wanted.end()) --w->second;
        }
    };
    lower(m_unusedList);
    lower(m_spawnedList);
    auto pending = std::make_shared<int>(0);
    for (const auto& [id, count] : wanted) {
        for (int i = 0; i < count; ++i) {
            // Raised before the start, so a build that ends at once cannot take the count below
            // zero.
            ++*pending;
            HelperCoroutine::Start(DoInstantiateIdle(id, pending));
        }
    }
    while (*pending > 0) co_await engine::NextFrame();
    // Also runs when some builds failed, since each lowers the count however it ends.
    if (complete) complete();
}

void SinglePool::Despawn(engine::GameObject* go) {
    if (!go || !go->IsAlive() || go->IsMarkedForDestroy()) return;
    go->transform().SetLocalScale({1, 1, 0});
    go->SetParent(m_root.Get(), false);
    go->SetActive(false);
    EraseRef(m_spawnedList, go);
    m_unusedList.emplace_back(go);

    // With a capacity of 3 and 5 idle figures the surplus is 2. The search starts at the front,
    // where the longest idle are, so positions 0 and 1 go; if 0 must be kept, 1 and 2 go. When too
    // many must be kept, the list stays above its capacity.
    int surplus = static_cast<int>(m_unusedList.size()) - m_maxCapacity;
    std::vector<size_t> picked;
    for (size_t i = 0; i < m_unusedList.size() && surplus > 0; ++i) {
        engine::GameObject* idle = m_unusedList[i].Get();
        if (!idle) continue;
        auto* single = idle->GetComponent<BaseSingle>();
        if (single && single->IsDontRemove()) continue;
        picked.push_back(i);
        --surplus;
    }
    // From the last picked to the first, so the remaining positions stay valid.
    for (auto it = picked.rbegin(); it != picked.rend(); ++it) {
        // No longer found by a spawn, but destroyed later, in `ReleaseRemovables`.
        m_removableList.push_back(m_unusedList[*it]);
        m_unusedList.erase(m_unusedList.begin() + static_cast<std::ptrdiff_t>(*it));
    }
}

void SinglePool::DespawnAll() {
    // `Despawn` erases from the spawned list, so the loop runs over a copy.
    List spawned = m_spawnedList;
    for (const auto& go : spawned) Despawn(go.Get());
    // Drops what `Despawn` passed over, such as references to objects already gone.
    m_spawnedList.clear();
}

void SinglePool::ReleaseRemovables() {
    auto& assets = engine::AssetSystem::Get();
    for (const auto& ref : m_removableList) {
        engine::GameObject* go = ref.Get();
        if (!go) continue;
        // The asset system takes back the instances it accepts; the others are destroyed directly.
        if (!assets.ReleaseInstance(go)) engine::Destroy(go);
    }
    m_removableList.clear();
    // Figures can also be destroyed from outside, for example together with a parent, so both
    // lists drop their dead entries here.
    auto dead = [](const engine::Ref<engine::GameObject>& r) { return !r.Get() || r->IsMarkedForDestroy(); };
    m_spawnedList.erase(std::remove_if(m_spawnedList.begin(), m_spawnedList.end(), dead), m_spawnedList.end());
    m_unusedList.erase(std::remove_if(m_unusedList.begin(), m_unusedList.end(), dead), m_unusedList.end());
}

// With 3 idle and 2 in use the first value is 5; figures waiting for removal are not counted.
std::tuple<int, int, int, int, std::string> SinglePool::ToDesc() const {
    const int idle = static_cast<int>(m_unusedList.size());
    const int spawned = static_cast<int>(m_spawnedList.size());
    return {idle + spawned, 0, idle, spawned, "none"};
}

// ---- SinglePoolManager ----

void SinglePoolManager::Init() {
    static const bool registered = [] {
        SingletonRegistry::AddReset([] { s_isPreLoad = false; });
        return true;
    }();
    (void)registered;
    m_world = engine::World::Current();
    // The hook holds this manager, so `OnDestroyPost` must remove it.
    if (m_world) m_hook = m_world->AddPhaseHook(engine::FramePhase::AfterLateUpdate, [this] { ReleaseAtEndOfFrame(); });
}

void SinglePoolManager::OnDestroyPost() {
    if (m_world && m_hook >= 0) m_world->RemovePhaseHook(m_hook);
    m_hook = -1;
}

void SinglePoolManager::ReleaseAtEndOfFrame() {
    for (auto& pool : m_poolList) pool->ReleaseRemovables();
}

// An existing pool is returned with the capacity it has, and `maxCapacity` is ignored. Pools are
// held by shared pointer, so the reference stays valid when the list grows, and their routines can
// tell whether the pool still exists.
SinglePool& SinglePoolManager::CreatePoolHere(SinglePoolKind kind, int maxCapacity) {
    for (auto& pool : m_poolList) {
        if (pool->Kind() == kind) return *pool;
    }
    m_poolList.push_back(std::make_shared<SinglePool>(gameObject(), kind, maxCapacity));
    return *m_poolList.back();
}

SinglePool* SinglePoolManager::CreatePool(SinglePoolKind kind, int maxCapacity) {
    auto* manager = Instance();
    return manager ? &manager->CreatePoolHere(kind, maxCapacity) : nullptr;
}

// Creates a missing pool with the default capacity. For heroes and gremlins the preload must come
// first if their own capacities are to apply.
SinglePool* SinglePoolManager::GetPool(SinglePoolKind kind) { return CreatePool(kind, kDefaultCapacity); }

engine::Routine SinglePoolManager::DoPreLoadAsync() {
    if (s_isPreLoad) co_return;
    // Set before the first wait, so a second call made meanwhile returns at once.
    s_isPreLoad = true;
    const std::pair<SinglePoolKind, int> kinds[] = {{SinglePoolKind::Hero, kHeroCapacity}, {SinglePoolKind::Gremlin, kGremlinCapacity}};
    for (auto [kind, capacity] : kinds) {
        if (!CreatePool(kind, capacity)) co_return;
        // The catalogue answers at once; the frame keeps the preload's pace of one request per step.
        auto locations = engine::AssetSystem::Get().LocationsByLabel(SinglePoolKindUtil::ToName(kind));
        co_await engine::NextFrame();
        // Asked for again, since the manager may have gone during the wait.
        if (SinglePool* pool = GetPool(kind)) pool->SetResourceLocations(locations);
    }
}

void SinglePoolManager::PrepareAysnc(SinglePoolKind kind, std::vector<int> ids, std::function<void()> complete) {
    auto* manager = Instance();
    if (!manager) return;
    // The manager exists at this point, so `GetPool` returns a pool. Without a manager `complete`
    // is not called.
    manager->StartRoutine(GetPool(kind)->DoPrepareAsync(std::move(ids), std::move(complete)));
}

void SinglePoolManager::Despawn(engine::GameObject* go) {
    if (!go || !go->IsAlive() || go->IsMarkedForDestroy()) return;
    if (s_applicationIsQuitting || !s_Instance.Get()) return;
    // The kind stored on the figure selects the pool; an object without this component is left as
    // it is.
    auto* single = go->GetComponent<BaseSingle>();
    if (!single) return;
    if (SinglePool* pool = GetPool(single->Kind())) pool->Despawn(go);
}

} // namespace Norvik
