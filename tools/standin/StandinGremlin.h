#pragma once
// The gremlin roster calls of the stand-in server: releasing a gremlin (its pendant goes with it and the
// sample's items come back) and buying one more gremlin slot; and the pendant list they change. It works on
// the empire state `StandinFleet` keeps, where the gremlins, pendants and items already live (the hero
// calls answer the gremlin and inventory lists). It computes no game rule: the returned items and the slot
// prices come from the sample replies. A sample reply naming a "status" other than 100 refuses.
#include "GraphQLText.h"
#include "StandinFleet.h"
#include "StandinStore.h"

#include "engine/json/Json.h"

#include <optional>

namespace standin {

class StandinGremlin {
public:
    // The numbers the client knows for these refusals.
    static constexpr int kNoGremlin = 127;
    static constexpr int kSlotsFull = 631;

    explicit StandinGremlin(StandinFleet& fleet) : m_fleet(fleet) {}

    // The payload of a gremlin roster call (null with `status` set on a refusal), none for any other
    // method. `samples` holds the world's sample replies by method name; `storeFailed` is set when a change
    // could not be saved, and nothing changed then.
    std::optional<engine::json::Value> Answer(const StandinEmpire& empire, const engine::json::Value& samples, const GraphQLMethod& method,
                                              int& status, bool& storeFailed);

private:
    StandinFleet& m_fleet;
};

} // namespace standin
