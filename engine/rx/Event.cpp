/*
 * Keeps an event's handlers in slots found by id. Removing only marks a slot, which is erased at
 * once when no firing is under way and otherwise left for a later compaction, so a handler may
 * remove itself.
 */
#include "engine/rx/Event.h"

#include <algorithm>

namespace engine::detail {

uint64_t EventCore::Add(std::unique_ptr<EventHandlerBase> handler) {
    const uint64_t id = m_nextId++;
    m_slots.push_back(Slot{id, std::move(handler), false});
    return id;
}

// Ids are not reused, so removing one twice changes nothing.
void EventCore::Remove(uint64_t id) {
    for (auto& s : m_slots) {
        if (s.id == id) s.removed = true;
    }
    m_dirty = true;
    if (m_depth == 0) Compact();
}

void EventCore::Clear() {
    for (auto& s : m_slots) s.removed = true;
    m_dirty = true;
    if (m_depth == 0) Compact();
}

size_t EventCore::Count() const {
    return static_cast<size_t>(std::count_if(m_slots.begin(), m_slots.end(), [](const Slot& s) { return !s.removed; }));
}

Subscription EventCore::SubscriptionTo(const std::shared_ptr<EventCore>& core, uint64_t id) {
    // Held weakly: a subscription may outlive the event and then does nothing.
    std::weak_ptr<EventCore> weak = core;
    return Subscription([weak, id] {
        if (auto c = weak.lock()) c->Remove(id);
    });
}

void EventCore::Compact() {
    // A removed handler is destroyed here, never while it runs: compaction waits for the outermost firing.
    std::erase_if(m_slots, [](const Slot& s) { return s.removed; });
    m_dirty = false;
}

} // namespace engine::detail
