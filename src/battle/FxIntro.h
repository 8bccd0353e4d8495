#pragma once
// The entrance effect of a battle fleet: shows its child object, plays the entrance sound and, unless the
// fleet is a raid boss, its particles. A component of each battle fleet, played when the fleet enters.
#include "core/SfxKind.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class GameObject;
class ParticleSystem;
} // namespace engine

namespace Norvik::War {

class FxIntro : public engine::Behaviour {
public:
    bool m_isRaid = false;
    SfxKind m_sfx = SfxKind::in_fleet;
    engine::Ref<engine::GameObject> m_child;

    void Play();
    const std::vector<engine::Ref<engine::ParticleSystem>>& ParticleList() const { return m_psList; }

private:
    std::vector<engine::Ref<engine::ParticleSystem>> m_psList;
};

} // namespace Norvik::War
