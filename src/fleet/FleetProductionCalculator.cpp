/*
 * Turns two quoted totals into the price of reaching a target ship count. `SetInfo` only stores
 * the sources; `SetCount` then reads them afresh and runs `Compute` once per resource, filling the
 * items that `CanMake` and the resource getters read. Those items keep their values until the next
 * `SetCount`, even if a source changes. A missing fleet, empire or quote counts as zeros.
 */
#include "fleet/FleetProductionCalculator.h"

#include "player/PlayerEmpire.h"
#include "player/PlayerFleet.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Norvik::Fleet {

namespace {

// A per-ship share that is not a number or infinite (0 over 0, a cost over no room) counts as 0.
float Finite(float value) { return std::isfinite(value) ? value : 0.0f; }

// Rounds up and saturates, since casting a float outside int's range is undefined. The largest int
// becomes 2147483648 as a float, hence `>=`; 12.5 gives 13 and -7.5 gives -7.
int CeilToInt(float value) {
    const float up = std::ceil(value);
    if (up >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (up <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(up);
}

} // namespace

void FleetProductionCalculator::SetInfo(std::shared_ptr<const Player::PlayerFleetInfo> fleet,
                                        std::shared_ptr<const Player::PlayerEmpireInfo> empire, const CostByFullShips* costByFullShips,
                                        const GainByFullShips* gainByFullShips) {
    m_fleetInfo = std::move(fleet);
    m_empireInfo = std::move(empire);
    // Plain pointers, unlike the shared records above: the quotes must outlive every later
    // `SetCount`.
    m_costByFullShips = costByFullShips;
    m_gainByFullShips = gainByFullShips;
}

void FleetProductionCalculator::SetCount(int count) {
    m_count = count;
    const CostByFullShips cost = m_costByFullShips ? *m_costByFullShips : CostByFullShips{};
    const GainByFullShips gain = m_gainByFullShips ? *m_gainByFullShips : GainByFullShips{};
    const auto* empire = m_empireInfo.get();
    const long long ap = empire ? empire->a_point : 0;
    const long long gold = empire ? empire->gold : 0;
    const long long mineral = empire ? empire->mineral : 0;
    // Energy is checked against the unused part of the maximum, not a stock; the cast makes the
    // subtraction run in long long.
    const long long energy = empire ? static_cast<long long>(empire->max_energy) - empire->used_energy : 0;
    Compute(m_ap, cost.ap, gain.ap, ap);
    Compute(m_gold, cost.gold, gain.gold, gold);
    Compute(m_mine, cost.mineral, gain.mineral, mineral);
    Compute(m_energy, cost.enegy, gain.enegy, energy);
}

void FleetProductionCalculator::Compute(Item& item, float fullCost, float fullGain, long long held) const {
    // A target above the current ships costs, any other refunds. With 10 ships, room for 20 more
    // and a full cost of 50, a target of 15 gives 2.5 * 5 = 12.5; with a full gain of 100, a
    // target of 7 gives 10 * -3 = -30.
    const int current = GetShipMin();
    const float amount = m_count > current ? GetCostFormFullOutput(fullCost, static_cast<float>(m_count))
                                           : GetGainFormFullOutput(fullGain, static_cast<float>(m_count - current));
    item.need2 = amount;
    item.need = CeilToInt(amount);
    // Exactly what is held is enough.
    item.canMake = item.need <= held;
    item.color = item.canMake ? engine::Color::White() : engine::Color::Black();
}

bool FleetProductionCalculator::CanMake() const { return m_ap.canMake && m_gold.canMake && m_mine.canMake && m_energy.canMake; }

int FleetProductionCalculator::GetShipMin() const { return m_fleetInfo ? m_fleetInfo->number : 0; }

int FleetProductionCalculator::GetShipMax() const { return m_fleetInfo ? m_fleetInfo->max_output : 0; }

float FleetProductionCalculator::GetLeftShipSize() const {
    // Floored at 0 because std::clamp needs an upper bound that is not below its lower one.
    const int max = std::max(GetShipMax(), 0);
    return static_cast<float>(std::clamp(GetShipMax() - GetShipMin(), 0, max));
}

float FleetProductionCalculator::GetCostFormFullOutput(float fullCost, float count) const {
    const float perShip = Finite(fullCost / GetLeftShipSize());
    return perShip * (count - static_cast<float>(GetShipMin()));
}

float FleetProductionCalculator::GetGainFormFullOutput(float fullGain, float countDelta) const {
    const float perShip = Finite(fullGain / static_cast<float>(GetShipMin()));
    return perShip * countDelta;
}

} // namespace Norvik::Fleet
