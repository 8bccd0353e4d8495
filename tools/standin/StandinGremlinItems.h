#pragma once
// The gremlin item calls of the stand-in server: putting a pendant on a gremlin (a pendant it wore before
// is used up) and taking it off for 10 credits, exchanging parts five for one of the next tier, and
// discarding a part stack. It works on the empire state `StandinFleet` keeps. It computes no game rule:
// the exchange is a fixed sample (five parts give one, "250" as often as the stack allows); it only keeps
// counts and wearers consistent and refuses what the empire cannot do. A sample reply naming a "status"
// other than 100 refuses.
#include "GraphQLText.h"
#include "StandinFleet.h"
#include "StandinStore.h"

#include "engine/json/Json.h"

#include <optional>

namespace standin {

class StandinGremlinItems {
public:
    // The numbers the client knows for these refusals.
    static constexpr int kNoGremlin = 127;
    static constexpr int kNoItem = 128;
    static constexpr int kNotEnough = 151;
    static constexpr int kWrongNumber = 614;
    static constexpr int kWrongPost = 653;
    static constexpr int kUnequipPrice = 10;

    explicit StandinGremlinItems(StandinFleet& fleet) : m_fleet(fleet) {}

    // The payload of a gremlin item call (null with `status` set on a refusal), none for any other method;
    // `storeFailed` is set when a change could not be saved, and nothing changed then.
    std::optional<engine::json::Value> Answer(const StandinEmpire& empire, const engine::json::Value& samples, const GraphQLMethod& method,
                                              int& status, bool& storeFailed);

private:
    StandinFleet& m_fleet;
};

} // namespace standin
