/*
 * Translates scene kinds into scene names and passes them to the current world's scene manager.
 * The lookups fetch that manager anew on each call, so they hold no scene pointers between calls
 * and answer null, false or empty without a world. The two loading and unloading routines poll an
 * engine operation once per frame; `m_isLoading` lets one asynchronous load run at a time, while
 * `LoadSceneAdditive` and the unloads do not consult it.
 */
#include "core/SceneLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace Norvik {

namespace {
const engine::Log s_log("scene");

// Null while no world is current, so callers check before use.
engine::SceneManager* Scenes() {
    auto* world = engine::World::Current();
    return world ? &world->Scenes() : nullptr;
}

bool HoldsActivation(SceneKind sceneKind) { return sceneKind == SceneKind::Login || sceneKind == SceneKind::WarBattle; }
} // namespace

bool SceneLoader::RegisterScene(SceneKind sceneKind, engine::SceneBuilder builder) {
    if (sceneKind == SceneKind::None || sceneKind == SceneKind::Back) {
        s_log.Error("scene kind {} names no scene", static_cast<int>(sceneKind));
        return false;
    }
    // Registered under the same `ToName` text that the loads and lookups ask for; the two must
    // stay equal.
    engine::SceneRegistry::Register(SceneKindUtil::ToName(sceneKind), std::move(builder));
    return true;
}

bool SceneLoader::IsLoaded(SceneKind sceneKind) { return GetSceneByEnum(sceneKind) != nullptr; }

std::vector<engine::Scene*> SceneLoader::GetLoadedScenes(const std::vector<std::string>& exceptsScenes) {
    std::vector<engine::Scene*> out;
    auto* scenes = Scenes();
    if (!scenes) return out;
    for (auto* scene : scenes->LoadedScenes()) {
        bool excepted = false;
        for (const auto& name : exceptsScenes) excepted = excepted || scene->GetName() == name;
        if (!excepted) out.push_back(scene);
    }
    return out;
}

std::pair<engine::Scene*, SceneKind> SceneLoader::GetActive() {
    auto* scenes = Scenes();
    engine::Scene* active = scenes ? scenes->GetActiveScene() : nullptr;
    if (!active) return {nullptr, SceneKind::None};
    return {active, SceneKindUtil::ToEnum(active->GetName())};
}

bool SceneLoader::SetActive(SceneKind sceneKind) {
    engine::Scene* scene = GetSceneByEnum(sceneKind);
    if (!scene) {
        s_log.Error("SetActive({}) refused: the scene is not loaded", SceneKindUtil::ToName(sceneKind));
        return false;
    }
    // `Scenes()` needs no check here: a scene was just found through it.
    return Scenes()->SetActiveScene(scene);
}

engine::Scene* SceneLoader::GetSceneByEnum(SceneKind sceneKind) {
    auto* scenes = Scenes();
    return scenes ? scenes->GetSceneByName(SceneKindUtil::ToName(sceneKind)) : nullptr;
}

bool SceneLoader::IsActiveScene(SceneKind sceneKind) {
    auto [scene, kind] = GetActive();
    // Compares names rather than `kind`, because `GetActive` reports `Start` for a scene whose
    // name matches no member.
    return scene && scene->GetName() == SceneKindUtil::ToName(sceneKind);
}

engine::Scene* SceneLoader::LoadSceneAdditive(SceneKind sceneKind) {
    auto* scenes = Scenes();
    if (!scenes) return nullptr;
    return scenes->LoadScene(SceneKindUtil::ToName(sceneKind), engine::LoadSceneMode::Additive);
}

GameStatus::NaviMode SceneLoader::GetNaviMode() {
    return IsActiveScene(SceneKind::Main) ? GameStatus::NaviMode::User : GameStatus::NaviMode::Back;
}

engine::Routine SceneLoader::DoLoadAdditiveAsync(SceneKind sceneKind, std::function<void()> onCompleted,
                                                 std::function<void(float)> onPercent) {
    if (m_isLoading) co_return;
    auto* scenes = Scenes();
    if (!scenes) co_return;
    engine::AsyncOperationPtr op = scenes->LoadSceneAsync(SceneKindUtil::ToName(sceneKind), engine::LoadSceneMode::Additive);
    if (!op) {
        // An unregistered scene: nothing to wait for and nothing loaded to report.
        s_log.Error("loading {} failed", SceneKindUtil::ToName(sceneKind));
        co_return;
    }
    // Set only once an operation exists, so the early exits above cannot leave later loads
    // blocked.
    m_isLoading = true;
    op->allowSceneActivation = !HoldsActivation(sceneKind);
    float elapsed = 0;
    float percent = 0;
    while (!op->isDone()) {
        co_await engine::NextFrame();
        // Loading bars run on real time, so a paused game still finishes its load.
        elapsed += engine::Time::unscaledDeltaTime();
        // `elapsed` is the total time since the load began, not one frame's step, so the bar
        // closes in faster as time passes and lands on its target once the total reaches a second.
        // From 92 percent, a total of 0.5 gives 96, and a total of 1 then gives exactly 100, which
        // releases a held scene. Below 90 the target is the operation's own progress.
        if (percent >= 90.0f) {
            percent = engine::Mathf::Lerp(percent, 100.0f, elapsed);
            if (percent == 100.0f) op->allowSceneActivation = true;
        } else {
            percent = engine::Mathf::Lerp(percent, op->progress() * 100.0f, elapsed);
        }
        // A scene that is not held can finish before the bar is full, so the last percent reported
        // may be below 100; `onCompleted` marks the end.
        if (onPercent) onPercent(percent);
    }
    // Cleared before the callback, so `onCompleted` can start the next load itself.
    m_isLoading = false;
    if (onCompleted) onCompleted();
}

engine::Routine SceneLoader::DoUnLoadAsync(SceneKind sceneKind, std::function<void()> completed) {
    // A kind that is not loaded passes null on, which the other form logs before it calls
    // `completed`.
    engine::Routine unload = DoUnLoadAsync(GetSceneByEnum(sceneKind), std::move(completed));
    co_await std::move(unload);
}

engine::Routine SceneLoader::DoUnLoadAsync(engine::Scene* scene, std::function<void()> completed) {
    auto* scenes = Scenes();
    engine::AsyncOperationPtr op = scenes && scene ? scenes->UnloadSceneAsync(scene) : nullptr;
    if (op) {
        while (!op->isDone()) co_await engine::NextFrame();
    } else {
        // Nothing to unload (not loaded, or the last scene): the caller still goes on.
        s_log.Error("unloading {} refused", scene ? scene->GetName() : std::string("a scene that is not loaded"));
    }
    // Runs after a refusal as well, unlike a failed load, which ends without its callback.
    if (completed) completed();
}

} // namespace Norvik
