#pragma once
// The ship figures of a battle fleet: the skeletal animation of one ship and the colours its material is
// drawn with. The fleet drives all its figures alike; the normal ship and the raid boss differ in their
// animations (`WarBattleFleetNormalAnimator`, `WarBattleFleetRaidAnimator`). The fleet's running buffs tint
// the figures through `SetColor`. Each lives on a child object of its fleet.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Norvik::War {

class WarBattleFleetAnimator : public engine::Behaviour {
public:
    using Callback = std::function<void()>;
    using OnExplosion = std::function<void(engine::Vector3 position)>;

    static constexpr float DAMAGE_SECONDS = 0.1f;

    // The figure's skeleton and its explosion events, each also the name of the bone it bursts at.
    void SetUp(engine::Ref<engine::SkeletonAnimation> skeleton, std::vector<std::string> explosionEvents) {
        m_skeletonAnimation = std::move(skeleton);
        m_evtExplosionArray = std::move(explosionEvents);
    }

    // The skin "t<tier>".
    virtual void SetTier(int tier);
    // The material's "_Color" (tint) and "_Black" (black point).
    virtual void SetColor(engine::Color tintColor, engine::Color blackPoint) {
        m_tintColor = tintColor;
        m_blackPoint = blackPoint;
    }
    virtual void Into(Callback callback) {}
    virtual void Idle() {}
    virtual void Move(Callback onComplete) {}
    virtual void Move() {}
    // `completed` may be empty.
    virtual void AttackBegin(Callback completed) {
        if (completed) completed();
    }
    virtual void Attacking() {}
    virtual void AttackEnd(Callback completed) {
        if (completed) completed();
    }
    virtual void Death(OnExplosion onExplosion, Callback onComplete) {}
    // A short flash to red.
    virtual void Damage();

    engine::Color TintColor() const { return m_tintColor; }
    engine::Color BlackPoint() const { return m_blackPoint; }
    // The explosion point of an event: the bone's world position when the event is one of the list and the
    // skeleton has that bone.
    bool TyrExplosion(std::string_view eventName, engine::Vector3& position) const;

protected:
    engine::SkeletonAnimation* Skeleton() const;
    // Sets (or, with `queue`, queues) an animation on track 0; null without a skeleton.
    engine::TrackEntryPtr SetAnimation(const std::string& name, bool loop, bool queue = false);
    // Plays the death animation, reporting each explosion point and its end; `onEvent` also hears each event.
    void PlayDeath(const std::string& name, OnExplosion onExplosion, Callback onComplete,
                   std::function<void(const std::string&)> onEvent = nullptr);

    engine::Ref<engine::SkeletonAnimation> m_skeletonAnimation;
    std::vector<std::string> m_evtExplosionArray;

private:
    engine::Color m_tintColor = engine::Color::White();
    engine::Color m_blackPoint = engine::Color::Black();
};

// What the normal ship and the raid boss share: their idle, move and destroy animations, idling and
// moving on the loops of the first two.
class WarBattleFleetShipAnimator : public WarBattleFleetAnimator {
public:
    std::string m_aniIdle = "idle";
    std::string m_aniMove = "move";
    std::string m_aniDestory = "destroy";

    void Idle() override { SetAnimation(m_aniIdle, true); }
    void Move(Callback onComplete) override;
    void Move() override { SetAnimation(m_aniMove, true); }
};

class WarBattleFleetNormalAnimator : public WarBattleFleetShipAnimator {
public:
    void Into(Callback callback) override { SetAnimation(m_aniIdle, true, true); }
    void AttackBegin(Callback completed) override;
    void AttackEnd(Callback completed) override;
    void Death(OnExplosion onExplosion, Callback onComplete) override { PlayDeath(m_aniDestory, std::move(onExplosion), std::move(onComplete)); }
};

// The raid boss: a single figure with its own attack stance, sounds and shock bombs while it breaks up.
class WarBattleFleetRaidAnimator : public WarBattleFleetShipAnimator {
public:
    // The entries of the explosion list whose events also spawn a shock bomb (the fifth and the eighth).
    static constexpr int SHOCK_BOMB_EVENTS[] = {4, 7};

    std::string m_aniAttack = "attack";
    std::string m_aniToAttack = "to_attack";
    std::string m_aniToNormal = "to_normal";

    void SetTier(int tier) override {}
    void Into(Callback callback) override { SetAnimation(m_aniMove, true, true); }
    void AttackBegin(Callback completed) override;
    void AttackEnd(Callback completed) override;
    void Death(OnExplosion onExplosion, Callback onComplete) override;

    // Whether an event is one of the list's shock-bomb entries; false for entries the list lacks.
    bool IsShockBombEvent(std::string_view eventName) const;
};

} // namespace Norvik::War
