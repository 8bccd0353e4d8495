#pragma once
// Components hang on a `GameObject`, which owns them. `Behaviour` adds the per-frame hooks, enabling,
// step routines, delayed calls and a bag of subscriptions that ends with it.
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/rx/Subscription.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class World;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *m_gameObject; }
    Transform& transform() const;
    const std::string& GetName() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Engine roles this component plays, so look-ups made over every object each frame (a ray cast
    // finding each graphic) need no type check. Each bit belongs to one class; they are all listed here
    // so that no two classes take the same one.
    enum RoleBit : uint8_t {
        kGraphicRoleBit = 1,
        kRaycastTargetRoleBit = 2,  // a graphic that takes pointer hits (kept here, beside the others, for the ray cast)
        kCanvasGroupRoleBit = 4,
        kCanvasRoleBit = 8,
    };
    uint8_t roles() const { return m_roles; }

protected:
    Component() = default;
    uint8_t m_roles = 0;
    // Engine hooks, called in engine order by the owning object and the world.
    virtual void Awake() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;
    friend class Behaviour;
    GameObject* m_gameObject = nullptr;
    bool m_awoken = false;
    bool m_destroyMarked = false;
};

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Starts a step routine owned by this behaviour; it runs until its first suspension at once. Routines
    // stop when the behaviour is destroyed or its object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Delayed and repeating calls on scaled time, keyed by name; they end with the behaviour.
    void Invoke(std::string name, std::function<void()> fn, float delay);
    void InvokeRepeating(std::string name, std::function<void()> fn, float firstDelay, float period);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking(std::string_view name) const;

    SubscriptionBag& Subscriptions() { return m_subscriptions; }

protected:
    Behaviour() = default;
    virtual void OnEnable() {}
    virtual void Start() {}
    // The defaults tell the world that the behaviour has no such step, so later frames skip it without
    // touching the object. An override therefore never calls these two.
    virtual void Update() { m_inherited |= kInheritedUpdate; }
    virtual void LateUpdate() { m_inherited |= kInheritedLateUpdate; }
    virtual void OnDisable() {}

public:
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;
    void EnableNow();
    void DisableNow(bool deactivating);
    bool m_enabled = true;
    bool m_enabledCalled = false;  // OnEnable ran and OnDisable has not
    bool m_started = false;
    bool m_startQueued = false;
    bool m_updating = false;   // in the world's frame steps (enabled and started)
    int m_updateSlot = -1;     // place in the world's update list, or -1
    int m_lateUpdateSlot = -1; // place in the world's late update list, or -1
    static constexpr uint8_t kInheritedUpdate = 1, kInheritedLateUpdate = 2;
    uint8_t m_inherited = 0;  // which of the two frame steps ran the default above
    SubscriptionBag m_subscriptions;
};

} // namespace engine
