#pragma once
// Projectiles of the fleet weapons: `F2DProjectile` on the projectile templates (its particles and its
// return to the effects pool) and `F2DProjectileMover`, added by the weapon when missing, which flies it to
// its target by weapon kind and reports play, hit and completion. `F2DLaserMover` has the same form with
// its own flights; the weapons do not use it.
#include "core/FleetFlags.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <vector>

namespace engine {
class ParticleSystem;
class Transform;
} // namespace engine

namespace Norvik::War {

class F2DProjectile : public engine::Behaviour {
public:
    void PlayParticles();
    // Back to the effects pool.
    void OnProjectileDestroy();

    const std::vector<engine::Ref<engine::ParticleSystem>>& Particles() const { return m_particles; }

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<engine::ParticleSystem>> m_particles;
    engine::Ref<engine::Transform> m_transform;
};

// What both movers share: the callbacks, the flight's settings and turning towards a point.
class F2DMoverBase : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    bool IsPlaying = false;
    FleetWeaponFlag WeaponKind = FleetWeaponFlag::None;
    engine::Vector3 TargetPosition{};
    float Duration = 0;

    void SetCallbackPlay(Callback fn) { m_onPlay = std::move(fn); }
    void SetCallbackHit(Callback fn) { m_onHit = std::move(fn); }
    void SetCallbackCompleted(Callback fn) { m_onCompleted = std::move(fn); }
    // Turns the object so that its forward axis points at `position`.
    void LookAt(engine::Vector3 position);

protected:
    // Sets `IsPlaying` and runs the play callback, as every flight begins.
    void Begin();
    void Hit() const { Run(m_onHit); }
    void Completed() const { Run(m_onCompleted); }
    // Hit, completion, then `IsPlaying` off (the end of the flights that hit at their end).
    void HitAndComplete();
    // Completion, then `IsPlaying` off.
    void Complete();
    // The straight three-point path start, target, as far again beyond: hit when the target is passed,
    // completion (then `IsPlaying` off) at the end.
    void ThroughTarget(engine::Vector3 start, engine::Vector3 target, float duration, engine::Ease ease);
    static void Run(const Callback& fn) {
        if (fn) fn();
    }

    Callback m_onPlay;
    Callback m_onHit;
    Callback m_onCompleted;
    bool m_hitReported = false;
};

class F2DProjectileMover : public F2DMoverBase {
public:
    // Repeater: through the target and as far again beyond it in 2 x `Duration`, linear, hit at the target;
    // Ballista: an arc to the target in `Duration`, ease-in quadratic, pointing along its path; Railgun:
    // straight to the target in `Duration`, linear. Any other kind only clears `IsPlaying`.
    void Play();

private:
    engine::Vector3 m_lastPosition{};
};

class F2DLaserMover : public F2DMoverBase {
public:
    void Play();
};

} // namespace Norvik::War
