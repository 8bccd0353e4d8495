/*
 * Pins how a ship-count change on one fleet is priced in AP, gold, mineral and energy. Each test
 * hands SetInfo a fleet, an empire and two quotes, one for filling the fleet to its maximum and
 * one for emptying it, then calls SetCount and reads the results back. SetInfo has to come before
 * SetCount, because the needs are computed against the records it was given. A positive need is a
 * cost and a negative one a refund, and affordability and colour follow from comparing it with the
 * holding.
 */
#include "fleet/FleetProductionCalculator.h"

#include "player/PlayerEmpire.h"
#include "player/PlayerFleet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using Norvik::Fleet::FleetProductionCalculator;
using Norvik::Player::PlayerEmpireInfo;
using Norvik::Player::PlayerFleetInfo;

std::shared_ptr<PlayerFleetInfo> Fleet(int number, int maxOutput) {
    auto fleet = std::make_shared<PlayerFleetInfo>();
    fleet->uid = 101;
    fleet->number = number;
    fleet->max_output = maxOutput;
    return fleet;
}

std::shared_ptr<PlayerEmpireInfo> Empire(int ap, int gold, int mineral, int maxEnergy, int usedEnergy) {
    auto empire = std::make_shared<PlayerEmpireInfo>();
    empire->a_point = ap;
    empire->gold = gold;
    empire->mineral = mineral;
    empire->max_energy = maxEnergy;
    empire->used_energy = usedEnergy;
    return empire;
}

// One gold calculation. `need` is the whole number to charge or refund, and `need2` is the same
// share before rounding.
struct ShareCase {
    const char* name;
    int number, maxOutput;
    float fullCost, fullGain;
    int target;
    int need;
    float need2;
};

TEST(FleetProductionCalculator, SharesTheQuotedTotalsLinearlyAndRoundsUp) {
    // Going up takes the cost quote times added ships over the room left: 2000 * (15 - 10) / (30 -
    // 10) = 500. Going down takes the gain quote times removed ships over the current count: 400 *
    // (10 - 4) / 10 = 240, reported as -240. Both directions round upwards, so 10.2 becomes 11
    // while -10.8 becomes -10. With no ships or no room a divisor is 0, and the result must still
    // be 0.
    const ShareCase cases[] = {
        {"half way up", 10, 30, 2000, 400, 15, 500, 500},
        {"to the maximum", 10, 30, 2000, 400, 30, 2000, 2000},
        {"down to 4 refunds", 10, 30, 2000, 400, 4, -240, -240},
        {"unchanged", 10, 30, 2000, 400, 10, 0, 0},
        {"a cost rounds up", 0, 10, 102, 0, 1, 11, 10.2f},
        {"a refund rounds toward zero", 10, 30, 0, 108, 9, -10, -10.8f},
        {"at the maximum every lower target refunds", 30, 30, 0, 600, 29, -20, -20},
        {"at the maximum the maximum costs nothing", 30, 30, 0, 600, 30, 0, 0},
        {"no ships: the cost of each new one", 0, 20, 1000, 0, 3, 150, 150},
        {"no ships and no target: 0 over 0", 0, 20, 1000, 0, 0, 0, 0},
        {"no room at all: max_output 0", 0, 0, 1000, 0, 1, 0, 0},
        {"a resource quoted at 0", 5, 20, 0, 0, 12, 0, 0},
    };
    // A million of each resource keeps affordability out of these cases.
    const auto empire = Empire(1'000'000, 1'000'000, 1'000'000, 1'000'000, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FleetProductionCalculator::CostByFullShips cost;
        FleetProductionCalculator::GainByFullShips gain;
        cost.gold = c.fullCost;
        gain.gold = c.fullGain;
        FleetProductionCalculator calculator;
        calculator.SetInfo(Fleet(c.number, c.maxOutput), empire, &cost, &gain);
        calculator.SetCount(c.target);
        const auto& gold = calculator.GetResGold();
        EXPECT_EQ(gold.need, c.need);
        EXPECT_FLOAT_EQ(gold.need2, c.need2);
        // NaN is what a plain 0 / 0 would leave behind in the cases without ships or room.
        EXPECT_FALSE(std::isnan(gold.need2));
        EXPECT_EQ(calculator.GetShipCount(), c.target);
        EXPECT_EQ(calculator.GetShipMin(), c.number);
        EXPECT_EQ(calculator.GetShipMax(), c.maxOutput);
    }
}

TEST(FleetProductionCalculator, EachResourceReadsItsOwnQuoteAndHolding) {
    // The four values differ within each quote, so a resource reading its neighbour's field gives
    // a wrong number. Going from 10 to 15 of 30 takes a quarter of each cost: 5, 500, 250 and 15.
    FleetProductionCalculator::CostByFullShips cost{20, 2000, 1000, 60};
    FleetProductionCalculator::GainByFullShips gain{10, 400, 200, 30};
    FleetProductionCalculator calculator;
    // The empire holds exactly the AP, gold and mineral that 5 more ships cost; of power only 100 - 90 is free.
    calculator.SetInfo(Fleet(10, 30), Empire(5, 500, 250, 100, 90), &cost, &gain);
    calculator.SetCount(15);
    EXPECT_EQ(calculator.GetResAp().need, 5);
    EXPECT_EQ(calculator.GetResGold().need, 500);
    EXPECT_EQ(calculator.GetResMine().need, 250);
    EXPECT_EQ(calculator.GetResEnergy().need, 15);
    // Exactly what is held is enough; energy is judged against the free power only.
    EXPECT_TRUE(calculator.GetResAp().canMake);
    EXPECT_TRUE(calculator.GetResGold().canMake);
    EXPECT_TRUE(calculator.GetResMine().canMake);
    EXPECT_FALSE(calculator.GetResEnergy().canMake);
    EXPECT_EQ(calculator.GetResEnergy().color, engine::Color::Black());
    EXPECT_EQ(calculator.GetResGold().color, engine::Color::White());
    // One short resource, here energy with 15 needed and 10 free, is enough to block the whole
    // order.
    EXPECT_FALSE(calculator.CanMake());
    EXPECT_EQ(calculator.GetColor(), engine::Color::Black());

    // The records are the caller's: a new quote counts from the next `SetCount`.
    cost.enegy = 40;
    // A quarter of the new quote of 40 is 10, exactly the free power, so the order becomes
    // affordable without another SetInfo.
    calculator.SetCount(15);
    EXPECT_EQ(calculator.GetResEnergy().need, 10);
    EXPECT_TRUE(calculator.CanMake());
    EXPECT_EQ(calculator.GetColor(), engine::Color::White());

    // Down to 4 refunds every resource by its own gain.
    calculator.SetCount(4);
    // Six of ten ships go, so each refund is 0.6 of its gain quote: 6, 240, 120 and 18.
    EXPECT_EQ(calculator.GetResAp().need, -6);
    EXPECT_EQ(calculator.GetResGold().need, -240);
    EXPECT_EQ(calculator.GetResMine().need, -120);
    EXPECT_EQ(calculator.GetResEnergy().need, -18);
}

struct HoldingCase {
    const char* name;
    int held;
    float fullCost, fullGain;
    int target;
    bool canMake;
};

TEST(FleetProductionCalculator, AffordableWhileTheNeedIsAtMostTheHolding) {
    // The mineral quote of 270 over a room of 30 ships costs 9 a ship, so five more need 45. A
    // need of 0 still fails against a holding of -1, since the comparison is need <= holding.
    const HoldingCase cases[] = {
        {"need 45, held 45", 45, 270, 0, 15, true},
        {"need 45, held 44", 44, 270, 0, 15, false},
        {"need 0, held 0", 0, 0, 0, 10, true},
        {"a refund with nothing held", 0, 0, 100, 5, true},
        {"a cost with a negative holding", -1, 0, 0, 10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FleetProductionCalculator::CostByFullShips cost;
        FleetProductionCalculator::GainByFullShips gain;
        cost.mineral = c.fullCost;
        gain.mineral = c.fullGain;
        FleetProductionCalculator calculator;
        calculator.SetInfo(Fleet(10, 40), Empire(100, 100, c.held, 100, 0), &cost, &gain);
        calculator.SetCount(c.target);
        EXPECT_EQ(calculator.GetResMine().canMake, c.canMake);
        EXPECT_EQ(calculator.GetResMine().color, c.canMake ? engine::Color::White() : engine::Color::Black());
    }
}

TEST(FleetProductionCalculator, RoomLeftStaysWithinZeroAndTheMaximum) {
    FleetProductionCalculator calculator;
    calculator.SetInfo(Fleet(10, 30), nullptr, nullptr, nullptr);
    EXPECT_FLOAT_EQ(calculator.GetLeftShipSize(), 20);
    // 35 ships over a maximum of 30 would leave -5, which is held at 0.
    calculator.SetInfo(Fleet(35, 30), nullptr, nullptr, nullptr);
    EXPECT_FLOAT_EQ(calculator.GetLeftShipSize(), 0);
    // Without quote records or an empire everything needs 0, and 0 of nothing is enough.
    calculator.SetInfo(Fleet(10, 30), nullptr, nullptr, nullptr);
    calculator.SetCount(20);
    EXPECT_EQ(calculator.GetResGold().need, 0);
    EXPECT_TRUE(calculator.CanMake());
}

} // namespace
