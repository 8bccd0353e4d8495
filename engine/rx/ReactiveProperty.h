#pragma once
// A value that tells its observers when it changes; a new observer first receives the current value.
// The event is made when first observed, so a value nobody watches allocates nothing for it.
#include "engine/rx/Observable.h"

#include <concepts>

namespace engine {

template <class T>
class ReactiveProperty {
public:
    ReactiveProperty() = default;
    explicit ReactiveProperty(T initial) : m_value(std::move(initial)) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return m_value; }
    operator const T&() const { return m_value; }

    // Notifies only when the new value differs (by `==` where the type has it).
    void SetValue(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (value == m_value) return;
        }
        m_value = std::move(value);
        if (m_shared) m_shared->Invoke(m_value);
    }
    ReactiveProperty& operator=(T value) {
        SetValue(std::move(value));
        return *this;
    }
    void SetValueAndForceNotify(T value) {
        m_value = std::move(value);
        if (m_shared) m_shared->Invoke(m_value);
    }

    // Calls `h` with the current value at once, then on every change.
    [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> h) {
        h(m_value);
        return Shared().Subscribe(std::move(h));
    }
    // Calls `h` on changes only.
    [[nodiscard]] Subscription SubscribeChanges(std::function<void(const T&)> h) { return Shared().Subscribe(std::move(h)); }

    Observable<T> AsObservable() {
        Shared();
        std::weak_ptr<Event<T>> weak = m_shared;
        const T* value = &m_value;
        return Observable<T>([weak, value](std::function<void(const T&)> h) {
            auto e = weak.lock();
            if (!e) return Subscription{};
            h(*value);
            return e->Subscribe(std::move(h));
        });
    }
    size_t ObserverCount() const { return m_shared ? m_shared->Count() : 0; }

private:
    Event<T>& Shared() {
        if (!m_shared) m_shared = std::make_shared<Event<T>>();
        return *m_shared;
    }

    T m_value{};
    // Shared so that a stream made by `AsObservable` can tell when the property is gone.
    std::shared_ptr<Event<T>> m_shared;
};

} // namespace engine
