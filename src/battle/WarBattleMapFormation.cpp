/*
 * Tracks which slots of one side are taken and by which record. The map finds a slot by its
 * number, stands a fleet on its position and hands the slot the same record, whose values then
 * mark it occupied. `Start` passes the side number down to the slots, so the formation must be set
 * up before it runs.
 */
#include "battle/WarBattleMapFormation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Norvik::War {

engine::Vector3 WarBattleMapFormationSlot::Position() const { return transform().position(); }

engine::Vector3 WarBattleMapFormationSlot::LocalPosition() const { return transform().localPosition(); }

engine::Vector3 WarBattleMapFormationSlot::DirNormalized() const {
    auto* dir = m_dir.Get();
    if (!dir) return {};
    const engine::Vector3 d = dir->transform().position() - Position();
    const float length = d.Magnitude();
    return length > 0 ? d / length : engine::Vector3{};
}

engine::SpriteRenderer* WarBattleMapFormationSlot::GetSprRenderer() {
    if (!m_sprRenderer.Get()) m_sprRenderer = GetComponent<engine::SpriteRenderer>();
    return m_sprRenderer.Get();
}

void WarBattleMapFormationSlot::SetRxFleet(RxFleetPtr rxFleet) {
    m_rxFleet = std::move(rxFleet);
    // The earlier subscription is dropped before a new record is followed, so a slot listens to
    // one record at a time. A null record stops there and leaves `IsEmpty` as it was.
    m_sub = {};
    if (!m_rxFleet) return;
    // The callback holds a reference it can test instead of `this`, as the record may outlive the
    // slot.
    engine::Ref<WarBattleMapFormationSlot> self(this);
    m_sub = m_rxFleet->Subscribe([self](const Player::PlayerWarBattle::FleetPtr& fleet) {
        if (auto* s = self.Get()) s->UpdateFleet(fleet);
    });
}

bool WarBattleMapFormation::FindSlot(int number, WarBattleMapFormationSlot*& slot) const {
    for (const auto& ref : m_slotList) {
        if (auto* s = ref.Get(); s && s->Number() == number) {
            slot = s;
            return true;
        }
    }
    slot = nullptr;
    return false;
}

void WarBattleMapFormation::Normal() {
    for (const auto& ref : m_slotList)
        if (auto* s = ref.Get(); s && !s->IsEmpty) s->Normal();
}

void WarBattleMapFormation::Clear() {
    for (const auto& ref : m_slotList)
        if (auto* s = ref.Get()) s->Empty();
}

void WarBattleMapFormation::Start() {
    for (const auto& ref : m_slotList)
        if (auto* s = ref.Get()) s->SetSide(m_side);
}

} // namespace Norvik::War
