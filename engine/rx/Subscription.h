#pragma once
// RAII end of a subscription: ending it (or letting it go out of scope) detaches the callback.
#include <functional>
#include <vector>

namespace engine {

class Behaviour;
class SubscriptionBag;

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> dispose) : m_dispose(std::move(dispose)) {}
    Subscription(Subscription&& o) noexcept : m_dispose(std::move(o.m_dispose)) { o.m_dispose = nullptr; }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Dispose();
            m_dispose = std::move(o.m_dispose);
            o.m_dispose = nullptr;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Dispose(); }

    void Dispose() {
        if (auto d = std::move(m_dispose)) {
            m_dispose = nullptr;
            d();
        }
    }
    bool IsActive() const { return static_cast<bool>(m_dispose); }

    // Hands the subscription to a behaviour (ended when it is destroyed) or to a bag.
    void AddTo(Behaviour& owner);
    void AddTo(SubscriptionBag& bag);

private:
    std::function<void()> m_dispose;
};

// Holds subscriptions until cleared or destroyed; each screen keeps one.
class SubscriptionBag {
public:
    SubscriptionBag() = default;
    SubscriptionBag(SubscriptionBag&&) = default;
    SubscriptionBag& operator=(SubscriptionBag&&) = default;
    ~SubscriptionBag() { Clear(); }

    void Add(Subscription s) { m_items.push_back(std::move(s)); }
    void Clear() {
        auto items = std::move(m_items);
        m_items.clear();
        items.clear();
    }
    size_t Count() const { return m_items.size(); }

private:
    std::vector<Subscription> m_items;
};

inline void Subscription::AddTo(SubscriptionBag& bag) { bag.Add(std::move(*this)); }

} // namespace engine
