#pragma once
// The gremlin maker's calls on the stand-in server: starting an incubation from three part items, and
// hatching it after the timer, at once for diamonds, or in the tutorial. It works on the empire state
// `StandinFleet` keeps (gremlins, items, credit), so the gremlin and inventory lists answer what these
// calls changed. An egg's timer runs on the server's clock from when it was laid, and a quick finish costs
// what the maker shows for the time left; the hatched gremlin's grade and options are the sample replies'
// fixed values, no game rule. A sample reply naming a "status" other than 100 refuses.
#include "GraphQLText.h"
#include "StandinFleet.h"
#include "StandinStore.h"

#include "engine/json/Json.h"

#include <optional>

namespace standin {

class StandinGremlinMaker {
public:
    // The numbers the client knows for these refusals.
    static constexpr int kNoGremlin = 127;
    static constexpr int kNotEnough = 151;

    explicit StandinGremlinMaker(StandinFleet& fleet) : m_fleet(fleet) {}

    // The payload of a maker call (null with `status` set on a refusal), none for any other method.
    std::optional<engine::json::Value> Answer(const StandinEmpire& empire, const engine::json::Value& samples, const GraphQLMethod& method,
                                              int& status, bool& storeFailed);

private:
    StandinFleet& m_fleet;
};

} // namespace standin
