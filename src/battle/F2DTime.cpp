#include "battle/F2DTime.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Norvik::War {

namespace {
const engine::Log s_log("battle");
}

void F2DTime::Awake() {
    s_Instance = this;
    m_timers.clear();
    m_removalPending.clear();
}

int F2DTime::AddTimer(float rate, int ticks, std::function<void()> callBack, engine::Component* owner) {
    Timer timer;
    timer.id = ++m_idCounter;
    timer.rate = rate > 0 ? rate : 0;
    timer.ticks = ticks > 0 ? ticks : 0;
    timer.callBack = std::move(callBack);
    timer.callOwner = owner;
    timer.hasOwner = owner != nullptr;
    m_timers.push_back(std::move(timer));
    return m_idCounter;
}

void F2DTime::RemoveTimer(int id) { m_removalPending.push_back(id); }

const F2DTime::Timer* F2DTime::FindTimer(int id) const {
    auto it = std::find_if(m_timers.begin(), m_timers.end(), [id](const Timer& t) { return t.id == id; });
    return it == m_timers.end() ? nullptr : &*it;
}

void F2DTime::Update() {
    for (int id : m_removalPending) {
        auto it = std::find_if(m_timers.begin(), m_timers.end(), [id](const Timer& t) { return t.id == id; });
        if (it != m_timers.end()) m_timers.erase(it);
    }
    m_removalPending.clear();

    // Callbacks may add timers (appended, ticking from the next frame) or ask for removals (taking effect
    // next frame), so the list is walked by index over the timers present now.
    const float dt = engine::Time::deltaTime();
    const size_t count = m_timers.size();
    for (size_t i = 0; i < count; ++i) {
        Timer& timer = m_timers[i];
        timer.last += dt;
        if (!timer.isActive || timer.last < timer.rate) continue;
        ++timer.ticksElapsed;
        timer.last = 0;
        const int id = timer.id;
        if (!timer.hasOwner || timer.callOwner) {
            s_log.Debug("Timer[{0}].callback", id);
            auto callBack = timer.callBack;  // the call may grow the list and move this timer
            if (callBack) callBack();
        }
        Timer& after = m_timers[i];
        if (after.ticks > 0 && after.ticksElapsed == after.ticks) {
            after.isActive = false;
            RemoveTimer(id);
        }
    }
}

} // namespace Norvik::War
