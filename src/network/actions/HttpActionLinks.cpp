#include "network/actions/HttpActionLinks.h"

#include "player/PlayerAlertStores.h"

namespace Norvik::Network::Links {

using Player::PlayerAlertItemKind;

void IslandArrived(std::int64_t islandUid) {
    auto& alerts = Player::PlayerAlertIsland::Instance();
    alerts.SetOn(islandUid, PlayerAlertItemKind::NewArrival, false);
    alerts.Save();
}

void IslandGone(std::int64_t islandUid) {
    auto& alerts = Player::PlayerAlertIsland::Instance();
    alerts.SetOff(islandUid);
    alerts.Save();
}

void IslandPrune() {
    auto& alerts = Player::PlayerAlertIsland::Instance();
    alerts.RemoveIfNotExistIds();
    alerts.Save();
}

void GremlinGone(std::int64_t gremlinUid) {
    auto& alerts = Player::PlayerAlertGremlinOwn::Instance();
    alerts.SetOff(gremlinUid);
    alerts.Save();
}

void FleetArrived(std::int64_t fleetUid) {
    auto& alerts = Player::PlayerAlertFleetOwn::Instance();
    alerts.SetOn(fleetUid, PlayerAlertItemKind::NewArrival, false);
    alerts.Save();
}

void FleetGone(std::int64_t fleetUid) {
    auto& alerts = Player::PlayerAlertFleetOwn::Instance();
    alerts.SetOff(fleetUid);
    alerts.Save();
}

} // namespace Norvik::Network::Links
