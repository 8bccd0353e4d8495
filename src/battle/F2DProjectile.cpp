#include "battle/F2DProjectile.h"

#include "battle/F2DEffects.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"

#include <cmath>
#include <memory>

namespace Norvik::War {

namespace {

void TurnTowards(engine::Transform& transform, engine::Vector3 position) {
    const auto from = transform.position();
    const float dx = position.x - from.x, dy = position.y - from.y;
    if (dx != 0 || dy != 0) transform.SetLocalEulerAngles({0, 0, std::atan2(dy, dx) * 57.29578f});
}

} // namespace

void F2DProjectile::PlayParticles() {
    for (auto* ps : gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Play(false);
}

void F2DProjectile::OnProjectileDestroy() { F2DPool::Despawn(transform()); }

void F2DProjectileMover::LookAt(engine::Vector3 position) { TurnTowards(transform(), position); }

void F2DProjectileMover::Play() {
    auto& t = transform();
    const engine::Vector3 start = t.position();
    const engine::Vector3 target = TargetPosition;
    const float d = Duration;
    IsPlaying = true;
    if (m_onPlay) m_onPlay();
    engine::Ref<F2DProjectileMover> self(this);
    auto finish = [self](bool hit) {
        auto* me = self.Get();
        if (!me) return;
        if (hit && me->m_onHit) me->m_onHit();
        if (me->m_onCompleted) me->m_onCompleted();
        me->IsPlaying = false;
    };
    switch (WeaponKind) {
    case FleetWeaponFlag::Repeater: {
        // Through the target and as far again; the hit counts when the path passes the target.
        auto& tween = engine::DOPath(t, {target, target + (target - start)}, 2 * d, engine::PathType::Linear);
        tween.SetEase(engine::Ease::Linear);
        auto hitDone = std::make_shared<bool>(false);
        engine::Tween* raw = &tween;
        tween.OnUpdate([self, hitDone, raw, d] {
            auto* me = self.Get();
            if (!me || *hitDone || raw->Elapsed() < d) return;
            *hitDone = true;
            if (me->m_onHit) me->m_onHit();
        });
        tween.OnComplete([finish, hitDone, self] {
            auto* me = self.Get();
            if (me && !*hitDone && me->m_onHit) me->m_onHit();
            *hitDone = true;
            finish(false);
        });
        break;
    }
    case FleetWeaponFlag::Ballista: {
        const engine::Vector3 control = start * 0.65f + target * 0.35f + engine::Vector3{0, 1.5f, 0};
        auto& tween = engine::DOPath(t, {control, target}, d, engine::PathType::CatmullRom);
        tween.SetEase(engine::Ease::InQuad);
        auto last = std::make_shared<engine::Vector3>(start);
        tween.OnUpdate([self, last] {
            auto* me = self.Get();
            if (!me) return;
            const auto pos = me->transform().position();
            TurnTowards(me->transform(), pos + (pos - *last) * 10.0f);
            *last = pos;
        });
        tween.OnComplete([finish] { finish(true); });
        break;
    }
    case FleetWeaponFlag::Railgun: {
        auto& tween = engine::DOMove(t, target, d);
        tween.SetEase(engine::Ease::Linear);
        tween.OnComplete([finish] { finish(true); });
        break;
    }
    default: IsPlaying = false; break;
    }
}

} // namespace Norvik::War
