#pragma once
// A persistent runner of step routines for code that is no scene component. Its object is made on first
// use and kept across scene changes; disabling it destroys the object and the next use makes a new one.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <vector>

namespace Norvik {

class HelperCoroutine : public engine::Behaviour {
public:
    static HelperCoroutine* Instance();

    static engine::RoutineHandle Start(engine::Routine routine);
    // Runs the routines strictly one after another, then calls `completed`.
    static engine::RoutineHandle StartArray(std::function<void()> completed, std::vector<engine::Routine> routines);
    static void Stop(const engine::RoutineHandle& target);
    // Stops `target` on `owner` and gives an empty handle when both exist; otherwise gives `target` back.
    // Callers store the result in their handle field.
    static engine::RoutineHandle StopCoroutine(engine::Behaviour* owner, const engine::RoutineHandle& target);

protected:
    void OnDisable() override;

private:
    static engine::Routine DoArray(std::function<void()> completed, std::vector<engine::Routine> routines);
    static inline engine::Ref<HelperCoroutine> s_instance;
};

} // namespace Norvik
