#pragma once
// Spawns the battle's effect objects from the effects pool: explosions, the shock bomb after a
// destruction, floating damage numbers, cast-skill icons and messages. A component of the battle scene;
// the object registers itself as the live instance when it is created (a later one replaces it).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace Norvik::War {

class FxCastSkill;
class FxDamagePoint;
class FxMessage;

class F2DVFXController : public engine::Behaviour {
public:
    // Templates are prefab addresses, set in the scene.
    std::vector<std::string> m_explosion;
    std::string m_shockBomb;
    std::string m_fxDamagePoint;
    std::string m_fxCastSkill;
    std::string m_fxMessage;

    static F2DVFXController* Instance() { return s_Instance.Get(); }

    // Takes an object of `templateAddress` from the effects pool; `rotation` holds Euler angles in
    // degrees, all zeros for no turn. Null when there is no pool or the template cannot be made.
    engine::Transform* Spawn(const std::string& templateAddress, engine::Transform* parent, engine::Vector3 position,
                             engine::Vector3 rotation);
    void ShockBomb(engine::Vector3 position);
    // One template of `m_explosion`, chosen uniformly at random (nothing when the list is empty).
    void Explosion(engine::Vector3 position);
    // The spawned object's component, or null.
    War::FxDamagePoint* FxDamagePoint(engine::Vector3 position);
    War::FxCastSkill* FxCastSkill(engine::Vector3 position);
    War::FxMessage* FxMessage(engine::Vector3 position);

protected:
    void Awake() override { s_Instance = this; }

private:
    template <class T>
    T* SpawnWith(const std::string& templateAddress, engine::Vector3 position);
    static inline engine::Ref<F2DVFXController> s_Instance;
};

} // namespace Norvik::War
