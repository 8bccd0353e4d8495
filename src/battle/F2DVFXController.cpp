#include "battle/F2DVFXController.h"

#include "battle/F2DEffects.h"

namespace Norvik::War {

engine::Transform* F2DVFXController::Spawn(const std::string& templateAddress, engine::Transform* parent, engine::Vector3 position,
                                           engine::Vector3 rotation) {
    if (templateAddress.empty()) return nullptr;
    auto* pool = F2DPool::Get();
    return pool ? pool->Spawn(templateAddress, position, rotation, parent) : nullptr;
}

} // namespace Norvik::War
