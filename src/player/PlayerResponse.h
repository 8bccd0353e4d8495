#pragma once
// Results of cost quotations that several screens read after the call returned, with the checks of a
// quotation against the empire's resources. Lives for the whole run and keeps the last quotation.
#include "core/Singleton.h"
#include "player/PlayerEmpire.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Norvik::Player {

struct ResponsePresetEmpire {
    int max_energy = 0;
    int used_energy = 0;
    int productivity = 0;
};
BOOST_DESCRIBE_STRUCT(ResponsePresetEmpire, (), (max_energy, used_energy, productivity))

// Per fleet of a preset: the cost of filling it with ships, or the refund for disbanding them.
struct ResponsePresetFleetResource {
    std::int64_t uid = 0;
    int a_point = 0;
    int gold = 0;
    int mineral = 0;
    int energy = 0;
};
BOOST_DESCRIBE_STRUCT(ResponsePresetFleetResource, (), (uid, a_point, gold, mineral, energy))

struct ResponsePresetResourceShipMax {
    ResponsePresetEmpire empire;
    std::vector<ResponsePresetFleetResource> fleet_cost;
    std::vector<ResponsePresetFleetResource> fleet_gain;

    // (cost, gain) of one fleet: in each list the last entry of that uid, null when there is none.
    std::pair<const ResponsePresetFleetResource*, const ResponsePresetFleetResource*> GetDataByFleetId(std::int64_t fleetId) const;
};
BOOST_DESCRIBE_STRUCT(ResponsePresetResourceShipMax, (), (empire, fleet_cost, fleet_gain))

struct ResponseIslandBuildingUpgradeNextCost {
    int gold = 0;
    int mineral = 0;
    int a_point = 0;
};
BOOST_DESCRIBE_STRUCT(ResponseIslandBuildingUpgradeNextCost, (), (gold, mineral, a_point))

namespace ResponsePreset {
using ResourceShipMax = ResponsePresetResourceShipMax;
using Cost = ResponsePresetFleetResource;
using Gain = ResponsePresetFleetResource;
} // namespace ResponsePreset
namespace ResponseIsland {
using BuildingUpgradeNextCost = ResponseIslandBuildingUpgradeNextCost;
} // namespace ResponseIsland

class PlayerResponse : public SingletonPlayer<PlayerResponse> {
    friend class SingletonPlayer<PlayerResponse>;
    PlayerResponse() = default;

public:
    ResponsePreset::ResourceShipMax presetResourceShipMax;
    ResponseIsland::BuildingUpgradeNextCost buildingUpgradeNextCost;

    // Whether the empire can pay the quotation. The message names each shortfall ("gold 30, ap 2") followed
    // by the not-enough text, or is the enough text. Power limits come from the quotation itself.
    static bool TryPassResources(const ResponsePreset::ResourceShipMax& quote, const PlayerEmpire::Info& empire,
                                 std::string& message);
    // The quotation minus what the empire holds, per resource; true when nothing is missing.
    static bool TryPassNextCost(const ResponseIsland::BuildingUpgradeNextCost& quote, const PlayerEmpire::Info& empire,
                                ResponseIsland::BuildingUpgradeNextCost& shortfall);
};

} // namespace Norvik::Player
