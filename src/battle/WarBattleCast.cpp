// The driver's skill cut-ins, hits, heals, splashes, buffs and markers, which the action players use to
// show one recorded action. Every number comes from the record; fleets are looked up on the map by record
// side and id, and an entry whose fleet is not on the map is passed over.
#include "battle/WarBattle.h"
#include "battle/WarBattleCamera.h"
#include "battle/WarBattleEvent.h"
#include "battle/WarBattleFleet.h"
#include "battle/WarBattleFleetWeapon.h"
#include "battle/WarBattleFx.h"
#include "battle/WarBattleLog.h"
#include "battle/WarBattleMap.h"
#include "core/SoundPlayers.h"
#include "data/HeroSkillTables.h"
#include "player/PlayerSetting.h"

#include "engine/core/Transform.h"
#include "engine/routine/CallFlag.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace Norvik::War {
namespace {

bool Contains(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// A count of running steps shared with the completion callbacks handed out.
using Pending = std::shared_ptr<int>;
// Counts the step as soon as the callback is made, not when it runs, so a step that finishes
// inside its own call brings the count back to 0 and never below. Each callback must be called
// exactly once: a step that never reports keeps the waiting loop from ending.
std::function<void()> Take(const Pending& pending) {
    ++*pending;
    return [pending] { --*pending; };
}

} // namespace

WarBattleFleet* WarBattle::FindFleet(int side, std::int64_t fleetId) const {
    auto* map = m_map.Get();
    return map ? map->GetFleetOrNull(side, fleetId) : nullptr;
}

// The first large cut-in in list order that has the skill wins. On false, caster is null, so a
// caller may test the pointer instead of the result.
bool WarBattle::FindCastarLarge(int skillId, IWarBattleCasterLarge*& caster) const {
    caster = nullptr;
    for (auto* large : m_myCasterLarges) {
        if (large && large->ExitsSkillIds(skillId)) {
            caster = large;
            return true;
        }
    }
    return false;
}

// Only SIDE_MY can get a large cut-in; every other side value gets the enemy's. The two unnamed
// flags have no influence on the choice. The result is null when the chosen member is not set.
IWarBattleCaster* WarBattle::GetWarBattleCaster(int turnSide, int skillId, bool, bool) const {
    if (turnSide != WarBattleMap::SIDE_MY) return m_enemyCaster;
    IWarBattleCasterLarge* large = nullptr;
    if (FindCastarLarge(skillId, large)) return large;
    return m_myCasterSmall;
}

const WarBattleSkillData* WarBattle::GetSkillDataOrNull(int skillId) const {
    return WarBattleSkillData::FindOrNull(m_skillDatas, skillId);
}

// The result can be shorter than the list, since missing fleets are left out, so its indices do
// not match those of the sub actions. A fleet named by two sub actions appears twice.
std::vector<WarBattleFleet*> WarBattle::GetFleetsInSubActions(const std::vector<SubAction>* subActions) const {
    std::vector<WarBattleFleet*> fleets;
    if (!subActions) return fleets;
    for (const auto& sub : *subActions)
        if (auto* fleet = FindFleet(sub.side, sub.fleetId)) fleets.push_back(fleet);
    return fleets;
}

// A large cut-in zooms the camera to the caster's side around its play and lets the fleet's own cast
// effect follow it; the small ones (the player's and the enemy's) play in place.
engine::Routine WarBattle::DoHeroCastSkill(int turnSide, WarBattleFleet* caster, int skillId, int skillLevel, bool fieldBuff,
                                           Callback onTriggerCasting, Callback completed) {
    const auto* row = HeroSkillTable::Instance().GetInfoById(skillId);
    // A skill without a table row counts as not rare, as does every rarity other than 1.
    const bool skillRarity = row && row->rarity == 1;
    // Without a caster, or with a raid one, no cut-in is shown and onTriggerCasting is not called.
    // completed still comes, one frame later, so a caller waiting for it goes on.
    if (!caster || caster->IsRaid()) {
        co_await engine::NextFrame();
        if (completed) completed();
        co_return;
    }
    if (!Player::PlayerSetting::IsTestMode) {
        if (auto record = caster->RxFleet() ? caster->RxFleet()->Value() : nullptr) {
            // The three fields are written before the value is set again, so whoever is notified
            // reads the new skill. The same record goes back in, which is why the notification is
            // forced and does not depend on the value having changed.
            record->local_trigger_skill = true;
            record->local_skill_id = skillId;
            record->local_skill_level = skillLevel;
            caster->RxFleet()->SetValueAndForceNotify(record);
        }
        WarBattleEvent::CastSkill(caster->FleetId(), skillId, skillLevel);
    }
    const bool mySide = turnSide == WarBattleMap::SIDE_MY;
    const int heroImageId = caster->Fleet() ? caster->Fleet()->heroImageId : 0;
    IWarBattleCasterLarge* large = nullptr;
    // Large stays null on the enemy's turn, which sends the enemy's cut-in down the branch below
    // without any zoom.
    if (mySide) FindCastarLarge(skillId, large);
    IWarBattleCaster* cutIn = large ? large : GetWarBattleCaster(turnSide, skillId, skillRarity, fieldBuff);
    if (large) {
        large->Prepare(skillRarity, heroImageId, skillId, skillLevel);
        auto prepared = engine::Until([large] { return large->IsPrepared(); });
        co_await prepared;
        if (auto* cam = Cam()) {
            // The side is set before ZoomIn because the zoom picks its animator parameter by it.
            // ZoomOut relies on the same value to clear the parameter that was set here.
            cam->MySide = mySide;
            cam->ZoomIn();
            auto zooming = engine::While([cam] { return cam->IsZooming(); });
            co_await zooming;
        }
        large->Play();
        auto playing = engine::While([large] { return large->IsPlaying(); });
        co_await playing;
        // Called once the cut-in has ended but while the camera is still zoomed in; the zoom out
        // starts only after it returns.
        if (onTriggerCasting) onTriggerCasting();
        if (auto* cam = Cam()) {
            cam->ZoomOut();
            auto zooming = engine::While([cam] { return cam->IsZooming(); });
            co_await zooming;
        }
    } else if (cutIn) {
        if (!Player::PlayerSetting::IsTestMode) {
            cutIn->Prepare(skillRarity, heroImageId, skillId, skillLevel);
            auto prepared = engine::Until([cutIn] { return cutIn->IsPrepared(); });
            co_await prepared;
        }
        cutIn->Play();
        auto playing = engine::While([cutIn] { return cutIn->IsPlaying(); });
        co_await playing;
    }
    // One more frame passes on every path, even when there was no cut-in to play, so completed
    // never comes in the same step as the end of the play.
    co_await engine::NextFrame();
    if (completed) completed();
}

// A single target with a heal above 0 makes the whole list a heal turn.
bool WarBattle::IsHealTurns(const std::vector<Target>& targets) {
    return std::any_of(targets.begin(), targets.end(), [](const Target& t) { return t.heal > 0; });
}

// vfxData is taken by value because both inner routines hold a reference to it: the copy lives in
// this routine, which waits for them to finish. targets and attacker are not copied, so the caller
// must keep them alive until completed is called.
engine::Routine WarBattle::DoSubActionTarget(bool sametime, WarBattleFleet* attacker, const std::vector<Target>& targets, int buffProp,
                                             WarBattleSkillVfxData vfxData, Callback completed) {
    engine::Routine play = sametime ? DoSubActionTargetSametime(attacker, targets, buffProp, vfxData)
                                    : DoSubActionTargetSequence(attacker, targets, buffProp, vfxData);
    co_await std::move(play);
    if (completed) completed();
}

// All targets are fired at (or healed) in one frame and waited for together; their buffs follow one by
// one. A heal among them heals the healed targets, and the others take their recorded losses at once.
engine::Routine WarBattle::DoSubActionTargetSametime(WarBattleFleet* attacker, const std::vector<Target>& targets, int buffProp,
                                                     const WarBattleSkillVfxData& vfxData) {
    if (!IsHealTurns(targets)) {
        engine::Routine fire = DoFleetToFireSametime(attacker, targets);
        co_await std::move(fire);
    } else {
        // Only heals are counted. For heals of 50, 0 and 20 the count goes to 2, and the middle
        // target takes its losses within the loop without being waited for.
        auto pending = std::make_shared<int>(0);
        for (const auto& target : targets) {
            auto* fleet = FindFleet(target.side, target.fleetId);
            if (!fleet) continue;
            if (target.heal > 0) {
                // The battle is held by a weak check and the count by the shared pointer, so done
                // still runs when the battle is gone and only the health bars are skipped.
                fleet->Heal(target.heal, vfxData, [self = engine::Ref<WarBattle>(this), done = Take(pending)] {
                    if (auto* s = self.Get()) s->RefreshHealthBars();
                    done();
                });
            } else {
                fleet->ApplyDamagePoint(fleet->GetRandomHitPosition(), target.damage);
                fleet->DestoryShip(target.destroy_count, target.all_destroy);
                RefreshHealthBars();
            }
        }
        auto healing = engine::While([pending] { return *pending > 0; });
        co_await healing;
    }
    // The buffs start after the last shot or heal has reported. Each buff entry names its own side
    // and fleet, so it is looked up by itself, whether or not its target was found above.
    for (const auto& target : targets) {
        engine::Routine buff = DoSubActionTargetBuff(attacker, target.buff, buffProp, vfxData);
        co_await std::move(buff);
    }
}

engine::Routine WarBattle::DoSubActionTargetSequence(WarBattleFleet* attacker, const std::vector<Target>& targets, int buffProp,
                                                     const WarBattleSkillVfxData& vfxData) {
    for (const auto& target : targets) {
        auto* fleet = FindFleet(target.side, target.fleetId);
        // A target that is not on the map is skipped together with its buffs.
        if (!fleet) continue;
        if (target.heal <= 0) {
            engine::Routine fire = DoFleetToFireSequence(attacker, fleet, target);
            co_await std::move(fire);
        } else {
            // Each target gets a flag of its own, so the next one starts only when this heal has
            // reported and its buffs are through.
            engine::CallFlag healed;
            fleet->Heal(target.heal, vfxData, [self = engine::Ref<WarBattle>(this), done = healed.Raise()] {
                if (auto* s = self.Get()) s->RefreshHealthBars();
                done();
            });
            co_await engine::UntilCalled(healed);
        }
        engine::Routine buff = DoSubActionTargetBuff(attacker, target.buff, buffProp, vfxData);
        co_await std::move(buff);
    }
}

// One Fire call goes out per target, each with a single entry and its own completion, so the count
// equals the shots under way: three targets with one missing from the map give 2. Without an
// attacker nothing is fired and the count stays 0.
engine::Routine WarBattle::DoFleetToFireSametime(WarBattleFleet* attacker, const std::vector<Target>& targets) {
    auto pending = std::make_shared<int>(0);
    for (const auto& target : targets) {
        auto* fleet = FindFleet(target.side, target.fleetId);
        if (!fleet || !attacker) continue;
        attacker->Fire({WarBattleFireData{fleet, target}}, nullptr, [self = engine::Ref<WarBattle>(this)](WarBattleFleet*, int, bool) { if (auto* s = self.Get()) s->RefreshHealthBars(); },
                       Take(pending));
    }
    auto firing = engine::While([pending] { return *pending > 0; });
    co_await firing;
}

// Fires at one target and returns when the attacker reports completion. Without an attacker it
// returns at once, before a flag exists that nobody would raise.
engine::Routine WarBattle::DoFleetToFireSequence(WarBattleFleet* attacker, WarBattleFleet* fleet, const Target& target) {
    if (!attacker) co_return;
    engine::CallFlag fired;
    attacker->Fire({WarBattleFireData{fleet, target}}, nullptr, [self = engine::Ref<WarBattle>(this)](WarBattleFleet*, int, bool) { if (auto* s = self.Get()) s->RefreshHealthBars(); },
                   fired.Raise());
    co_await engine::UntilCalled(fired);
}

// The buffs run as a routine of their own, so stopping the caller does not stop them.
engine::Routine WarBattle::DoSubActionTargetBuff(WarBattleFleet* caster, const std::vector<Buff>& buffs, int buffProp,
                                                 const WarBattleSkillVfxData& vfxData) {
    // An empty list still costs one frame, so three targets without buffs take three frames in the
    // callers' loops.
    if (buffs.empty()) {
        co_await engine::NextFrame();
        co_return;
    }
    engine::CallFlag done;
    StartRoutine(DoSubActionBuff(caster, buffs, buffProp, vfxData, done.Raise()));
    co_await engine::UntilCalled(done);
}

// The list and vfxData are taken by value because the routine can outlive the caller that started
// it, and the caller's references may be gone by then.
engine::Routine WarBattle::DoSubActionBuff(WarBattleFleet*, std::vector<Buff> buffs, int buffProp, WarBattleSkillVfxData vfxData,
                                           Callback completed) {
    if (buffs.empty()) {
        co_await engine::NextFrame();
        if (completed) completed();
        co_return;
    }
    auto pending = std::make_shared<int>(0);
    bool sounded = false;
    for (const auto& buff : buffs) {
        auto* fleet = FindFleet(buff.side, buff.fleetId);
        if (!fleet || !fleet->Fleet()) continue;
        const bool showing = Contains(fleet->Fleet()->local_buff_type_list, buff.type);
        // Only a change of state is played. If the fleet's list already holds type 3, an entry
        // turning 3 on is skipped, and one turning it off is played; for a type not in the list it
        // is the other way round.
        if (buff.buff_on == showing) continue;
        // The sound belongs to the batch, not to the single buff: it plays once, at the first
        // entry that really changes something, and a batch without changes stays silent.
        if (!sounded) {
            SfxManager::Play(SfxKindUtil::ToReady(vfxData.skillId));
            sounded = true;
        }
        fleet->Buff(buff.type, buff.buff_on, buffProp, vfxData, Take(pending));
    }
    auto buffing = engine::While([pending] { return *pending > 0; });
    co_await buffing;
    if (completed) completed();
}

// The splash turns towards the target from the first splashed fleet.
engine::Routine WarBattle::DoSubActionSplash(WarBattleFleet* target, const std::vector<Target>& splashs, WarBattleSkillVfxData vfxData) {
    if (!target || splashs.empty()) co_return;
    // Stays 0 when the first splashed fleet is not on the map, even if later ones are, and when
    // both fleets share one position and there is no direction to take.
    float rotation = 0;
    if (auto* first = FindFleet(splashs.front().side, splashs.front().fleetId)) {
        const auto dir = target->transform().position() - first->transform().position();
        // The angle is in degrees, counted from the x axis: with the target at (3, 3) and the
        // first fleet at (1, 1), dir is (2, 2) and the rotation 45.
        if (dir.x != 0 || dir.y != 0) rotation = std::atan2(dir.y, dir.x) * 180.f / std::numbers::pi_v<float>;
    }
    // No completion is asked for; the fixed wait on the next line sets how long the effect runs
    // before the splashed fleets are hit.
    target->Splash(vfxData, target->transform().position(), rotation, nullptr);
    co_await engine::Seconds(SPLASH_WAIT_SEC);
    for (const auto& splash : splashs) {
        // Looked up after the wait, and again for each entry, because frames pass between the
        // hits. A missing fleet is skipped without using up a frame; the others are hit one per
        // frame.
        auto* fleet = FindFleet(splash.side, splash.fleetId);
        if (!fleet) continue;
        const auto position = fleet->transform().position();
        WarBattleFx::Current().Explosion(position);
        // Damage and ship losses both come before the refresh, so the health bars show the state
        // after this hit.
        fleet->ApplyDamagePoint(position, splash.damage);
        fleet->DestoryShip(splash.destroy_count, splash.all_destroy);
        RefreshHealthBars();
        co_await engine::NextFrame();
    }
}

// The setter is reached only when the value differs from the current one, so calling this
// repeatedly with the same value does nothing more. The list and action overloads end here and
// share that check.
void WarBattle::SetFxTurn(bool value, int side, std::int64_t fleetId) {
    if (auto* fleet = FindFleet(side, fleetId); fleet && fleet->IsFxTurnEnabled() != value) fleet->SetFxTurnEnabled(value);
}

void WarBattle::SetFxTurn(bool value, const std::vector<SubAction>& subActions) {
    for (const auto& sub : subActions) SetFxTurn(value, sub.side, sub.fleetId);
}

void WarBattle::SetFxTurn(bool value, const Action& action) { SetFxTurn(value, action.side, action.fleetId); }

// All ids belong to the one side given; the other overloads take the side from each target and
// pass through here, so they share the check for a changed value.
void WarBattle::SetFxTarget(bool value, int side, const std::vector<std::int64_t>& fleetIds) {
    for (auto id : fleetIds)
        if (auto* fleet = FindFleet(side, id); fleet && fleet->IsFxTargetEnabled() != value) fleet->SetFxTargetEnabled(value);
}

void WarBattle::SetFxTarget(bool value, const Target& target) { SetFxTarget(value, target.side, {target.fleetId}); }

void WarBattle::SetFxTarget(bool value, const std::vector<Target>& targets) {
    for (const auto& target : targets) SetFxTarget(value, target);
}

// Marks what the sub actions are aimed at, whereas SetFxTurn on the same list marks the fleets
// that act.
void WarBattle::SetFxTarget(bool value, const std::vector<SubAction>& subActions) {
    for (const auto& sub : subActions) SetFxTarget(value, sub.target);
}

} // namespace Norvik::War
