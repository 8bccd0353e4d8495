#pragma once
// What the island, gremlin and fleet calls ask of the tutorial manager and the badge stores: whether a
// tutorial step is running (for the "Tutorial" argument) and the badges of islands, gremlins and fleets.
#include <cstdint>

namespace Norvik::Network::Links {

// True while the tutorial step `id` is the one being played.
bool IsTutorialActiveId(std::int64_t id);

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
