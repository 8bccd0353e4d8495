#pragma once
// The island calls that take islands away on the stand-in server (selling, giving up a colonisation), the
// cost queries and the harvest. Sold islands leave the per-empire list that the explore side keeps, so
// later list answers no longer hold them. The sample replies of these calls may name a "status" other than
// 100 to answer as a refusal. It computes no game rule.
#include "StandinIslandExplore.h"
#include "StandinStore.h"

#include "GraphQLText.h"

#include "engine/json/Json.h"

#include <cstdint>
#include <optional>

namespace standin {

class StandinIslandManage {
public:
    explicit StandinIslandManage(StandinIslandExplore& islands) : m_islands(islands) {}

    // The answer of an island method, or none for methods it does not handle. `samples` holds the world's
    // sample replies by method name, `sample` the one of this method; `storeFailed` is set when the list
    // could not be saved.
    std::optional<engine::json::Value> Answer(const std::optional<StandinEmpire>& empire, const GraphQLMethod& method,
                                              const engine::json::Value& samples, const engine::json::Value& sample, int& status,
                                              bool& storeFailed);

private:
    StandinIslandExplore& m_islands;
};

} // namespace standin
