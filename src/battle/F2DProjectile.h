#pragma once
// Projectiles of the fleet weapons: `F2DProjectile` on the projectile templates (particles and the return
// to the effects pool) and `F2DProjectileMover`, added by the weapon when missing, which flies it to its
// target by weapon kind and reports play, hit and completion.
#include "core/FleetFlags.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <functional>

namespace Norvik::War {

class F2DProjectile : public engine::Behaviour {
public:
    void PlayParticles();
    // Back to the effects pool.
    void OnProjectileDestroy();
};

class F2DProjectileMover : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    bool IsPlaying = false;
    FleetWeaponFlag WeaponKind = FleetWeaponFlag::None;
    engine::Vector3 TargetPosition{};
    float Duration = 0;

    void SetCallbackPlay(Callback fn) { m_onPlay = std::move(fn); }
    void SetCallbackHit(Callback fn) { m_onHit = std::move(fn); }
    void SetCallbackCompleted(Callback fn) { m_onCompleted = std::move(fn); }
    // Turns the object towards `position`.
    void LookAt(engine::Vector3 position);
    // Repeater: through the target and as far again in 2 x `Duration`, linear, hit at the target;
    // Ballista: an arc to the target in `Duration`, ease-in quadratic; Railgun: straight to the target in
    // `Duration`, linear. Any other kind only clears `IsPlaying`.
    void Play();

private:
    Callback m_onPlay, m_onHit, m_onCompleted;
};

} // namespace Norvik::War
