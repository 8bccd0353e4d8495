/*
 * Makes a war screen's two objects; order -10 sorts its canvas below those at 0 or higher, and the
 * caller must activate the root.
 */
#include "war/WarSceneRoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

namespace Norvik::War {

WarSceneRoot MakeWarSceneRoot(engine::Scene& scene, const char* name) {
    auto& root = scene.CreateObject(name);
    root.SetActive(false);
    auto& canvas = scene.CreateUIObject("Canvas");
    canvas.AddComponent<engine::Canvas>().SetSortingOrder(-10);
    return {root, canvas};
}

} // namespace Norvik::War
