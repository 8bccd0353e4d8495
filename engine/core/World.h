#pragma once
// The world owns everything of one run: scenes, time, the clock, routines, delayed calls and the engine
// services (input, tweens, HTTP polling, assets...). `Tick(dt)` runs one frame:
//   scene operations -> Input hooks -> pending Awake/OnEnable/Start -> Update -> Routines (frame/time
//   waits, delayed calls) -> Tweens hooks -> LateUpdate -> end-of-frame routines -> deferred destroys and
//   Cleanup hooks.
// There is one world at a time; `World::Current()` reaches it.
#include "engine/core/Clock.h"
#include "engine/core/Scene.h"
#include "engine/routine/Routine.h"
#include "engine/rx/Event.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Behaviour;
class Component;
class GameObject;
class RoutineScheduler;

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    long frameCount = 0;
    float timeScale = 1;
};

enum class FramePhase : int { Input = 0, AfterUpdate = 1, Tweens = 2, AfterLateUpdate = 3, Cleanup = 4 };

class World {
public:
    // The world uses `clock` (not owned, must outlive it) or a system clock when null.
    explicit World(Clock* clock = nullptr);
    virtual ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();

    void Tick(float unscaledDeltaSeconds);

    SceneManager& Scenes() { return *m_scenes; }
    TimeState& Time() { return m_time; }
    const TimeState& Time() const { return m_time; }
    Clock& GetClock() { return *m_clock; }
    RoutineScheduler& Routines() { return *m_routines; }

    // Engine services, made on first use with `T(World&)` and destroyed with the world (scenes first, then
    // services in reverse order of creation).
    template <class T>
    T& Service() {
        auto it = m_serviceIndex.find(typeid(T));
        if (it != m_serviceIndex.end()) return *static_cast<T*>(m_services[it->second].ptr);
        auto* t = new T(*this);
        m_serviceIndex.emplace(typeid(T), m_services.size());
        m_services.push_back(ServiceSlot{t, [](void* p) { delete static_cast<T*>(p); }});
        return *t;
    }
    template <class T>
    T* FindService() {
        auto it = m_serviceIndex.find(typeid(T));
        return it == m_serviceIndex.end() ? nullptr : static_cast<T*>(m_services[it->second].ptr);
    }

    // Per-frame hooks of engine services; the returned id removes one.
    int AddPhaseHook(FramePhase phase, std::function<void()> fn);
    void RemovePhaseHook(int id);

    // Runs routines that belong to no behaviour (they end with the world or when stopped).
    RoutineHandle StartRoutine(Routine routine);

    // Releases assets nothing references; the asset system adds the work. Done in the next frame.
    AsyncOperationPtr UnloadUnusedAssets();
    int AddUnloadUnusedAssetsHook(std::function<void()> fn);

    // The first live, active component of type T in the loaded scenes and the persistent scene.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        ForEachLiveObject([&](GameObject& go) {
            if (found || (!includeInactive && !go.activeInHierarchy())) return;
            found = go.GetComponent<T>();
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        ForEachLiveObject([&](GameObject& go) {
            if (!includeInactive && !go.activeInHierarchy()) return;
            for (auto* c : go.GetComponents<T>()) out.push_back(c);
        });
        return out;
    }
    GameObject* FindWithTag(std::string_view tag);
    void ForEachLiveObject(const std::function<void(GameObject&)>& fn);

    // Fires once a frame after the behaviours' Update (the per-frame stream).
    Event<long> everyUpdate;

    // Application events forwarded to every live behaviour.
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    // The app asks the world to stop after this frame.
    void Quit() { m_quitRequested = true; }
    bool IsQuitRequested() const { return m_quitRequested; }
    // Why the session cannot go on, while that holds: a start-up step that stopped, an error dialog that
    // is up, a server address that was refused. The app ends with a failure exit code and this reason
    // when it stops with one set; a session that recovers clears it.
    void SetFailure(std::string reason) { m_failure = std::move(reason); }
    void ClearFailure() { m_failure.reset(); }
    const std::optional<std::string>& Failure() const { return m_failure; }
    // Whether the application has the input focus (a platform prompt takes it away for a while).
    bool HasFocus() const { return m_hasFocus; }
    void SetFocus(bool focused) { m_hasFocus = focused; }

    // Object lifecycle, used by GameObject and Behaviour.
    void QueueStart(Behaviour& b);
    void AddUpdatable(Behaviour& b);
    void RemoveUpdatable(Behaviour& b);
    void MarkForDestroy(GameObject& go);
    void MarkForDestroy(Component& c);
    void DestroyImmediateObject(GameObject& go);
    size_t LiveBehaviourCount() const { return m_liveBehaviours; }

private:
    struct ServiceSlot {
        void* ptr;
        void (*deleter)(void*);
    };
    struct Hook {
        int id;
        FramePhase phase;
        // Shared, so a running hook stays alive while hooks are added or removed around it without
        // copying the callable every frame.
        std::shared_ptr<const std::function<void()>> fn;
    };
    void RunHooks(FramePhase phase);
    void RunPendingStarts();
    void RunUpdates(bool late);
    void FlushDestroys();
    void TearDown(GameObject& go);
    void DisableForDestroy(GameObject& go);
    void DestroyComponentNow(Component& c);
    void CompactUpdatables();

    std::unique_ptr<Clock> m_ownClock;
    Clock* m_clock;
    TimeState m_time;
    std::unique_ptr<SceneManager> m_scenes;
    std::unique_ptr<RoutineScheduler> m_routines;
    std::vector<ServiceSlot> m_services;
    std::unordered_map<std::type_index, size_t> m_serviceIndex;
    std::vector<Hook> m_hooks;
    int m_nextHookId = 1;
    std::vector<Ref<Behaviour>> m_pendingStart;
    // The enabled, started behaviours, one list per frame step. A behaviour seen to leave a step at its
    // default (`Behaviour::m_inherited`) leaves that list, so a frame touches only what has work in it.
    std::vector<Behaviour*> m_updaters;
    std::vector<Behaviour*> m_lateUpdaters;
    size_t m_liveBehaviours = 0;
    size_t m_updaterHoles = 0;
    std::vector<Ref<GameObject>> m_destroyObjects;
    std::vector<Ref<Component>> m_destroyComponents;
    std::vector<std::pair<int, std::function<void()>>> m_unloadHooks;
    std::vector<AsyncOperationPtr> m_pendingUnloadAssets;
    int m_nextUnloadHookId = 1;
    bool m_quitRequested = false;
    std::optional<std::string> m_failure;
    bool m_hasFocus = true;
    World* m_previous = nullptr;
};

// Static access to the current world's time, like the engine's `Time` class.
struct Time {
    static float deltaTime() { return World::Current()->Time().deltaTime; }
    static float unscaledDeltaTime() { return World::Current()->Time().unscaledDeltaTime; }
    static double time() { return World::Current()->Time().time; }
    static double unscaledTime() { return World::Current()->Time().unscaledTime; }
    static double realtimeSinceStartup() { return World::Current()->Time().realtimeSinceStartup; }
    static long frameCount() { return World::Current()->Time().frameCount; }
    static float timeScale() { return World::Current()->Time().timeScale; }
    static void SetTimeScale(float s) { World::Current()->Time().timeScale = s < 0 ? 0 : s; }
};

} // namespace engine
