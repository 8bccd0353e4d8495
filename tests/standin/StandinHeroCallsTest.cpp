/*
 * Sends the client's hero, post and gremlin actions to a running server and compares three things:
 * the returned status, the typed extra data some replies carry, and the Player stores afterwards.
 * Each test signs in first and then builds on its own earlier steps, so the expected counts and
 * sums depend on the order of the calls. Reload asks for the lists again, and Restart, which can
 * be given sample replies, starts the server anew.
 */
#include "StandinClientCalls.h"

namespace boottest {
namespace {

using namespace Norvik;
using namespace Norvik::Network;
using standin::StandinFleet;
using standin::StandinHero;

// The client's own hero, post and gremlin calls against the stand-in: what they send is understood, what
// the server answers lands in the client's stores, and the lists asked afterwards (also after a restart
// of the server) say the same.
class StandinHeroCalls : public StandinClientCalls {};

TEST_F(StandinHeroCalls, TheSignedInClientHoldsTheSampleRosterItsPostsAndGremlins) {
    SignInToLobby();
    EXPECT_EQ(Player::PlayerHero::Instance().Count(), 8);
    EXPECT_EQ(Empire().max_hero, 30);
    // Looks the governor up by post, not by uid, so this also proves that the hero's status and
    // assign id both arrived. The assertion guards the dereference below it.
    auto governor = Player::PlayerHero::Instance().GetInfoByAssignId(Player::PlayerHeroStatus::Island, 6101);
    ASSERT_TRUE(governor);
    EXPECT_EQ(governor->uid, 9004);
    ASSERT_TRUE(Player::PlayerIsland::Instance().GetInfoOrNull(6101));
    EXPECT_EQ(Player::PlayerIsland::Instance().GetInfoOrNull(6101)->name, "Home Isle");
    EXPECT_EQ(Post(9001), "F 8001");
    EXPECT_EQ(Hero(9005)->locked_sell, 1);
    EXPECT_EQ(Worn(7001), 9002);
    auto pendant = Player::PlayerPendant::Instance().GetInfoByAssignId(7001);
    ASSERT_TRUE(pendant);
    EXPECT_EQ(pendant->uid, 7501);
    EXPECT_EQ(Items(300), 30);
    EXPECT_EQ(Items(97), 3);
}

TEST_F(StandinHeroCalls, LockDismissSlotAndUpgradesReachTheStoresAndTheLists) {
    SignInToLobby();
    ASSERT_EQ(Status<HttpAction_Hero_LockedSelll>(9003, 1), kSuccess);
    EXPECT_EQ(Hero(9003)->locked_sell, 1);
    EXPECT_EQ(Status<HttpAction_Hero_Fire>(9003), StandinHero::kLocked);
    // The hero must still be in the store after the refused dismissal, because the next calls
    // unlock and dismiss it.
    ASSERT_TRUE(Hero(9003));
    ASSERT_EQ(Status<HttpAction_Hero_LockedSelll>(9003, 0), kSuccess);
    ASSERT_EQ(Status<HttpAction_Hero_Fire>(9003), kSuccess);
    EXPECT_FALSE(Hero(9003));
    ASSERT_EQ(Status<HttpAction_Hero_FireList>(std::vector<int64_t>{9006, 9007}), kSuccess);
    EXPECT_FALSE(Hero(9006));
    EXPECT_FALSE(Hero(9007));
    EXPECT_EQ(Status<HttpAction_Hero_Fire>(4242), StandinFleet::kNoHero);
    // Hero 9005 is locked in the sample roster, so the whole list is refused and 9008, though
    // named first and free to go, has to stay.
    EXPECT_EQ(Status<HttpAction_Hero_FireList>(std::vector<int64_t>{9008, 9005}), StandinHero::kLocked);
    EXPECT_TRUE(Hero(9008));

    ASSERT_EQ(Status<HttpAction_Hero_IncreaseLimit>(), kSuccess);
    EXPECT_EQ(Empire().max_hero, 31);
    EXPECT_EQ(Empire().credit, 1300);

    const auto quote = Send(std::make_shared<HttpAction_Hero_CostSkillUpgrade>(Owner(), 9002));
    ASSERT_EQ(quote.status, kSuccess);
    // The pointer form of any_cast gives null when the reply holds another type, so the assertion
    // can report it. The value form used for the training quote further down would throw, which is
    // why a pointer check comes before it there too.
    const auto* cost = std::any_cast<HttpActionHeroCostExtra>(&quote.extra);
    ASSERT_TRUE(cost);
    EXPECT_EQ(cost->cost.gold, 1400);
    EXPECT_EQ(cost->cost_item.item_id, 300);
    EXPECT_EQ(cost->cost_item.item_cnt, 14);
    ASSERT_EQ(Status<HttpAction_Hero_SkillUpgrade>(9002), kSuccess);
    EXPECT_EQ(Hero(9002)->skill_lvl, 15);
    EXPECT_EQ(Items(300), 16);
    EXPECT_EQ(Empire().gold, 25000 - 1400);
    EXPECT_EQ(Status<HttpAction_Hero_CostSkillUpgrade>(9002), StandinHero::kTopLevel);

    const auto training = Send(std::make_shared<HttpAction_Hero_CostAbilityUpgrade>(Owner(), 9008));
    ASSERT_TRUE(std::any_cast<HttpActionHeroCostExtra>(&training.extra));
    EXPECT_EQ(std::any_cast<HttpActionHeroCostExtra>(training.extra).cost_item.item_id, 97);
    ASSERT_EQ(Status<HttpAction_Tutorial_Hero_AbilityUpgrade>(9008), kSuccess);
    EXPECT_EQ(Hero(9008)->ability_lvl, 3);
    EXPECT_EQ(Hero(9008)->ability_val, 40);
    EXPECT_EQ(Items(97), 1);
    EXPECT_EQ(Status<HttpAction_Hero_AbilityUpgrade>(9008), StandinHero::kTopLevel);
    // Gold goes down in two steps: 25000 - 1400 for the skill leaves 23600, and 400 for the
    // ability leaves 23200, the figure the lists must repeat below.
    EXPECT_EQ(Empire().gold, 25000 - 1400 - 400);

    // What the lists say now, and after a restart of the server.
    for (const char* when : {"now", "after a restart"}) {
        // Restart stands at the end of the body, so the first pass questions the server that
        // handled the calls and the second one a fresh start. Five heroes remain of eight, since
        // 9003, 9006 and 9007 were dismissed.
        SCOPED_TRACE(when);
        Reload();
        EXPECT_EQ(Player::PlayerHero::Instance().Count(), 5);
        EXPECT_FALSE(Hero(9003));
        EXPECT_EQ(Hero(9002)->skill_lvl, 15);
        EXPECT_EQ(Hero(9008)->ability_lvl, 3);
        EXPECT_EQ(Items(300), 16);
        EXPECT_EQ(Items(97), 1);
        EXPECT_EQ(Empire().max_hero, 31);
        EXPECT_EQ(Empire().gold, 23200);
        Restart();
    }
}

TEST_F(StandinHeroCalls, PostsAndGremlinsReachTheStoresAndASampleStatusRefuses) {
    SignInToLobby();
    // Ingrid's leadership of 60 carries one of the fourth fleet's 5 ships (40 power each): the reply reports
    // the four sent back, and the fleet's commander before her is free.
    const int gold = Empire().gold;
    const auto weaker = Send(std::make_shared<HttpAction_Hero_AssignToFleet>(Owner(), 8004, 9007));
    ASSERT_EQ(weaker.status, kSuccess);
    const auto* change = std::any_cast<HttpAction_Hero_AssignToFleet::Extra>(&weaker.extra);
    ASSERT_TRUE(change);
    EXPECT_EQ(change->fleetCountPrev, 5);
    EXPECT_EQ(change->fleetCountCur, 1);
    EXPECT_EQ(change->gold, 4 * 110);
    EXPECT_EQ(change->mineral, 0);
    EXPECT_EQ(Post(9007), "F 8004");
    EXPECT_EQ(Post(9005), "N 0");
    EXPECT_EQ(Player::PlayerFleet::Instance().GetInfoOrNull(8004)->number, 1);
    EXPECT_EQ(Empire().gold, gold + 4 * 110);
    // A fleet's commander may not govern; a free hero replaces the governor, who is free then.
    EXPECT_EQ(Status<HttpAction_Hero_AssignToIsland>(6101, 9007), StandinHero::kWrongPost);
    ASSERT_EQ(Status<HttpAction_Hero_AssignToIsland>(6101, 9008), kSuccess);
    EXPECT_EQ(Post(9008), "I 6101");
    EXPECT_EQ(Post(9004), "N 0");
    // Hero 9004 has just lost its post and could govern again, so the unknown island is the reason
    // for this refusal.
    EXPECT_EQ(Status<HttpAction_Hero_AssignToIsland>(6199, 9004), StandinHero::kNoIsland);

    ASSERT_EQ(Status<HttpAction_Gremlin_AssignToHero>(9002, 7004, Player::GremlinTypeKind::Battle), kSuccess);
    EXPECT_EQ(Worn(7004), 9002);
    EXPECT_EQ(Worn(7001), 0);
    ASSERT_EQ(Status<HttpAction_Gremlin_ReleaseFromHero>(9002, 7004), kSuccess);
    EXPECT_EQ(Worn(7004), 0);
    // The gremlin exists but is worn by no one by now, and that is answered as a missing hero, not
    // as a missing gremlin.
    EXPECT_EQ(Status<HttpAction_Gremlin_ReleaseFromHero>(9002, 7004), StandinFleet::kNoHero);

    // Selling the island frees its governor on the server too.
    ASSERT_EQ(Status<HttpAction_Island_Sell>(6101), kSuccess);
    // Checked before Reload, this shows that the client's own store drops the post on the sale;
    // the same check after Reload shows what the server kept.
    EXPECT_EQ(Post(9008), "N 0");
    Reload();
    EXPECT_EQ(Post(9008), "N 0");
    EXPECT_EQ(Post(9007), "F 8004");
    EXPECT_EQ(Worn(7001), 0);
    EXPECT_EQ(Worn(7004), 0);

    // Sample statuses refuse, and the lists stay as they were.
    Restart(R"({"Fleet_AssignHeroTo": {"status": 653}, "Island_AssignHero": {"status": 654},
                "Gremlin_AssignToHero": {"status": 122}, "Hero_AddSlot": {"status": 641}})");
    // Hero 9004 is free and gremlin 7005 unworn before these calls, so the checks after Reload
    // would show any post or wearer that a refused call had still set. No slot was bought in this
    // test, hence the limit of 30.
    EXPECT_EQ(Status<HttpAction_Hero_AssignToFleet>(8003, 9004), 653);
    EXPECT_EQ(Status<HttpAction_Hero_AssignToIsland>(6101, 9004), 654);
    EXPECT_EQ(Status<HttpAction_Gremlin_AssignToHero>(9004, 7005, Player::GremlinTypeKind::Support), 122);
    EXPECT_EQ(Status<HttpAction_Hero_IncreaseLimit>(), 641);
    Reload();
    EXPECT_EQ(Post(9004), "N 0");
    EXPECT_EQ(Worn(7005), 0);
    EXPECT_EQ(Empire().max_hero, 30);
}

} // namespace
} // namespace boottest
