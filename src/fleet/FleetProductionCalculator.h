#pragma once
// The cost or refund of bringing one fleet to a target ship count, shared out linearly from the server's
// two quoted totals (filling the fleet to its maximum, disbanding all its ships), and whether the empire
// holds enough of each resource. Owned by the production window; the records it reads belong to the caller.
#include "engine/core/Math.h"

#include <memory>

namespace Norvik::Player {
struct PlayerEmpireInfo;
struct PlayerFleetInfo;
} // namespace Norvik::Player

namespace Norvik::Fleet {

class FleetProductionCalculator {
public:
    // One resource's result: `need` is the amount rounded up (positive costs, negative refunds),
    // `need2` the amount before rounding.
    struct Item {
        bool canMake = false;
        int need = 0;
        float need2 = 0;
        engine::Color color = engine::Color::White();
    };
    // The quoted cost of filling the fleet from its ships now to `max_output`.
    struct CostByFullShips {
        float ap = 0, gold = 0, mineral = 0, enegy = 0;
    };
    // The quoted refund for disbanding every ship the fleet has now.
    struct GainByFullShips {
        float ap = 0, gold = 0, mineral = 0, enegy = 0;
    };

    // Keeps the four records; they are read again on every `SetCount`.
    void SetInfo(std::shared_ptr<const Player::PlayerFleetInfo> fleet, std::shared_ptr<const Player::PlayerEmpireInfo> empire,
                 const CostByFullShips* costByFullShips, const GainByFullShips* gainByFullShips);
    // Takes `count` as the target ship count and recomputes AP, gold, mineral and energy in that order.
    void SetCount(int count);

    bool CanMake() const;
    engine::Color GetColor() const { return CanMake() ? engine::Color::White() : engine::Color::Black(); }

    int GetShipMin() const;
    int GetShipCount() const { return m_count; }
    int GetShipMax() const;
    // The room left, `max_output` - `number` kept within [0, `max_output`].
    float GetLeftShipSize() const;

    const Item& GetResAp() const { return m_ap; }
    const Item& GetResGold() const { return m_gold; }
    const Item& GetResMine() const { return m_mine; }
    const Item& GetResEnergy() const { return m_energy; }

    // The share of a full cost for a target `count` above the current ships; 0 where the share per ship
    // has no value (no room left, 0 over 0).
    float GetCostFormFullOutput(float fullCost, float count) const;
    // The share of a full refund for `countDelta` (target minus current, 0 or below); 0 without ships.
    float GetGainFormFullOutput(float fullGain, float countDelta) const;

    const CostByFullShips* CostFullShips() const { return m_costByFullShips; }
    const GainByFullShips* GainFullShips() const { return m_gainByFullShips; }

private:
    void Compute(Item& item, float fullCost, float fullGain, long long held) const;

    std::shared_ptr<const Player::PlayerFleetInfo> m_fleetInfo;
    std::shared_ptr<const Player::PlayerEmpireInfo> m_empireInfo;
    const CostByFullShips* m_costByFullShips = nullptr;
    const GainByFullShips* m_gainByFullShips = nullptr;
    int m_count = 0;
    Item m_ap, m_gold, m_mine, m_energy;
};

} // namespace Norvik::Fleet
