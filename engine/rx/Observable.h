#pragma once
// A stream of values with the operators the game uses. A stream is a recipe: each `Subscribe` runs it
// anew and the returned `Subscription` ends it, including pending timers of `Delay`.
#include "engine/rx/Event.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

namespace rxdetail {
// Schedules `fn` after `seconds` of scaled game time on the current world; the returned id cancels it.
uint64_t ScheduleAfter(double seconds, std::function<void()> fn);
void CancelScheduled(uint64_t id);
double UnscaledNow();
Subscription SubscribeEveryUpdate(std::function<void(const long&)> fn);
} // namespace rxdetail

template <class T>
class Observable {
public:
    using Handler = std::function<void(const T&)>;
    using SubscribeFn = std::function<Subscription(Handler)>;

    Observable() = default;
    explicit Observable(SubscribeFn fn) : m_subscribe(std::move(fn)) {}

    [[nodiscard]] Subscription Subscribe(Handler handler) const {
        return m_subscribe ? m_subscribe(std::move(handler)) : Subscription{};
    }

    Observable<T> Where(std::function<bool(const T&)> pred) const {
        auto src = *this;
        return Observable<T>([src, pred](Handler h) {
            return src.Subscribe([pred, h](const T& v) {
                if (pred(v)) h(v);
            });
        });
    }

    Observable<T> Skip(int count) const {
        auto src = *this;
        return Observable<T>([src, count](Handler h) {
            auto seen = std::make_shared<int>(0);
            return src.Subscribe([seen, count, h](const T& v) {
                if ((*seen)++ >= count) h(v);
            });
        });
    }

    template <class F, class U = std::decay_t<std::invoke_result_t<F, const T&>>>
    Observable<U> Select(F f) const {
        auto src = *this;
        return Observable<U>([src, f](std::function<void(const U&)> h) {
            return src.Subscribe([f, h](const T& v) { h(f(v)); });
        });
    }

    // Lets a value through, then drops values for `seconds` of unscaled time.
    Observable<T> ThrottleFirst(double seconds) const {
        auto src = *this;
        return Observable<T>([src, seconds](Handler h) {
            auto gateUntil = std::make_shared<double>(-1e300);
            return src.Subscribe([gateUntil, seconds, h](const T& v) {
                double now = rxdetail::UnscaledNow();
                if (now < *gateUntil) return;
                *gateUntil = now + seconds;
                h(v);
            });
        });
    }

    // Passes each value on after `seconds` of scaled game time.
    Observable<T> Delay(double seconds) const {
        auto src = *this;
        return Observable<T>([src, seconds](Handler h) {
            struct Pending {
                std::vector<uint64_t> ids;
                bool ended = false;
            };
            auto pending = std::make_shared<Pending>();
            auto inner = std::make_shared<Subscription>(src.Subscribe([pending, seconds, h](const T& v) {
                auto id = std::make_shared<uint64_t>(0);
                *id = rxdetail::ScheduleAfter(seconds, [pending, h, v, id] {
                    std::erase(pending->ids, *id);
                    if (!pending->ended) h(v);
                });
                pending->ids.push_back(*id);
            }));
            return Subscription([pending, inner] {
                pending->ended = true;
                for (auto id : pending->ids) rxdetail::CancelScheduled(id);
                pending->ids.clear();
                inner->Dispose();
            });
        });
    }

private:
    SubscribeFn m_subscribe;
};

// A stream that fires once per frame, after the behaviours' `Update`, with the frame count.
inline Observable<long> EveryUpdate() {
    return Observable<long>([](std::function<void(const long&)> h) { return rxdetail::SubscribeEveryUpdate(std::move(h)); });
}

// An event source whose subscribers form a stream.
template <class T>
class Subject {
public:
    void OnNext(const T& value) { m_event.Invoke(value); }
    [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> h) { return m_event.Subscribe(std::move(h)); }
    Observable<T> AsObservable() {
        std::weak_ptr<Event<T>> weak = m_shared;
        return Observable<T>([weak](std::function<void(const T&)> h) {
            if (auto e = weak.lock()) return e->Subscribe(std::move(h));
            return Subscription{};
        });
    }
    size_t ObserverCount() const { return m_event.Count(); }

private:
    std::shared_ptr<Event<T>> m_shared = std::make_shared<Event<T>>();
    Event<T>& m_event = *m_shared;
};

} // namespace engine
