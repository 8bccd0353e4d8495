#pragma once
// Waiting in a routine until a callback it handed out has run, or until what the wait is for is gone:
//   engine::CallFlag shown;
//   window->Show(shown.Raise());
//   co_await engine::UntilCalled(shown, self, m_window);
// The wait holds only the flag and references to the owners, and lets go of the flag before the routine
// goes on (see `Until`), so it may be awaited in place: nothing in it is a temporary GCC 12 could free twice.
// The owners (`self`, a member `Ref`, any value that reads false once gone) are held by reference and read
// in order each frame, so a member is read only while the owner before it still lives. Pass lvalues that
// outlive the wait: the routine's own locals and members; a temporary does not bind.
#include "engine/core/World.h"
#include "engine/routine/Routine.h"

#include <memory>

namespace engine {

class CallFlag {
public:
    // The callback to hand out. It ignores whatever it is called with, so it fits any event's shape, and
    // shares the flag: it may outlive both the routine and this object.
    auto Raise() const {
        return [flag = m_flag](auto&&...) { *flag = true; };
    }
    // For a branch that has nothing to wait for.
    void Set() const { *m_flag = true; }
    bool IsSet() const { return *m_flag; }

private:
    template <class... Owners>
    friend Until UntilCalled(const CallFlag& called, Owners&... owners);
    template <class... Owners>
    friend Until UntilCalledWithin(const CallFlag& called, double seconds, Owners&... owners);

    std::shared_ptr<bool> m_flag = std::make_shared<bool>(false);
};

// Goes on once the callback has run or any owner reads false; at once when either already holds.
template <class... Owners>
Until UntilCalled(const CallFlag& called, Owners&... owners) {
    return Until([flag = called.m_flag, &owners...] { return *flag || !(static_cast<bool>(owners) && ...); });
}

// The same, bounded by `seconds` of unscaled time from now: a callback that never comes stops holding up
// the routine. Ask `IsSet()` afterwards to tell the two apart.
template <class... Owners>
Until UntilCalledWithin(const CallFlag& called, double seconds, Owners&... owners) {
    const double deadline = Time::unscaledTime() + seconds;
    return Until([flag = called.m_flag, deadline, &owners...] {
        return *flag || !(static_cast<bool>(owners) && ...) || Time::unscaledTime() >= deadline;
    });
}

} // namespace engine
