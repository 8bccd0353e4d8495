#pragma once
// The players of recorded actions: each turns one action (or the whole list of field buffs) into its timed
// presentation: the hero cut-in and the skill's cast effect, the attack start of the acting fleet, the
// sub-actions one after another or at once with their markers and pauses, the attack end, and the reload
// of the acting fleet. The skill's presentation asset picks the player (`WarBattleActionFactory`); the
// players decide only order and timing, the driver's routines and the fleets show every recorded number.
// One player lives for one `DoPlay`; the driver creates a new one per action.
#include "battle/WarBattleSkillData.h"
#include "player/PlayerWarBattle.h"

#include "engine/routine/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Norvik::War {

class IWarBattleCaster;
class IWarBattleCasterLarge;
class WarBattle;
class WarBattleCamera;
class WarBattleFleet;
class WarBattleMap;

class IWarBattleAction {
public:
    virtual ~IWarBattleAction() = default;
    virtual engine::Routine DoPlay() = 0;
};

class WarBattleAction : public IWarBattleAction {
public:
    using Action = Player::PlayerWarBattleTurnAction;
    using SubAction = Player::PlayerWarBattleTurnSubAction;
    using Target = Player::PlayerWarBattleTurnTarget;
    using Callback = std::function<void()>;

    static constexpr float DO_SUB_ACTION_END_WAIT_SEC = 0.3f;
    static constexpr float DO_PLAY_END_WAIT_SEC = 0.3f;
    static constexpr float SPLASH_END_WAIT_SEC = 0.2f;

    WarBattleAction(WarBattle& host, WarBattle& battle, const Action* action, const WarBattleSkillData* skillData = nullptr)
        : m_host(host), m_battle(battle), m_action(action), m_skillData(skillData) {}

    WarBattle& Host() const { return m_host; }
    WarBattle& WB() const { return m_battle; }
    WarBattleMap* Map() const;
    WarBattleCamera* Cam() const;
    IWarBattleCaster* MyCasterSmall() const;
    const std::vector<IWarBattleCasterLarge*>& MyCasterLarges() const;
    IWarBattleCaster* EnemyCaster() const;
    const Action* TurnActionOrNull() const { return m_action; }
    const WarBattleSkillData* SkillDataOrNull() const { return m_skillData; }

    // Plays the action when it can, then reloads its attacker (not in the test mode); otherwise one frame.
    engine::Routine DoPlay() override;

    // The pause after a sub-action of `fleet`: none after a raid boss's.
    static float GetSubActionEndWaitSec(const WarBattleFleet* fleet);
    // Of the battle's asset for a skill id above 0, else of the player's own asset; None without one.
    int GetBuffProperty(int skillId) const;
    WarBattleSkillVfxData GetSkillVfxAttack(WarBattleFleet* fleet, int skillId) const;
    WarBattleSkillVfxData GetSkillVfxTarget(WarBattleFleet* fleet, int skillId) const;
    // `fleet` (when given), then the sub-actions' fleets on the map not yet in the list.
    std::vector<WarBattleFleet*> GetSkillIconFleets(WarBattleFleet* fleet, const std::vector<SubAction>* subActions) const;

protected:
    // An action without sub-actions shows nothing and reloads nothing.
    virtual bool CanPlay() const { return m_action && m_action->HaveSubActions(); }
    // The acting fleet's reload starts again from its length, and the bus hears of it.
    virtual void ReloadThatActionAttacker();
    virtual engine::Routine DoPlayAction();
    // The sub-action's hits (with their splash step) and its buffs; `skillId` -1 uses the own asset.
    virtual engine::Routine DoPlaySubAction(bool sametime, WarBattleFleet* actingFleet, const SubAction& subAction, int skillId,
                                            Callback completed);
    virtual engine::Routine DoPlaySubActionSplashs(const std::vector<Target>& targets, const SubAction& subAction);

    // The hero's cut-in; waits one frame when the acting fleet is not on the field.
    engine::Routine DoHeroCastSkill(WarBattleFleet* actingFleet, const Action& action, Callback onCast);
    // The cut-in with the fleet's own cast effect started when it casts; waits for both. `onCast` (may be
    // empty) runs as the cut-in casts.
    engine::Routine DoCastWithEffect(WarBattleFleet* actingFleet, Callback onCast = nullptr);
    // The skill icon over each fleet (not in the test mode).
    void ShowSkillIcon(const std::vector<WarBattleFleet*>& fleets) const;
    bool IsBuffPropertyNone() const { return GetBuffProperty(-1) == 0; }
    WarBattleFleet* FindFleet(int side, std::int64_t fleetId) const;
    WarBattleFleet* ActingFleet() const { return m_action ? FindFleet(m_action->side, m_action->fleetId) : nullptr; }
    const WarBattleSkillData* AssetOf(int skillId) const;

    WarBattle& m_host;
    WarBattle& m_battle;
    const Action* m_action;
    const WarBattleSkillData* m_skillData;
};

// The field buffs played once before the first turn.
class WarBattleActionFieldBuff : public WarBattleAction {
public:
    WarBattleActionFieldBuff(WarBattle& host, WarBattle& battle, const std::vector<Player::PlayerWarBattleFieldBuff>& fieldBuffs)
        : WarBattleAction(host, battle, nullptr), m_fieldBuffs(fieldBuffs) {}

protected:
    bool CanPlay() const override { return !m_fieldBuffs.empty(); }
    void ReloadThatActionAttacker() override {}
    engine::Routine DoPlayAction() override;

private:
    std::vector<Player::PlayerWarBattleFieldBuff> m_fieldBuffs;
};

// An action whose skill has no presentation: no cut-in, no cast effect, no icon.
class WarBattleActionNoSkill : public WarBattleAction {
public:
    using WarBattleAction::WarBattleAction;

protected:
    engine::Routine DoPlayAction() override;
};

// One actor, one target: the full sequence of a skill action.
class WarBattleAction_1vs1 : public WarBattleAction {
public:
    using WarBattleAction::WarBattleAction;

protected:
    engine::Routine DoPlayAction() override;
    // Whether a sub-action is played; all are.
    virtual bool PlaysSubAction(const SubAction&, const WarBattleFleet*) const { return true; }
    virtual bool ShowsIcon() const { return IsBuffPropertyNone(); }
    virtual bool DespawnsSkills() const { return true; }
};

// Skill 44: the splash of each hit.
class WarBattleAction_1vs1_44 : public WarBattleAction_1vs1 {
public:
    using WarBattleAction_1vs1::WarBattleAction_1vs1;

protected:
    engine::Routine DoPlaySubActionSplashs(const std::vector<Target>& targets, const SubAction& subAction) override;
};

// Skill 71, the shield: its looping effects stay; a sub-action aimed at the acting fleet itself is skipped.
class WarBattleAction_1vs1_71 : public WarBattleAction_1vs1 {
public:
    using WarBattleAction_1vs1::WarBattleAction_1vs1;

protected:
    bool PlaysSubAction(const SubAction& subAction, const WarBattleFleet* actingFleet) const override;
    bool ShowsIcon() const override { return true; }
    bool DespawnsSkills() const override { return false; }
};

// One actor hitting all targets of each sub-action at once.
class WarBattleAction_1vsN_Sametime : public WarBattleAction {
public:
    using WarBattleAction::WarBattleAction;

protected:
    engine::Routine DoPlayAction() override;
};

// One actor, its sub-actions one after another.
class WarBattleAction_1vsN_Sequence : public WarBattleAction {
public:
    using WarBattleAction::WarBattleAction;

protected:
    engine::Routine DoPlayAction() override;
};

// Several actors at one target; `sametime` starts all sub-actions at once.
class WarBattleAction_Nvs1 : public WarBattleAction {
public:
    WarBattleAction_Nvs1(WarBattle& host, WarBattle& battle, const Action* action, const WarBattleSkillData* skillData, bool sametime)
        : WarBattleAction(host, battle, action, skillData), m_sametime(sametime) {}
    // The sub-actions started at once run on the host but use this player: they end with it (a skip
    // frees the player in the middle of them).
    ~WarBattleAction_Nvs1() override;

protected:
    engine::Routine DoPlayAction() override;

private:
    bool m_sametime;
    std::vector<engine::RoutineHandle> m_subActionRoutines;
};

class WarBattleAction_Nvs1_Sametime : public WarBattleAction_Nvs1 {
public:
    WarBattleAction_Nvs1_Sametime(WarBattle& host, WarBattle& battle, const Action* action, const WarBattleSkillData* skillData)
        : WarBattleAction_Nvs1(host, battle, action, skillData, true) {}
};

class WarBattleAction_Nvs1_Sequence : public WarBattleAction_Nvs1 {
public:
    WarBattleAction_Nvs1_Sequence(WarBattle& host, WarBattle& battle, const Action* action, const WarBattleSkillData* skillData)
        : WarBattleAction_Nvs1(host, battle, action, skillData, false) {}
};

struct WarBattleActionFactory {
    static std::unique_ptr<IWarBattleAction> Create(WarBattle& host, WarBattle& battle, const std::vector<Player::PlayerWarBattleFieldBuff>& fieldBuffs);
    static std::unique_ptr<IWarBattleAction> Create(WarBattle& host, WarBattle& battle, const WarBattleAction::Action& action);
    // The battle's asset of a skill id above 0; false and null otherwise or when there is none.
    static bool FindSkill(const WarBattle& battle, int skillId, const WarBattleSkillData*& asset);
};

} // namespace Norvik::War
