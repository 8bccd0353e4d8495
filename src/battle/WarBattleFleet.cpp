/*
 * Turns battle steps into ship animations, effects and changes of the fleet's record. State
 * changes go one way: a method edits the record in place, sets a trigger flag and calls Publish,
 * and the fleet hears that notification itself in OnRecord, where its destruction starts. Timed
 * steps run as routines or count the ships' reports, and tell the caller through a completion
 * callback. SetUp and SetRxFleet come first; without a record the methods that change it skip that
 * part, and missing scene parts are passed over.
 */
#include "battle/WarBattleFleet.h"

#include "battle/WarBattleBuff.h"
#include "battle/WarBattleFleetAnimator.h"
#include "battle/WarBattleFx.h"
#include "battle/WarBattleLog.h"
#include "core/HelperColor.h"
#include "core/SoundPlayers.h"
#include "player/PlayerSetting.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/routine/CallFlag.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

namespace Norvik::War {
namespace {

// Callers add or subtract in 64 bits, so the sum cannot overflow before it is clamped: 3 ships
// less 5 gives -2 and is stored as 0.
int ClampShips(long long ships) { return static_cast<int>(std::clamp<long long>(ships, 0, std::numeric_limits<int>::max())); }

// Counts the ships' reports down and completes once all have reported.
std::function<void()> CountDown(size_t count, std::function<void()> completed) {
    // Each ship gets its own copy of the returned function, so the counter is shared; a counter
    // held by value would count down separately in each copy.
    auto left = std::make_shared<size_t>(count);
    return [left, completed = std::move(completed)] {
        // With 3 ships the counter goes 3, 2, 1, 0 and the third report completes. A fourth finds
        // 0 and returns, which prevents both a second completion and a wrap of the unsigned
        // counter.
        if (*left == 0 || --*left > 0) return;
        if (completed) completed();
    };
}

// Runs `step` on every ship with a report that completes once all have reported; at once without ships.
void OnAllShips(const std::vector<WarBattleFleetAnimator*>& ships, std::function<void()> completed,
                void (WarBattleFleetAnimator::*step)(WarBattleFleetAnimator::Callback)) {
    // With no ships there is nobody to report, so a caller waiting for completion would wait
    // forever without this branch.
    if (ships.empty()) {
        if (completed) completed();
        return;
    }
    auto each = CountDown(ships.size(), std::move(completed));
    for (auto* ship : ships) (ship->*step)(each);
}

} // namespace

void WarBattleFleet::SetUp(Parts parts) {
    m_parts = std::move(parts);
    if (auto* shield = m_parts.fxShield.Get()) shield->SetActive(false);
}

void WarBattleFleet::SetRxFleet(RxFleetPtr rxFleet) {
    if (!rxFleet) {
        m_isDead = true;
        m_fleet = nullptr;
        return;
    }
    m_isDead = false;
    m_rxFleet = std::move(rxFleet);
    m_fleet = m_rxFleet->Value();
    // The subscription callback holds a Ref and checks it on each notification, rather than
    // relying on a raw pointer to the fleet.
    engine::Ref<WarBattleFleet> self(this);
    m_sub = m_rxFleet->Subscribe([self](const FleetPtr& fleet) {
        if (auto* s = self.Get(); s && fleet) s->OnRecord(fleet);
    });
    // Test mode leaves the weapon and ship tiers as they are, but the subscription above is
    // already in place, so later record changes still arrive.
    if (Player::PlayerSetting::IsTestMode || !m_fleet) return;
    SetWeapon(m_fleet->GetWeaponKind(), m_fleet->weaponKind);
    for (auto* ship : Ships()) ship->SetTier(m_fleet->GetShipTier());
}

// Destruction plays once: a fleet already dead ignores the trigger. Its shock bomb follows in real time,
// whatever the replay's speed.
void WarBattleFleet::OnRecord(const FleetPtr& fleet) {
    // Taken over before the early return, so FleetId and IsRaid follow the latest record even for
    // a dead fleet.
    m_fleet = fleet;
    if (!fleet->local_trigger_destory_all || m_isDead) return;
    // Set before the deaths start, because the trigger is not reset here and a later notification
    // with it still set would otherwise play the destruction again.
    m_isDead = true;
    m_isMoving = false;
    for (auto* ship : Ships()) ship->Death([](engine::Vector3 position) { WarBattleFx::Current().Explosion(position); }, nullptr);
    // The lambda captures nothing and gets the fleet as an argument: a coroutine keeps its
    // parameters in its frame, while captures would vanish with the temporary lambda at the end of
    // this statement.
    StartRoutine([](WarBattleFleet* self) -> engine::Routine {
        co_await engine::RealSeconds(SHOCK_BOMB_DELAY_SEC);
        WarBattleFx::Current().ShockBomb(self->transform().position());
    }(this));
}

// The record is edited in place, so its pointer stays the same and a forced notification is what
// tells subscribers. It also runs this fleet's own OnRecord before the calling method goes on.
void WarBattleFleet::Publish() {
    if (m_rxFleet && m_rxFleet->Value()) m_rxFleet->SetValueAndForceNotify(m_rxFleet->Value());
}

void WarBattleFleet::SetWeapon(FleetWeaponFlag weaponKind, int weaponId) {
    if (auto* weapon = m_parts.weapon.Get()) weapon->SetData(weaponKind, weaponId);
}

bool WarBattleFleet::IsWeaponed() const {
    auto* weapon = m_parts.weapon.Get();
    return weapon && weapon->WeaponCount() > 0;
}

// Kind and id must both match; a fleet without a mount equals no weapon.
bool WarBattleFleet::IsEqualWeapon(FleetWeaponFlag weaponKind, int weaponId) const {
    auto* weapon = m_parts.weapon.Get();
    return weapon && weapon->WeaponInfo() == std::make_pair(weaponKind, weaponId);
}

std::vector<WarBattleFleetAnimator*> WarBattleFleet::Ships() const { return gameObject().GetComponentsInChildren<WarBattleFleetAnimator>(true); }

engine::Vector3 WarBattleFleet::GetRandomHitPosition() const {
    const auto ships = Ships();
    const engine::Vector3 up{0, 0.3f, 0};
    if (ships.empty()) return transform().position() + up;
    // The index is valid because the upper bound is exclusive: 3 ships give 0, 1 or 2.
    return ships[engine::Random::Range(0, static_cast<int>(ships.size()))]->transform().position() + up;
}

// Shrinks the fleet instead of deactivating it, so the object stays active and Intro only has to
// restore the scale. Show does not restore it.
void WarBattleFleet::Hide() {
    transform().SetLocalScale({0, 0, 0});
    SetFxTurnEnabled(false);
    SetFxTargetEnabled(false);
}

engine::Routine WarBattleFleet::Intro() {
    if (auto* intro = m_parts.fxIntro.Get()) WarBattleFx::Current().PlayIntro(*intro);
    // The fleet is still at scale 0 during this wait, so the introduction effect is seen first.
    // The ships' entry afterwards is started but not waited for.
    co_await engine::Seconds(INTRO_WAIT_SEC);
    transform().SetLocalScale({1, 1, 1});
    for (auto* ship : Ships()) ship->Into(nullptr);
}

void WarBattleFleet::Show() {
    SetFxTurnEnabled(false);
    SetFxTargetEnabled(false);
    gameObject().SetActive(true);
}

// Deactivates the whole object, unlike Hide; the looping skill effects go with it through
// OnDisable.
void WarBattleFleet::Close() {
    SetFxTurnEnabled(false);
    SetFxTargetEnabled(false);
    gameObject().SetActive(false);
}

void WarBattleFleet::SetMarker(engine::SkeletonAnimation* marker, bool value) {
    if (!marker) return;
    marker->gameObject().SetActive(value);
    // Switching off ends here, as does a marker whose skeleton is not valid: its object has been
    // activated, but no animation is set.
    if (!value || !marker->IsValid()) return;
    // Replaces whatever plays on track 0, so enabling a marker that is already shown starts it
    // over; the idle animation is queued behind this one.
    marker->AnimationState().SetAnimation(0, MARKER_SHOW, false);
    marker->AnimationState().AddAnimation(0, MARKER_IDLE, false, 0);
}

void WarBattleFleet::SetFxTurnEnabled(bool value) { SetMarker(m_parts.fxTurnAni.Get(), value); }
void WarBattleFleet::SetFxTargetEnabled(bool value) { SetMarker(m_parts.fxTargetAni.Get(), value); }

bool WarBattleFleet::IsFxTurnEnabled() const {
    auto* marker = m_parts.fxTurnAni.Get();
    return marker && marker->gameObject().activeSelf();
}

bool WarBattleFleet::IsFxTargetEnabled() const {
    auto* marker = m_parts.fxTargetAni.Get();
    return marker && marker->gameObject().activeSelf();
}

void WarBattleFleet::Idle() {
    m_isMoving = false;
    for (auto* ship : Ships()) ship->Idle();
}

// With `onlyAni` the moving flag is left as it was, so a fleet already on its way keeps travelling
// until Idle or its destruction.
void WarBattleFleet::Move(bool onlyAni) {
    for (auto* ship : Ships()) ship->Move();
    if (!onlyAni) m_isMoving = true;
}

void WarBattleFleet::Update() {
    if (!m_isMoving) return;
    auto& t = transform();
    // The direction is not normalised here, so its length scales the speed. With direction (1, 0,
    // 0) and a frame of 0.02 s the step is 0.05 * 0.02 = 0.001 in the parent's space.
    t.SetLocalPosition(t.localPosition() + m_moveDir * (MOVE_SPEED * engine::Time::deltaTime()));
}

void WarBattleFleet::FireBegin(Callback completed) { OnAllShips(Ships(), std::move(completed), &WarBattleFleetAnimator::AttackBegin); }

void WarBattleFleet::FireEnd(Callback completed) { OnAllShips(Ships(), std::move(completed), &WarBattleFleetAnimator::AttackEnd); }

engine::Routine WarBattleFleet::DoFireBegin() {
    // The flag lives in the routine's frame, so it outlasts the ships' reports as long as the
    // routine is waiting. Without ships it is raised before the wait begins.
    engine::CallFlag begun;
    FireBegin(begun.Raise());
    co_await engine::UntilCalled(begun);
}

engine::Routine WarBattleFleet::DoFireEnd() {
    engine::CallFlag done;
    FireEnd(done.Raise());
    co_await engine::UntilCalled(done);
}

void WarBattleFleet::Fire(const std::vector<WarBattleFireData>& fireDatas, WarBattleOnImpact onImpact, WarBattleOnDestroy onDestroy,
                          Callback onCompleted) {
    // Without a mount the shot completes at once: no damage or loss is applied, and neither
    // onImpact nor onDestroy is called.
    auto* weapon = m_parts.weapon.Get();
    if (!weapon) {
        if (onCompleted) onCompleted();
        return;
    }
    weapon->Fire(
        fireDatas,
        [onImpact](WarBattleFleet* target, engine::Vector3 position, std::int64_t points) {
            // The change lands on the target's record, not the shooter's. It comes first, so the
            // caller's handler sees the updated record; a null target skips the change but the
            // caller is still told.
            if (target) target->ApplyDamagePoint(position, points);
            if (onImpact) onImpact(target, position, points);
        },
        [onDestroy](WarBattleFleet* target, int shipCount, bool allDestroyed) {
            if (target) target->DestoryShip(shipCount, allDestroyed);
            if (onDestroy) onDestroy(target, shipCount, allDestroyed);
        },
        std::move(onCompleted));
}

// A looping effect stays until `DespawnVfxSkills` and is waited for by its delay; a one-shot one by its
// despawn timer, else 1 s. Without a template the step takes one frame; when nothing was spawned, none.
void WarBattleFleet::PlayEffect(const WarBattleSkillVfxData& data, SfxKind sfx, engine::Vector3 position, engine::Transform* parent,
                                float rotation, Callback completed) {
    // The sound does not depend on the effect: it plays even when there is no template or nothing
    // is spawned.
    if (sfx != SfxKind::none) SfxManager::Play(sfx);
    // The data is copied into the routine because the caller's reference may be gone by the time
    // the routine resumes.
    StartRoutine([](WarBattleFleet* self, WarBattleSkillVfxData data, engine::Vector3 position, engine::Transform* parent, float rotation,
                    Callback completed) -> engine::Routine {
        // A negative value means no wait. It stays so when there is no template or the spawn gave
        // no object; completion is still reported then, so the caller's sequence goes on.
        double wait = -1;
        if (data.vfxTemplate.empty()) {
            co_await engine::NextFrame();
        } else if (auto spawn = WarBattleFx::Current().Spawn(data, position + data.GetPosOffset(), rotation, parent); !spawn.object) {
        } else if (data.loop) {
            // Remembered so that DespawnVfxSkills can end it; its delay only sets when completion
            // is reported, not how long it stays.
            self->m_vfxSkillLoopList.emplace_back(spawn.object);
            wait = data.delay;
        } else {
            // A despawn delay of 0 or more counts as a timer, so 2.5 waits 2.5 s, while a negative
            // one falls back to EFFECT_WAIT_SEC.
            wait = spawn.despawnDelay >= 0 ? spawn.despawnDelay : EFFECT_WAIT_SEC;
        }
        if (wait >= 0) co_await engine::Seconds(wait);
        if (completed) completed();
    }(this, data, position, parent, rotation, std::move(completed)));
}

void WarBattleFleet::Cast(const WarBattleSkillVfxData& data, Callback completed) {
    PlayEffect(data, SfxKindUtil::ToReady(data.skillId), transform().position(), nullptr, data.GetRot().z, std::move(completed));
}

void WarBattleFleet::Heal(int shipCount, const WarBattleSkillVfxData& data, Callback completed) {
    engine::Ref<WarBattleFleet> self(this);
    // The ships come back only once the effect step is over. If the fleet is gone by then, the
    // revival is skipped but completion is still reported.
    PlayEffect(data, SfxKindUtil::ToReady(data.skillId), transform().position(), nullptr, 0, [self, shipCount, completed] {
        if (auto* s = self.Get()) s->ReviveShip(shipCount);
        if (completed) completed();
    });
    // Runs beside the effect, not after it. At normal speed a one-shot effect without a timer ends
    // after 1 s, so the number, which is the ship count, appears before the ships are added.
    StartRoutine([](WarBattleFleet* self, int points) -> engine::Routine {
        co_await engine::RealSeconds(HEAL_POINT_DELAY_SEC);
        self->ShowHealPoint(self->transform().position(), points);
    }(this, shipCount));
}

void WarBattleFleet::Splash(const WarBattleSkillVfxData& data, engine::Vector3 position, float rotation, Callback completed) {
    PlayEffect(data, SfxKindUtil::ToReady(data.skillId), position, nullptr, rotation, std::move(completed));
}

void WarBattleFleet::Buff(int buffType, bool on, int buffProp, const WarBattleSkillVfxData& data, Callback completed) {
    if (on)
        BuffOn(buffType, buffProp, data, std::move(completed));
    else
        BuffOff(buffType, std::move(completed));
}

void WarBattleFleet::BuffOn(int buffType, int buffProp, const WarBattleSkillVfxData& data, Callback completed) {
    engine::Ref<WarBattleFleet> self(this);
    // Copied out because `data` is a reference and the callback below runs after the effect,
    // possibly when that reference is no longer valid.
    const int skillId = data.skillId;
    // The fleet's own transform is passed as the effect's parent, unlike for casts, heals and
    // splashes. The buff object and the record entry are made only after the effect step.
    PlayEffect(data, SfxKind::none, transform().position(), &transform(), 0, [self, buffType, buffProp, skillId, completed] {
        auto* s = self.Get();
        if (!s) return;
        if (!Player::PlayerSetting::IsTestMode) WarBattleFx::Current().CastSkill(s->transform().position(), skillId);
        const auto [tint, black] = HelperColor::GetBuffProp(buffProp);
        auto& child = s->gameObject().scene()->CreateObject("Buff" + std::to_string(buffType), &s->gameObject());
        auto& buff = child.AddComponent<WarBattleBuff>();
        buff.TintColor = tint;
        buff.BlackPoint = black;
        buff.BuffType = buffType;
        buff.Fleet = s;
        // Added before ApplyBuffActive publishes, so subscribers see the list with the new type.
        // Starting a type twice enters it twice, and each BuffOff takes out one entry.
        if (auto record = s->m_rxFleet ? s->m_rxFleet->Value() : nullptr) record->local_buff_type_list.push_back(buffType);
        s->ApplyBuffActive(buffType, true);
        if (completed) completed();
    });
}

// A buff that was never started removes nothing, but the ships still go back to their own colours.
void WarBattleFleet::BuffOff(int buffType, Callback completed) {
    for (auto* ship : Ships()) ship->SetColor(engine::Color::White(), engine::Color::Black());
    if (auto record = m_rxFleet ? m_rxFleet->Value() : nullptr) {
        auto& list = record->local_buff_type_list;
        // Removes the first match only, and does so before ApplyBuffActive publishes, so the
        // notification already carries the shorter list.
        if (auto it = std::find(list.begin(), list.end(), buffType); it != list.end()) list.erase(it);
    }
    ApplyBuffActive(buffType, false);
    for (auto* buff : gameObject().GetComponentsInChildren<WarBattleBuff>(false)) {
        // An object marked for destruction can still be found, so without this check two calls in
        // quick succession could pick the same one. Buffs disabled by StopAllBuff are passed over
        // as well.
        if (buff->BuffType != buffType || !buff->isActiveAndEnabled() || buff->gameObject().IsMarkedForDestroy()) continue;
        engine::Destroy(&buff->gameObject());
        break;
    }
    if (completed) completed();
}

// Start and end set the same trigger and type; what differs in the record is
// `local_buff_type_list`, which the callers update first. Only the shield type goes on to the part
// below.
void WarBattleFleet::ApplyBuffActive(int type, bool active) {
    if (auto record = m_rxFleet ? m_rxFleet->Value() : nullptr) {
        record->local_trigger_buff = true;
        record->local_buff_type = type;
        Publish();
    }
    if (type != BUFF_TYPE_SHIELD) return;
    if (active) {
        if (auto* shield = m_parts.fxShield.Get()) shield->SetActive(true);
        engine::Ref<WarBattleFleet> self(this);
        // The shield object is on at once, but the first BuffShield call comes after
        // SHIELD_REPEAT_SEC, then one every 2 s until the invoke is cancelled by its name.
        InvokeRepeating(
            INVOKE_BUFF_SHIELD, [self] { if (auto* s = self.Get()) s->BuffShield(); }, SHIELD_REPEAT_SEC, SHIELD_REPEAT_SEC);
    } else {
        CancelInvoke(INVOKE_BUFF_SHIELD);
        if (auto* shield = m_parts.fxShield.Get()) shield->SetActive(false);
    }
}

void WarBattleFleet::BuffShield() {
    if (auto* shield = m_parts.fxShield.Get()) WarBattleFx::Current().ShowShield(*shield);
}

// Zero or negative points raise the miss trigger and positive ones the damage trigger: 0 is a
// miss, 250 is damage. The number is shown even without a record.
void WarBattleFleet::ApplyDamagePoint(engine::Vector3 position, std::int64_t points) {
    if (auto record = m_rxFleet ? m_rxFleet->Value() : nullptr) {
        (points <= 0 ? record->local_trigger_miss : record->local_trigger_damage) = true;
        Publish();
    }
    ShowDamagePoint(position, points);
}

void WarBattleFleet::ShowDamagePoint(engine::Vector3 position, std::int64_t points) { WarBattleFx::Current().Point(position, points, true); }

void WarBattleFleet::ShowHealPoint(engine::Vector3 position, int points) { WarBattleFx::Current().Point(position, points, false); }

// A negative count in the record counts as none.
int WarBattleFleet::CountOrZero(int count, const char* what) const {
    // Keeps the direction of a change: destroying -3 of 10 ships would otherwise leave 13, and
    // reviving -3 would remove some.
    if (count >= 0) return count;
    BattleLog().Warn("fleet {}: {} count {} counts as 0", FleetId(), what, count);
    return 0;
}

void WarBattleFleet::DestoryShip(int shipCount, bool allDestroyed) {
    auto record = m_rxFleet ? m_rxFleet->Value() : nullptr;
    if (!record) return;
    shipCount = CountOrZero(shipCount, "destroy");
    record->shipNumber = ClampShips(static_cast<long long>(record->shipNumber) - shipCount);
    // A loss of 0 raises no trigger, though the record is still published below.
    if (shipCount > 0) record->local_trigger_destory = true;
    // Total destruction follows the caller's flag, not the ship count reaching 0.
    if (allDestroyed) {
        StopAllBuff();
        record->local_trigger_destory_all = true;
        SfxManager::Play(SfxKind::explosion_fleet);
    }
    // One publish after all the edits, so subscribers get the count and the triggers together.
    // With the total-loss trigger set, this call is what starts the destruction in OnRecord.
    Publish();
}

void WarBattleFleet::ReviveShip(int shipCount) {
    auto record = m_rxFleet ? m_rxFleet->Value() : nullptr;
    if (!record) return;
    shipCount = CountOrZero(shipCount, "revive");
    record->shipNumber = ClampShips(static_cast<long long>(record->shipNumber) + shipCount);
    // Unlike a loss, a revival raises its trigger even for a count of 0.
    record->local_trigger_revive = true;
    Publish();
}

// Disables and clears the buff components but leaves their objects and the record's type list in
// place.
void WarBattleFleet::StopAllBuff() {
    for (auto* buff : gameObject().GetComponentsInChildren<WarBattleBuff>(true)) {
        buff->SetEnabled(false);
        buff->Clear();
    }
}

// An effect that is already gone yields null and is skipped. Emptying the list makes a second call
// harmless, which matters because OnDisable calls this too.
void WarBattleFleet::DespawnVfxSkills() {
    for (auto& effect : m_vfxSkillLoopList)
        if (auto* object = effect.Get()) WarBattleFx::Current().Despawn(*object);
    m_vfxSkillLoopList.clear();
}

} // namespace Norvik::War
