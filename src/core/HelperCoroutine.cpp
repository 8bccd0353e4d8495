/*
 * A single runner object, created on first use and kept across scene loads, carries routines that
 * have no owner of their own. Starting goes through Instance, which may create the runner;
 * stopping uses the stored reference alone.
 */
#include "core/HelperCoroutine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Norvik {

HelperCoroutine* HelperCoroutine::Instance() {
    // A runner marked for destruction counts as gone, so new routines are not put on a dying
    // object.
    if (auto* live = s_instance.Get(); live && !live->gameObject().IsMarkedForDestroy()) return live;
    auto* world = engine::World::Current();
    if (!world) return nullptr;
    auto& scenes = world->Scenes();
    engine::Scene* scene = scenes.GetActiveScene() ? scenes.GetActiveScene() : &scenes.PersistentScene();
    engine::GameObject& go = scene->CreateObject("HelperCoroutine");
    engine::DontDestroyOnLoad(go);
    s_instance = &go.AddComponent<HelperCoroutine>();
    return s_instance.Get();
}

engine::RoutineHandle HelperCoroutine::Start(engine::Routine routine) {
    auto* runner = Instance();
    return runner ? runner->StartRoutine(std::move(routine)) : engine::RoutineHandle{};
}

engine::RoutineHandle HelperCoroutine::StartArray(std::function<void()> completed, std::vector<engine::Routine> routines) {
    return Start(DoArray(std::move(completed), std::move(routines)));
}

// Runs the routines one after another, checking once per frame whether the current one has ended.
// Both parameters are taken by value, so they live in the coroutine across its waits.
engine::Routine HelperCoroutine::DoArray(std::function<void()> completed, std::vector<engine::Routine> routines) {
    for (auto& routine : routines) {
        engine::RoutineHandle handle = Start(std::move(routine));
        while (handle.IsRunning()) co_await engine::NextFrame();
    }
    // An empty list comes straight here.
    if (completed) completed();
}

void HelperCoroutine::Stop(const engine::RoutineHandle& target) {
    // Does not call Instance, since stopping must not create a runner.
    if (auto* runner = s_instance.Get()) runner->StopRoutine(target);
}

engine::RoutineHandle HelperCoroutine::StopCoroutine(engine::Behaviour* owner, const engine::RoutineHandle& target) {
    if (owner && target.IsRunning()) {
        owner->StopRoutine(target);
        return {};
    }
    return target;
}

void HelperCoroutine::OnDisable() {
    // A newer runner may already be stored, so only the own reference is cleared.
    if (s_instance.Get() == this) s_instance.Reset();
    engine::Destroy(&gameObject());
}

} // namespace Norvik
