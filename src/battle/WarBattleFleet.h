#pragma once
// One fleet on the battle field, bound to its observable record: it stands on its formation slot, moves
// towards the other side while the fleets close in, and turns dead when the record reports all its ships
// destroyed. Created by the map under the side's fleet root; lives as long as the battle scene.
#include "player/PlayerWarBattle.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/rx/Subscription.h"

#include <vector>

namespace Norvik::War {

class WarBattleFleetAnimator;

class WarBattleFleet : public engine::Behaviour {
public:
    using RxFleetPtr = Player::PlayerWarBattle::RxFleetPtr;
    using FleetPtr = Player::PlayerWarBattle::FleetPtr;

    // The distance a moving fleet covers per second, along its own axes.
    static constexpr float MOVE_SPEED = 0.05f;

    // Binds the fleet to its record; a null record marks it dead and does nothing else.
    void SetRxFleet(RxFleetPtr rxFleet);
    const RxFleetPtr& RxFleet() const { return m_rxFleet; }
    // The record's current value; null for a fleet bound to nothing.
    const FleetPtr& Fleet() const { return m_fleet; }

    void SetMoveDir(engine::Vector3 dir) { m_moveDir = dir; }
    engine::Vector3 MoveDir() const { return m_moveDir; }
    bool IsMoving() const { return m_isMoving; }
    bool IsDead() const { return m_isDead; }

    // Where a weapon aims: a uniformly chosen ship figure, or the fleet itself without one, 0.3 above.
    engine::Vector3 GetRandomHitPosition() const;

    // The fleet's ships, in hierarchy order.
    std::vector<WarBattleFleetAnimator*> Ships() const;

    // Hidden until the scene's introduction shows it: scale 0.
    void Hide();
    // Stops moving.
    void Idle();
    // Plays the move and, unless `onlyAni`, starts moving.
    void Move(bool onlyAni);

protected:
    void Update() override;

private:
    void OnRecord(const FleetPtr& fleet);

    RxFleetPtr m_rxFleet;
    FleetPtr m_fleet;
    engine::Subscription m_sub;
    engine::Vector3 m_moveDir{};
    bool m_isMoving = false;
    bool m_isDead = false;
};

} // namespace Norvik::War
