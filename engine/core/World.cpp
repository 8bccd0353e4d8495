/*
 * Runs one world frame by frame and decides when its behaviours start, update and die. Game code
 * only asks: QueueStart and MarkForDestroy fill queues that Tick drains later, at fixed points of
 * the frame. Started behaviours sit in two slot lists whose entries are set to null while the
 * frame runs, and CompactUpdatables closes the gaps at the end of Tick. Phase hooks work the same
 * way and are swept after the Cleanup phase. Callbacks may add or destroy objects at nearly any
 * point, so the loops go by index or over a batch moved into a local.
 */
#include "engine/core/World.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

namespace engine {

namespace {
// The world made last among those still alive, or null when there is none; GetClock then falls
// back to the system clock below.
World* g_current = nullptr;
SystemClock g_systemClock;
} // namespace

Clock& GetClock() { return g_current ? g_current->GetClock() : g_systemClock; }

World::World(Clock* clock) : m_clock(clock) {
    if (!m_clock) {
        m_ownClock = std::make_unique<SystemClock>();
        m_clock = m_ownClock.get();
    }
    // Set before the scheduler and the scene manager are built, so that code run by their
    // constructors already finds this world through Current(). Worlds must end in reverse order of
    // creation, since each one puts back the world it found here.
    m_previous = g_current;
    g_current = this;
    m_routines = std::make_unique<RoutineScheduler>(*this);
    m_scenes = std::make_unique<SceneManager>(*this);
}

// Scenes unload while routines and services still exist, because OnDestroy code may use both.
// g_current is put back last, so Current() still answers with this world during the whole
// teardown.
World::~World() {
    m_scenes->UnloadAll();
    m_routines->StopAll();
    for (auto it = m_services.rbegin(); it != m_services.rend(); ++it) it->deleter(it->ptr);
    m_services.clear();
    m_serviceIndex.clear();
    m_scenes.reset();
    m_routines.reset();
    g_current = m_previous;
}

World* World::Current() { return g_current; }

void World::Tick(float dt) {
    // A negative step counts as zero, which keeps the unscaled times from running backwards. With
    // dt 0.02 and timeScale 0.5, deltaTime is 0.01 while unscaledTime moves on by 0.02.
    if (dt < 0) dt = 0;
    m_time.frameCount++;
    m_time.unscaledDeltaTime = dt;
    m_time.deltaTime = dt * m_time.timeScale;
    m_time.time += m_time.deltaTime;
    m_time.unscaledTime += dt;
    m_time.realtimeSinceStartup += dt;

    m_scenes->ProcessOperations();
    if (!m_pendingUnloadAssets.empty()) {
        // Taking the batch out first means that a request made by a hook waits for the next Tick.
        // The hooks are copied as well, since one of them may add another and move the vector's
        // storage. Operations complete only after every hook of this run has returned.
        auto ops = std::move(m_pendingUnloadAssets);
        m_pendingUnloadAssets.clear();
        auto hooks = m_unloadHooks;
        for (auto& [id, fn] : hooks) fn();
        for (auto& op : ops) op->Complete();
    }
    RunHooks(FramePhase::Input);
    // Starts come before Update, so a behaviour whose Start runs here also gets its first Update
    // in this frame. One queued later in the frame waits for the next Tick.
    RunPendingStarts();
    RunUpdates(false);
    everyUpdate.Invoke(m_time.frameCount);
    RunHooks(FramePhase::AfterUpdate);
    m_routines->RunTimers();
    m_routines->RunFrameWaits();
    RunHooks(FramePhase::Tweens);
    RunUpdates(true);
    RunHooks(FramePhase::AfterLateUpdate);
    m_routines->RunEndOfFrame();
    // Objects marked during the frame stay usable through LateUpdate and the end-of-frame
    // routines, and go only here.
    FlushDestroys();
    RunHooks(FramePhase::Cleanup);
    CompactUpdatables();
}

int World::AddPhaseHook(FramePhase phase, std::function<void()> fn) {
    int id = m_nextHookId++;
    m_hooks.push_back(Hook{id, phase, std::make_shared<const std::function<void()>>(std::move(fn))});
    return id;
}

void World::RemovePhaseHook(int id) {
    for (auto& h : m_hooks) {
        // The entry is emptied, not erased, because RunHooks may be walking m_hooks at this moment
        // and an erase would shift its index. An unknown id changes nothing.
        if (h.id == id) h.fn = nullptr;
    }
}

void World::RunHooks(FramePhase phase) {
    // The size is read again on each turn, so a hook added for the phase that is running still
    // runs in this pass.
    for (size_t i = 0; i < m_hooks.size(); ++i) {
        if (m_hooks[i].phase == phase && m_hooks[i].fn) {
            auto fn = m_hooks[i].fn;  // a hook may add or remove hooks
            if (*fn) (*fn)();
        }
    }
    if (phase == FramePhase::Cleanup) std::erase_if(m_hooks, [](const Hook& h) { return !h.fn; });
}

RoutineHandle World::StartRoutine(Routine routine) { return m_routines->Start(std::move(routine), nullptr, nullptr); }

AsyncOperationPtr World::UnloadUnusedAssets() {
    auto op = std::make_shared<AsyncOperation>();
    m_pendingUnloadAssets.push_back(op);
    return op;
}

int World::AddUnloadUnusedAssetsHook(std::function<void()> fn) {
    int id = m_nextUnloadHookId++;
    m_unloadHooks.emplace_back(id, std::move(fn));
    return id;
}

void World::ForEachLiveObject(const std::function<void(GameObject&)>& fn) {
    for (Scene* scene : m_scenes->LiveScenes()) {
        // Going by index with a fresh size lets `fn` add roots to the scene; the new ones are
        // visited too.
        for (size_t i = 0; i < scene->m_roots.size(); ++i) scene->m_roots[i]->ForEachInHierarchy(fn);
    }
}

GameObject* World::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    ForEachLiveObject([&](GameObject& go) {
        // The walk has no early exit. Once something is found, the remaining objects are visited
        // but no longer tested, so the first match in walk order wins.
        if (!found && go.activeInHierarchy() && go.CompareTag(tag)) found = &go;
    });
    return found;
}

void World::SendApplicationPause(bool paused) {
    // Gathered first and called afterwards, because a callback may destroy objects or change the
    // hierarchy that is being walked. Each reference is resolved again just before its call.
    std::vector<Ref<Behaviour>> all;
    ForEachLiveObject([&](GameObject& go) {
        for (auto* b : go.GetComponents<Behaviour>()) all.emplace_back(b);
    });
    for (auto& r : all) {
        if (auto* b = r.Get()) b->OnApplicationPause(paused);
    }
}

void World::SendApplicationQuit() {
    std::vector<Ref<Behaviour>> all;
    ForEachLiveObject([&](GameObject& go) {
        for (auto* b : go.GetComponents<Behaviour>()) all.emplace_back(b);
    });
    for (auto& r : all) {
        if (auto* b = r.Get()) b->OnApplicationQuit();
    }
}

// No check for duplicates is made here; a second entry for the same behaviour is passed over by
// RunPendingStarts once m_started is set.
void World::QueueStart(Behaviour& b) {
    b.m_startQueued = true;
    m_pendingStart.emplace_back(&b);
}

// The slot index stored in the behaviour lets RemoveUpdatable find its entry without a search.
// Callers must test m_updating first, as RunPendingStarts does: a second call would count the
// behaviour twice and lose track of its first slot. A behaviour that inherits both steps is
// counted but enters neither list.
void World::AddUpdatable(Behaviour& b) {
    b.m_updating = true;
    ++m_liveBehaviours;
    if (!(b.m_inherited & Behaviour::kInheritedUpdate)) {
        b.m_updateSlot = static_cast<int>(m_updaters.size());
        m_updaters.push_back(&b);
    }
    if (!(b.m_inherited & Behaviour::kInheritedLateUpdate)) {
        b.m_lateUpdateSlot = static_cast<int>(m_lateUpdaters.size());
        m_lateUpdaters.push_back(&b);
    }
}

// Slots become null in place because RunUpdates may be inside the same list. The lists hold raw
// pointers, so this has to happen before the behaviour is freed.
void World::RemoveUpdatable(Behaviour& b) {
    if (!b.m_updating) return;
    b.m_updating = false;
    --m_liveBehaviours;
    if (b.m_updateSlot >= 0) {
        m_updaters[static_cast<size_t>(b.m_updateSlot)] = nullptr;
        b.m_updateSlot = -1;
        ++m_updaterHoles;
    }
    if (b.m_lateUpdateSlot >= 0) {
        m_lateUpdaters[static_cast<size_t>(b.m_lateUpdateSlot)] = nullptr;
        b.m_lateUpdateSlot = -1;
        ++m_updaterHoles;
    }
}

void World::RunPendingStarts() {
    // Behaviours made during a Start get their Start in the same pass.
    while (!m_pendingStart.empty()) {
        auto batch = std::move(m_pendingStart);
        m_pendingStart.clear();
        for (auto& ref : batch) {
            Behaviour* b = ref.Get();
            if (!b) continue;
            b->m_startQueued = false;
            // A behaviour disabled before its turn is dropped with m_startQueued already false, so
            // it can be queued again when it is enabled.
            if (b->m_started || !b->m_enabledCalled || b->m_destroyMarked) continue;
            b->m_started = true;
            b->Start();
            // Start may have destroyed or disabled this behaviour, so the reference is resolved
            // again before `b` is touched. The m_updating test avoids a second entry if it was
            // added while Start ran.
            if (ref.Get() && b->m_enabledCalled && !b->m_updating) AddUpdatable(*b);
        }
    }
}

void World::RunUpdates(bool late) {
    // Slots may be cleared (disabled or destroyed) or appended while the loop runs.
    std::vector<Behaviour*>& list = late ? m_lateUpdaters : m_updaters;
    const uint8_t step = late ? Behaviour::kInheritedLateUpdate : Behaviour::kInheritedUpdate;
    for (size_t i = 0; i < list.size(); ++i) {
        Behaviour* b = list[i];
        if (!b) continue;
        if (late)
            b->LateUpdate();
        else
            b->Update();
        // The step ran the default: the behaviour has none, and leaves this list.
        if (list[i] == b && (b->m_inherited & step)) {
            list[i] = nullptr;
            (late ? b->m_lateUpdateSlot : b->m_updateSlot) = -1;
            ++m_updaterHoles;
        }
    }
}

void World::CompactUpdatables() {
    if (m_updaterHoles == 0) return;
    // Keeps the order and rewrites each stored slot: [A, null, C] becomes [A, C], and C's slot
    // goes from 2 to 1. It must not run while RunUpdates is walking a list, since entries would
    // move under its index.
    auto compact = [](std::vector<Behaviour*>& list, int Behaviour::*slot) {
        size_t out = 0;
        for (Behaviour* b : list) {
            if (!b) continue;
            b->*slot = static_cast<int>(out);
            list[out++] = b;
        }
        list.resize(out);
    };
    compact(m_updaters, &Behaviour::m_updateSlot);
    compact(m_lateUpdaters, &Behaviour::m_lateUpdateSlot);
    m_updaterHoles = 0;
}

void World::MarkForDestroy(GameObject& go) {
    go.m_destroyMarked = true;
    m_destroyObjects.emplace_back(&go);
}

void World::MarkForDestroy(Component& c) {
    if (c.m_destroyMarked) return;
    c.m_destroyMarked = true;
    m_destroyComponents.emplace_back(&c);
}

void World::FlushDestroys() {
    // OnDestroy hooks may destroy more; those go in the same flush.
    while (!m_destroyObjects.empty() || !m_destroyComponents.empty()) {
        auto components = std::move(m_destroyComponents);
        m_destroyComponents.clear();
        for (auto& r : components) {
            if (auto* c = r.Get()) DestroyComponentNow(*c);
        }
        auto objects = std::move(m_destroyObjects);
        m_destroyObjects.clear();
        // Run every hook first, then free each touched sibling list in one pass, so that destroying many
        // siblings costs one sweep instead of one search each.
        std::vector<GameObject*> dead;
        dead.reserve(objects.size());
        for (auto& r : objects) {
            if (auto* go = r.Get()) {
                DisableForDestroy(*go);
                if (go->IsAlive()) {
                    TearDown(*go);
                    dead.push_back(go);
                }
            }
        }
        std::vector<ChildList*> lists;
        for (auto* go : dead) {
            // When a parent and its child are both in the batch, the child's list belongs to the
            // dead parent and goes with it, so sweeping it separately is needless.
            if (go->m_parent && !go->m_parent->IsAlive()) continue;  // freed with its parent
            auto* list = &go->SiblingList();
            // Destroying 100 children of one parent puts a single list here, so FreeDead runs once
            // for all of them.
            if (std::find(lists.begin(), lists.end(), list) == lists.end()) lists.push_back(list);
        }
        for (auto* list : lists) list->FreeDead();
    }
}

// Clears m_activeSelf just long enough for the hierarchy update to see the object as inactive,
// then restores it, so OnDestroy code still reads the object's own setting. An object already
// inactive in the hierarchy needs no update.
void World::DisableForDestroy(GameObject& go) {
    if (!go.IsAlive() || !go.m_activeInHierarchy) return;
    bool self = go.m_activeSelf;
    go.m_activeSelf = false;
    go.UpdateActiveInHierarchy(false);
    go.m_activeSelf = self;
}

void World::DestroyComponentNow(Component& c) {
    if (auto* b = dynamic_cast<Behaviour*>(&c)) b->DisableNow(true);
    // A component that never awoke gets no OnDestroy, which keeps the two calls paired.
    if (c.m_awoken) c.OnDestroy();
    m_routines->StopAllOf(&c);
    m_routines->CancelAllOf(&c);
    if (auto* b = dynamic_cast<Behaviour*>(&c)) b->m_subscriptions.Clear();
    c.MarkDead();
    // Taken before the erase, which frees `c` through its unique_ptr; nothing may read `c` after
    // that.
    GameObject& go = *c.m_gameObject;
    std::erase_if(go.m_components, [&c](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

// Runs the hooks and marks the object dead before going down to its children, but frees nothing.
// The caller releases the memory afterwards, so pointers into the subtree hold while the hooks
// run.
void World::TearDown(GameObject& go) {
    go.m_destroyMarked = true;
    for (size_t i = 0; i < go.m_components.size(); ++i) {
        Component* c = go.m_components[i].get();
        if (c->m_awoken && c->IsAlive()) c->OnDestroy();
        m_routines->StopAllOf(c);
        m_routines->CancelAllOf(c);
        if (auto* b = dynamic_cast<Behaviour*>(c)) b->m_subscriptions.Clear();
        c->MarkDead();
    }
    go.MarkDead();
    for (size_t i = 0; i < go.m_children.size(); ++i) TearDown(*go.m_children[i]);
}

// Does at once what FlushDestroys does at the end of the frame. The object is freed before this
// returns, so the caller's reference must not be used afterwards.
void World::DestroyImmediateObject(GameObject& go) {
    if (!go.IsAlive()) return;
    // Disable first (OnDisable on the live part of the subtree), then OnDestroy everywhere, then free.
    DisableForDestroy(go);
    if (!go.IsAlive()) return;
    TearDown(go);
    auto& list = go.SiblingList();
    // Freed once out of the list.
    if (const int at = list.IndexOf(&go); at >= 0) list.Erase(static_cast<size_t>(at)).reset();
}

} // namespace engine
