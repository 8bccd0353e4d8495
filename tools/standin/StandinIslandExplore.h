#pragma once
// The island calls that change an empire's islands on the stand-in server: exploring, ending an
// exploration, choosing between found islands, colonising step by step and upgrading a building. It keeps
// the changed records per empire (starting from the sample world's island list) and answers them in later
// island lists. It computes no game rule: durations, finds and costs come from the sample replies.
#include "GraphQLText.h"

#include "engine/json/Json.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace standin {

class StandinIslandExplore {
public:
    // The payload of an island call that this class answers (null with `status` set on a refusal), none
    // for any other method. `samples` holds the world's sample replies by method name.
    std::optional<engine::json::Value> Answer(int64_t empireIdx, const engine::json::Value& samples, const GraphQLMethod& method, int& status);
    // Takes an island off the empire's list (sold or given up); false when the list has no such island.
    bool Remove(int64_t empireIdx, const engine::json::Value& samples, int64_t uid);
    // Whether the empire's list holds the island.
    bool Has(int64_t empireIdx, const engine::json::Value& samples, int64_t uid);

private:
    using Object = boost::json::object;
    std::vector<Object>& Islands(int64_t empireIdx, const engine::json::Value& samples);
    Object* Find(std::vector<Object>& islands, int64_t uid);
    Object NewIsland(const engine::json::Value& sample);

    std::mutex m_mutex;
    std::map<int64_t, std::vector<Object>> m_islands;
    std::map<int64_t, int> m_finds;
    int64_t m_nextUid = 900001;
};

} // namespace standin
