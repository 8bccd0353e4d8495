#pragma once
// The small skill icon that floats up over a fleet that casts a skill or receives a buff. Spawned from the
// effects pool by `F2DVFXController::FxCastSkill`; it rises and faces the battle camera until its timed
// return takes it back.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"

namespace engine {
class Camera;
class SpriteRenderer;
} // namespace engine

namespace Norvik::War {

class FxCastSkill : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> m_skillIcon;
    engine::Ref<engine::GameObject> m_skillRarity;
    engine::Ref<engine::Camera> m_battleCamera;
    float m_speeed = 0.5f;

    // Shows the skill's icon, and the rarity marker when the hero skill table rates it rare (1).
    void SetSkillId(int skillId);
    // The configured camera, else the one tagged "BattleCamera" (then kept); null for a scene without one.
    engine::Camera* GetCamera();
    // The icon's sprite renderer (looked up once), or null.
    engine::SpriteRenderer* GetRenderer();

protected:
    void Update() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::SpriteRenderer> m_renderer;
};

} // namespace Norvik::War
