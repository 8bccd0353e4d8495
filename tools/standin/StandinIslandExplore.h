#pragma once
// The island calls that change an empire's islands on the stand-in server: exploring, ending an
// exploration, choosing between found islands, colonising step by step and upgrading a building. It keeps
// the changed records per empire in the store's database as one document (starting from the sample world's
// island list) and answers them in later island lists. It computes no game rule: durations, finds and costs come from the sample replies.
#include "GraphQLText.h"
#include "StandinStore.h"

#include "engine/json/Json.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace standin {

class StandinIslandExplore {
public:
    explicit StandinIslandExplore(StandinStore& store) : m_store(store) {}

    // The payload of an island call that this class answers (null with `status` set on a refusal), none
    // for any other method. `samples` holds the world's sample replies by method name; `storeFailed` is
    // set when a change could not be saved, and nothing changed then.
    std::optional<engine::json::Value> Answer(int64_t empireIdx, const engine::json::Value& samples, const GraphQLMethod& method, int& status,
                                              bool& storeFailed);
    // Takes an island off the empire's list (sold or given up); false when the list has no such island or
    // the list could not be saved (`storeFailed`).
    bool Remove(int64_t empireIdx, const engine::json::Value& samples, int64_t uid, bool& storeFailed);
    // Whether the empire's list holds the island.
    bool Has(int64_t empireIdx, const engine::json::Value& samples, int64_t uid);
    // Drops what it holds of the empire, to be read from the store again.
    void Forget(int64_t empireIdx);

private:
    using Object = boost::json::object;
    struct State {
        std::vector<Object> islands;
        // Paid explorations so far: the next one hands out the sample's next find.
        int64_t finds = 0;
        int64_t nextUid = 900001;
    };
    State& StateOf(int64_t empireIdx, const engine::json::Value& samples);
    bool Save(int64_t empireIdx, const State& state);
    std::optional<engine::json::Value> Change(State& state, const engine::json::Value& samples, const GraphQLMethod& method, int& status);
    static Object* Find(std::vector<Object>& islands, int64_t uid);
    static Object NewIsland(State& state, const engine::json::Value& sample);

    StandinStore& m_store;
    std::mutex m_mutex;
    std::map<int64_t, State> m_states;
};

} // namespace standin
