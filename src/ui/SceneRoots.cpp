/*
 * Makes the objects a scene builder starts from and sets up a window's pop scaler. The canvas is
 * created without the root as parent, so the root's inactive state does not hold it back.
 */
#include "ui/SceneRoots.h"

#include "ui/UIScaler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

namespace Norvik {

SceneRoots MakeSceneRoots(engine::Scene& scene, const char* name) {
    auto& root = scene.CreateObject(name);
    root.SetActive(false);
    auto& canvas = scene.CreateUIObject("Canvas");
    canvas.AddComponent<engine::Canvas>().SetSortingOrder(-10);
    return {root, canvas};
}

UIScaler& AddPopScaler(engine::GameObject& go) {
    UIScaler::Settings pop;
    pop.uiType = UIScaler::UIType::One;
    pop.useInit = false;
    return go.AddComponent<UIScaler>(pop);
}

} // namespace Norvik
