#include "battle/WarBattleFleet.h"

#include "battle/WarBattleFleetAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Norvik::War {

void WarBattleFleet::SetRxFleet(RxFleetPtr rxFleet) {
    if (!rxFleet) {
        m_isDead = true;
        m_fleet = nullptr;
        return;
    }
    m_isDead = false;
    m_rxFleet = std::move(rxFleet);
    m_fleet = m_rxFleet->Value();
    engine::Ref<WarBattleFleet> self(this);
    m_sub = m_rxFleet->Subscribe([self](const FleetPtr& fleet) {
        if (auto* s = self.Get(); s && fleet) s->OnRecord(fleet);
    });
}

// Destruction happens once: a fleet already dead ignores the trigger.
void WarBattleFleet::OnRecord(const FleetPtr& fleet) {
    m_fleet = fleet;
    if (fleet->local_trigger_destory_all && !m_isDead) {
        m_isDead = true;
        m_isMoving = false;
    }
}

std::vector<WarBattleFleetAnimator*> WarBattleFleet::Ships() const { return gameObject().GetComponentsInChildren<WarBattleFleetAnimator>(true); }

engine::Vector3 WarBattleFleet::GetRandomHitPosition() const {
    const auto ships = Ships();
    const engine::Vector3 lift{0, 0.3f, 0};
    if (ships.empty()) return transform().position() + lift;
    return ships[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(ships.size())))]->transform().position() + lift;
}

void WarBattleFleet::Hide() { transform().SetLocalScale({0, 0, 0}); }

void WarBattleFleet::Idle() { m_isMoving = false; }

void WarBattleFleet::Move(bool onlyAni) {
    if (!onlyAni) m_isMoving = true;
}

void WarBattleFleet::Update() {
    if (!m_isMoving) return;
    auto& t = transform();
    t.SetLocalPosition(t.localPosition() + m_moveDir * (MOVE_SPEED * engine::Time::deltaTime()));
}

} // namespace Norvik::War
