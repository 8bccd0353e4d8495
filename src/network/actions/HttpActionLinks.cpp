#include "network/actions/HttpActionLinks.h"

namespace Norvik::Network::Links {

bool IsTutorialActiveId(std::int64_t) { return false; }

void IslandArrived(std::int64_t) {}
void IslandGone(std::int64_t) {}
void IslandPrune() {}
void GremlinGone(std::int64_t) {}
void FleetArrived(std::int64_t) {}
void FleetGone(std::int64_t) {}

} // namespace Norvik::Network::Links
