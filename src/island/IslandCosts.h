#pragma once
// What the server quotes for an island action before it is sent: colonising one step, and selling an
// island or giving up its colonisation. Plain copies of the quotation replies.
#include "network/actions/HttpActionIsland.h"

namespace Norvik::Island {

struct DevelopeCost {
    int gold = 0, mineral = 0, a_point = 0, element1 = 0, element2 = 0, element3 = 0;
    static DevelopeCost From(const Network::IslandCostDevelopment& c) {
        return {c.gold, c.mineral, c.a_point, c.element1, c.element2, c.element3};
    }
};

struct SellCost {
    int gold = 0, mineral = 0, element1 = 0, element2 = 0, element3 = 0;
    static SellCost From(const Network::IslandCostResources& c) { return {c.gold, c.mineral, c.element1, c.element2, c.element3}; }
};

} // namespace Norvik::Island
