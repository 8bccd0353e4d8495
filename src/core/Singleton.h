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

// The face every lazy singleton kind shares: one `T` per kind (`Tag`), made by `Maker::Make`, a private
// member of the singleton base that `T` befriends (so that it reaches T's own constructor).
template <class T, class Tag, class Maker>
class LazySingleton {
public:
    static T& Instance() {
        static_assert(!std::is_default_constructible_v<T> && !std::is_copy_constructible_v<T>,
                      "has at least one accesible ctor making it impossible to enforce singleton behaviour");
        return LazyInstance<T, Tag>::Get(&Maker::Make);
    }
    static bool HasInstance() { return LazyInstance<T, Tag>::Exists(); }

protected:
    LazySingleton() = default;
    ~LazySingleton() = default;
    LazySingleton(const LazySingleton&) = delete;
    LazySingleton& operator=(const LazySingleton&) = delete;
};
} // namespace singletondetail

template <class T>
class Singleton : public singletondetail::LazySingleton<T, singletondetail::PlainTag, Singleton<T>> {
protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    friend class singletondetail::LazySingleton<T, singletondetail::PlainTag, Singleton>;
    static T* Make() { return new T(); }
};

template <class T>
class SingletonPlayer : public singletondetail::LazySingleton<T, singletondetail::PlayerTag, SingletonPlayer<T>> {
public:

    bool Dirty() const { return m_dirty; }
    void SetDirty(bool dirty) { m_dirty = dirty; }

protected:
    SingletonPlayer() = default;
    ~SingletonPlayer() = default;

    // Reads reply records and writes stored ones, leaving out null members.
    JsonSerializer jsonWriter;

private:
    friend class singletondetail::LazySingleton<T, singletondetail::PlayerTag, SingletonPlayer>;
    static T* Make() { return new T(); }
    bool m_dirty = false;
};

} // namespace Norvik
