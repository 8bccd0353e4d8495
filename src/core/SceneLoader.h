#pragma once
// Loads, activates and unloads scenes by kind on the engine's scene manager. A persistent manager for
// the whole run; the lookups need no instance and read the current world's loaded scenes.
#include "core/GameStatus.h"
#include "core/MonoSingleton.h"
#include "core/SceneKind.h"

#include "engine/core/Scene.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Norvik {

class SceneLoader : public MonoSingleton<SceneLoader> {
public:
    // Registers the builder of a scene under its kind's name; `None` and `Back` name no scene.
    static bool RegisterScene(SceneKind sceneKind, engine::SceneBuilder builder);

    static bool IsLoaded(SceneKind sceneKind);
    // The loaded scenes in load order, without those whose names are listed.
    static std::vector<engine::Scene*> GetLoadedScenes(const std::vector<std::string>& exceptsScenes);
    // The active scene and its kind; (null, `None`) when there is none.
    static std::pair<engine::Scene*, SceneKind> GetActive();
    // Makes the loaded scene of that kind active; false (logged) when it is not loaded.
    static bool SetActive(SceneKind sceneKind);
    // The first loaded scene of that kind, or null.
    static engine::Scene* GetSceneByEnum(SceneKind sceneKind);
    static bool IsActiveScene(SceneKind sceneKind);
    // Builds the scene additively at once; null (logged) for a scene nobody registered.
    static engine::Scene* LoadSceneAdditive(SceneKind sceneKind);
    // `User` while the lobby is the active scene, `Back` elsewhere.
    static GameStatus::NaviMode GetNaviMode();

    bool IsLoading() const { return m_isLoading; }

    // Loads the scene additively over frames, reporting a percent from 0 to 100. The login and battle
    // scenes are held back until the percent has climbed to exactly 100, so their loading bar is seen for
    // at least a second. A second load while one runs ends at once without callbacks.
    engine::Routine DoLoadAdditiveAsync(SceneKind sceneKind, std::function<void()> onCompleted = {},
                                        std::function<void(float)> onPercent = {});
    engine::Routine DoUnLoadAsync(SceneKind sceneKind, std::function<void()> completed = {});
    engine::Routine DoUnLoadAsync(engine::Scene* scene, std::function<void()> completed = {});

private:
    bool m_isLoading = false;
};

} // namespace Norvik
