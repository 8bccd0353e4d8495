#include "network/actions/HttpActionLinks.h"

#include "player/PlayerAlertStores.h"

namespace Norvik::Network::Links {

using Player::PlayerAlertItemKind;

namespace {

// The badge store `Store` marks `uid` newly arrived, unseen, and is saved.
template <class Store>
void MarkArrived(std::int64_t uid) {
    auto& alerts = Store::Instance();
    alerts.SetOn(uid, PlayerAlertItemKind::NewArrival, false);
    alerts.Save();
}

// The badge store `Store` forgets `uid` and is saved.
template <class Store>
void ForgetBadge(std::int64_t uid) {
    auto& alerts = Store::Instance();
    alerts.SetOff(uid);
    alerts.Save();
}

} // namespace

void IslandArrived(std::int64_t islandUid) { MarkArrived<Player::PlayerAlertIsland>(islandUid); }

void IslandGone(std::int64_t islandUid) { ForgetBadge<Player::PlayerAlertIsland>(islandUid); }

void IslandPrune() {
    auto& alerts = Player::PlayerAlertIsland::Instance();
    alerts.RemoveIfNotExistIds();
    alerts.Save();
}

void GremlinGone(std::int64_t gremlinUid) { ForgetBadge<Player::PlayerAlertGremlinOwn>(gremlinUid); }

void FleetArrived(std::int64_t fleetUid) { MarkArrived<Player::PlayerAlertFleetOwn>(fleetUid); }

void FleetGone(std::int64_t fleetUid) { ForgetBadge<Player::PlayerAlertFleetOwn>(fleetUid); }

} // namespace Norvik::Network::Links
