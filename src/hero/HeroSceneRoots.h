#pragma once
// The roots the hero scenes' builders start from: the scene object, kept inactive until its panels are in
// place, and its canvas below the persistent scene's bar and shared popups, as the lobby's canvas is; and
// the scene's behaviour with the link the tutorials reach it through.
#include "tutorial/TutorialLinkFromScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

namespace Norvik::Hero {

struct SceneRoots {
    engine::GameObject& sceneRoot;
    engine::GameObject& canvasGo;
    engine::Canvas& canvas;
};

inline SceneRoots MakeSceneRoots(engine::Scene& scene, const char* name) {
    auto& sceneRoot = scene.CreateObject(name);
    sceneRoot.SetActive(false);
    auto& canvasGo = scene.CreateUIObject("Canvas");
    auto& canvas = canvasGo.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(-10);
    return {sceneRoot, canvasGo, canvas};
}

template <class SceneBehaviour>
SceneBehaviour& AddLinkedScene(engine::GameObject& sceneRoot) {
    auto& main = sceneRoot.AddComponent<SceneBehaviour>();
    main.m_tutorialLink = &sceneRoot.AddComponent<TutorialLinkFromScene>();
    return main;
}

} // namespace Norvik::Hero
