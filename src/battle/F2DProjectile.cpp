/*
 * Flies objects to a target with tweens and turns the tweens' progress into play, hit and
 * completion callbacks. A mover's kind, target and duration must be set before `Play`, which
 * copies the positions and the duration ahead of the play callback, so changes made there do not
 * alter the flight. Flights that stop at the target report hit and completion together at the end;
 * those that pass through it report the hit on the way.
 */
#include "battle/F2DProjectile.h"

#include "battle/F2DEffects.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"

namespace Norvik::War {

using engine::Vector3;

namespace {
// The point past the target as far as the start lies before it.
Vector3 Beyond(Vector3 start, Vector3 target) { return target + (target - start); }
} // namespace

// ---- F2DProjectile ----

void F2DProjectile::Awake() {
    m_transform = &transform();
    // Collected once, so particle systems added later are not played by `PlayParticles`.
    for (auto* ps : gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) m_particles.emplace_back(ps);
}

void F2DProjectile::PlayParticles() {
    for (auto& ref : m_particles) {
        if (auto* ps = ref.Get()) ps->Play();
    }
}

void F2DProjectile::OnProjectileDestroy() { F2DPool::Despawn(transform()); }

// ---- F2DMoverBase ----

void F2DMoverBase::LookAt(Vector3 position) {
    const Vector3 d = position - transform().position();
    if (d.Magnitude() <= 0) return;
    transform().SetLocalEulerAngles(engine::Quaternion::LookRotation(d).EulerAngles());
}

void F2DMoverBase::Begin() {
    // Set before the callback, which therefore sees the flight as running.
    IsPlaying = true;
    Run(m_onPlay);
}

void F2DMoverBase::HitAndComplete() {
    Hit();
    Completed();
    // Cleared last, so both callbacks still see `IsPlaying` as true.
    IsPlaying = false;
}

void F2DMoverBase::Complete() {
    Completed();
    IsPlaying = false;
}

void F2DMoverBase::ThroughTarget(Vector3 start, Vector3 target, float duration, engine::Ease ease) {
    auto& t = transform();
    // The mover can fly again, so the flag of the previous flight must be cleared or the new one
    // would report no hit.
    m_hitReported = false;
    // Both legs are equally long and the path is walked at a speed set by the ease alone, so the target is
    // passed when the eased progress reaches one half.
    auto& tween = engine::DOPath(t, {target, Beyond(start, target)}, duration).SetEase(ease);
    engine::Tween* self = &tween;
    tween.OnUpdate([this, self, ease] {
        const float dur = self->Duration(false);
        // A zero duration counts as finished, which avoids the division and reports the hit at the
        // first update.
        const float progress = dur > 0 ? engine::EvaluateEase(ease, self->Elapsed(false) / dur) : 1.0f;
        if (!m_hitReported && progress >= 0.5f) {
            m_hitReported = true;
            Hit();
        }
    });
    tween.OnComplete([this] {
        // The tween may end before an update has reported the hit; catching up here keeps it to
        // exactly one hit, ahead of completion.
        if (!m_hitReported) {
            m_hitReported = true;
            Hit();
        }
        Complete();
    });
    tween.SetLink(gameObject());
}

// ---- F2DProjectileMover ----

void F2DProjectileMover::Play() {
    auto& t = transform();
    const Vector3 start = t.position();
    const Vector3 target = TargetPosition;
    const float d = Duration;
    switch (WeaponKind) {
    case FleetWeaponFlag::Repeater: {
        Begin();
        // The path is twice the distance to the target, so the doubled time puts the hit at
        // `Duration`: with 0.5 the hit comes at 0.5 s and completion at 1 s.
        ThroughTarget(start, target, 2 * d, engine::Ease::Linear);
        break;
    }
    case FleetWeaponFlag::Ballista: {
        Begin();
        // The arc bends 35% of the way along, raised by 1.5: from x 0 to x 20 the control point is
        // at x 7.
        const Vector3 control = start * 0.65f + target * 0.35f + Vector3{0, 1.5f, 0};
        // Without this the first heading would be taken from the end of an earlier flight.
        m_lastPosition = start;
        engine::DOPath(t, {control, target}, d, engine::PathType::CatmullRom)
            .SetEase(engine::Ease::InQuad)
            .OnUpdate([this] {
                const Vector3 now = transform().position();
                // Looks ahead along the last step; the factor only moves the point further out,
                // and `LookAt` ignores a step of zero length.
                LookAt(now + (now - m_lastPosition) * 10.0f);
                m_lastPosition = now;
            })
            .OnComplete([this] { HitAndComplete(); })
            .SetLink(gameObject());
        break;
    }
    case FleetWeaponFlag::Railgun:
        Begin();
        engine::DOMove(t, target, d).SetEase(engine::Ease::Linear).OnComplete([this] { HitAndComplete(); }).SetLink(gameObject());
        break;
    default:
        // No callback runs here, so a caller must not wait for completion.
        IsPlaying = false;
        break;
    }
}

// ---- F2DLaserMover ----

void F2DLaserMover::Play() {
    auto& t = transform();
    const Vector3 start = t.position();
    const Vector3 target = TargetPosition;
    const float d = Duration;
    switch (WeaponKind) {
    case FleetWeaponFlag::Repeater:
        Begin();
        engine::DOMove(t, target, d).OnComplete([this] { HitAndComplete(); }).SetLink(gameObject());
        break;
    case FleetWeaponFlag::Ballista: {
        Begin();
        // The bend comes earlier and higher than in `F2DProjectileMover`: from x 0 to x 20 it is
        // at x 5, raised by 2. Nothing turns the object along the arc.
        const Vector3 control = start * 0.75f + target * 0.25f + Vector3{0, 2, 0};
        engine::DOPath(t, {control, target}, d, engine::PathType::CatmullRom)
            .SetEase(engine::Ease::InQuint)
            .OnComplete([this] { HitAndComplete(); })
            .SetLink(gameObject());
        break;
    }
    // `Duration` covers both legs here, so completion beyond the target comes at `Duration`, not
    // at twice that.
    case FleetWeaponFlag::Railgun: {
        Begin();
        // No ease of its own: the library's default.
        ThroughTarget(start, target, d, engine::kDefaultEase);
        break;
    }
    default:
        IsPlaying = false;
        break;
    }
}

} // namespace Norvik::War
