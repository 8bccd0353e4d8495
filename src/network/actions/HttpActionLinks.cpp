#include "network/actions/HttpActionLinks.h"

#include "tutorial/ITutorialManager.h"

namespace Norvik::Network::Links {

bool IsTutorialActiveId(std::int64_t id) {
    const auto* tutorial = TutorialManagerLink::Get();
    return tutorial && tutorial->IsActiveId(id);
}

// The alert stores are not part of the game yet; until they are, these badges have nothing to switch.
void IslandArrived(std::int64_t) {}
void IslandGone(std::int64_t) {}
void IslandPrune() {}
void GremlinGone(std::int64_t) {}
void FleetArrived(std::int64_t) {}
void FleetGone(std::int64_t) {}

} // namespace Norvik::Network::Links
