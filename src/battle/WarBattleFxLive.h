#pragma once
// The battle scene's effects behind `IWarBattleFx`: skill effects, explosions, shock bombs, damage and
// heal numbers and cast-skill icons come from the scene's `F2DVFXController` and its effects pool; the
// intro and the shield play their own components. A component of the scene's effects object; it is the
// installed effects from its awakening to its destruction.
#include "battle/WarBattleFx.h"

#include "engine/core/Component.h"

namespace Norvik::War {

class WarBattleFxLive : public engine::Behaviour, public IWarBattleFx {
public:
    void Explosion(engine::Vector3 position) override;
    void ShockBomb(engine::Vector3 position) override;
    WarBattleFxSpawn Spawn(const WarBattleSkillVfxData& data, engine::Vector3 position, float rotation, engine::Transform* parent) override;
    void Despawn(engine::GameObject& effect) override;
    void Point(engine::Vector3 position, std::int64_t points, bool damage) override;
    void CastSkill(engine::Vector3 position, int skillId) override;
    void PlayIntro(engine::GameObject& intro) override;
    void ShowShield(engine::GameObject& shield) override;

protected:
    void Awake() override { WarBattleFx::Install(this); }
    void OnDestroy() override;
};

} // namespace Norvik::War
