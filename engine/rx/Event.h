#pragma once
// A plain multicast event. Callbacks added while it fires wait for the next firing; callbacks removed
// while it fires are skipped; the event may be destroyed from inside one of its callbacks. The slots live
// in a core made on the first subscription: stores hold an event per record, and most are never observed.
// The core's bookkeeping is the same for every signature, so it is compiled once (Event.cpp); only the
// typed call stays in the template.
#include "engine/rx/Subscription.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

namespace detail {

// One callback of any signature; the event that made it knows its type.
struct EventHandlerBase {
    virtual ~EventHandlerBase() = default;
};

class EventCore {
public:
    uint64_t Add(std::unique_ptr<EventHandlerBase> handler);
    void Remove(uint64_t id);
    void Clear();
    size_t Count() const;
    static Subscription SubscriptionTo(const std::shared_ptr<EventCore>& core, uint64_t id);

    // Firing: the callbacks present at Begin, each null once removed; End compacts.
    size_t Begin() {
        ++m_depth;
        return m_slots.size();
    }
    EventHandlerBase* At(size_t i) const { return m_slots[i].removed ? nullptr : m_slots[i].handler.get(); }
    void End() {
        if (--m_depth == 0 && m_dirty) Compact();
    }

private:
    struct Slot {
        uint64_t id;
        std::unique_ptr<EventHandlerBase> handler;  // on the heap: a callback that subscribes moves no handler
        bool removed;
    };
    void Compact();

    std::vector<Slot> m_slots;
    uint64_t m_nextId = 1;
    int m_depth = 0;
    bool m_dirty = false;
};

} // namespace detail

template <class... Args>
class Event {
public:
    using Handler = std::function<void(const Args&...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        if (!m_core) m_core = std::make_shared<detail::EventCore>();
        const uint64_t id = m_core->Add(std::make_unique<Typed>(std::move(handler)));
        return detail::EventCore::SubscriptionTo(m_core, id);
    }

    void Invoke(const Args&... args) const {
        if (!m_core) return;
        auto core = m_core;  // keeps the slots alive if a callback destroys the event
        const size_t count = core->Begin();
        for (size_t i = 0; i < count; ++i) {
            if (auto* slot = core->At(i)) static_cast<Typed*>(slot)->handler(args...);
        }
        core->End();
    }

    size_t Count() const { return m_core ? m_core->Count() : 0; }
    void Clear() {
        if (m_core) m_core->Clear();
    }

private:
    struct Typed final : detail::EventHandlerBase {
        explicit Typed(Handler h) : handler(std::move(h)) {}
        Handler handler;
    };
    std::shared_ptr<detail::EventCore> m_core;
};

} // namespace engine
