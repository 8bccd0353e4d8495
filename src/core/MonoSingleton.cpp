/*
 * Creates the object that carries a new singleton; a current world is required, which FindOrMake
 * checks before calling.
 */
#include "core/MonoSingleton.h"

namespace Norvik::singletondetail {

engine::GameObject& MakeHostObject(const std::string& name) {
    auto& scenes = engine::World::Current()->Scenes();
    engine::Scene* scene = scenes.GetActiveScene();
    if (!scene) scene = &scenes.PersistentScene();
    return scene->CreateObject(name);
}

} // namespace Norvik::singletondetail
