/*
 * Brings the alert stores in line with a reply, acting on each store's shared Instance(). List
 * replies other than heroes and missions go through the two templates, while the mission groups
 * share one store and pick their refresh by member pointer.
 */
#include "network/ReplyBadges.h"

#include "player/PlayerAlertStores.h"

namespace Norvik::Network::ReplyBadges {

using namespace Player;

namespace {
// Badge the new records, keep the result.
template <class Store> void RefreshSave(Store& store) {
    store.Refresh();
    store.Save();
}

// A list reply: drop the badges of vanished records, badge the new ones, keep the result.
template <class Store> void PruneRefreshSave(Store& store) {
    // Pruning comes before the save inside RefreshSave, so one save covers both the removals and
    // the new badges.
    store.RemoveIfNotExistIds();
    RefreshSave(store);
}

// One group of the mission badges refreshed, and stored with `save`.
void RefreshMission(void (PlayerAlertMission::*refresh)(), bool save) {
    auto& badges = PlayerAlertMission::Instance();
    (badges.*refresh)();
    // With save false the refresh is left unsaved by this call; the four mission groups share this
    // one store.
    if (save) badges.Save();
}
} // namespace

void AfterTitleList() { PruneRefreshSave(PlayerAlertTitle::Instance()); }
void AfterIslandList() { PruneRefreshSave(PlayerAlertIsland::Instance()); }

void AfterHeroList() {
    auto& badges = PlayerAlertHeroOwn::Instance();
    badges.RemoveIfNotExistIds();
    badges.Save();
}

void AfterCollectionList() { RefreshSave(PlayerAlertHeroCollection::Instance()); }

void AfterGremlinList() { PruneRefreshSave(PlayerAlertGremlinOwn::Instance()); }
void AfterPendantList() { PruneRefreshSave(PlayerAlertGremlinPendant::Instance()); }

void AfterInventoryList() {
    RefreshSave(PlayerAlertInventory::Instance());
    PruneRefreshSave(PlayerAlertGremlinPart::Instance());
}

void AfterMissionDay(bool save) { RefreshMission(&PlayerAlertMission::RefreshDay, save); }

void AfterMissionWeekly(bool save) { RefreshMission(&PlayerAlertMission::RefreshWeekly, save); }

void AfterMissionMain(bool save, bool prune) {
    // Pruning is a separate step from saving, so with prune true and save false the removals are
    // left unsaved by this call.
    if (prune) PlayerAlertMission::Instance().RemoveIfNotExistIds();
    RefreshMission(&PlayerAlertMission::RefreshMain, save);
}

void AfterMissionCommander(bool save) { RefreshMission(&PlayerAlertMission::RefreshCommander, save); }

void AfterGiftList() { PruneRefreshSave(PlayerAlertMail::Instance()); }

void TitleCompleted(std::int64_t titleId, int type) {
    auto& badges = PlayerAlertTitle::Instance();
    badges.SetOn(titleId, type, PlayerAlertItemKind::NewComplete, true);
    badges.Save();
}

// Switches one badge off without calling Save(), so removing three heroes takes three calls and
// then one SaveHeroOwn().
void HeroRemoved(std::int64_t heroUid) { PlayerAlertHeroOwn::Instance().SetOff(heroUid); }
void SaveHeroOwn() { PlayerAlertHeroOwn::Instance().Save(); }

void AfterHeroRecruit() {
    auto& badges = PlayerAlertHeroTicket::Instance();
    badges.Refresh();
    badges.Save();
}

} // namespace Norvik::Network::ReplyBadges
