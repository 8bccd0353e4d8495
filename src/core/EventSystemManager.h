#pragma once
// A game-wide event bus keyed by the event's type. Listeners are remembered with the object they belong to,
// so an object going away can drop all of its listeners in one call.
#include "core/MonoSingleton.h"

#include <cstdint>
#include <functional>
#include <map>
#include <typeindex>
#include <vector>

namespace Norvik {

// Names one registered handler; pass it back to remove that handler.
struct EventListenerId {
    uint64_t value = 0;
    bool operator==(const EventListenerId&) const = default;
};

class EventSystemManager : public MonoSingleton<EventSystemManager> {
public:
    // A handler that takes the event's value.
    template <class T>
    EventListenerId registerListener(const void* target, std::function<void(const T&)> handler) {
        return Add(typeid(T), target, [h = std::move(handler)](const void* value) {
            if (value) h(*static_cast<const T*>(value));
        }, false);
    }
    // A handler of events of type T that needs no value.
    template <class T>
    EventListenerId registerListener(const void* target, std::function<void()> handler) {
        return Add(typeid(T), target, [h = std::move(handler)](const void*) { h(); }, true);
    }

    // Every handler of T: plain ones called plainly, the others with `value`.
    template <class T>
    void trigger(const T& value) {
        Dispatch(typeid(T), &value);
    }
    // Without a value only the handlers that take none are called.
    template <class T>
    void trigger() {
        Dispatch(typeid(T), nullptr);
    }

    // False, with "No listener: " and the handler logged as an error, when no such handler is registered.
    bool unregisterListener(EventListenerId handler);
    // Removes every handler registered for `target`.
    void unregisterListenerAll(const void* target);

    size_t ListenerCount() const;

private:
    struct Listener {
        EventListenerId id;
        const void* target = nullptr;
        std::function<void(const void*)> call;
        bool plain = false;
    };

    EventListenerId Add(std::type_index type, const void* target, std::function<void(const void*)> call, bool plain);
    void Dispatch(std::type_index type, const void* value);
    bool IsRegistered(std::type_index type, EventListenerId id) const;

    std::map<std::type_index, std::vector<Listener>> m_listeners;
    uint64_t m_nextId = 1;
};

} // namespace Norvik
