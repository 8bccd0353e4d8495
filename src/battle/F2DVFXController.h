#pragma once
// Spawns the battle's effect objects from the effects pool. A component of the battle scene; the object
// registers itself as the live instance when it wakes.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class Transform;
}

namespace Norvik::War {

class F2DVFXController : public engine::Behaviour {
public:
    static F2DVFXController* Instance() { return s_Instance.Get(); }

    // `rotation` holds Euler angles in degrees, all zeros for no turn. Null without a pool or template.
    engine::Transform* Spawn(const std::string& templateAddress, engine::Transform* parent, engine::Vector3 position,
                             engine::Vector3 rotation);

protected:
    void Awake() override { s_Instance = this; }

private:
    static inline engine::Ref<F2DVFXController> s_Instance;
};

} // namespace Norvik::War
