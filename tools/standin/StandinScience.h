#pragma once
// The science calls of the stand-in server: the reinforcement and technology lists from the empire's
// state, and the reinforcement upgrade, which adds the sent action points to the chain, takes them from
// the empire and raises the level once the progress reaches the level's requirement (the sample reply's
// "points" by table row). Nothing else is checked. A sample reply naming a "status" other than 100
// refuses. It works on the empire state `StandinFleet` keeps.
#include "GraphQLText.h"
#include "StandinFleet.h"
#include "StandinStore.h"

#include "engine/json/Json.h"

#include <optional>

namespace standin {

class StandinScience {
public:
    explicit StandinScience(StandinFleet& fleet) : m_fleet(fleet) {}

    // The payload of a science call (null with `status` set on a refusal), none for any other method.
    std::optional<engine::json::Value> Answer(const StandinEmpire& empire, const engine::json::Value& samples, const GraphQLMethod& method,
                                              int& status, bool& storeFailed);

private:
    // The research of one technology: "TechID" is marked done; nothing is charged.
    engine::json::Value AnswerTechnologyUpgrade(const StandinEmpire& empire, const engine::json::Value& samples, const GraphQLMethod& method,
                                                int& status, bool& storeFailed);

    StandinFleet& m_fleet;
};

} // namespace standin
