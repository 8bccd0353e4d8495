/*
 * Runs the island calls against the shared player stores and checks the request a call sends, what
 * its reply changes in the stores and what it hands the screen in `extra`. Tests start from the
 * same three islands, one governor and one empire, then give Run a call, a reply status and a JSON
 * payload. Change counters are taken before Run, so that they show what the reply alone published.
 * The stores are singletons, so within a test a second Run sees whatever the first one left
 * behind.
 */
#include "network/actions/HttpActionIsland.h"

#include "StoreCallFixture.h"

#include "player/PlayerAlertStores.h"
#include "player/PlayerHero.h"
#include "player/PlayerIsland.h"

#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace nettest {

using namespace Norvik::Network;
using Norvik::Player::BuildingKind;
using Norvik::Player::PlayerAlertIsland;
using Norvik::Player::PlayerAlertItemKind;
using Norvik::Player::PlayerHero;
using Norvik::Player::PlayerIsland;

class IslandCalls : public StoreCallTest {
protected:
    // The figures below are the baseline that later expectations repeat: gold 1000, credit 90,
    // level 5 and hero experience 100. A test that proves something was left alone compares with
    // these numbers, so changing one here means changing those tests too.
    void SetUp() override {
        StoreCallTest::SetUp();
        auto& islands = PlayerIsland::Instance();
        // The statuses differ so that a test can pick the island that fits its call: the
        // exploration tests use 12, the colonisation steps use 13, and 11 is the island with a
        // governor.
        islands.AddInfo(Island(11, "N"));
        islands.AddInfo(Island(12, "E"));
        islands.AddInfo(Island(13, "O"));
        auto governor = std::make_shared<PlayerHero::Info>();
        governor->uid = 501;
        governor->status = "I";
        // Ties hero 501 to island 11. The sale test depends on this link, because it expects both
        // the status and this id to be reset once island 11 is gone.
        governor->assign_id = 11;
        governor->exp = 100;
        governor->attack = 10;
        PlayerHero::Instance().AddInfo(governor);
        Empire().level = 5;
        Empire().gold = 1000;
        Empire().mineral = 500;
        Empire().credit = 90;
        Empire().num_planet = 3;
    }
    // Makes a new record on each call and sets just these four fields. The upgrade test relies on
    // the rest keeping their defaults: it expects b_2 to be 0 and the name to be empty after the
    // call.
    static std::shared_ptr<PlayerIsland::Info> Island(int64_t uid, const char* status) {
        auto info = std::make_shared<PlayerIsland::Info>();
        info->uid = uid;
        info->status = status;
        info->b_1 = 2;
        info->effect_b_1 = 20;
        return info;
    }
    // Looks the island up again each time, so it shows the current record even if the call
    // replaced the object, and is null once the island has been removed.
    PlayerIsland::InfoPtr Stored(int64_t uid) { return PlayerIsland::Instance().GetInfoOrNull(uid); }
    static bool Arrived(int64_t uid) { return PlayerAlertIsland::Instance().IsOn(uid, PlayerAlertItemKind::NewArrival); }
    // The badges as saved under the empire's key.
    static std::string SavedBadges() {
        // Gives an empty string while nothing has been saved, which is why tests compare it with
        // "" to learn whether a call wrote the badges out.
        return engine::Prefs::Default().GetString(Norvik::Player::PlayerEmpire::CurrentKeyPrefix() + "_player_alert_island");
    }
    // Returns a reference to a running counter. Callers must bind it as `const int&` before Run,
    // since a plain int copy would stay at its first value. The stream is dereferenced at once, so
    // the tests pass only uids that SetUp added.
    const int& CountIsland(int64_t uid) { return Count(*PlayerIsland::Instance().GetRxInfoById(uid)); }
};

// Each row gives a name, a maker for the call, the expected kind, the expected text and whether
// that text is a mutation (true) or a query (false). Rows that go on with a number also give the
// text expected when that number is sent along, as with 1211, which adds TutorialID : "1211". The
// building upgrade names the same argument Tutorial instead.
TEST_F(IslandCalls, EveryCallSendsItsKindAndText) {
    // A local copy lets the makers capture the screen by value, which a lambda cannot do directly
    // with a member of the fixture.
    auto s = screen;
    CheckRequests({
        {"explore start", [s] { return std::make_shared<HttpAction_Island_ExploreStart>(s, IslandExploreKind::CASH); },
         HttpRequestKind::Island_Explore_Start, R"(mutation{Island_StartExploration(eExploreType : "2")})", true},
        {"tutorial explore start", [s] { return std::make_shared<HttpAction_Tutorial_Island_ExploreStart>(s, IslandExploreKind::NORMAL); },
         HttpRequestKind::Tutorial_Island_Explore_Start,
         R"(mutation{Tutorial_Island_StartExploration(eExploreType : "1")})", true, 1211,
         R"(mutation{Tutorial_Island_StartExploration(eExploreType : "1" TutorialID : "1211")})"},
        {"explore end", [s] { return std::make_shared<HttpAction_Island_ExploreEnd>(s); }, HttpRequestKind::Island_Explore_End,
         "mutation{Island_EndExploration }", true},
        {"found choice", [s] { return std::make_shared<HttpAction_Island_FoundChoice>(s, 42); }, HttpRequestKind::Island_Found_Choice,
         R"(mutation{Island_ChoiceFind(ChoiceIslandID : "42")})", true},
        {"develop start", [s] { return std::make_shared<HttpAction_Island_DevelopStart>(s, 42); }, HttpRequestKind::Island_Develop_Start,
         R"(mutation{Island_StartDevelopment(IslandID : "42")})", true},
        {"develop up", [s] { return std::make_shared<HttpAction_Island_DevelopUp>(s, 42); }, HttpRequestKind::Island_Develop_Up,
         R"(mutation{Island_ProgressDevelopment(IslandID : "42")})", true},
        {"tutorial develop", [s] { return std::make_shared<HttpAction_Tutorial_Island_Develop>(s, 42); },
         HttpRequestKind::Tutorial_Island_Develop_Complete, R"(mutation{Tutorial_IslandDevelopComplete(IslandID : "42")})", true, 1212,
         R"(mutation{Tutorial_IslandDevelopComplete(IslandID : "42" TutorialID : "1212")})"},
        {"give up", [s] { return std::make_shared<HttpAction_Island_DevelopeGiveUp>(s, 42); }, HttpRequestKind::Island_Develop_GiveUp,
         R"(mutation{Island_GiveupDevelopment(IslandID : "42")})", true},
        {"sell", [s] { return std::make_shared<HttpAction_Island_Sell>(s, 123); }, HttpRequestKind::Island_Sell,
         R"(mutation{Island_Sell(IslandID : "123")})", true},
        {"harvest", [s] { return std::make_shared<HttpAction_Island_TakeResourceAll>(s, 42); }, HttpRequestKind::Island_TakeResourceAll,
         R"(mutation{Island_TakeResourceAll(IslandID : "42")})", true},
        {"building upgrade", [s] { return std::make_shared<HttpAction_Island_Building_Upgrade>(s, 42, BuildingKind::SHIPYARD); },
         HttpRequestKind::Island_Building_Upgrade, R"(mutation{Island_UpgradeBuilding(IslandID : "42" eBuildingType : "4")})", true, 1002,
         R"(mutation{Island_UpgradeBuilding(IslandID : "42" eBuildingType : "4" Tutorial : "1002")})"},
        {"cost development", [s] { return std::make_shared<HttpAction_Island_CostDevelopment>(s, 42); },
         HttpRequestKind::Island_Cost_Development, R"(query{IslandCost_Development(IslandID : "42")})", false},
        {"cost give up", [s] { return std::make_shared<HttpAction_Island_CostGiveupDevelopment>(s, 42); },
         HttpRequestKind::Island_Cost_Building_Upgrade, R"(query{IslandCost_GiveupDevelopment(IslandID : "42")})", false},
        {"cost sell", [s] { return std::make_shared<HttpAction_Island_CostSell>(s, 42); }, HttpRequestKind::Island_Cost_Sell,
         R"(query{IslandCost_Sell(IslandID : "42")})", false},
        {"cost building", [s] { return std::make_shared<HttpAction_Island_CostBuildingUpgrade>(s, 42, BuildingKind::CITYHALL); },
         HttpRequestKind::Island_Cost_Building_Upgrade, R"(query{IslandCost_UpgradeBuilding(IslandID : "42" eBuildingType : "0")})", false},
        {"info", [s] { return std::make_shared<HttpAction_Island_Info>(s, 42); }, HttpRequestKind::Island_Info,
         R"(query{IslandInfo(IslandID : "42")})", false},
        {"info list", [s] { return std::make_shared<HttpAction_Island_InfoList>(s); }, HttpRequestKind::Island_InfoList,
         "query{IslandInfoList }", false},
        {"inspect", [s] { return std::make_shared<HttpAction_Island_Inspect>(s, 42); }, HttpRequestKind::Island_Inspect,
         R"(mutation{Island_Inspect(IslandID : "42")})", true},
    });
}

// The reply names one island the store holds (12) and one it does not (14), so a single run covers
// both replacing a record and adding one.
TEST_F(IslandCalls, ExplorationStartAddsTheFoundIslandAndTakesTheDiamonds) {
    const int& empireChanges = Count(Norvik::Player::PlayerEmpire::Instance()->RxInfo());
    const int& exploring = CountIsland(12);
    // The empire part carries gold 1 as a control: credit has to fall from 90 to 40 while gold
    // stays at 1000.
    auto out = Run(std::make_shared<HttpAction_Island_ExploreStart>(screen, IslandExploreKind::CASH), 100,
                   R"({"island":[{"uid":12,"status":"E","remain_time":60000},{"uid":14,"status":"F","env":3,"degree":2}],
                       "empire":{"credit":40,"gold":1}})");
    EXPECT_EQ(out.status, 100);
    ASSERT_TRUE(Stored(14));
    EXPECT_EQ(Stored(14)->env, 3);
    EXPECT_EQ(Stored(12)->remain_time, 60000);
    EXPECT_EQ(exploring, 1) << "a new record object reaches its observers";
    EXPECT_EQ(Empire().credit, 40);
    EXPECT_EQ(Empire().gold, 1000) << "only the diamonds are taken from the reply";
    EXPECT_EQ(empireChanges, 1);
    EXPECT_TRUE(Arrived(14)) << "a paid exploration points the player at its find";
    EXPECT_FALSE(Arrived(12));
    // The saved copy is checked as well as the one in memory, because a badge that is not written
    // out would be lost on a restart.
    EXPECT_NE(SavedBadges(), "");
}

// Island 14 arrives with the same status F as in the paid case and is stored the same way, so the
// exploration kind given to the constructor is what decides about the badge.
TEST_F(IslandCalls, ANormalExplorationSwitchesNoBadgeOn) {
    Run(std::make_shared<HttpAction_Island_ExploreStart>(screen, IslandExploreKind::NORMAL), 100,
        R"({"island":[{"uid":14,"status":"F"}]})");
    EXPECT_TRUE(Stored(14));
    EXPECT_FALSE(Arrived(14));
}

TEST_F(IslandCalls, ChoosingAnIslandPrunesAndSavesTheBadgesWithoutAList) {
    // With false as the last argument the badge is set in memory while the saved text stays empty,
    // as the next line confirms. Any text found after the call must therefore have been written by
    // the call.
    PlayerAlertIsland::Instance().SetOn(66, PlayerAlertItemKind::NewArrival, false);
    ASSERT_EQ(SavedBadges(), "");
    // The payload has no `island` member, which shows that pruning and saving do not depend on
    // one. Island 66 was never in the store, so its badge counts as stale.
    Run(std::make_shared<HttpAction_Island_FoundChoice>(screen, 12), 100, R"({"other":true})");
    EXPECT_FALSE(PlayerAlertIsland::Instance().IsOn(66)) << "the badge of an island no longer held is dropped";
    EXPECT_NE(SavedBadges(), "");
}

TEST_F(IslandCalls, ExplorationEndRemovesGoneIslandsAndMarksFoundOnes) {
    const int& found = CountIsland(12);
    // The four entries take different paths: 12 is held and becomes F, 13 is held and its D
    // removes it, 77 is F but not held, and 11 has no status at all.
    Run(std::make_shared<HttpAction_Island_ExploreEnd>(screen), 100,
        R"({"island":[{"uid":12,"status":"F"},{"uid":13,"status":"D"},{"uid":77,"status":"F"},{"uid":11}]})");
    EXPECT_EQ(Stored(12)->status, "F");
    // The status is written into the object that the stream already holds, so an unforced publish
    // finds the same object and tells nobody. Observers of island 12 therefore hear nothing here,
    // unlike in the colonisation start test, where the publish is forced.
    EXPECT_EQ(found, 0) << "the record changed in place is published without forcing";
    EXPECT_FALSE(Stored(13));
    EXPECT_FALSE(Stored(77)) << "islands unknown to the store are not added";
    EXPECT_TRUE(Arrived(12));
    EXPECT_FALSE(Arrived(77));
    EXPECT_EQ(Stored(11)->status, "N") << "an entry without a status changes nothing";
}

TEST_F(IslandCalls, ColonisationStepUpdatesIslandAndEmpireAndHandsTheRewardOver) {
    const int& colonising = CountIsland(13);
    // Every empire field that the step copies gets a value different from the baseline. num_planet
    // is sent as 99 to show that a field outside that set is ignored even when the reply has it.
    auto out = Run(std::make_shared<HttpAction_Island_DevelopUp>(screen, 13), 100,
                   R"({"island":[{"uid":13,"status":"O","cur_size":6}],
                       "empire":{"a_point":12,"gold":800,"mineral":450,"element1":1,"element2":2,"element3":3,
                                 "max_planet":9,"level":6,"exp":300,"max_ap":110,"credit":95,"num_planet":99}})");
    ASSERT_EQ(out.status, 100);
    EXPECT_EQ(Stored(13)->cur_size, 6);
    EXPECT_EQ(colonising, 1);
    EXPECT_EQ(Empire().gold, 800);
    EXPECT_EQ(Empire().level, 6);
    EXPECT_EQ(Empire().max_planet, 9);
    EXPECT_EQ(Empire().num_planet, 3) << "a field the step does not name stays";
    // any_cast throws if `extra` is empty or holds another type, so this line also checks that the
    // call delivered its own Extra.
    auto extra = std::any_cast<HttpAction_Island_DevelopUp::Extra>(out.extra);
    EXPECT_EQ(extra.level, 6);
    ASSERT_TRUE(extra.reward.GetEmpireOrNull());
    EXPECT_EQ(extra.reward.GetEmpireOrNull()->gold, 800);
    // Depends on order inside the call: the reward must note level 5 before the store takes over
    // level 6. Noted afterwards, it would compare 6 with 6 and report no rise.
    EXPECT_TRUE(extra.reward.HavePlayerLevelUp()) << "the reward remembers the level before the reply";
}

TEST_F(IslandCalls, ColonisationStepWithoutMembersChangesNothing) {
    const int& empireChanges = Count(Norvik::Player::PlayerEmpire::Instance()->RxInfo());
    // Covers two gaps at once: `island` is present but null, and `empire` is absent.
    auto out = Run(std::make_shared<HttpAction_Island_DevelopUp>(screen, 13), 100, R"({"island":null})");
    ASSERT_EQ(out.status, 100);
    // The screen still gets an Extra, with level 0 and an empty reward. A sale with a null payload
    // differs, as it leaves `extra` without a value.
    auto extra = std::any_cast<HttpAction_Island_DevelopUp::Extra>(out.extra);
    EXPECT_EQ(extra.level, 0);
    EXPECT_FALSE(extra.reward.GetEmpireOrNull());
    EXPECT_EQ(empireChanges, 0);
    EXPECT_EQ(Empire().gold, 1000);
    EXPECT_EQ(PlayerIsland::Instance().Count(), 3);
}

// The reported level is 0 unless the reply's level is above the stored one. From a stored 5, a
// reply with 5 gives 0 and a reply with 7 gives 7.
TEST_F(IslandCalls, GivingUpReportsALevelOnlyWhenItRose) {
    struct Case {
        const char* name;
        std::string data;
        int level;
    };
    const std::vector<Case> cases = {
        {"same level", R"({"empire":{"level":5,"gold":1200,"num_planet":2}})", 0},
        {"higher level", R"({"empire":{"level":7,"gold":1200,"num_planet":2}})", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The call removes island 13, so each pass has to put the island and its badge back before
        // it can show them being dropped again.
        PlayerIsland::Instance().UpdateInfoIfNotExitThenCreate(Island(13, "O"), false);
        PlayerAlertIsland::Instance().SetOn(13, PlayerAlertItemKind::NewArrival, false);
        Empire().level = 5;
        auto out = Run(std::make_shared<HttpAction_Island_DevelopeGiveUp>(screen, 13), 100, c.data);
        // The reply does not mention island 13, so the removal rests on the uid passed to the
        // constructor and on the success status.
        EXPECT_FALSE(Stored(13));
        EXPECT_FALSE(PlayerAlertIsland::Instance().IsOn(13));
        EXPECT_EQ(Empire().gold, 1200);
        EXPECT_EQ(Empire().num_planet, 2);
        EXPECT_EQ(Empire().level, 5) << "the level is not copied by this step";
        // The rise is told to the screen through `extra` alone. The stored level stays at 5 even
        // when 7 is reported here, so a screen that needs the new level must take it from this
        // value.
        EXPECT_EQ(std::any_cast<HttpAction_Island_DevelopeGiveUp::Extra>(out.extra).level, c.level);
    }
}

TEST_F(IslandCalls, SellingRemovesTheIslandAndFreesItsGovernorEvenWithoutPayload) {
    // Set without saving, so that the saved text checked at the end can be credited to the sale.
    PlayerAlertIsland::Instance().SetOn(11, PlayerAlertItemKind::NewArrival, false);
    // With a null payload the island's removal, the governor's release and the badge clean-up can
    // rest only on status 100 and the uid 11 given to the call.
    auto out = Run(std::make_shared<HttpAction_Island_Sell>(screen, 11), 100, "null");
    EXPECT_EQ(out.status, 100);
    EXPECT_FALSE(Stored(11));
    auto hero = PlayerHero::Instance().GetInfoOrNull(501);
    EXPECT_EQ(hero->status, "N");
    EXPECT_EQ(hero->assign_id, 0);
    EXPECT_FALSE(out.extra.has_value()) << "no payload, no reward";
    EXPECT_FALSE(PlayerAlertIsland::Instance().IsOn(11));
    EXPECT_NE(SavedBadges(), "");
}

// Unlike giving up, a sale passes on the reply's level even if nothing rose: 5 stays 5 here
// instead of becoming 0. Whether there was a level-up has to be asked of the reward.
TEST_F(IslandCalls, SellingWithTheSameLevelStillReportsIt) {
    auto out = Run(std::make_shared<HttpAction_Island_Sell>(screen, 11), 100,
                   R"({"island":[{"uid":12,"status":"N"}],"empire":{"level":5,"gold":5000,"mineral":600,"num_planet":2}})");
    EXPECT_EQ(Stored(12)->status, "N");
    EXPECT_EQ(Empire().gold, 5000);
    auto extra = std::any_cast<HttpAction_Island_Sell::Extra>(out.extra);
    EXPECT_EQ(extra.level, 5);
    EXPECT_FALSE(extra.reward.HavePlayerLevelUp());
}

TEST_F(IslandCalls, ARefusedSaleLeavesEverything) {
    const int& changes = CountIsland(11);
    // The refused reply still carries an empire with gold 1. It must not be applied, so the status
    // has to be looked at before the payload.
    auto out = Run(std::make_shared<HttpAction_Island_Sell>(screen, 11), 509, R"({"empire":{"gold":1}})");
    EXPECT_EQ(out.status, 509);
    ASSERT_TRUE(Stored(11));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(PlayerHero::Instance().GetInfoOrNull(501)->status, "I");
    EXPECT_EQ(Empire().gold, 1000);
}

TEST_F(IslandCalls, HarvestHandsOverTheRewardWithoutTouchingStores) {
    // The amounts differ from the stored ones, 1300 against 1000 gold and 150 against 100
    // experience, so that any write to the stores would show up below.
    auto out = Run(std::make_shared<HttpAction_Island_TakeResourceAll>(screen, 11), 100,
                   R"({"resources":{"gold":300,"mineral":40,"element1":1},"empire":{"gold":1300,"level":5},
                       "hero":{"uid":501,"exp":150,"level":2}})");
    auto extra = std::any_cast<HttpAction_Island_TakeResourceAll::Extra>(out.extra);
    ASSERT_TRUE(extra.reward.GetResOrNull());
    EXPECT_EQ(extra.reward.GetResOrNull()->gold, 300);
    ASSERT_TRUE(extra.reward.GetHeroOrNull());
    EXPECT_EQ(extra.reward.GetHeroOrNull()->exp, 150);
    EXPECT_EQ(extra.level, 5);
    EXPECT_EQ(Empire().gold, 1000) << "the refresh brings the new totals";
    EXPECT_EQ(PlayerHero::Instance().GetInfoOrNull(501)->exp, 100);

    // The second reply lacks both `empire` and `hero`. Level 0 and the two missing parts show that
    // they are optional and that nothing is carried over from the first harvest.
    out = Run(std::make_shared<HttpAction_Island_TakeResourceAll>(screen, 11), 100, R"({"resources":{"gold":5}})");
    extra = std::any_cast<HttpAction_Island_TakeResourceAll::Extra>(out.extra);
    EXPECT_EQ(extra.level, 0);
    EXPECT_FALSE(extra.reward.GetEmpireOrNull());
    EXPECT_FALSE(extra.reward.GetHeroOrNull());
}

TEST_F(IslandCalls, BuildingUpgradeWritesTheUpgradedBuildingOfTheNamedIsland) {
    const int& island = CountIsland(11);
    const int& hero = Count(*PlayerHero::Instance().GetRxInfoById(501));
    // The reply's island has uid 999, yet the values must land on island 11, the one named in the
    // call. MINE selects b_1 and effect_b_1, while b_2 and the name are sent as controls that must
    // not be copied.
    auto out = Run(std::make_shared<HttpAction_Island_Building_Upgrade>(screen, 11, BuildingKind::MINE), 100,
                   R"({"empire":{"a_point":3,"gold":700,"mineral":300,"level":5,"exp":9},
                       "hero":{"uid":501,"exp":180,"attack":12,"level":3},
                       "island":[{"uid":999,"b_1":3,"effect_b_1":35,"b_2":9,"name":"other"}],
                       "next_cost":{"gold":900,"mineral":400,"a_point":4}})");
    ASSERT_EQ(out.status, 100);
    auto stored = Stored(11);
    EXPECT_EQ(stored->b_1, 3);
    EXPECT_EQ(stored->effect_b_1, 35);
    EXPECT_EQ(stored->b_2, 0) << "other buildings stay";
    EXPECT_EQ(stored->name, "") << "no other field is copied";
    EXPECT_EQ(island, 1);
    auto h = PlayerHero::Instance().GetInfoOrNull(501);
    EXPECT_EQ(h->exp, 180);
    EXPECT_EQ(h->attack, 12);
    EXPECT_EQ(h->level, 0) << "the hero's level is not copied";
    EXPECT_EQ(hero, 1);
    EXPECT_EQ(Empire().gold, 700);
    auto extra = std::any_cast<HttpAction_Island_Building_Upgrade::Extra>(out.extra);
    // The next cost is optional, as the test after this one shows, so it is asserted before it is
    // dereferenced.
    ASSERT_TRUE(extra.next_cost);
    EXPECT_EQ(extra.next_cost->gold, 900);
    // The level is passed on although it equals the stored 5, so here a non-zero value does not by
    // itself mean a rise.
    EXPECT_EQ(extra.level, 5);
    EXPECT_EQ(extra.islandReward.GetHeroOrNull()->attack, 12);
}

TEST_F(IslandCalls, BuildingUpgradeWithoutMembersGivesNoNextCostAndChangesNothing) {
    const int& island = CountIsland(11);
    // An empty object still counts as success: the Extra is there with level 0 and no next cost,
    // and nothing is published for the island.
    auto out = Run(std::make_shared<HttpAction_Island_Building_Upgrade>(screen, 11, BuildingKind::MINE), 100, "{}");
    auto extra = std::any_cast<HttpAction_Island_Building_Upgrade::Extra>(out.extra);
    EXPECT_FALSE(extra.next_cost);
    EXPECT_EQ(extra.level, 0);
    EXPECT_EQ(island, 0);
    EXPECT_EQ(Stored(11)->b_1, 2);
    EXPECT_EQ(Empire().gold, 1000);
}

TEST_F(IslandCalls, CostQuotationsBecomeTheExtra) {
    auto dev = Run(std::make_shared<HttpAction_Island_CostDevelopment>(screen, 13), 100,
                   R"({"cost":{"gold":10,"mineral":20,"a_point":3,"element1":4,"element2":5,"element3":6}})");
    // any_cast returns a temporary, so the cost is copied into a local that stays valid for both
    // checks.
    auto devCost = std::any_cast<HttpAction_Island_CostDevelopment::Extra>(dev.extra).cost;
    EXPECT_EQ(devCost.a_point, 3);
    EXPECT_EQ(devCost.element3, 6);
    auto sell = Run(std::make_shared<HttpAction_Island_CostSell>(screen, 11), 100, R"({"cost":{"gold":77,"element2":2}})");
    EXPECT_EQ(std::any_cast<HttpAction_Island_CostSell::Extra>(sell.extra).cost.gold, 77);
    auto giveUp = Run(std::make_shared<HttpAction_Island_CostGiveupDevelopment>(screen, 13), 100, R"({"cost":{"mineral":8}})");
    EXPECT_EQ(std::any_cast<HttpAction_Island_CostGiveupDevelopment::Extra>(giveUp.extra).cost.mineral, 8);
    auto building = Run(std::make_shared<HttpAction_Island_CostBuildingUpgrade>(screen, 11, BuildingKind::MINE), 100,
                        R"({"cost":{"gold":1,"mineral":2,"a_point":3}})");
    EXPECT_EQ(std::any_cast<HttpAction_Island_CostBuildingUpgrade::Extra>(building.extra).cost.a_point, 3);

    // Without a `cost` member the status is still 100 but `extra` stays empty. A screen must
    // therefore check has_value() before casting, as success alone does not promise a price.
    auto none = Run(std::make_shared<HttpAction_Island_CostSell>(screen, 11), 100, R"({"other":1})");
    EXPECT_EQ(none.status, 100);
    EXPECT_FALSE(none.extra.has_value());
}

TEST_F(IslandCalls, ColonisationStartCopiesStatusesOfKnownIslands) {
    const int& changes = CountIsland(12);
    // Island 55 is not in the store and must not be created by a bare status. Only a call that
    // brings whole records may add islands.
    Run(std::make_shared<HttpAction_Island_DevelopStart>(screen, 12), 100,
        R"({"island":[{"status":"O","uid":12},{"status":"O","uid":55}]})");
    EXPECT_EQ(Stored(12)->status, "O");
    EXPECT_EQ(changes, 1) << "forced, though the record changed in place";
    EXPECT_FALSE(Stored(55));
}

TEST_F(IslandCalls, ListAndSingleInfoCallsFillTheStore) {
    // The list reply wraps its records in `island`, while the single-island reply below is the
    // record itself. Both update or add: 11 gains b_0, and 20 and 21 are new.
    Run(std::make_shared<HttpAction_Island_InfoList>(screen), 100, R"({"island":[{"uid":11,"status":"N","b_0":4},{"uid":20,"status":"N"}]})");
    EXPECT_EQ(Stored(11)->b_0, 4);
    EXPECT_TRUE(Stored(20));
    Run(std::make_shared<HttpAction_Island_Info>(screen, 21), 100, R"({"uid":21,"status":"O","cur_size":2})");
    ASSERT_TRUE(Stored(21));
    EXPECT_EQ(Stored(21)->cur_size, 2);
}

TEST_F(IslandCalls, AnExceptionWhileApplyingIsFailureEleven) {
    // A listener that fails halfway through the step: the screen hears of a failure, not of success.
    auto sub = PlayerIsland::Instance().GetRxInfoById(13)->SubscribeChanges([](const auto&) { throw std::runtime_error("listener"); });
    auto out = Run(std::make_shared<HttpAction_Island_DevelopUp>(screen, 13), 100,
                   R"({"island":[{"uid":13,"cur_size":7}],"empire":{"gold":1}})");
    // The reply said 100, but the screen gets 11 and no Extra, so it cannot mistake a half-applied
    // step for a finished one.
    EXPECT_EQ(out.status, 11);
    EXPECT_FALSE(out.extra.has_value());
}

} // namespace nettest
