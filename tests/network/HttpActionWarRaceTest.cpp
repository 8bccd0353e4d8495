/*
 * Checks what the race calls send and how their replies land in PlayerWarRace and
 * PlayerWarRaceResult. A reply passes through the action into lists and observable values, and the
 * tests read these back or count the notifications of a subscription. The main theme is what a
 * missing member means: tiles, the join flag and the attack list keep their last value, while the
 * offline time falls back to 0. Several replies follow one another within a test, so later checks
 * depend on what earlier ones stored.
 */
#include "network/actions/HttpActionWarRace.h"

#include "ActionFixture.h"
#include "player/PlayerWarRace.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace nettest {

using namespace Norvik::Network;
using Norvik::Player::PlayerWarRace;
using Norvik::Player::PlayerWarRaceResult;

// Adds nothing to ActionTest; TEST_F uses the fixture's name as the suite name, so the class gives
// these tests a suite of their own.
class HttpActionWarRaceTest : public ActionTest {};

TEST_F(HttpActionWarRaceTest, RequestTextsKindsAndTheTutorialArgument) {
    // Tile 14 is fixed and the expected text varies, because the tutorial state changes the
    // outcome and not the constructor arguments. Name and text are captured by copy since the
    // returned lambda outlives this call.
    const auto enemies = [&](const char* name, std::string text) {
        return [=, this] {
            return CallText{name, std::make_shared<HttpAction_WarRace_EnemyInfoList>(screen, 14), HttpRequestKind::WarRace_EnemyInfoList, text};
        };
    };
    ExpectTexts({
        [&] { return CallText{"join", std::make_shared<HttpAction_WarRace_Join>(screen), HttpRequestKind::WarRace_Join, "mutation{War_Enter }"}; },
        [&] { return CallText{"map", std::make_shared<HttpAction_WarRace_MapInfo>(screen), HttpRequestKind::WarRace_MapInfo, "mutation{War_MapInfoList }"}; },
        enemies("enemies", R"(mutation{War_GetEnemyInfoList(TileID : "14" Tutorial : "0")})"),
        [&] {
            return CallText{"histories", std::make_shared<HttpAction_WarRace_BattleHistory>(screen), HttpRequestKind::WarRace_BattleHistory,
                            "mutation{War_BattleHistory }"};
        },
        [&] { return CallText{"progress", std::make_shared<HttpAction_WarRace_Progress>(screen), HttpRequestKind::WarRace_Progress, "mutation{War_Progress }"}; },
        [&] {
            return CallText{"status", std::make_shared<HttpAction_WarRace_CurrentStatus>(screen), HttpRequestKind::WarRace_CurrentStatus,
                            "query{War_CurrentStatus }"};
        },
        [&] {
            return CallText{"offline", std::make_shared<HttpAction_WarRace_OffLineReport>(screen), HttpRequestKind::WarRace_OffLineReport,
                            "query{War_OffLineReport }"};
        },
    });
    // The Tutorial argument is present in all the enemy texts and its value alone changes: "0"
    // before the tutorial is switched on, "1111" while that step is active, and "0" again for
    // 1011, a step this call does not report.
    tutorial.active = true;
    tutorial.activeId = 1111;
    ExpectTexts({enemies("tutorial step", R"(mutation{War_GetEnemyInfoList(TileID : "14" Tutorial : "1111")})")});
    tutorial.activeId = 1011;
    ExpectTexts({enemies("another step", R"(mutation{War_GetEnemyInfoList(TileID : "14" Tutorial : "0")})")});
}

TEST_F(HttpActionWarRaceTest, TheMapReplyWritesEachMemberItCarries) {
    auto& race = PlayerWarRace::Instance();
    int rewardsHeard = 0;
    // The null check leaves out an empty value, such as one delivered on subscribing, so the
    // counter stands for real rewards.
    auto sub = PlayerWarRaceResult::Instance().RxInfoElement().Subscribe([&](const auto& reward) {
        if (reward) ++rewardsHeard;
    });
    const std::string map = R"({
      "reward": {"medal": 2, "ranking": 5, "round": 7, "score": 300, "total_1": 10, "total_2": 8},
      "schedule": {"round": 7, "status": "B", "remain_time": 60000},
      "side_buff_list": [{"buff_type": 101, "buff_ratio": 5}],
      "element": {"element1": 1, "element2": 2, "element3": 3},
      "map": [{"tile_id": 1, "status": "O", "side": 1}, {"tile_id": 2, "status": "B"}],
      "join": true, "daily": []})";
    // One reply feeds two stores: the reward goes to PlayerWarRaceResult, while the schedule, side
    // buffs, elements, tiles and join flag go to PlayerWarRace.
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarRace_MapInfo>(screen), "War_MapInfoList", map));
    ASSERT_TRUE(PlayerWarRaceResult::Instance().RxInfoElement().Value());
    EXPECT_EQ(PlayerWarRaceResult::Instance().RxInfoElement().Value()->round, 7);
    EXPECT_EQ(race.RxInfoSchedule().Value()->remain_time, 60000);
    ASSERT_EQ(race.SideBuffList().size(), 1u);
    EXPECT_EQ(race.RxInfoElement().Value()->element3, 3);
    ASSERT_EQ(race.TileList().size(), 2u);
    EXPECT_EQ(race.TileList()[1].tile_id, 2);
    EXPECT_TRUE(race.Join);

    // The same reward again is still heard; without "map" the tiles stay, with an empty one they go.
    server.ClearRoutes();
    rewardsHeard = 0;
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarRace_MapInfo>(screen), "War_MapInfoList",
                      R"({"reward": {"medal": 2, "ranking": 5, "round": 7, "score": 300, "total_1": 10, "total_2": 8}})"));
    // This reward equals the stored one, and observers still have to hear it. If equal values were
    // skipped, the counter would stay at the 0 set just before the reply.
    EXPECT_EQ(rewardsHeard, 1);
    EXPECT_EQ(race.TileList().size(), 2u);
    // The reply has no "join", so the earlier true stays. The flag changes when the member is
    // there, as the false in the next reply shows.
    EXPECT_TRUE(race.Join);
    server.ClearRoutes();
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarRace_MapInfo>(screen), "War_MapInfoList", R"({"map": [], "join": false})"));
    EXPECT_TRUE(race.TileList().empty());
    EXPECT_FALSE(race.Join);
    // A map of the wrong form keeps the tiles.
    race.TileList().push_back({});
    server.ClearRoutes();
    // A text in place of the numeric tile_id does not fail the call: Reply still succeeds, and the
    // map member is passed over.
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarRace_MapInfo>(screen), "War_MapInfoList", R"({"map": [{"tile_id": "one"}]})"));
    EXPECT_EQ(race.TileList().size(), 1u);
}

TEST_F(HttpActionWarRaceTest, TheScheduleNeverCountsBelowZero) {
    int heard = 0;
    auto sub = PlayerWarRace::Instance().RxInfoSchedule().Subscribe([&](const auto& s) {
        if (s) ++heard;
    });
    heard = 0;   // the current value on subscribe
    // The same reply is sent twice, so a count of 2 shows that an unchanged schedule is announced
    // again. The remain_time of -500 is stored as 0, while the status T is taken as sent.
    for (int i = 0; i < 2; ++i) {
        server.ClearRoutes();
        ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarRace_CurrentStatus>(screen), "War_CurrentStatus",
                          R"({"schedule": {"status": "T", "remain_time": -500}})"));
    }
    EXPECT_EQ(PlayerWarRace::Instance().RxInfoSchedule().Value()->remain_time, 0);
    EXPECT_EQ(PlayerWarRace::Instance().RxInfoSchedule().Value()->status, "T");
    EXPECT_EQ(heard, 2);
}

TEST_F(HttpActionWarRaceTest, RecordsRanksHistoriesAndReports) {
    auto& race = PlayerWarRace::Instance();
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarRace_Progress>(screen), "War_Progress",
                      R"({"war_record": [{"round": 1, "total_1": 10, "total_2": 10}, {"round": 2, "total_1": 12, "total_2": 3}],
                          "top_rank": [{"rank": 1, "name": "Asta"}], "my_rank": {"rank": 40, "name": "Me"}})"));
    ASSERT_EQ(race.RecordList().size(), 2u);
    // The reply carries no winner; it is derived from the two totals. 12 against 3 gives 1, while
    // 10 against 10 gives 0 because the first total has to be the larger one.
    EXPECT_EQ(race.RecordList()[0].winner, 0);   // a tie counts for the second side
    EXPECT_EQ(race.RecordList()[1].winner, 1);
    EXPECT_EQ(race.RankList().size(), 1u);
    // MyRank gives a pointer that can be null, so it is checked before the rank is read.
    ASSERT_NE(race.MyRank(), nullptr);
    EXPECT_EQ(race.MyRank()->rank, 40);

    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarRace_BattleHistory>(screen), "War_BattleHistory",
                      R"({"attack_history": [{"uid": 1}, {"uid": 2}], "defence_history": [{"uid": 3}]})"));
    EXPECT_EQ(race.AttackList().size(), 2u);
    server.ClearRoutes();
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarRace_BattleHistory>(screen), "War_BattleHistory",
                      R"({"defence_history": [{"uid": 4}, {"uid": 5}]})"));
    // Without "attack_history" the two attacks stay. The defence list is replaced and not
    // extended: uid 3 goes, and 4 and 5 are what it holds afterwards.
    EXPECT_EQ(race.AttackList().size(), 2u);
    ASSERT_EQ(race.DefenseList().size(), 2u);
    EXPECT_EQ(race.DefenseList()[0].uid, 4);

    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarRace_OffLineReport>(screen), "War_OffLineReport",
                      R"({"history": [{"uid": 8, "win": 1}], "offline_time": 5400000})"));
    EXPECT_EQ(race.OfflineReportList().size(), 1u);
    EXPECT_EQ(race.OfflineTime, 5400000);
    server.ClearRoutes();
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarRace_OffLineReport>(screen), "War_OffLineReport", R"({"history": []})"));
    // The empty "history" clears the reports. A missing "offline_time" counts as 0 and replaces
    // the 5400000 from before, unlike the missing attack list above, which changes nothing.
    EXPECT_TRUE(race.OfflineReportList().empty());
    EXPECT_EQ(race.OfflineTime, 0);

    // An aide's portrait is kept as it is; the enemies come in reply order.
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarRace_EnemyInfoList>(screen, 14), "War_GetEnemyInfoList",
                      R"({"war_enemy": [{"uid": 1, "hero_img_id": 701, "name": "A"}, {"uid": 2, "hero_img_id": 702, "name": "B"}]})"));
    ASSERT_EQ(race.TileEnemyList().size(), 2u);
    EXPECT_EQ(race.TileEnemyList()[0].hero_img_id, 701);
    EXPECT_EQ(race.TileEnemyList()[1].name, "B");

    // A refusal writes nothing.
    server.ClearRoutes();
    // Applied, this payload would leave no records. With code 121 the two records from the start
    // of the test are still there.
    server.OnGraphQL("War_Progress", testsupport::TestReply::Ok(GameReply("War_Progress", 121, R"({"war_record": []})")));
    EXPECT_FALSE(Send(std::make_shared<HttpAction_WarRace_Progress>(screen)));
    EXPECT_EQ(race.RecordList().size(), 2u);
}

} // namespace nettest
