#pragma once
// The race-war calls of the stand-in server: the map with its schedule, side bonus, element shares and a
// tile of every status (with bonus arrows between them), entering the war, the round records and ranking,
// the enemies of a tile, the battle preview, the battle histories and a history's share record. What the
// sample world gives for a call (schedule, reward, a whole `map`) replaces the made-up part, so a test's
// seed decides the schedule and whether a season reward is waiting. Entering is kept per empire in the store.
#include "GraphQLText.h"
#include "StandinStore.h"

#include "engine/json/Json.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <map>

namespace standin {

class StandinWarRace {
public:
    // `War_BattlePreview` before `War_Enter`: the war does not allow the empire yet.
    static constexpr int kNotAllowed = 1004;
    static constexpr int kAlreadyEntered = 1002;
    // The tile offering the tutorial's fixed enemy.
    static constexpr int64_t kTutorialId = 1111;

    explicit StandinWarRace(StandinStore& store) : m_store(store) {}

    // The payload of a race-war call (null with `status` set on a refusal), none for any other method.
    std::optional<engine::json::Value> Answer(const StandinEmpire& empire, const engine::json::Value& samples, const GraphQLMethod& method,
                                              int& status, bool& storeFailed);
    // Drops what it holds of the empire, to be read from the store again.
    void Forget(int64_t empireIdx);

private:
    bool Joined(int64_t empireIdx);

    StandinStore& m_store;
    std::mutex m_mutex;
    // Per empire read from the store: whether it entered the war.
    std::map<int64_t, bool> m_joined;
};

} // namespace standin
