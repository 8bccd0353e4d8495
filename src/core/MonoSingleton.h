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
} // namespace singletondetail

template <class T>
class MonoSingleton : public engine::Behaviour {
public:
    // The kept instance, or null once the type has been shut down.
    static T* Instance() {
        if (s_applicationIsQuitting) return nullptr;
        if (!s_Instance.Get()) {
            auto* world = engine::World::Current();
            if (!world) return nullptr;
            s_Instance = world->FindObjectOfType<T>();
            if (!s_Instance.Get()) {
                engine::GameObject& host = singletondetail::MakeHostObject(TypeFullName<T>());
                host.AddComponent<T>();
                if (!s_Instance.Get()) s_Instance = host.GetComponent<T>();
                if (!s_Instance.Get()) singletondetail::Log().Error("Problem during the creation of {}", TypeFullName<T>());
            }
            if (auto* inst = s_Instance.Get(); inst && !s_isInit) {
                s_isInit = true;
                inst->Init();
            }
        }
        return s_Instance.Get();
    }
    static bool IsInit() { return s_isInit; }

    virtual void Init() {}

protected:
    MonoSingleton() { RegisterReset(); }
    virtual void OnDestroyPost() {}

    void Awake() final {
        if (!s_Instance.Get()) {
            s_Instance = static_cast<T*>(this);
        } else if (s_Instance.Get() != this) {
            singletondetail::Log().Error("{}", gameObject().GetName());
            singletondetail::Log().Error("Another instance of {} is already exist! Destroying self...", TypeShortName<T>());
            // The duplicate's own removal leaves the shut-down mark alone: the kept instance lives on.
            m_isDuplicate = true;
            engine::Destroy(this);
            return;
        }
        if (s_isInit) return;
        engine::DontDestroyOnLoad(gameObject());
        s_isInit = true;
        s_Instance.Get()->Init();
    }

    void OnDestroy() final {
        if (m_isDuplicate) return;
        s_applicationIsQuitting = true;
        OnDestroyPost();
    }

    void OnApplicationQuit() override { s_Instance.Reset(); }

    static inline engine::Ref<T> s_Instance;
    static inline bool s_isInit = false;
    static inline bool s_applicationIsQuitting = false;

private:
    static void RegisterReset() {
        static const bool registered = [] {
            SingletonRegistry::AddReset([] {
                s_Instance.Reset();
                s_isInit = false;
                s_applicationIsQuitting = false;
            });
            return true;
        }();
        (void)registered;
    }
    bool m_isDuplicate = false;
};

template <class T>
class MonoPlayer : public engine::Behaviour {
public:
    static T* Instance() {
        if (!s_Instance.Get()) {
            auto* world = engine::World::Current();
            if (!world) return nullptr;
            s_Instance = world->FindObjectOfType<T>();
            if (!s_Instance.Get()) {
                engine::GameObject& host = singletondetail::MakeHostObject(TypeFullName<T>());
                host.AddComponent<T>();
                if (!s_Instance.Get()) s_Instance = host.GetComponent<T>();
                if (!s_Instance.Get()) singletondetail::Log().Error("Problem during the creation of {}", TypeFullName<T>());
            }
            if (auto* inst = s_Instance.Get(); inst && !s_isInit) {
                s_isInit = true;
                inst->Init();
            }
        }
        return s_Instance.Get();
    }
    static bool IsInit() { return s_isInit; }

    virtual void Init() {}

protected:
    MonoPlayer() { RegisterReset(); }

    void Awake() final {
        if (!s_Instance.Get()) {
            s_Instance = static_cast<T*>(this);
        } else if (s_Instance.Get() != this) {
            singletondetail::Log().Error("Another instance of {} is already exist! Destroying self...", TypeShortName<T>());
            engine::Destroy(this);
            return;
        }
        if (s_isInit) return;
        engine::DontDestroyOnLoad(gameObject());
        s_isInit = true;
        s_Instance.Get()->Init();
    }

    void OnApplicationQuit() override { s_Instance.Reset(); }

    // Reads reply records and writes stored ones, leaving out null members.
    JsonSerializer jsonWriter;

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

} // namespace Norvik
