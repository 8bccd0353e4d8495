/*
 * Drives step routines and delayed calls from the world's frame phases. A wait is recorded in the
 * routine's state by `SetWait`; a later phase finds it met and calls `Resume`, which runs the
 * routine to its next suspension and then finishes it or tears it down if needed. Nested routines
 * are linked as parent and child, and a child's end resumes the parent waiting on it. Resumed code
 * may start or stop other routines, so ended states are erased only while no resume is on the
 * stack.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // No exception crosses a frame: the routine ends and the reason is logged.
    try {
        throw;
    } catch (const std::exception& e) {
        Log("engine").Error("routine ended by an exception: {}", e.what());
    } catch (...) {
        Log("engine").Error("routine ended by an unknown exception");
    }
}

bool RoutineHandle::IsRunning() const {
    auto s = m_state.lock();
    return s && !s->done;
}

void RoutineHandle::Stop() {
    if (auto s = m_state.lock(); s && !s->done) s->scheduler->Stop(s);
}

// Returning false lets the parent go on at once without suspending; true leaves it suspended until
// the child ends.
bool Routine::NestedAwaiter::await_suspend(Handle parent) {
    RoutineState* ps = parent.promise().state;
    return ps->scheduler->StartNested(child, *ps);
}

namespace routinedetail {
void SetWait(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> pred) {
    RoutineState* s = h.promise().state;
    s->scheduler->SetWait(*s, kind, seconds, std::move(pred));
}
} // namespace routinedetail

// Holds only a reference: the operation must outlive the wait.
Until operator co_await(AsyncOperation& op) {
    return Until([&op] { return op.isDone(); });
}

// Shares ownership for as long as the wait lasts; a null pointer counts as done.
Until operator co_await(const std::shared_ptr<AsyncOperation>& op) {
    return Until([op] { return !op || op->isDone(); });
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

std::shared_ptr<RoutineState> RoutineScheduler::Make(Routine::Handle h, const void* owner, std::shared_ptr<LifeToken> life) {
    auto s = std::make_shared<RoutineState>();
    s->scheduler = this;
    s->handle = h;
    s->owner = owner;
    s->ownerLife = std::move(life);
    h.promise().state = s.get();
    m_states.push_back(s);
    return s;
}

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner, std::shared_ptr<LifeToken> ownerLife) {
    auto h = routine.Release();
    if (!h) return {};
    auto s = Make(h, owner, std::move(ownerLife));
    // Runs up to the first suspension before returning, so the handle may already report an ended
    // routine.
    Resume(*s);
    return RoutineHandle(s);
}

bool RoutineScheduler::StartNested(Routine::Handle child, RoutineState& parent) {
    auto c = Make(child, parent.owner, parent.ownerLife);
    c->parent = &parent;
    // Linked before the child first runs, so that stopping the parent from inside it reaches the
    // child too.
    parent.child = c;
    Resume(*c);
    // The child ended without suspending. `Finish` did not resume the parent, whose wait is not
    // yet `Child`, so the answer here decides whether it goes on.
    if (c->done) {
        parent.child.reset();
        return parent.stopRequested;  // a parent stopped meanwhile suspends and is torn down
    }
    parent.wait = WaitKind::Child;
    return true;
}

void RoutineScheduler::SetWait(RoutineState& s, WaitKind kind, double seconds, std::function<bool()> pred) {
    const auto& t = m_world.Time();
    s.wait = kind;
    // `RunFrameWaits` skips a wait made in the current frame: one set in frame 10 is first looked
    // at in frame 11, even for zero seconds.
    s.waitFrame = t.frameCount;
    s.waitUntil = (kind == WaitKind::RealSeconds ? t.unscaledTime : t.time) + seconds;
    s.pred = std::move(pred);
}

void RoutineScheduler::Resume(RoutineState& s) {
    // Resuming a coroutine that is not suspended is undefined, hence the `running` test.
    if (s.done || s.running || !s.handle) return;
    // Cleared before resuming, because the routine's next await fills them in again.
    s.wait = WaitKind::None;
    s.pred = nullptr;
    s.running = true;
    ++m_resumeDepth;
    s.handle.resume();
    --m_resumeDepth;
    s.running = false;
    // A stop asked for while the routine ran could not destroy its frame; now that it has
    // suspended, it can.
    if (s.stopRequested) {
        Teardown(s);
        return;
    }
    if (s.handle.done()) Finish(s);
}

void RoutineScheduler::Finish(RoutineState& s) {
    s.done = true;
    if (s.handle) {
        s.handle.destroy();
        s.handle = {};
    }
    RoutineState* p = s.parent;
    if (p && p->child.get() == &s && p->wait == WaitKind::Child) {
        auto keep = p->child;  // `s` lives in it
        p->child.reset();
        Resume(*p);
    }
}

// Ends a routine without resuming its parent. The child goes first, since its reference parameters
// may refer to locals in the parent's frame.
void RoutineScheduler::Teardown(RoutineState& s) {
    if (s.child) {
        auto c = std::move(s.child);
        s.child.reset();
        Teardown(*c);
    }
    if (s.running) {
        s.stopRequested = true;  // destroyed once it has suspended
        return;
    }
    s.done = true;
    s.pred = nullptr;
    if (s.handle) {
        s.handle.destroy();
        s.handle = {};
    }
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& s) {
    if (!s || s->done) return;
    Teardown(*s);
    // A parent waiting on a stopped child goes on rather than waiting forever.
    RoutineState* p = s->parent;
    if (p && p->child == s && p->wait == WaitKind::Child) {
        p->child.reset();
        Resume(*p);
    }
}

void RoutineScheduler::StopAllOf(const void* owner) {
    if (!owner) return;
    // Outermost routines go first and take their children along; the second pass catches nested
    // ones still left.
    for (size_t i = 0; i < m_states.size(); ++i) {
        auto s = m_states[i];
        if (s->owner == owner && !s->done && !s->parent) Teardown(*s);
    }
    for (size_t i = 0; i < m_states.size(); ++i) {
        auto s = m_states[i];
        if (s->owner == owner && !s->done) Teardown(*s);
    }
    if (m_resumeDepth == 0) Compact();
}

void RoutineScheduler::StopAll() {
    for (size_t i = 0; i < m_states.size(); ++i) {
        auto s = m_states[i];
        if (!s->done) Teardown(*s);
    }
    // Inside a resume the states stay, as `Resume` still uses its own after the coroutine returns.
    if (m_resumeDepth == 0) m_states.clear();
    m_timers.clear();
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(std::count_if(m_states.begin(), m_states.end(), [](auto& s) { return !s->done; }));
}

void RoutineScheduler::RunFrameWaits() {
    const auto& t = m_world.Time();
    for (size_t i = 0; i < m_states.size(); ++i) {
        RoutineState* s = m_states[i].get();
        if (s->done || s->running) continue;
        if (OwnerGone(*s)) {
            auto keep = m_states[i];
            Teardown(*s);
            continue;
        }
        if (s->waitFrame >= t.frameCount) continue;
        bool ready = false;
        switch (s->wait) {
        case WaitKind::NextFrame: ready = true; break;
        case WaitKind::Seconds: ready = t.time >= s->waitUntil; break;
        case WaitKind::RealSeconds: ready = t.unscaledTime >= s->waitUntil; break;
        // An empty condition counts as met, for `Until` and `While` alike.
        case WaitKind::Until: ready = !s->pred || s->pred(); break;
        case WaitKind::While: ready = !s->pred || !s->pred(); break;
        // `EndOfFrame` and `Child` waits are not met here: `RunEndOfFrame` and `Finish` resume
        // those.
        default: break;
        }
        if (ready) {
            auto keep = m_states[i];
            Resume(*keep);
        }
    }
    Compact();
}

void RoutineScheduler::RunEndOfFrame() {
    // Collected up front, so a routine that awaits the end of the frame again waits for the next
    // call.
    std::vector<std::shared_ptr<RoutineState>> waiting;
    for (auto& s : m_states) {
        if (!s->done && s->wait == WaitKind::EndOfFrame) waiting.push_back(s);
    }
    for (auto& s : waiting) {
        // A routine resumed earlier in this loop may have stopped this one.
        if (s->done || s->wait != WaitKind::EndOfFrame) continue;
        if (OwnerGone(*s)) {
            Teardown(*s);
            continue;
        }
        Resume(*s);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    if (m_resumeDepth != 0) return;
    std::erase_if(m_states, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
}

uint64_t RoutineScheduler::Schedule(const void* owner, std::shared_ptr<LifeToken> ownerLife, std::string name,
                                    std::function<void()> fn, double delay, double period, bool unscaled) {
    const auto& t = m_world.Time();
    uint64_t id = m_nextTimerId++;
    double now = unscaled ? t.unscaledTime : t.time;
    // A negative delay counts as zero: due at once, run by the next `RunTimers`.
    m_timers.push_back(Timer{id, owner, std::move(ownerLife), std::move(name), std::move(fn), now + std::max(0.0, delay), period, unscaled});
    return id;
}

void RoutineScheduler::Cancel(uint64_t id) {
    // Only marks the timer, as this may be called from a timer's own function; `RunTimers` erases
    // it after its walk.
    for (auto& t : m_timers) {
        if (t.id == id) t.cancelled = true;
    }
}

void RoutineScheduler::CancelAllOf(const void* owner, std::string_view name, bool anyName) {
    if (!owner) return;
    for (auto& t : m_timers) {
        if (t.owner == owner && (anyName || t.name == name)) t.cancelled = true;
    }
}

bool RoutineScheduler::IsScheduled(const void* owner, std::string_view name) const {
    return std::any_of(m_timers.begin(), m_timers.end(), [&](const Timer& t) {
        return !t.cancelled && t.owner == owner && t.name == name && !(t.ownerLife && !t.ownerLife->alive);
    });
}

void RoutineScheduler::RunTimers() {
    const auto& time = m_world.Time();
    // Timers may schedule or cancel timers: walk by index and copy what a call needs.
    const size_t count = m_timers.size();
    // Timers added by the calls lie past `count` and wait for the next pass.
    for (size_t i = 0; i < count; ++i) {
        int guard = 0;
        // A late repeating timer catches up: due at 1.0 with period 0.5, at time 2.2 it runs three
        // times and is next due at 2.5. After 1000 calls the rest wait for the next pass.
        while (i < m_timers.size() && guard++ < 1000) {
            Timer& t = m_timers[i];
            if (t.cancelled) break;
            if (t.ownerLife && !t.ownerLife->alive) {
                t.cancelled = true;
                break;
            }
            double now = t.unscaled ? time.unscaledTime : time.time;
            if (t.due > now) break;
            auto fn = t.fn;
            // Settled before the call, because `fn` may add timers and so move the vector's
            // storage from under `t`.
            if (t.period > 0)
                t.due += t.period;
            else
                t.cancelled = true;
            fn();
        }
    }
    std::erase_if(m_timers, [](const Timer& t) { return t.cancelled; });
}

namespace rxdetail {

uint64_t ScheduleAfter(double seconds, std::function<void()> fn) {
    return World::Current()->Routines().Schedule(nullptr, nullptr, {}, std::move(fn), seconds, 0);
}

void CancelScheduled(uint64_t id) {
    if (auto* w = World::Current()) w->Routines().Cancel(id);
}

double UnscaledNow() { return World::Current() ? World::Current()->Time().unscaledTime : 0.0; }

Subscription SubscribeEveryUpdate(std::function<void(const long&)> fn) {
    return World::Current()->everyUpdate.Subscribe(std::move(fn));
}

} // namespace rxdetail

} // namespace engine
