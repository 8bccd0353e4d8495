/*
 * Checks a quoted cost against what the empire holds, and picks one fleet's figures out of a
 * quotation. The two checks are static and work on their arguments alone, so they do not touch the
 * quotations kept in the singleton. Both take need minus holdings per resource and pass when no
 * difference is above zero.
 */
#include "player/PlayerResponse.h"

#include "data/InfoTermTable.h"

#include "engine/text/Format.h"

namespace Norvik::Player {

std::pair<const ResponsePresetFleetResource*, const ResponsePresetFleetResource*>
ResponsePresetResourceShipMax::GetDataByFleetId(std::int64_t fleetId) const {
    // The results point into the two lists, so they are valid only until those lists are
    // reassigned or resized.
    auto last = [&](const std::vector<ResponsePresetFleetResource>& list) -> const ResponsePresetFleetResource* {
        const ResponsePresetFleetResource* found = nullptr;
        for (const auto& e : list) {
            if (e.uid == fleetId) found = &e;
        }
        return found;
    };
    return {last(fleet_cost), last(fleet_gain)};
}

bool PlayerResponse::TryPassResources(const ResponsePreset::ResourceShipMax& quote, const PlayerEmpire::Info& empire,
                                      std::string& message) {
    // The sums are 64-bit because the int costs of several fleets can together exceed an int.
    std::int64_t aPoint = 0, gold = 0, mineral = 0, energy = 0;
    for (const auto& cost : quote.fleet_cost) {
        aPoint += cost.a_point;
        gold += cost.gold;
        mineral += cost.mineral;
        energy += cost.energy;
    }
    // Row order is the order of the message. Power is a ceiling and not a stock: with 80 used, 30
    // more needed and a maximum of 100, the shortfall is 10.
    const struct {
        const char* term;
        std::int64_t shortfall;
    } needs[] = {
        {"gold", gold - empire.gold},
        {"mineral", mineral - empire.mineral},
        {"power", static_cast<std::int64_t>(quote.empire.used_energy) + energy - quote.empire.max_energy},
        {"ap", aPoint - empire.a_point},
    };
    std::string entries;
    for (const auto& need : needs) {
        if (need.shortfall <= 0) continue;
        if (!entries.empty()) entries += ", ";
        entries += engine::text::Format("{0} {1}", InfoTermTable::GetValue(need.term), need.shortfall);
    }
    if (entries.empty()) {
        message = InfoTermTable::GetValue("popup_msg_enough_resource");
        return true;
    }
    message = entries + InfoTermTable::GetValue("popup_msg_notenough_resource");
    return false;
}

bool PlayerResponse::TryPassNextCost(const ResponseIsland::BuildingUpgradeNextCost& quote,
                                     const PlayerEmpire::Info& empire, ResponseIsland::BuildingUpgradeNextCost& shortfall) {
    // Cleared before the quotation is read, so the two must be different objects. A surplus stays
    // negative: a price of 500 against 700 held gives -200.
    shortfall = {};
    shortfall.gold = quote.gold - empire.gold;
    shortfall.mineral = quote.mineral - empire.mineral;
    shortfall.a_point = quote.a_point - empire.a_point;
    return shortfall.gold <= 0 && shortfall.mineral <= 0 && shortfall.a_point <= 0;
}

} // namespace Norvik::Player
