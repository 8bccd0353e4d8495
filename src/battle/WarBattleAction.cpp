/*
 * Plays recorded battle actions as coroutines, from the choice of a player down to single hits and
 * buffs. The factory picks a class by skill, `DoPlay` checks that there is something to play, and
 * the class's `DoPlayAction` runs the sub-actions, for most classes through `DoPlaySubAction`,
 * between the attack start and the attack end. Action players keep a pointer to the record, which
 * has to outlive them. They look the acting fleet up again after waits, since it may be gone by
 * then, and switch their markers off before the closing pause.
 */
#include "battle/WarBattleAction.h"

#include "battle/WarBattle.h"
#include "battle/WarBattleEvent.h"
#include "battle/WarBattleFleet.h"
#include "battle/WarBattleFx.h"
#include "battle/WarBattleLog.h"
#include "battle/WarBattleMap.h"
#include "player/PlayerSetting.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace Norvik::War {
// --- base --------------------------------------------------------------------------------------------

WarBattleMap* WarBattleAction::Map() const { return m_battle.Map(); }
WarBattleCamera* WarBattleAction::Cam() const { return m_battle.Cam(); }
IWarBattleCaster* WarBattleAction::MyCasterSmall() const { return m_battle.MyCasterSmall(); }
const std::vector<IWarBattleCasterLarge*>& WarBattleAction::MyCasterLarges() const { return m_battle.MyCasterLarges(); }
IWarBattleCaster* WarBattleAction::EnemyCaster() const { return m_battle.EnemyCaster(); }

// Null stands for a missing map as well as a missing fleet, so callers treat both as a fleet that
// is not on the field.
WarBattleFleet* WarBattleAction::FindFleet(int side, std::int64_t fleetId) const {
    auto* map = Map();
    return map ? map->GetFleetOrNull(side, fleetId) : nullptr;
}

engine::Routine WarBattleAction::DoPlay() {
    // Past this check the `DoPlayAction` overrides may dereference `m_action` without testing it.
    // The field buff player has no action; it replaces the check and never touches the pointer.
    if (!CanPlay()) {
        co_await engine::NextFrame();
        co_return;
    }
    co_await DoPlayAction();
    if (!Player::PlayerSetting::IsTestMode) ReloadThatActionAttacker();
}

engine::Routine WarBattleAction::DoPlayAction() { co_await engine::NextFrame(); }

void WarBattleAction::ReloadThatActionAttacker() {
    auto* fleet = ActingFleet();
    if (!fleet || !fleet->RxFleet() || !fleet->RxFleet()->Value()) return;
    auto record = fleet->RxFleet()->Value();
    // The count goes back to the full length: with `reloadMax` 5 and `reloadCur` 2 it becomes 5.
    // The notification is forced, so observers are told even when both were already equal.
    record->reloadCur = record->reloadMax;
    record->local_trigger_reload = true;
    fleet->RxFleet()->SetValueAndForceNotify(record);
    WarBattleEvent::Reload(m_action->fleetId);
}

const WarBattleSkillData* WarBattleAction::AssetOf(int skillId) const {
    // An id above 0 for which the battle has no asset falls back to the player's own asset, just
    // as -1 does; the result is null when that is missing too.
    if (skillId > 0)
        if (const auto* asset = m_battle.GetSkillDataOrNull(skillId)) return asset;
    return m_skillData;
}

// A null fleet gets the normal 0.3 seconds.
float WarBattleAction::GetSubActionEndWaitSec(const WarBattleFleet* fleet) { return fleet && fleet->IsRaid() ? 0 : DO_SUB_ACTION_END_WAIT_SEC; }

int WarBattleAction::GetBuffProperty(int skillId) const {
    const auto* asset = AssetOf(skillId);
    // `IsBuffPropertyNone` tests for this same 0, so a player without an asset counts as having no
    // buff property.
    return asset ? static_cast<int>(asset->BuffProp()) : 0;
}

WarBattleSkillVfxData WarBattleAction::GetSkillVfxAttack(WarBattleFleet* fleet, int skillId) const {
    const auto* asset = AssetOf(skillId);
    return asset ? asset->GetVfxAttacker(fleet) : WarBattleSkillVfxData{};
}

WarBattleSkillVfxData WarBattleAction::GetSkillVfxTarget(WarBattleFleet* fleet, int skillId) const {
    const auto* asset = AssetOf(skillId);
    return asset ? asset->GetVfxTarget(fleet) : WarBattleSkillVfxData{};
}

std::vector<WarBattleFleet*> WarBattleAction::GetSkillIconFleets(WarBattleFleet* fleet, const std::vector<SubAction>* subActions) const {
    std::vector<WarBattleFleet*> fleets;
    if (fleet) fleets.push_back(fleet);
    for (auto* other : m_battle.GetFleetsInSubActions(subActions)) {
        // Fleets are matched by id alone and the first entry stays. With acting fleet 5 and
        // sub-actions of 5, 8 and 8, the list becomes 5, 8.
        const bool listed = std::any_of(fleets.begin(), fleets.end(), [other](WarBattleFleet* f) { return f->FleetId() == other->FleetId(); });
        if (!listed) fleets.push_back(other);
    }
    return fleets;
}

void WarBattleAction::ShowSkillIcon(const std::vector<WarBattleFleet*>& fleets) const {
    if (Player::PlayerSetting::IsTestMode || !m_action) return;
    for (auto* fleet : fleets) WarBattleFx::Current().CastSkill(fleet->transform().position(), m_action->skillId);
}

engine::Routine WarBattleAction::DoHeroCastSkill(WarBattleFleet* actingFleet, const Action& action, Callback onCast) {
    if (!actingFleet) {
        co_await engine::NextFrame();
        co_return;
    }
    engine::Routine cast = m_battle.DoHeroCastSkill(action.side, actingFleet, action.skillId, action.skill_lvl, false, std::move(onCast), nullptr);
    co_await std::move(cast);
}

// A cut-in that never casts leaves the counter at 0, and the action goes on without a cast effect.
engine::Routine WarBattleAction::DoCastWithEffect(WarBattleFleet* actingFleet, Callback onCast) {
    auto casting = std::make_shared<int>(0);
    const auto vfx = GetSkillVfxAttack(actingFleet, -1);
    // The cast may come well into the cut-in, so the callback holds a reference it can test
    // instead of the raw pointer. If the fleet is gone by then, `onCast` has still run, but no
    // effect is started or counted.
    engine::Ref<WarBattleFleet> fleet(actingFleet);
    // Built before the await: GCC 12 destroys a lambda written inside a co_await expression twice.
    Callback cast = [casting, vfx, fleet, onCast] {
        if (onCast) onCast();
        auto* f = fleet.Get();
        if (!f) return;
        ++*casting;
        f->Cast(vfx, [casting] { --*casting; });
    };
    engine::Routine cutIn = DoHeroCastSkill(actingFleet, *m_action, std::move(cast));
    co_await std::move(cutIn);
    // The cut-in may finish before the cast effect does; this holds the action until the effect's
    // end callback has lowered the count to 0.
    auto wait = engine::While([casting] { return *casting > 0; });
    co_await wait;
}

engine::Routine WarBattleAction::DoPlaySubAction(bool sametime, WarBattleFleet* actingFleet, const SubAction& subAction, int skillId,
                                                 Callback completed) {
    const int buffProp = GetBuffProperty(skillId);
    const auto vfx = GetSkillVfxTarget(actingFleet, skillId);
    // Hits need an acting fleet, buffs do not: when the fleet is not on the field, the buffs are
    // still played.
    if (actingFleet && subAction.HaveTargets()) {
        engine::Routine targets = m_battle.DoSubActionTarget(sametime, actingFleet, subAction.target, buffProp, vfx, nullptr);
        co_await std::move(targets);
        // Runs after the hits have been shown, so the override for skill 44 sees whether its
        // target is still standing.
        engine::Routine splashs = DoPlaySubActionSplashs(subAction.target, subAction);
        co_await std::move(splashs);
    }
    if (subAction.HaveBuffs()) {
        engine::Routine buffs = m_battle.DoSubActionBuff(nullptr, subAction.buff, buffProp, vfx, nullptr);
        co_await std::move(buffs);
    }
    // Reached even when neither hits nor buffs were played; `WarBattleAction_Nvs1` relies on this
    // call to count its running sub-actions down.
    if (completed) completed();
}

// Splash entries are shown for skill 44 only.
engine::Routine WarBattleAction::DoPlaySubActionSplashs(const std::vector<Target>&, const SubAction& subAction) {
    if (subAction.HaveSplashs())
        BattleLog().Warn("skill {}: {} splash entries of fleet {} are not shown", m_action ? m_action->skillId : 0, subAction.splash.size(),
                         subAction.fleetId);
    co_await engine::NextFrame();
}

// --- field buffs -------------------------------------------------------------------------------------

engine::Routine WarBattleActionFieldBuff::DoPlayAction() {
    for (const auto& fieldBuff : m_fieldBuffs) {
        auto* caster = FindFleet(fieldBuff.side, fieldBuff.fleetId);
        // Without its caster the whole entry is passed over, its sub-actions included, before any
        // marker is switched on.
        if (!caster) continue;
        m_battle.SetFxTurn(true, fieldBuff.side, fieldBuff.fleetId);
        engine::Routine cast = m_battle.DoHeroCastSkill(fieldBuff.side, caster, fieldBuff.skillId, fieldBuff.skill_lvl, true, nullptr, nullptr);
        co_await std::move(cast);
        for (const auto& sub : fieldBuff.sub_actions) {
            const auto ids = sub.GetBuffFleetIds();
            m_battle.SetFxTarget(true, WarBattleMap::SIDE_ANY, ids);
            // This player has no asset of its own, so a skill id unknown to the battle gives
            // property 0 and an empty effect.
            engine::Routine buff = m_battle.DoSubActionBuff(nullptr, sub.buff, GetBuffProperty(fieldBuff.skillId),
                                                            GetSkillVfxTarget(caster, fieldBuff.skillId), nullptr);
            co_await std::move(buff);
            m_battle.SetFxTarget(false, WarBattleMap::SIDE_ANY, ids);
        }
        m_battle.SetFxTurn(false, fieldBuff.side, fieldBuff.fleetId);
    }
}

// --- no skill ----------------------------------------------------------------------------------------

engine::Routine WarBattleActionNoSkill::DoPlayAction() {
    auto* fleet = ActingFleet();
    m_battle.SetFxTurn(true, *m_action);
    if (fleet) co_await fleet->DoFireBegin();
    m_battle.SetFxTarget(true, m_action->sub_actions);
    for (const auto& sub : m_action->sub_actions) {
        auto* subFleet = FindFleet(sub.side, sub.fleetId);
        engine::Routine play = DoPlaySubAction(false, subFleet, sub, -1, nullptr);
        co_await std::move(play);
        const float endWait = GetSubActionEndWaitSec(subFleet);
        co_await engine::Seconds(endWait);
    }
    // Looked up again because the fleet may have left the map during the sub-actions; the earlier
    // pointer is not reused.
    if ((fleet = ActingFleet())) co_await fleet->DoFireEnd();
    m_battle.SetFxTurn(false, *m_action);
    m_battle.SetFxTarget(false, m_action->sub_actions);
    co_await engine::Seconds(DO_PLAY_END_WAIT_SEC);
}

// --- one on one --------------------------------------------------------------------------------------

engine::Routine WarBattleAction_1vs1::DoPlayAction() {
    auto* fleet = ActingFleet();
    m_battle.SetFxTurn(true, *m_action);
    engine::Routine cast = DoCastWithEffect(fleet);
    co_await std::move(cast);
    fleet = ActingFleet();
    if (ShowsIcon()) ShowSkillIcon(GetSkillIconFleets(fleet, nullptr));
    if (fleet) co_await fleet->DoFireBegin();
    for (const auto& sub : m_action->sub_actions) {
        auto* subFleet = FindFleet(sub.side, sub.fleetId);
        // Tested before the marker goes on, so a skipped sub-action leaves neither a marker nor a
        // pause.
        if (!PlaysSubAction(sub, ActingFleet())) continue;
        m_battle.SetFxTarget(true, sub.target);
        engine::Routine play = DoPlaySubAction(false, subFleet, sub, -1, nullptr);
        co_await std::move(play);
        m_battle.SetFxTarget(false, sub.target);
        const float endWait = GetSubActionEndWaitSec(subFleet);
        co_await engine::Seconds(endWait);
    }
    if ((fleet = ActingFleet())) {
        co_await fleet->DoFireEnd();
        // `DoFireEnd` is one more wait, hence the second lookup before the effects are removed.
        if ((fleet = ActingFleet()) && DespawnsSkills()) fleet->DespawnVfxSkills();
    }
    m_battle.SetFxTurn(false, *m_action);
    co_await engine::Seconds(DO_PLAY_END_WAIT_SEC);
}

// Without splash entries the skill's target effect still plays on the first target.
engine::Routine WarBattleAction_1vs1_44::DoPlaySubActionSplashs(const std::vector<Target>&, const SubAction& subAction) {
    const auto* first = subAction.GetFirstTarget();
    auto* target = first ? FindFleet(first->side, first->fleetId) : nullptr;
    const bool standing = target && !target->IsDead();
    if (subAction.HaveSplashs()) {
        // A target that is missing or dead ends this step at once, without the 0.2 second pause.
        if (!standing) co_return;
        engine::Routine splash = m_battle.DoSubActionSplash(target, subAction.splash, GetSkillVfxTarget(target, -1));
        co_await std::move(splash);
        co_await engine::Seconds(SPLASH_END_WAIT_SEC);
        co_return;
    }
    // Nothing waits for this effect to end; the pause below has a fixed length and also applies
    // when no target is standing.
    if (standing) target->Splash(GetSkillVfxTarget(target, -1), target->transform().position(), 0, nullptr);
    co_await engine::Seconds(SPLASH_END_WAIT_SEC);
}

bool WarBattleAction_1vs1_71::PlaysSubAction(const SubAction& subAction, const WarBattleFleet* actingFleet) const {
    const auto* first = subAction.GetFirstTarget();
    // Just the first target is compared, by fleet id. For acting fleet 7, a sub-action aimed first
    // at 7 is dropped, while one aimed at 9 and then 7 is played. Without a first target or an
    // acting fleet there is nothing to compare, and the sub-action is played.
    if (!first || !actingFleet || first->fleetId != actingFleet->FleetId()) return true;
    BattleLog().Warn("skill {}: the sub-action of fleet {} aimed at the acting fleet itself is not shown", m_action->skillId, subAction.fleetId);
    return false;
}

// --- one to many -------------------------------------------------------------------------------------

engine::Routine WarBattleAction_1vsN_Sametime::DoPlayAction() {
    auto* fleet = ActingFleet();
    m_battle.SetFxTurn(true, *m_action);
    engine::Routine cast = DoCastWithEffect(fleet, [this] { m_battle.SetFxTarget(true, m_action->sub_actions); });
    co_await std::move(cast);
    if ((fleet = ActingFleet())) co_await fleet->DoFireBegin();
    // Repeated because the callback above does not run when the cut-in never casts; the hits would
    // then play on unmarked targets.
    m_battle.SetFxTarget(true, m_action->sub_actions);
    if (IsBuffPropertyNone()) ShowSkillIcon(GetSkillIconFleets(ActingFleet(), nullptr));
    for (const auto& sub : m_action->sub_actions) {
        // The acting fleet is the attacker in all sub-actions here, whichever fleet `sub` names,
        // and no pause separates them.
        engine::Routine play = DoPlaySubAction(true, ActingFleet(), sub, -1, nullptr);
        co_await std::move(play);
    }
    if ((fleet = ActingFleet())) co_await fleet->DoFireEnd();
    m_battle.SetFxTarget(false, m_action->sub_actions);
    m_battle.SetFxTurn(false, *m_action);
    co_await engine::Seconds(DO_PLAY_END_WAIT_SEC);
}

engine::Routine WarBattleAction_1vsN_Sequence::DoPlayAction() {
    auto* fleet = ActingFleet();
    m_battle.SetFxTurn(true, *m_action);
    engine::Routine cast = DoCastWithEffect(fleet, [this] { m_battle.SetFxTarget(true, m_action->sub_actions); });
    co_await std::move(cast);
    fleet = ActingFleet();
    if (IsBuffPropertyNone()) ShowSkillIcon(GetSkillIconFleets(fleet, nullptr));
    if (fleet) co_await fleet->DoFireBegin();
    // The pause also follows the last sub-action: three of them by ordinary fleets add 0.9
    // seconds, and the closing wait makes it 1.2. Raid fleets add none.
    for (const auto& sub : m_action->sub_actions) {
        auto* subFleet = FindFleet(sub.side, sub.fleetId);
        engine::Routine play = DoPlaySubAction(false, subFleet, sub, -1, nullptr);
        co_await std::move(play);
        const float endWait = GetSubActionEndWaitSec(subFleet);
        co_await engine::Seconds(endWait);
    }
    if ((fleet = ActingFleet())) co_await fleet->DoFireEnd();
    m_battle.SetFxTarget(false, m_action->sub_actions);
    m_battle.SetFxTurn(false, *m_action);
    co_await engine::Seconds(DO_PLAY_END_WAIT_SEC);
}

// --- many to one -------------------------------------------------------------------------------------

WarBattleAction_Nvs1::~WarBattleAction_Nvs1() {
    // Handles stay in the list after their routines end, so finished ones are stopped here too.
    // The list is empty when the sub-actions ran one by one.
    for (auto& routine : m_subActionRoutines) routine.Stop();
}

// The sub-actions run on the host, so they end with the replay; the player waits for all of them.
engine::Routine WarBattleAction_Nvs1::DoPlayAction() {
    auto* fleet = ActingFleet();
    m_battle.SetFxTurn(true, *m_action);
    engine::Routine cast = DoCastWithEffect(fleet, [this] { m_battle.SetFxTurn(true, m_action->sub_actions); });
    co_await std::move(cast);
    fleet = ActingFleet();
    if (IsBuffPropertyNone()) ShowSkillIcon(GetSkillIconFleets(fleet, &m_action->sub_actions));
    if (fleet) co_await fleet->DoFireBegin();
    const auto* firstTarget = m_action->GetFirstTargetOfNull();
    if (firstTarget) m_battle.SetFxTarget(true, *firstTarget);
    if (m_sametime) {
        auto running = std::make_shared<int>(0);
        for (const auto& sub : m_action->sub_actions) {
            // Raised before the start, so a sub-action that finishes inside `StartRoutine` cannot
            // take the count below 0. With three sub-actions the wait ends when the third has
            // called back.
            ++*running;
            m_subActionRoutines.push_back(
                m_host.StartRoutine(DoPlaySubAction(false, FindFleet(sub.side, sub.fleetId), sub, -1, [running] { --*running; })));
        }
        auto wait = engine::While([running] { return *running > 0; });
        co_await wait;
    } else {
        // The next sub-action follows at once, without the pause that the one-actor sequence
        // makes.
        for (const auto& sub : m_action->sub_actions) {
            engine::Routine play = DoPlaySubAction(false, FindFleet(sub.side, sub.fleetId), sub, -1, nullptr);
            co_await std::move(play);
        }
    }
    if ((fleet = ActingFleet())) co_await fleet->DoFireEnd();
    if (firstTarget) m_battle.SetFxTarget(false, *firstTarget);
    m_battle.SetFxTurn(false, m_action->sub_actions);
    m_battle.SetFxTurn(false, *m_action);
    co_await engine::Seconds(DO_PLAY_END_WAIT_SEC);
}

// --- factory -----------------------------------------------------------------------------------------

bool WarBattleActionFactory::FindSkill(const WarBattle& battle, int skillId, const WarBattleSkillData*& asset) {
    asset = skillId > 0 ? battle.GetSkillDataOrNull(skillId) : nullptr;
    return asset != nullptr;
}

std::unique_ptr<IWarBattleAction> WarBattleActionFactory::Create(WarBattle& host, WarBattle& battle,
                                                                 const std::vector<Player::PlayerWarBattleFieldBuff>& fieldBuffs) {
    // The player copies this list, so the caller's may go away; the action in the overload below
    // is kept by address instead.
    return std::make_unique<WarBattleActionFieldBuff>(host, battle, fieldBuffs);
}

// The skill's asset picks the player; the record's own `action` and `same_time` fields are not used.
std::unique_ptr<IWarBattleAction> WarBattleActionFactory::Create(WarBattle& host, WarBattle& battle, const WarBattleAction::Action& action) {
    const WarBattleSkillData* asset = nullptr;
    if (!FindSkill(battle, action.skillId, asset)) return std::make_unique<WarBattleActionNoSkill>(host, battle, &action, nullptr);
    // These ids are settled before the asset's flags are read, so the flags have no influence on
    // their player.
    switch (action.skillId) {
    case 44: case 144: return std::make_unique<WarBattleAction_1vs1_44>(host, battle, &action, asset);
    case 71: case 171: return std::make_unique<WarBattleAction_1vs1_71>(host, battle, &action, asset);
    default: break;
    }
    // The attacker pair is tested first. Attacker (true, false) with target (false, false) gives
    // `WarBattleAction_1vsN_Sequence`; attacker (false, false) gives
    // `WarBattleAction_Nvs1_Sequence`, whatever the target pair holds.
    const auto attacker = asset->Attacker();
    const auto target = asset->Target();
    if (attacker.first) {
        if (target.first) return std::make_unique<WarBattleAction_1vs1>(host, battle, &action, asset);
        if (target.second) return std::make_unique<WarBattleAction_1vsN_Sametime>(host, battle, &action, asset);
        return std::make_unique<WarBattleAction_1vsN_Sequence>(host, battle, &action, asset);
    }
    if (attacker.second) return std::make_unique<WarBattleAction_Nvs1_Sametime>(host, battle, &action, asset);
    return std::make_unique<WarBattleAction_Nvs1_Sequence>(host, battle, &action, asset);
}

} // namespace Norvik::War
