#pragma once
// The stand-in server's island list per empire: it starts as the sample world's list and loses the
// islands the client sells or gives up, so later list answers no longer hold them. The sample replies of
// the island calls may name a "status" other than 100 to answer as a refusal. It computes no game rule.
#include "StandinStore.h"

#include "GraphQLText.h"

#include "engine/json/Json.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

namespace standin {

class StandinIslandManage {
public:
    // The answer of an island method, or none for methods it does not handle.
    std::optional<engine::json::Value> Answer(const std::optional<StandinEmpire>& empire, const GraphQLMethod& method,
                                              const engine::json::Value& listSample, const engine::json::Value& sample, int& status);

private:
    engine::json::Array& ListOf(int64_t empireIdx, const engine::json::Value& listSample);

    std::mutex m_mutex;
    std::map<int64_t, engine::json::Array> m_lists;
};

} // namespace standin
