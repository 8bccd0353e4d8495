#pragma once
// The war-mode calls of the stand-in server around the fights (the bounty, campaign and raid records are
// `StandinCampaign`'s): the ready-room preset change, the empire boosters
// (`Empire_AddBuff` adds or extends one) and the use of a booster item from the inventory. Each empire's
// state lives with the fleet state (`StandinFleet`), so later lists answer what these calls changed. It
// computes no game rule: a booster item costs one of its count.
#include "GraphQLText.h"
#include "StandinFleet.h"
#include "StandinStore.h"

#include "engine/json/Json.h"

#include <optional>

namespace standin {

class StandinWar {
public:
    // The booster items the stand-in answers `Inventory_UseItem` for; other items keep the sample reply.
    static bool IsBoosterItem(int64_t itemId) { return itemId >= 141 && itemId <= 149; }

    explicit StandinWar(StandinFleet& fleet) : m_fleet(fleet) {}

    // The payload of a war call (null with `status` set on a refusal), none for any other method.
    std::optional<engine::json::Value> Answer(const StandinEmpire& empire, const engine::json::Value& samples, const GraphQLMethod& method,
                                              int& status, bool& storeFailed);

private:
    StandinFleet& m_fleet;
};

} // namespace standin
