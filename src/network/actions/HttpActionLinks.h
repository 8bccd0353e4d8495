#pragma once
// The badge steps of the island, gremlin and fleet calls: each switches badges in its alert store and saves
// it, so the calls name the change and not the store's operations.
#include <cstdint>

namespace Norvik::Network::Links {

// The island badge store: new arrival on (no toast), all of one island's badges off, badges of islands
// no longer held dropped; each saves the store.
void IslandArrived(std::int64_t islandUid);
void IslandGone(std::int64_t islandUid);
void IslandPrune();

// The own-gremlin badge store: the gremlin's badges off, then saved.
void GremlinGone(std::int64_t gremlinUid);

// The fleet badge store: new arrival on (no toast), or the fleet's badges off; each saves the store.
void FleetArrived(std::int64_t fleetUid);
void FleetGone(std::int64_t fleetUid);

} // namespace Norvik::Network::Links
