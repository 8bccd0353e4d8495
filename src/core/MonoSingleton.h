#pragma once
// Component singletons. `MonoSingleton<T>` is for the managers: found in the loaded scenes or made on first
// use, kept in the persistent scene, and shut down for the rest of the run once destroyed. `MonoPlayer<T>`
// is for the few player stores on a scene object: the same without the shut-down mark.
#include "core/JsonSerializer.h"
#include "core/SingletonRegistry.h"
#include "core/TypeName.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Norvik {

namespace singletondetail {
// Makes the scene object that carries a new component singleton: in the active scene, or in the persistent
// scene when no scene is loaded yet.
engine::GameObject& MakeHostObject(const std::string& name);
inline const engine::Log& Log() {
    static const engine::Log log("singleton");
    return log;
}

// Finds an active component of type T in the loaded scenes, or makes one on a new object, and runs `Init`
// once when that happened before the component's own creation step did.
template <class T>
void FindOrMake(engine::Ref<T>& instance, bool& isInit) {
    auto* world = engine::World::Current();
    if (!world) return;
    instance = world->FindObjectOfType<T>();
    if (!instance.Get()) {
        engine::GameObject& host = MakeHostObject(TypeFullName<T>());
        host.AddComponent<T>();
        if (!instance.Get()) instance = host.GetComponent<T>();
        if (!instance.Get()) Log().Error("Problem during the creation of {}", TypeFullName<T>());
    }
    if (auto* inst = instance.Get(); inst && !isInit) {
        isInit = true;
        inst->Init();
    }
}

// The creation step of a component singleton. Returns false when `self` is a second component of a kept
// type, which then removes itself.
template <class T>
bool OnCreated(T* self, engine::Ref<T>& instance, bool& isInit, bool logObjectName) {
    if (!instance.Get()) {
        instance = self;
    } else if (instance.Get() != self) {
        if (logObjectName) Log().Error("{}", self->gameObject().GetName());
        Log().Error("Another instance of {} is already exist! Destroying self...", TypeShortName<T>());
        engine::Destroy(self);
        return false;
    }
    if (isInit) return true;
    engine::DontDestroyOnLoad(self->gameObject());
    isInit = true;
    instance.Get()->Init();
    return true;
}
} // namespace singletondetail

// What both component singletons share: the kept instance, its `Init` mark, finding or making the
// instance, and letting go of it when the application quits. Both are cleared again by a test reset.
template <class T>
class MonoInstance : public engine::Behaviour {
public:
    static bool IsInit() { return s_isInit; }

    virtual void Init() {}

protected:
    MonoInstance() { RegisterReset(); }

    void OnApplicationQuit() override { s_Instance.Reset(); }

    static T* FindOrMakeInstance() {
        if (!s_Instance.Get()) singletondetail::FindOrMake<T>(s_Instance, s_isInit);
        return s_Instance.Get();
    }

    static inline engine::Ref<T> s_Instance;
    static inline bool s_isInit = false;

private:
    static void RegisterReset() {
        static const bool registered = [] {
            SingletonRegistry::AddReset([] {
                s_Instance.Reset();
                s_isInit = false;
            });
            return true;
        }();
        (void)registered;
    }
};

template <class T>
class MonoSingleton : public MonoInstance<T> {
public:
    // The kept instance, or null once the type has been shut down.
    static T* Instance() {
        if (s_applicationIsQuitting) return nullptr;
        return MonoSingleton::FindOrMakeInstance();
    }

protected:
    using MonoInstance<T>::s_Instance;
    using MonoInstance<T>::s_isInit;

    MonoSingleton() { RegisterReset(); }
    virtual void OnDestroyPost() {}

    void Awake() final {
        // The duplicate's own removal leaves the shut-down mark alone: the kept instance lives on.
        m_isDuplicate = !singletondetail::OnCreated<T>(static_cast<T*>(this), s_Instance, s_isInit, true);
    }

    void OnDestroy() final {
        if (m_isDuplicate) return;
        s_applicationIsQuitting = true;
        OnDestroyPost();
    }

    static inline bool s_applicationIsQuitting = false;

private:
    static void RegisterReset() {
        static const bool registered = [] {
            SingletonRegistry::AddReset([] { s_applicationIsQuitting = false; });
            return true;
        }();
        (void)registered;
    }
    bool m_isDuplicate = false;
};

template <class T>
class MonoPlayer : public MonoInstance<T> {
public:
    static T* Instance() { return MonoPlayer::FindOrMakeInstance(); }

protected:
    using MonoInstance<T>::s_Instance;
    using MonoInstance<T>::s_isInit;

    void Awake() final { singletondetail::OnCreated<T>(static_cast<T*>(this), s_Instance, s_isInit, false); }

    // Reads reply records and writes stored ones, leaving out null members.
    JsonSerializer jsonWriter;
};

} // namespace Norvik
