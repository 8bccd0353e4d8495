#include "network/actions/HttpActionHero.h"

#include "NetworkFixture.h"

#include "data/InfoTermTable.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerHero.h"

#include <gtest/gtest.h>

namespace nettest {

using namespace Norvik::Network;
using namespace Norvik::Player;
using testsupport::TestReply;

namespace {

class HttpActionHeroFreeScoutInfo : public NetworkTest {};

TEST_F(HttpActionHeroFreeScoutInfo, ReplacesTheRecruitRecordThenRefreshesAndSavesTheTicketBadges) {
    Norvik::InfoTermTable::SetTerms({{"alert_new_alert", "New!"}});
    auto empire = std::make_shared<PlayerEmpire::Info>();
    empire->name = "Nordholm";
    PlayerEmpire::Instance()->UpdateInfo(empire, true);
    auto* recruit = PlayerHeroRecruit::Instance();
    int notified = 0;
    auto sub = recruit->RxInfo().SubscribeChanges([&](const auto&) { ++notified; });
    server.OnGraphQL("Hero_GetFreeScoutInfo",
                     TestReply::Ok(GameReply("Hero_GetFreeScoutInfo", 100,
                                             R"({"normal_free_count":0,"normal_remain_time":1000,"adv_free_count":2,"adv_remain_time":0})")));
    bool done = false;
    bool ticketOnAtCallback = false;
    std::make_shared<HttpAction_Hero_FreeScoutInfo>(screen)->RequestAsync()->OnCompleted([&](const HttpResponse&) {
        ticketOnAtCallback = PlayerAlertHeroTicket::Instance().IsOn(PlayerAlertHeroTicket::kAdvanceTicket);
        done = true;
    });
    ASSERT_TRUE(Pump([&] { return done; }));
    EXPECT_NE(server.Requests()[0].body.find("mutation"), std::string::npos);
    EXPECT_EQ(server.Requests()[0].GraphQLMethod(), "Hero_GetFreeScoutInfo");
    EXPECT_EQ(recruit->GetInfo()->adv_free_count, 2);
    EXPECT_EQ(recruit->GetInfo()->normal_remain_time, 1000);
    EXPECT_EQ(notified, 1);
    EXPECT_TRUE(ticketOnAtCallback) << "the badges are set before the screen hears of the reply";
    EXPECT_FALSE(PlayerAlertHeroTicket::Instance().IsOn(PlayerAlertHeroTicket::kNormalTicket));
    const auto stored = engine::Prefs::Default().GetString(PlayerEmpire::CurrentKeyPrefix() + "_player_alert_hero_ticket");
    EXPECT_NE(stored.find(R"("id":507)"), std::string::npos) << stored;
}

} // namespace
} // namespace nettest
