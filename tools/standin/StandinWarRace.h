#pragma once
// The race-war calls of the stand-in server: the map with its schedule, side bonus, element shares and a
// tile of every status (with bonus arrows between them), entering the war, the round records and ranking,
// the enemies of a tile, the battle preview, the battle histories and a history's share record. What the
// sample world gives for a call (schedule, reward, a whole `map`) replaces the made-up part, so a test's
// seed decides the schedule and whether a season reward is waiting. Entering is kept per empire for the run.
#include "GraphQLText.h"
#include "StandinStore.h"

#include "engine/json/Json.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <set>

namespace standin {

class StandinWarRace {
public:
    // `War_BattlePreview` before `War_Enter`: the war does not allow the empire yet.
    static constexpr int kNotAllowed = 1004;
    static constexpr int kAlreadyEntered = 1002;
    // The tile offering the tutorial's fixed enemy.
    static constexpr int64_t kTutorialId = 1111;

    // The payload of a race-war call (null with `status` set on a refusal), none for any other method.
    std::optional<engine::json::Value> Answer(const StandinEmpire& empire, const engine::json::Value& samples, const GraphQLMethod& method,
                                              int& status);

private:
    std::mutex m_mutex;
    std::set<int64_t> m_joined;
};

} // namespace standin
