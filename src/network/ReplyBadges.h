#pragma once
// The badge steps that follow the writing of a reply into the stores: each prunes, refreshes and saves
// the alert stores that watch the list just written, so badges always see the new records. Called by
// the shared appliers and the progress checks of `HttpAction`, after the store is written.
#include <cstdint>

namespace Norvik::Network::ReplyBadges {

// After the title list: the title badges pruned, refreshed and saved.
void AfterTitleList();
// After the island list: pruned, refreshed, saved.
void AfterIslandList();
// After the hero list: the hero-own badges pruned and saved (no refresh).
void AfterHeroList();
// After the collection list: the collection badges refreshed and saved.
void AfterCollectionList();
// After the gremlin list: the own-gremlin badges pruned, refreshed, saved.
void AfterGremlinList();
// After the pendant list: the pendant badges pruned, refreshed, saved.
void AfterPendantList();
// After the inventory list: the inventory badges refreshed and saved; the gremlin-part badges pruned,
// refreshed and saved.
void AfterInventoryList();
// After one mission list; `save` false for the progress check, which refreshes without saving.
void AfterMissionDay(bool save);
void AfterMissionWeekly(bool save);
// After the main mission list; the list reply also prunes.
void AfterMissionMain(bool save, bool prune);
void AfterMissionCommander(bool save);
// After the gift list: the mail badges pruned, refreshed, saved.
void AfterGiftList();
// A title reached "C": its badge switched on (with its toast) and the title badges saved.
void TitleCompleted(std::int64_t titleId, int type);
// A hero left the roster: its badge switched off; `save` once per call.
void HeroRemoved(std::int64_t heroUid);
void SaveHeroOwn();
// After the free-recruit record: the hero-ticket badges refreshed and saved.
void AfterHeroRecruit();

} // namespace Norvik::Network::ReplyBadges
