#include "network/ReplyBadges.h"

#include "player/PlayerAlertStores.h"

// The badge steps after a reply. Only the recruit badges are wired to their alert store so far; the
// other steps still leave the badges as they were and the stores alone carry the reply.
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
void AfterHeroRecruit() {
    auto& badges = Player::PlayerAlertHeroTicket::Instance();
    badges.Refresh();
    badges.Save();
}

} // namespace Norvik::Network::ReplyBadges
