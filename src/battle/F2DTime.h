#pragma once
// The battle's frame timer: callbacks at a fixed rate, a set number of times or without end. One service
// serves every timed return of a pooled effect and every beam animation. A component of the battle scene;
// the object registers itself as the live instance when it is created and its timers end with it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>
#include <vector>

namespace Norvik::War {

class F2DTime : public engine::Behaviour {
public:
    struct Timer {
        int id = 0;
        bool isActive = true;
        float rate = 0;        // seconds between calls
        int ticks = 0;         // calls before the timer ends; 0: without end
        int ticksElapsed = 0;
        float last = 0;        // seconds since the last call
        std::function<void()> callBack;
        engine::Ref<engine::Component> callOwner;
        bool hasOwner = false;  // a timer added without an owner always calls back
    };

    static F2DTime* Instance() { return s_Instance.Get(); }

    // Ids count up from 1. A negative tick count is kept as 0 and a rate at or below 0 as 0. The callback
    // runs only while `owner` (when given) still exists.
    int AddTimer(float rate, int ticks, std::function<void()> callBack, engine::Component* owner);
    int AddTimer(float rate, std::function<void()> callBack, engine::Component* owner) {
        return AddTimer(rate, 0, std::move(callBack), owner);
    }
    // The timer goes at the start of the next frame; an unknown id does nothing.
    void RemoveTimer(int id);

    const std::vector<Timer>& Timers() const { return m_timers; }
    const Timer* FindTimer(int id) const;

protected:
    void Awake() override;
    void Update() override;

private:
    static inline engine::Ref<F2DTime> s_Instance;
    std::vector<Timer> m_timers;
    std::vector<int> m_removalPending;
    int m_idCounter = 0;
};

} // namespace Norvik::War
