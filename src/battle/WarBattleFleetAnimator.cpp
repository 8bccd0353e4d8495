/*
 * Plays a ship figure's animations on track 0 and turns their events into explosion positions,
 * shock bombs, sounds and callbacks. Calls that need the skeleton fetch it afresh through
 * Skeleton(), so a figure without a usable one skips the animation. SetAnimation then returns
 * null: the raid attack methods still report completion, while Move and PlayDeath drop their
 * callbacks. Listeners are attached to the returned track entry.
 */
#include "battle/WarBattleFleetAnimator.h"

#include "battle/WarBattleFx.h"
#include "core/SoundPlayers.h"

#include "engine/core/World.h"

#include <algorithm>

namespace Norvik::War {

engine::SkeletonAnimation* WarBattleFleetAnimator::Skeleton() const {
    auto* s = m_skeletonAnimation.Get();
    return s && s->IsValid() ? s : nullptr;
}

engine::TrackEntryPtr WarBattleFleetAnimator::SetAnimation(const std::string& name, bool loop, bool queue) {
    auto* s = Skeleton();
    if (!s) return nullptr;
    return queue ? s->AnimationState().AddAnimation(0, name, loop, 0) : s->AnimationState().SetAnimation(0, name, loop);
}

void WarBattleFleetAnimator::SetTier(int tier) {
    if (auto* s = Skeleton()) s->Skeleton().SetSkin("t" + std::to_string(tier));
}

void WarBattleFleetAnimator::Damage() {
    if (!Skeleton()) return;
    // `self` is a parameter, not a capture: the lambda object is gone after this call, while
    // parameters are kept in the coroutine's frame. At t = 0.05 of 0.1 seconds the colour is
    // halfway, (1, 0.5, 0.5, 1).
    StartRoutine([](WarBattleFleetAnimator* self) -> engine::Routine {
        float t = 0;
        while (t < DAMAGE_SECONDS) {
            if (auto* s = self->Skeleton()) s->Skeleton().SetColor(engine::Color::Lerp(engine::Color::White(), {1, 0, 0, 1}, t / DAMAGE_SECONDS));
            co_await engine::NextFrame();
            t += engine::Time::deltaTime();
        }
        // The loop leaves the figure nearly red, so the tint has to be reset here.
        if (auto* s = self->Skeleton()) s->Skeleton().SetColor(engine::Color::White());
    }(this));
}

bool WarBattleFleetAnimator::TyrExplosion(std::string_view eventName, engine::Vector3& position) const {
    // Callers must check the result: a failed lookup normally leaves zero here, which is also a
    // possible position.
    position = engine::Vector3::Zero();
    if (std::find(m_evtExplosionArray.begin(), m_evtExplosionArray.end(), eventName) == m_evtExplosionArray.end()) return false;
    auto* s = Skeleton();
    return s && s->TryGetBoneWorldPosition(eventName, position);
}

void WarBattleFleetAnimator::PlayDeath(const std::string& name, OnExplosion onExplosion, Callback onComplete,
                                       std::function<void(const std::string&)> onEvent) {
    auto entry = SetAnimation(name, false);
    if (!entry) return;
    // The listener holds a Ref and tests it on each event, because the entry may still fire once
    // the figure is gone.
    engine::Ref<WarBattleFleetAnimator> self(this);
    entry->Event += [self, onExplosion, onEvent](engine::TrackEntry&, const engine::SkeletonEvent& e) {
        auto* s = self.Get();
        if (!s) return;
        engine::Vector3 position;
        if (onExplosion && s->TyrExplosion(e.Name(), position)) onExplosion(position);
        if (onEvent) onEvent(e.Name());
    };
    if (onComplete) entry->Complete += [onComplete](engine::TrackEntry&) { onComplete(); };
}

void WarBattleFleetShipAnimator::Move(Callback onComplete) {
    // The listener stays on a looping entry, so `onComplete` must tolerate being called more than
    // once.
    auto entry = SetAnimation(m_aniMove, true);
    if (entry && onComplete) entry->Complete += [onComplete](engine::TrackEntry&) { onComplete(); };
}

void WarBattleFleetNormalAnimator::AttackBegin(Callback completed) {
    SetAnimation(m_aniIdle, true);
    // Runs before AttackBegin returns, as the normal ship has no stance change to wait for.
    if (completed) completed();
}

void WarBattleFleetNormalAnimator::AttackEnd(Callback completed) {
    SetAnimation(m_aniIdle, true);
    if (completed) completed();
}

// The attack loop's sound starts with the loop; a figure without a skeleton reports at once.
void WarBattleFleetRaidAnimator::AttackBegin(Callback completed) {
    SfxManager::Play(SfxKind::raid_to_attack);
    SetAnimation(m_aniToAttack, false);
    // Queued behind the stance change, so the loop's Start event marks the moment that change is
    // over.
    auto loop = SetAnimation(m_aniAttack, true, true);
    if (!loop) {
        SfxManager::Play(SfxKind::raid_attack, true, true);
        if (completed) completed();
        return;
    }
    // Shared by all copies of the listener, so sound and callback run once even if Start fires
    // again.
    auto started = std::make_shared<bool>(false);
    loop->Start += [started, completed](engine::TrackEntry&) {
        if (*started) return;
        *started = true;
        SfxManager::Play(SfxKind::raid_attack, true, true);
        if (completed) completed();
    };
}

// The attack loop's sound ends with the attack.
void WarBattleFleetRaidAnimator::AttackEnd(Callback completed) {
    SfxManager::Stop(SfxKind::raid_attack);
    SfxManager::Play(SfxKind::raid_to_normal);
    auto entry = SetAnimation(m_aniToNormal, false);
    if (!entry) {
        if (completed) completed();
        return;
    }
    if (completed) {
        auto done = std::make_shared<bool>(false);
        entry->Complete += [done, completed](engine::TrackEntry&) {
            if (*done) return;
            *done = true;
            completed();
        };
    }
}

bool WarBattleFleetRaidAnimator::IsShockBombEvent(std::string_view eventName) const {
    // With a list of six entries, index 4 is compared and index 7 is skipped.
    for (int index : SHOCK_BOMB_EVENTS)
        if (index < static_cast<int>(m_evtExplosionArray.size()) && m_evtExplosionArray[index] == eventName) return true;
    return false;
}

void WarBattleFleetRaidAnimator::Death(OnExplosion onExplosion, Callback onComplete) {
    SfxManager::Play(SfxKind::raid_explosion);
    engine::Ref<WarBattleFleetRaidAnimator> self(this);
    // For a shock-bomb event PlayDeath calls `onExplosion` first, then this listener, both with
    // the same bone's position.
    PlayDeath(m_aniDestory, std::move(onExplosion), std::move(onComplete), [self](const std::string& name) {
        auto* s = self.Get();
        engine::Vector3 position;
        if (s && s->IsShockBombEvent(name) && s->TyrExplosion(name, position)) WarBattleFx::Current().ShockBomb(position);
    });
}

} // namespace Norvik::War
