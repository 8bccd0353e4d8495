#pragma once
// The replay driver: walks the battle record's turns, shows each one as the fleets closing in or as its
// actions, counts every fleet's reload down after each turn and ends the battle. A component of the battle
// scene, started by the scene (`DoRun`, `DoEnd`) and by the opening battle (`DoFieldBuff`, `DoTurning`).
// The HUD, the cut-ins, the skill data and the result window join it with their own classes; without
// them their steps go on at once.
#include "battle/IWarBattleCaster.h"
#include "battle/WarBattleProcess.h"
#include "battle/WarBattleSkillData.h"

#include "player/PlayerWarBattle.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Norvik::War {

class IWarBattleResultWindow;
class WarBattleCamera;
class WarBattleHUD;
class WarBattleFleet;
class WarBattleMap;
class WarBattleMapBackground;

class WarBattle : public engine::Behaviour {
public:
    // The pauses of a turn, in scaled seconds.
    static constexpr float MOVE_TURN_WAIT_SEC = 0.3f;
    static constexpr float ACTION_TURN_WAIT_SEC = 1.0f;

    void SetUp(engine::Ref<WarBattleMap> map, engine::Ref<WarBattleCamera> camera) {
        m_map = std::move(map);
        m_battleCamera = std::move(camera);
    }

    // The result window (a behaviour that implements `IWarBattleResultWindow`); without one the end goes on
    // at once.
    void SetResultWindow(engine::Ref<engine::Behaviour> result) { m_result = std::move(result); }
    // The scene's HUD: start banner, distance read-out, control panel and health bars.
    void SetHud(engine::Ref<WarBattleHUD> hud) { m_hud = std::move(hud); }
    WarBattleHUD* Hud() const { return m_hud.Get(); }
    // The field's background (its drifting clouds).
    void SetMapBg(engine::Ref<WarBattleMapBackground> mapBg) { m_mapBg = std::move(mapBg); }
    WarBattleMapBackground* MapBg() const { return m_mapBg.Get(); }
    IWarBattleResultWindow* ResultWindow() const;

    WarBattleMap* Map() const { return m_map.Get(); }
    WarBattleCamera* Cam() const { return m_battleCamera.Get(); }

    // The whole replay: field buffs, the start banner, then every turn.
    engine::Routine DoRun();
    engine::Routine DoFieldBuff();
    // `onTurnCount` (may be empty) hears each turn's number as the turn begins.
    engine::Routine DoTurning(std::function<void(int)> onTurnCount);
    // Stops the replay's sounds, sets the normal speed, shows the result window and waits until it is
    // closed; runs once, a second call ends at once.
    engine::Routine DoEnd();
    // Idles the fleets when they are moving (the scene's skip).
    void Stop();

    const WarBattleProcess& Process() const { return m_process; }
    bool IsEnded() const { return m_ended; }

    // Cut-ins and skill presentation (WarBattleCast.cpp) ----------------------------------------------
    using Action = Player::PlayerWarBattleTurnAction;
    using SubAction = Player::PlayerWarBattleTurnSubAction;
    using Target = Player::PlayerWarBattleTurnTarget;
    using Buff = Player::PlayerWarBattleTurnBuff;
    using Callback = std::function<void()>;

    static constexpr float SPLASH_WAIT_SEC = 0.2f;

    // The scene's cut-ins (each may be missing) and the skills' presentation assets.
    void SetCasters(IWarBattleCaster* mySmall, std::vector<IWarBattleCasterLarge*> myLarges, IWarBattleCaster* enemy) {
        m_myCasterSmall = mySmall;
        m_myCasterLarges = std::move(myLarges);
        m_enemyCaster = enemy;
        // The scene objects among the large cut-ins, so that a driver going away late touches only the
        // ones still alive.
        m_myCasterLargeObjects.clear();
        for (auto* large : m_myCasterLarges) m_myCasterLargeObjects.emplace_back(dynamic_cast<engine::Behaviour*>(large));
    }
    // A list set here before the content's list has loaded stays.
    void SetSkillDatas(std::vector<WarBattleSkillData> skillDatas) {
        m_skillDatas = std::move(skillDatas);
        m_skillDatasSet = true;
    }
    const std::vector<WarBattleSkillData>& SkillDatas() const { return m_skillDatas; }
    // Hands back the hero figures the large cut-ins still hold.
    void DespawnCasters();
    IWarBattleCaster* MyCasterSmall() const { return m_myCasterSmall; }
    const std::vector<IWarBattleCasterLarge*>& MyCasterLarges() const { return m_myCasterLarges; }
    IWarBattleCaster* EnemyCaster() const { return m_enemyCaster; }

    // The hero's skill cut-in before an action; `fieldBuff` is accepted and not used. A raid boss casts
    // without one. `onTriggerCasting` runs after a large cut-in has played.
    engine::Routine DoHeroCastSkill(int turnSide, WarBattleFleet* caster, int skillId, int skillLevel, bool fieldBuff,
                                    Callback onTriggerCasting, Callback completed);
    // The first large cut-in whose list holds the skill.
    bool FindCastarLarge(int skillId, IWarBattleCasterLarge*& caster) const;
    // The enemy's cut-in for the enemy; else the large one of the skill, else the small one.
    IWarBattleCaster* GetWarBattleCaster(int turnSide, int skillId, bool skillRarity, bool fieldBuff) const;
    const WarBattleSkillData* GetSkillDataOrNull(int skillId) const;
    // The map fleets of the sub-actions, in list order; absent fleets are left out.
    std::vector<WarBattleFleet*> GetFleetsInSubActions(const std::vector<SubAction>* subActions) const;

    // Hits or heals the targets all at once or one by one, then plays their buffs.
    engine::Routine DoSubActionTarget(bool sametime, WarBattleFleet* attacker, const std::vector<Target>& targets, int buffProp,
                                      WarBattleSkillVfxData vfxData, Callback completed);
    // The splash of an area hit around `target` and the losses of every splashed fleet; `splashs` is not empty.
    engine::Routine DoSubActionSplash(WarBattleFleet* target, const std::vector<Target>& splashs, WarBattleSkillVfxData vfxData);
    // Starts and ends buffs; a buff already showing is not started twice, one not showing is not ended.
    engine::Routine DoSubActionBuff(WarBattleFleet* caster, std::vector<Buff> buffs, int buffProp, WarBattleSkillVfxData vfxData,
                                    Callback completed);

    // The acting-fleet marker of the sub-actions' own fleets, of an action's fleet or of one fleet.
    void SetFxTurn(bool value, const std::vector<SubAction>& subActions);
    void SetFxTurn(bool value, const Action& action);
    void SetFxTurn(bool value, int side, std::int64_t fleetId);
    // The target marker of the sub-actions' targets, of targets, of one target or of fleets of a side.
    void SetFxTarget(bool value, const std::vector<SubAction>& subActions);
    void SetFxTarget(bool value, const std::vector<Target>& targets);
    void SetFxTarget(bool value, const Target& target);
    void SetFxTarget(bool value, int side, const std::vector<std::int64_t>& fleetIds);

protected:
    // Loads the content's skill-data list.
    void Awake() override;
    // A scene that unloads mid cut-in disables the driver first: the figures go back before the cut-ins go.
    void OnDisable() override;

private:
    engine::Routine DoStart();
    engine::Routine DoTurnEnter(const Player::PlayerWarBattleTurn& turnData);
    engine::Routine DoTurnExit();
    void TurnToFleetMove(int turnCur);
    void TurnToFleetIdle();
    static void DecreaseReload(const std::vector<Player::PlayerWarBattle::RxFleetPtr>& rxFleetList);
    static void StopMoveSounds();

    WarBattleFleet* FindFleet(int side, std::int64_t fleetId) const;
    static bool IsHealTurns(const std::vector<Target>& targets);
    engine::Routine DoSubActionTargetSametime(WarBattleFleet* attacker, const std::vector<Target>& targets, int buffProp,
                                              const WarBattleSkillVfxData& vfxData);
    engine::Routine DoSubActionTargetSequence(WarBattleFleet* attacker, const std::vector<Target>& targets, int buffProp,
                                              const WarBattleSkillVfxData& vfxData);
    engine::Routine DoSubActionTargetBuff(WarBattleFleet* caster, const std::vector<Buff>& buffs, int buffProp,
                                          const WarBattleSkillVfxData& vfxData);
    engine::Routine DoFleetToFireSametime(WarBattleFleet* attacker, const std::vector<Target>& targets);
    engine::Routine DoFleetToFireSequence(WarBattleFleet* attacker, WarBattleFleet* fleet, const Target& target);
    // The HUD's health bars follow the fleets' losses; without a HUD nothing is refreshed.
    void RefreshHealthBars();

    IWarBattleCaster* m_myCasterSmall = nullptr;
    std::vector<IWarBattleCasterLarge*> m_myCasterLarges;
    std::vector<engine::Ref<engine::Behaviour>> m_myCasterLargeObjects;
    IWarBattleCaster* m_enemyCaster = nullptr;
    std::vector<WarBattleSkillData> m_skillDatas;
    bool m_skillDatasSet = false;
    engine::Ref<WarBattleHUD> m_hud;

    engine::Ref<WarBattleMap> m_map;
    engine::Ref<WarBattleMapBackground> m_mapBg;
    engine::Ref<WarBattleCamera> m_battleCamera;
    engine::Ref<engine::Behaviour> m_result;
    WarBattleProcess m_process;
    bool m_ended = false;
};

} // namespace Norvik::War
