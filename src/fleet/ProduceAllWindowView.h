#pragma once
// The widgets of the preset's ship production window and the texts it writes on them: the power in use,
// the plan's cost and the selected fleet's count.
#include "fleet/ProduceOne.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <array>
#include <string>

// The engine's widget classes come declared with the cell's.
namespace Norvik {
class UIButtonOne;
namespace Player {
struct PlayerEmpireInfo;
}
} // namespace Norvik

namespace Norvik::Fleet {

// The planned totals over every cell.
struct ReserveCost {
    int ap = 0, gold = 0, mineral = 0, energy = 0;
};

class ProduceAllWindowView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_powerUsageLabel;
    engine::Ref<engine::Text> m_powerUsageCount;
    engine::Ref<engine::Image> m_currentUsage;
    engine::Ref<engine::Image> m_reserveUsage;
    engine::Ref<engine::Slider> m_reserveSlider;
    engine::Ref<engine::Image> m_reserveFill;
    engine::Ref<engine::Image> m_currentFill;
    engine::Ref<engine::Text> m_reserveCount;
    engine::Ref<engine::Text> m_costApLabel, m_costGoldLabel, m_costMineralLabel;
    engine::Ref<engine::Text> m_costAp, m_costGold, m_costMineral;
    engine::Ref<UIButtonOne> m_btnProduceAll;
    engine::Ref<engine::Text> m_btnProduceAllLabel;
    engine::Ref<UIButtonOne> m_btnProduce;
    engine::Ref<engine::Text> m_btnProduceLabel;
    engine::Ref<UIButtonOne> m_btnClose;
    std::array<engine::Ref<ProduceOne>, 5> m_ones;

    // The three cost totals as bare grouped numbers: white while the empire holds that much, else grey.
    void Cost(const ReserveCost& cost, const Player::PlayerEmpireInfo* empire);
    // "planned(change)/maximum", red above the maximum, the change only when there is one.
    void PowerUsageCount(int planned, int maximum, int change);
    static std::string PowerUsageText(int planned, int maximum, int change);
    // "{0}/{1}" of the selected fleet, shown only with a maximum above 0.
    void ReserveCount(int planned, int maximum);

protected:
    void Start() override;
};

} // namespace Norvik::Fleet
