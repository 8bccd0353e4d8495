#pragma once
// The island calls that take islands away on the stand-in server (selling, giving up a colonisation), the
// cost queries and the harvest. Sold islands leave the per-empire list that the explore side keeps, so
// later list answers no longer hold them. The sample replies of these calls may name a "status" other than
// 100 to answer as a refusal. The gold and mineral a sale or a given-up colonisation returns (the price its
// cost query names) and a harvest's resources are credited to the empire's state in the call's write, and
// the reply's empire record is that state. It computes no game rule.
#include "StandinFleet.h"
#include "StandinIslandExplore.h"
#include "StandinStore.h"

#include "GraphQLText.h"

#include "engine/json/Json.h"

#include <cstdint>
#include <optional>

namespace standin {

class StandinIslandManage {
public:
    StandinIslandManage(StandinIslandExplore& islands, StandinFleet& fleet) : m_islands(islands), m_fleet(fleet) {}

    // The answer of an island method, or none for methods it does not handle. `samples` holds the world's
    // sample replies by method name, `sample` the one of this method; `storeFailed` is set when the list
    // could not be saved.
    std::optional<engine::json::Value> Answer(const std::optional<StandinEmpire>& empire, const GraphQLMethod& method,
                                              const engine::json::Value& samples, const engine::json::Value& sample, int& status,
                                              bool& storeFailed);

private:
    StandinIslandExplore& m_islands;
    StandinFleet& m_fleet;
};

} // namespace standin
