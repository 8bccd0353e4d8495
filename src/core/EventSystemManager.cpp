/*
 * Keeps listeners in one list per event type and calls them in the order they were added. Ids come
 * from a single counter across all types, which is why a handler can be removed by its id alone.
 * Handlers may change the lists while an event is being sent.
 */
#include "core/EventSystemManager.h"

#include <algorithm>

namespace Norvik {

EventListenerId EventSystemManager::Add(std::type_index type, const void* target, std::function<void(const void*)> call,
                                        bool plain) {
    // Counting starts at 1, so a default id of 0 matches no listener.
    EventListenerId id{m_nextId++};
    m_listeners[type].push_back({id, target, std::move(call), plain});
    return id;
}

bool EventSystemManager::IsRegistered(std::type_index type, EventListenerId id) const {
    auto it = m_listeners.find(type);
    if (it == m_listeners.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [id](const Listener& l) { return l.id == id; });
}

void EventSystemManager::Dispatch(std::type_index type, const void* value) {
    auto it = m_listeners.find(type);
    if (it == m_listeners.end()) return;
    // A handler may add or remove listeners: work on a copy, and skip the ones removed meanwhile.
    std::vector<Listener> snapshot = it->second;
    for (const Listener& l : snapshot) {
        // An event sent without a value passes over the handlers that expect one.
        if (!value && !l.plain) continue;
        // Asked again before each call, since an earlier handler may have removed this one. A
        // listener added during the event is not in the copy and first hears the next one.
        if (!IsRegistered(type, l.id)) continue;
        l.call(value);
    }
}

bool EventSystemManager::unregisterListener(EventListenerId handler) {
    for (auto& [type, list] : m_listeners) {
        auto it = std::find_if(list.begin(), list.end(), [handler](const Listener& l) { return l.id == handler; });
        if (it == list.end()) continue;
        list.erase(it);
        return true;
    }
    engine::Log("event").Error("No listener: {}", handler.value);
    return false;
}

void EventSystemManager::unregisterListenerAll(const void* target) {
    for (auto& [type, list] : m_listeners) {
        // The emptied list stays under its type. A target without listeners is no error here.
        std::erase_if(list, [target](const Listener& l) { return l.target == target; });
    }
}

size_t EventSystemManager::ListenerCount() const {
    size_t n = 0;
    for (const auto& [type, list] : m_listeners) n += list.size();
    return n;
}

} // namespace Norvik
