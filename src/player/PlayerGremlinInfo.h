#pragma once
// The gremlin record as reward entries and shared cards read it. Minimal: only the fields those callers
// touch; the gremlin store adds the rest of the server's keys when it lands.
#include "player/BaseInfo.h"

#include <cstdint>

namespace Norvik::Player {

struct PlayerGremlinInfo : Model::BaseInfo {
    std::int64_t uid = 0;
    int species_id = 0;
    std::int64_t assign_id = 0;
    int level = 0;
    int grade = 0;
    int option_type1 = 0, option_type2 = 0, option_type3 = 0;
    int option_val1 = 0, option_val2 = 0, option_val3 = 0;

    std::int64_t GetId() const override { return uid; }
};

} // namespace Norvik::Player
