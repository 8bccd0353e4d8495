#pragma once
// Base of everything that lives in a scene, and `Ref<T>`: the weak handle that reads null once its target
// has been destroyed. Keep a `Ref` whenever a pointer must outlive the current call.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct LifeToken {
    bool alive = true;
};

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t GetInstanceID() const { return m_id; }
    bool IsAlive() const { return m_life->alive; }
    const std::shared_ptr<LifeToken>& LifeHandle() const { return m_life; }

protected:
    Object();
    // Called once by the owner when the object is torn down; every `Ref` to it reads null from then on.
    void MarkDead() { m_life->alive = false; }

private:
    friend class GameObject;
    friend class World;
    uint64_t m_id;
    std::shared_ptr<LifeToken> m_life;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_ptr(target), m_life(target ? target->LifeHandle() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return (m_life && m_life->alive) ? m_ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() { m_ptr = nullptr; m_life.reset(); }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

private:
    T* m_ptr = nullptr;
    std::shared_ptr<LifeToken> m_life;
};

} // namespace engine
