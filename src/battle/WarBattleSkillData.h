#pragma once
// How a hero skill looks in the replay: one authored asset per skill, kept in a list on the battle. It
// says whether the skill has one actor or several, one target or several, acting together or one after
// another, whether it counts as a buff or a debuff, and which effect plays on the acting and the target
// fleets. `WarBattleSkillVfxData` is the effect order of one fleet built from it.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <utility>

namespace Norvik::War {

class WarBattleFleet;

enum class WarBattleBuffProperty : int { None = 0, Buff = 1, Debuff = 2 };
enum class WarBattleSkillPosKind : int { None = 0, Front = 1, Back = 2, Left = 3, Right = 4, Up = 5 };
enum class WarBattleSkillDirKind : int { None = 0, Front = 1, Back = 2, Down = 3, Up = 4, Target = 5 };

struct WarBattleSkillVfxData {
    WarBattleFleet* own = nullptr;   // the fleet the effect plays on
    int skillId = 0;
    engine::Ref<engine::GameObject> vfxTemplate;   // empty: no effect
    WarBattleSkillPosKind posKind = WarBattleSkillPosKind::None;
    float posLength = 0;
    WarBattleSkillDirKind dirKind = WarBattleSkillDirKind::None;
    float delay = 0;
    bool loop = false;

    // Effects are placed at their fleet's own position.
    engine::Vector3 GetPosOffset() const { return engine::Vector3::Zero(); }
    // Rotation about z in degrees.
    float GetRot() const { return 0; }
};

// The actor or the target half of an asset.
struct WarBattleSkillVfxSpec {
    engine::Ref<engine::GameObject> vfxTemplate;
    WarBattleSkillPosKind posKind = WarBattleSkillPosKind::None;
    float posLength = 0;
    WarBattleSkillDirKind dirKind = WarBattleSkillDirKind::None;
    float delay = 0;
    bool loop = false;
};

class WarBattleSkillData {
public:
    int m_skillId = 0;
    int m_skillRarity = 0;
    WarBattleBuffProperty m_buffProp = WarBattleBuffProperty::None;
    int m_casterId = 0;
    bool m_actorSolo = true;
    bool m_actorsSametime = false;
    WarBattleSkillVfxSpec m_actor;
    bool m_targetSolo = true;
    bool m_targetsSametime = false;
    WarBattleSkillVfxSpec m_target;

    int SkillId() const { return m_skillId; }
    int SkillRarity() const { return m_skillRarity; }
    WarBattleBuffProperty BuffProp() const { return m_buffProp; }
    int CasterId() const { return m_casterId; }
    // (one actor, actors at the same time)
    std::pair<bool, bool> Attacker() const { return {m_actorSolo, m_actorsSametime}; }
    // (one target, targets at the same time)
    std::pair<bool, bool> Target() const { return {m_targetSolo, m_targetsSametime}; }

    WarBattleSkillVfxData GetVfxAttacker(WarBattleFleet* own) const { return Make(own, m_actor); }
    WarBattleSkillVfxData GetVfxTarget(WarBattleFleet* own) const { return Make(own, m_target); }

private:
    WarBattleSkillVfxData Make(WarBattleFleet* own, const WarBattleSkillVfxSpec& s) const {
        WarBattleSkillVfxData d;
        d.own = own;
        d.skillId = m_skillId;
        d.vfxTemplate = s.vfxTemplate;
        d.posKind = s.posKind;
        d.posLength = s.posLength;
        d.dirKind = s.dirKind;
        d.delay = s.delay;
        d.loop = s.loop;
        return d;
    }
};

} // namespace Norvik::War
