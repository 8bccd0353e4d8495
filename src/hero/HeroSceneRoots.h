#pragma once
// The hero scenes' builders start from the shared scene roots (`ui/SceneRoots.h`) and add the scene's
// behaviour with the link the tutorials reach it through.
#include "tutorial/TutorialLinkFromScene.h"
#include "ui/SceneRoots.h"

#include "engine/core/GameObject.h"

namespace Norvik::Hero {

template <class SceneBehaviour>
SceneBehaviour& AddLinkedScene(engine::GameObject& sceneRoot) {
    auto& main = sceneRoot.AddComponent<SceneBehaviour>();
    main.m_tutorialLink = &sceneRoot.AddComponent<TutorialLinkFromScene>();
    return main;
}

} // namespace Norvik::Hero
