#pragma once
// Plain singletons made lazily under a per-type lock. `Singleton<T>` serves plain services and
// `SingletonPlayer<T>` the player-state stores (with their `Dirty` mark). A derived class declares a
// non-public parameterless constructor, befriends its base (`friend class Singleton<T>;`), and no public constructor: a public default or
// copy constructor is refused when the program is built.
#include "core/JsonSerializer.h"
#include "core/SingletonRegistry.h"

#include <atomic>
#include <mutex>
#include <type_traits>

namespace Norvik {

namespace singletondetail {
template <class T, class Tag>
class LazyInstance {
public:
    static T& Get(T* (*make)()) {
        T* p = s_instance.load(std::memory_order_acquire);
        if (p) return *p;
        std::lock_guard lock(s_syncobj);
        p = s_instance.load(std::memory_order_relaxed);
        if (!p) {
            p = make();
            s_instance.store(p, std::memory_order_release);
            static const bool registered = [] {
                SingletonRegistry::AddReset([] {
                    std::lock_guard l(s_syncobj);
                    delete s_instance.exchange(nullptr);
                });
                return true;
            }();
            (void)registered;
        }
        return *p;
    }
    static bool Exists() { return s_instance.load(std::memory_order_acquire) != nullptr; }

private:
    static inline std::mutex s_syncobj;
    static inline std::atomic<T*> s_instance{nullptr};
};
struct PlainTag {};
struct PlayerTag {};
} // namespace singletondetail

template <class T>
class Singleton {
public:
    static T& Instance() {
        static_assert(!std::is_default_constructible_v<T> && !std::is_copy_constructible_v<T>,
                      "has at least one accesible ctor making it impossible to enforce singleton behaviour");
        return singletondetail::LazyInstance<T, singletondetail::PlainTag>::Get(&Singleton::Make);
    }
    static bool HasInstance() { return singletondetail::LazyInstance<T, singletondetail::PlainTag>::Exists(); }

protected:
    Singleton() = default;
    ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

private:
    static T* Make() { return new T(); }
};

template <class T>
class SingletonPlayer {
public:
    static T& Instance() {
        static_assert(!std::is_default_constructible_v<T> && !std::is_copy_constructible_v<T>,
                      "has at least one accesible ctor making it impossible to enforce singleton table");
        return singletondetail::LazyInstance<T, singletondetail::PlayerTag>::Get(&SingletonPlayer::Make);
    }
    static bool HasInstance() { return singletondetail::LazyInstance<T, singletondetail::PlayerTag>::Exists(); }

    bool Dirty() const { return m_dirty; }
    void SetDirty(bool dirty) { m_dirty = dirty; }

protected:
    SingletonPlayer() = default;
    ~SingletonPlayer() = default;
    SingletonPlayer(const SingletonPlayer&) = delete;
    SingletonPlayer& operator=(const SingletonPlayer&) = delete;

    // Reads reply records and writes stored ones, leaving out null members.
    JsonSerializer jsonWriter;

private:
    static T* Make() { return new T(); }
    bool m_dirty = false;
};

} // namespace Norvik
