#pragma once
// One fleet on the battle field, bound to its observable record: its ship figures, weapon mount, turn and
// target markers, introduction and shield effects. The driver and the action players tell it what to
// show (moving, attacking, casts, heals, buffs, splashes, damage, lost and revived ships); every change
// the fleet cards must show is written into the record as a trigger flag and published by force-notifying
// the record. It decides nothing: every number comes from the recorded turn. Created hidden by the map
// under the side's fleet root; lives as long as the battle scene.
#include "battle/FleetWeaponBase.h"
#include "battle/WarBattleFleetWeapon.h"
#include "battle/WarBattleSkillData.h"
#include "core/SfxKind.h"
#include "player/PlayerWarBattle.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/rx/Subscription.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class GameObject;
}

namespace Norvik::War {

class WarBattleFleetAnimator;

class WarBattleFleet : public engine::Behaviour {
public:
    using RxFleetPtr = Player::PlayerWarBattle::RxFleetPtr;
    using FleetPtr = Player::PlayerWarBattle::FleetPtr;
    using Callback = std::function<void()>;

    // The distance a moving fleet covers per second, along its own axes.
    static constexpr float MOVE_SPEED = 0.05f;
    static constexpr float INTRO_WAIT_SEC = 0.2f;
    // Real seconds from a destruction to its shock bomb, and from a heal to its number.
    static constexpr float SHOCK_BOMB_DELAY_SEC = 1.0f;
    static constexpr float HEAL_POINT_DELAY_SEC = 0.5f;
    // How long a one-shot effect without a despawn timer is waited for.
    static constexpr float EFFECT_WAIT_SEC = 1.0f;
    static constexpr int BUFF_TYPE_SHIELD = 71;
    static constexpr float SHIELD_REPEAT_SEC = 2.0f;
    static constexpr const char* INVOKE_BUFF_SHIELD = "BuffShield";
    static constexpr const char* MARKER_SHOW = "show";
    static constexpr const char* MARKER_IDLE = "idle";

    // The scene's parts of a fleet; each may be missing.
    struct Parts {
        engine::Ref<WarBattleFleetWeapon> weapon;
        engine::Ref<engine::SkeletonAnimation> fxTurnAni;
        engine::Ref<engine::SkeletonAnimation> fxTargetAni;
        engine::Ref<engine::GameObject> fxIntro;
        engine::Ref<engine::GameObject> fxShield;
        engine::Ref<engine::Transform> dirTransform;
    };
    // Takes the parts; the shield starts inactive.
    void SetUp(Parts parts);

    // Binds the fleet to its record; a null record marks it dead and does nothing else.
    void SetRxFleet(RxFleetPtr rxFleet);
    const RxFleetPtr& RxFleet() const { return m_rxFleet; }
    // The record's current value; null for a fleet bound to nothing.
    const FleetPtr& Fleet() const { return m_fleet; }
    // Forgets the record.
    void Clear() { m_fleet = nullptr; }
    std::int64_t FleetId() const { return m_fleet ? m_fleet->fleetId : 0; }
    bool IsRaid() const { return m_fleet && m_fleet->IsRaid(); }

    void SetWeapon(FleetWeaponFlag weaponKind, int weaponId);
    bool IsWeaponed() const;
    bool IsEqualWeapon(FleetWeaponFlag weaponKind, int weaponId) const;
    WarBattleFleetWeapon* GetWeapon() const { return m_parts.weapon.Get(); }

    void SetMoveDir(engine::Vector3 dir) { m_moveDir = dir; }
    engine::Vector3 MoveDir() const { return m_moveDir; }
    bool IsMoving() const { return m_isMoving; }
    bool IsDead() const { return m_isDead; }
    engine::Transform* DirTansform() const { return m_parts.dirTransform.Get(); }

    // The fleet's ship figures, in hierarchy order.
    std::vector<WarBattleFleetAnimator*> Ships() const;
    // A uniformly chosen ship's position, 0.3 up; the fleet's own without figures.
    engine::Vector3 GetRandomHitPosition() const;

    // Hidden until the scene's introduction shows it: scale 0, markers off.
    void Hide();
    // The introduction: effect, 0.2 s, full size, every ship comes in.
    engine::Routine Intro();
    void Show();
    void Close();
    void SetFxTurnEnabled(bool value);
    void SetFxTargetEnabled(bool value);
    bool IsFxTurnEnabled() const;
    bool IsFxTargetEnabled() const;
    // Stops moving; every ship idles.
    void Idle();
    // Every ship plays its move and, unless `onlyAni`, the fleet starts moving.
    void Move(bool onlyAni);

    // Every ship's attack begin (end); `completed` once all ships reported, at once without ships.
    void FireBegin(Callback completed);
    engine::Routine DoFireBegin();
    void FireEnd(Callback completed);
    engine::Routine DoFireEnd();
    // Fires the mount; each impact and loss is applied to its target before the caller hears of it.
    void Fire(const std::vector<WarBattleFireData>& fireDatas, WarBattleOnImpact onImpact, WarBattleOnDestroy onDestroy,
              Callback onCompleted);

    void Cast(const WarBattleSkillVfxData& data, Callback completed);
    // Heal effect, then the revived ships; the heal number follows 0.5 real seconds after the call.
    void Heal(int shipCount, const WarBattleSkillVfxData& data, Callback completed);
    void Buff(int buffType, bool on, int buffProp, const WarBattleSkillVfxData& data, Callback completed);
    void Splash(const WarBattleSkillVfxData& data, engine::Vector3 position, float rotation, Callback completed);

    void ApplyDamagePoint(engine::Vector3 position, std::int64_t points);
    void ApplyHealPoint(engine::Vector3 position, int points) { ShowHealPoint(position, points); }
    void ShowHealPoint(engine::Vector3 position, int points);
    void ShowDamagePoint(engine::Vector3 position, std::int64_t points);
    void DestoryShip(int shipCount, bool allDestroyed);
    void ReviveShip(int shipCount);
    void StopAllBuff();
    void DespawnVfxSkills();
    void BuffShield();

protected:
    void Update() override;
    void OnDisable() override { DespawnVfxSkills(); }

private:
    void OnRecord(const FleetPtr& fleet);
    void Publish();
    int CountOrZero(int count, const char* what) const;
    void ApplyBuffActive(int type, bool active);
    void BuffOn(int buffType, int buffProp, const WarBattleSkillVfxData& data, Callback completed);
    void BuffOff(int buffType, Callback completed);
    static void SetMarker(engine::SkeletonAnimation* marker, bool value);
    // The effect step shared by casts, heals, buffs and splashes; `completed` may be empty.
    void PlayEffect(const WarBattleSkillVfxData& data, SfxKind sfx, engine::Vector3 position, engine::Transform* parent, float rotation,
                    Callback completed);

    // The scene's parts, as SetUp took them.
    Parts m_parts;
    std::vector<engine::Ref<engine::GameObject>> m_vfxSkillLoopList;

    RxFleetPtr m_rxFleet;
    FleetPtr m_fleet;
    engine::Subscription m_sub;
    engine::Vector3 m_moveDir{};
    bool m_isMoving = false;
    bool m_isDead = false;
};

} // namespace Norvik::War
