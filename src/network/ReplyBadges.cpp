#include "network/ReplyBadges.h"

// The alert stores are not part of the game yet; until they are, the badge steps after a reply have
// nothing to prune, refresh or save, and the stores alone carry the reply.
namespace Norvik::Network::ReplyBadges {

void AfterTitleList() {}
void AfterIslandList() {}
void AfterHeroList() {}
void AfterCollectionList() {}
void AfterGremlinList() {}
void AfterPendantList() {}
void AfterInventoryList() {}
void AfterMissionDay(bool) {}
void AfterMissionWeekly(bool) {}
void AfterMissionMain(bool, bool) {}
void AfterMissionCommander(bool) {}
void AfterGiftList() {}
void TitleCompleted(std::int64_t, int) {}
void HeroRemoved(std::int64_t) {}
void SaveHeroOwn() {}
void AfterHeroRecruit() {}

} // namespace Norvik::Network::ReplyBadges
