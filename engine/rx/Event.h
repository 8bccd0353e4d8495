#pragma once
// A plain multicast event. Callbacks added while it fires wait for the next firing; callbacks removed
// while it fires are skipped; the event may be destroyed from inside one of its callbacks. The slots live
// in a core made on the first subscription: stores hold an event per record, and most are never observed.
#include "engine/rx/Subscription.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

namespace engine {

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
        if (!m_core) m_core = std::make_shared<Core>();
        uint64_t id = m_core->nextId++;
        m_core->slots.push_back(Slot{id, std::move(handler), false});
        std::weak_ptr<Core> weak = m_core;
        return Subscription([weak, id] {
            if (auto core = weak.lock()) core->Remove(id);
        });
    }

    void Invoke(const Args&... args) const {
        if (!m_core) return;
        auto core = m_core;  // keeps the slots alive if a callback destroys the event
        ++core->depth;
        const size_t count = core->slots.size();
        for (size_t i = 0; i < count; ++i) {
            auto& slot = core->slots[i];
            if (!slot.removed) slot.handler(args...);
        }
        if (--core->depth == 0 && core->dirty) core->Compact();
    }

    size_t Count() const {
        if (!m_core) return 0;
        size_t n = 0;
        for (auto& s : m_core->slots) n += s.removed ? 0 : 1;
        return n;
    }
    void Clear() {
        if (!m_core) return;
        for (auto& s : m_core->slots) s.removed = true;
        m_core->dirty = true;
        if (m_core->depth == 0) m_core->Compact();
    }

private:
    struct Slot {
        uint64_t id;
        Handler handler;
        bool removed;
    };
    struct Core {
        std::deque<Slot> slots;  // a deque keeps references valid while callbacks subscribe
        uint64_t nextId = 1;
        int depth = 0;
        bool dirty = false;
        void Remove(uint64_t id) {
            for (auto& s : slots) {
                if (s.id == id) s.removed = true;
            }
            dirty = true;
            if (depth == 0) Compact();
        }
        void Compact() {
            std::erase_if(slots, [](const Slot& s) { return s.removed; });
            dirty = false;
        }
    };
    std::shared_ptr<Core> m_core;
};

} // namespace engine
