#pragma once
// Runs the step routines and delayed calls of one world. Behaviours and the world start routines here;
// each routine is resumed when what it waits for has come, in the frame phase that belongs to it.
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;
class RoutineScheduler;

struct RoutineState {
    RoutineScheduler* scheduler = nullptr;
    Routine::Handle handle;
    std::shared_ptr<LifeToken> ownerLife;  // null: no owner
    const void* owner = nullptr;
    WaitKind wait = WaitKind::None;
    long waitFrame = 0;
    double waitUntil = 0;
    std::function<bool()> pred;
    RoutineState* parent = nullptr;
    std::shared_ptr<RoutineState> child;
    bool running = false;
    bool done = false;
    bool stopRequested = false;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world) : m_world(world) {}
    ~RoutineScheduler();

    RoutineHandle Start(Routine routine, const void* owner, std::shared_ptr<LifeToken> ownerLife);
    void Stop(const std::shared_ptr<RoutineState>& state);
    void StopAllOf(const void* owner);
    void StopAll();
    size_t RunningCount() const;

    // Delayed and repeating calls; period <= 0 runs once. Unscaled calls use unscaled time.
    uint64_t Schedule(const void* owner, std::shared_ptr<LifeToken> ownerLife, std::string name,
                      std::function<void()> fn, double delay, double period, bool unscaled = false);
    void Cancel(uint64_t id);
    void CancelAllOf(const void* owner, std::string_view name = {}, bool anyName = true);
    bool IsScheduled(const void* owner, std::string_view name) const;

    // Frame phases, called by the world.
    void RunFrameWaits();
    void RunEndOfFrame();
    void RunTimers();

    // Used by awaiters.
    bool StartNested(Routine::Handle child, RoutineState& parent);
    void SetWait(RoutineState& state, WaitKind kind, double seconds, std::function<bool()> pred);

private:
    struct Timer {
        uint64_t id;
        const void* owner;
        std::shared_ptr<LifeToken> ownerLife;
        std::string name;
        std::function<void()> fn;
        double due;
        double period;
        bool unscaled;
        bool cancelled = false;
    };
    std::shared_ptr<RoutineState> Make(Routine::Handle h, const void* owner, std::shared_ptr<LifeToken> life);
    void Resume(RoutineState& state);
    void Finish(RoutineState& state);
    void Teardown(RoutineState& state);
    bool OwnerGone(const RoutineState& s) const { return s.ownerLife && !s.ownerLife->alive; }
    void Compact();

    World& m_world;
    std::vector<std::shared_ptr<RoutineState>> m_states;
    std::vector<Timer> m_timers;
    uint64_t m_nextTimerId = 1;
    bool m_inTimers = false;
    int m_resumeDepth = 0;
};

} // namespace engine
