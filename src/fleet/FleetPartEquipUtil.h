#pragma once
// Where a part chosen for a slot goes, for the part equipment window and the part balloon: in Make mode
// into the design record the selection holds, announced with force, and nothing is sent; in Manage mode
// to the server as one `Fleet_EquipDevice`, whose reply the fleet store takes before the store's record
// of the fleet becomes the selection (forced). Static steps; the callers keep their own state.
#include "core/GameKindUtil.h"

#include "engine/core/Object.h"

#include <cstdint>
#include <functional>

namespace engine {
class Behaviour;
}

namespace Norvik::Fleet {

class FleetPartEquipUtil {
public:
    // Writes `partId` (0 empties the slot) into the slot of the selected record and announces the record
    // with force; false, with nothing changed, when nothing is selected.
    static bool WriteIntoSelected(int partId, FleetPartKind kind, int deviceNum);
    // Sends the part for the fleet's slot. Success: the store's record of the fleet, when it has one,
    // becomes the selection (forced), then `onSuccess`. Failure: the status's failure toast, then
    // `onFailed`. Neither runs once `owner` is gone.
    static void Request(engine::Behaviour& owner, std::int64_t fleetUid, int partId, FleetPartKind kind, int deviceNum,
                        std::function<void()> onSuccess, std::function<void()> onFailed);
};

} // namespace Norvik::Fleet
