#pragma once
// The hero calls of the stand-in server: locking and dismissing heroes, buying a hero slot, the skill and
// ability quotes and upgrades, posting heroes to fleets and islands, and putting gremlins on and off
// heroes; and the gremlin and inventory lists they change. It works on the empire state `StandinFleet`
// keeps, so every hero, gremlin and item has one record; islands are the explore side's list. It computes
// no game rule: prices, quotes and refunds come from the sample replies (a recruit's price from what its
// button shows); it only keeps posts, levels and counts consistent and refuses what the empire cannot pay
// or has no hero slot for. A sample reply naming a "status" other than
// 100 refuses; a quote level listed as null is answered without its quote. Owned by `StandinService`, it lives as long as the service.
#include "GraphQLText.h"
#include "StandinFleet.h"
#include "StandinIslandExplore.h"
#include "StandinStore.h"

#include "engine/json/Json.h"

#include <optional>

namespace standin {

class StandinHero {
public:
    // The numbers the client knows for these refusals (with `StandinFleet::kNoHero` and `kNoFleet`).
    static constexpr int kNoIsland = 124;
    static constexpr int kNoGremlin = 127;
    static constexpr int kNotEnough = 151;
    static constexpr int kNeedSlots = 602;
    static constexpr int kNoTicket = 611;
    static constexpr int kNoDiamonds = 612;
    static constexpr int kWrongPayment = 613;
    static constexpr int kWrongNumber = 614;
    // The recruit tickets.
    static constexpr int64_t kNormalTicket = 506;
    static constexpr int64_t kAdvancedTicket = 507;
    static constexpr int64_t kSpecialTicket = 508;
    static constexpr int64_t kHeartTicket = 509;
    static constexpr int kSlotsFull = 631;
    static constexpr int kTopLevel = 641;
    static constexpr int kNeedMore = 642;
    static constexpr int kWrongPost = 653;
    static constexpr int kLocked = 654;

    StandinHero(StandinFleet& fleet, StandinIslandExplore& islands) : m_fleet(fleet), m_islands(islands) {}

    // The payload of a hero call (null with `status` set on a refusal), none for any other method.
    // `samples` holds the world's sample replies by method name; `storeFailed` is set when a change could
    // not be saved, and nothing changed then.
    std::optional<engine::json::Value> Answer(const StandinEmpire& empire, const engine::json::Value& samples, const GraphQLMethod& method,
                                              int& status, bool& storeFailed);
    // After an island call answered with `status`: an island that left the empire (sold, or its
    // colonisation given up) frees its governor.
    void AfterIslandCall(const StandinEmpire& empire, const engine::json::Value& samples, const GraphQLMethod& method, int status,
                         bool& storeFailed);

private:
    StandinFleet& m_fleet;
    StandinIslandExplore& m_islands;
};

} // namespace standin
