#include "battle/WarBattleFleetOwn.h"

#include "core/HelperColor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <string>

namespace Norvik::War {

void WarBattleFleetOne::SetRxFleet(int empireSide, Player::PlayerWarBattle::RxFleetPtr rxFleet) {
    m_sub = {};
    m_fleet = rxFleet ? rxFleet->Value() : nullptr;
    if (auto* bg = m_background.Get()) bg->SetColor(HelperColor::GetFormation(empireSide)[3]);
    if (rxFleet) {
        engine::Ref<WarBattleFleetOne> self(this);
        m_sub = rxFleet->Subscribe([self](const Player::PlayerWarBattle::FleetPtr& fleet) {
            auto* me = self.Get();
            if (!me || !fleet) return;
            me->m_fleet = fleet;
            me->Redraw();
        });
    }
    Redraw();
}

void WarBattleFleetOne::Redraw() {
    if (!m_fleet) return;
    if (auto* t = m_slotNumber.Get()) t->SetText(std::to_string(m_fleet->local_pos_index + 1));
    if (auto* t = m_shipNumber.Get()) t->SetText(std::to_string(m_fleet->shipNumber) + "/" + std::to_string(m_fleet->local_ship_max));
}

void WarBattleFleetOwn::SetData(int empireSide, const std::vector<Player::PlayerWarBattle::RxFleetPtr>& fleetList) {
    m_empireSide = empireSide;
    std::size_t card = 0;
    for (const auto& rx : fleetList) {
        if (card >= m_oneArray.size()) break;
        if (!rx || !rx->Value() || rx->Value()->shipNumber <= 0) continue;
        if (auto* one = m_oneArray[card].Get()) {
            one->SetRxFleet(empireSide, rx);
            one->Close();
        }
        ++card;
    }
    for (; card < m_oneArray.size(); ++card) {
        if (auto* one = m_oneArray[card].Get()) {
            one->SetRxFleet(empireSide, nullptr);
            one->Close();
        }
    }
}

void WarBattleFleetOwn::Clear() {
    for (auto& ref : m_oneArray)
        if (auto* one = ref.Get()) one->SetRxFleet(m_empireSide, nullptr);
}

WarBattleFleetOne* WarBattleFleetOwn::GetOne(int index) const {
    return index >= 0 && index < FLEET_MAX ? m_oneArray[static_cast<std::size_t>(index)].Get() : nullptr;
}

} // namespace Norvik::War
