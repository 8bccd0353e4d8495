#pragma once
// The tutorial calls of the stand-in server: the tutorial list of the full state load, the start, end
// and reward claim of a tutorial id, and the completion that any call carrying a "Tutorial" or
// "TutorialID" argument brings about. Each empire's statuses are kept in the store's database as one
// document. A new empire has no tutorial records unless the server was started with new tutorials on,
// in which case every tutorial id starts "N" (so the client plays the welcome and the first sequence).
// It computes no game rule: the reward comes from the sample replies; its gold, mineral, diamonds and items
// are credited to the empire's state in the call's write.
#include "GraphQLText.h"
#include "StandinFleet.h"
#include "StandinStore.h"

#include "engine/json/Json.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace standin {

class StandinTutorial {
public:
    // The claim of a tutorial that is not complete (or already rewarded).
    static constexpr int kNotComplete = 1303;
    // The tutorial ids the client knows, in the order of its sequences.
    static const std::vector<int64_t>& TutorialIds();

    StandinTutorial(StandinStore& store, StandinFleet& fleet, bool seedNewEmpires) : m_store(store), m_fleet(fleet), m_seedNewEmpires(seedNewEmpires) {}

    // The payload of a tutorial call (null with `status` set on a refusal), none for any other method.
    std::optional<engine::json::Value> Answer(const StandinEmpire& empire, const engine::json::Value& samples, const GraphQLMethod& method,
                                              int& status, bool& storeFailed);
    // After a successful call of another feature: a "Tutorial" or "TutorialID" argument completes that
    // id, and the reply reports it in its "tutorial" member. `storeFailed` is set when that could not be saved.
    void AfterCall(const StandinEmpire& empire, const GraphQLMethod& method, engine::json::Value& payload, bool& storeFailed);
    // The status of `id` for the empire ("" without a record).
    std::string StatusOf(int64_t empireIdx, int64_t id);
    // Drops what it holds of the empire, to be read from the store again.
    void Forget(int64_t empireIdx);

private:
    using Statuses = std::map<int64_t, std::string>;
    Statuses& StateOf(int64_t empireIdx);
    bool Save(int64_t empireIdx, const Statuses& statuses);
    static boost::json::object Record(int64_t empireIdx, int64_t id, const std::string& status);

    StandinStore& m_store;
    StandinFleet& m_fleet;
    bool m_seedNewEmpires = false;
    std::mutex m_mutex;
    std::map<int64_t, Statuses> m_states;
};

}   // namespace standin
