#pragma once
// The effects the battle fleets and the action players spawn: explosions, shock bombs, skill effects,
// damage and heal numbers, the cast-skill icon, the introduction and the shield. The battle scene installs
// its effects controller; until one is installed every call shows nothing and spawns nothing, so an effect
// step completes at once.
#include "battle/WarBattleSkillData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

#include <cstdint>

namespace Norvik::War {

// A spawned skill effect: its object (null when nothing with a skill effect was spawned) and, for a
// one-shot effect, the delay of its despawn timer (below 0: it has none).
struct WarBattleFxSpawn {
    engine::GameObject* object = nullptr;
    float despawnDelay = -1;
};

class IWarBattleFx {
public:
    virtual ~IWarBattleFx() = default;
    virtual void Explosion(engine::Vector3 position) {}
    virtual void ShockBomb(engine::Vector3 position) {}
    // Spawns the data's template at the position with the rotation (degrees about z) under the parent and
    // plays its skill effect.
    virtual WarBattleFxSpawn Spawn(const WarBattleSkillVfxData& data, engine::Vector3 position, float rotation,
                                   engine::Transform* parent) {
        return {};
    }
    // Takes a looping skill effect back.
    virtual void Despawn(engine::GameObject& effect) {}
    // A damage number (`damage`) or a heal number.
    virtual void Point(engine::Vector3 position, std::int64_t points, bool damage) {}
    virtual void CastSkill(engine::Vector3 position, int skillId) {}
    virtual void PlayIntro(engine::GameObject& intro) {}
    // The shield effect shows itself, animated.
    virtual void ShowShield(engine::GameObject& shield) {}
};

struct WarBattleFx {
    static IWarBattleFx& Current() { return s_current ? *s_current : s_none; }
    // Null goes back to showing nothing.
    static void Install(IWarBattleFx* fx) { s_current = fx; }

private:
    static inline IWarBattleFx s_none;
    static inline IWarBattleFx* s_current = nullptr;
};

} // namespace Norvik::War
