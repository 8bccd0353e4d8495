/*
 * Checks the raid calls: the texts they send and how their replies change PlayerRaid, which is
 * looked up by uid, and the ranking in PlayerRaidRecord. The raid battle takes its raid from the
 * situation header, while join, give up, help and ranking are given one when built. A join adds or
 * replaces one raid, a help request marks one that is already stored, and the list and ranking
 * replies replace what was there. Replies that lack their member still succeed in these tests and
 * leave the stores as they were.
 */
#include "network/actions/HttpActionWarRaid.h"

#include "CallFixture.h"
#include "player/PlayerRaid.h"
#include "player/PlayerWarSituation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace nettest {

using namespace Norvik::Network;
using Norvik::Player::PlayerRaid;
using Norvik::Player::PlayerRaidRecord;
using Norvik::Player::PlayerWarSituation;
using Norvik::Player::PlayerWarSituationHeader;

class HttpActionWarRaidTest : public CallTest {
protected:
    // Builds a raid with the two members the tests look at. The default request_time of 0 is also
    // the value a help request leaves behind, so tests of that call pass a nonzero time.
    static PlayerRaid::InfoPtr Raid(std::int64_t uid, std::int64_t requestTime = 0) {
        auto info = std::make_shared<PlayerRaid::Info>();
        info->uid = uid;
        info->request_time = requestTime;
        return info;
    }
};

TEST_F(HttpActionWarRaidTest, RequestTextsKindsAndDirtyMarks) {
    // This id and the one given to the join exceed the signed 32-bit range, so the texts show that
    // raid ids keep their 64 bits.
    PlayerWarSituation::Instance().SetHeader(PlayerWarSituationHeader::CreateForRaid(9000000003LL));
    ExpectTexts({
        [&] {
            return CallText{"join", std::make_shared<HttpAction_WarRaid_Join>(screen, 9000000004LL, 812), HttpRequestKind::WarRaid_Join,
                            R"(mutation{Raid_Join(RaidUID : "9000000004" GiftID : "812")})"};
        },
        [&] {
            return CallText{"give up", std::make_shared<HttpAction_WarRaid_GiveUp>(screen, 44), HttpRequestKind::WarRaid_GiveUp,
                            R"(mutation{Raid_Giveup(RaidUID : "44")})"};
        },
        [&] {
            return CallText{"help", std::make_shared<HttpAction_WarRaid_Request>(screen, 44), HttpRequestKind::WarRaid_Request,
                            R"(mutation{Raid_Request(RaidUID : "44")})"};
        },
        [&] { return CallText{"list", std::make_shared<HttpAction_WarRaid_InfoList>(screen), HttpRequestKind::WarRaid_InfoList, "query{RaidInfoList }"}; },
        [&] {
            return CallText{"battle", std::make_shared<HttpAction_WarRaid_BattleNPC>(screen), HttpRequestKind::WarRaid_BattleNPC,
                            R"(mutation{Raid_BattleNPC(RaidUID : "9000000003")})", true};
        },
        [&] {
            // The raid ranking is sent under WarRace_BattleHistory, the kind the race histories
            // use as well, so the kind alone does not tell the two calls apart; the text does.
            return CallText{"ranking", std::make_shared<HttpAction_WarRaid_BattleHistory>(screen, 44), HttpRequestKind::WarRace_BattleHistory,
                            R"(mutation{Raid_BattleHistory(RaidUID : "44")})"};
        },
    });
    tutorial.active = true;
    // Step 1011 makes the campaign battle add a Tutorial argument. The raid battle must not react
    // to it.
    tutorial.activeId = 1011;
    EXPECT_FALSE(std::make_shared<HttpAction_WarRaid_BattleNPC>(screen)->GetDataParams().ExistsParam("Tutorial"));
}

TEST_F(HttpActionWarRaidTest, AJoinedRaidIsAlwaysStored) {
    auto& raids = PlayerRaid::Instance();
    int notified = 0;
    const auto joinedReply = R"({"raid_join": {"uid": 44, "raid_id": 3, "finder": "Asta", "remain_num": 80, "total_num": 100}})";
    // An empty store takes it.
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarRaid_Join>(screen, 3, 812), "Raid_Join", joinedReply));
    // The call asked for raid 3, but the raid is stored under the uid in the reply, 44.
    ASSERT_TRUE(raids.GetInfoOrNull(44));
    EXPECT_EQ(raids.GetInfoOrNull(44)->finder, "Asta");
    // A store holding only that raid has it replaced, and its observers hear it.
    auto entry = raids.RxInfoList->Count() ? (*raids.RxInfoList)[0] : nullptr;
    ASSERT_TRUE(entry);
    // The subscription is on the entry of this one raid, not on the list. It hears the second join
    // if the new raid is written into the existing entry; a fresh entry put in its place would
    // leave it silent.
    auto sub = entry->Subscribe([&](const PlayerRaid::InfoPtr&) { ++notified; });
    // Subscribing may already have delivered the current value, so counting starts here.
    notified = 0;
    server.ClearRoutes();
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarRaid_Join>(screen, 3, 812), "Raid_Join",
                      R"({"raid_join": {"uid": 44, "raid_id": 3, "remain_num": 60}})"));
    EXPECT_EQ(raids.Count(), 1);
    EXPECT_EQ(raids.GetInfoOrNull(44)->remain_num, 60);
    // At least one notification is required, not exactly one, so announcing the change more than
    // once is allowed.
    EXPECT_GE(notified, 1);
    // A reply without the raid stores nothing.
    server.ClearRoutes();
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarRaid_Join>(screen, 3, 813), "Raid_Join", "{}"));
    EXPECT_EQ(raids.Count(), 1);
}

TEST_F(HttpActionWarRaidTest, AHelpRequestMarksOnlyTheStoredRaid) {
    auto& raids = PlayerRaid::Instance();
    // The nonzero times are markers: 90000 must become 0 on the raid that was asked about, and
    // 70000 must survive on its neighbour.
    raids.AddInfo(Raid(44, 90000));
    raids.AddInfo(Raid(45, 70000));
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarRaid_Request>(screen, 44), "Raid_Request",
                      R"({"raid_join": [{"uid": 44, "request": true}]})"));
    EXPECT_EQ(raids.GetInfoOrNull(44)->request_time, 0);
    EXPECT_TRUE(raids.GetInfoOrNull(44)->request);
    EXPECT_EQ(raids.GetInfoOrNull(45)->request_time, 70000);

    struct Case {
        const char* name;
        std::int64_t uid;
        std::string data;
    };
    // The cases run on one store without a reset, so each has to leave the count at 2 and raid 45
    // unmarked. Uid 99 shows that an unknown raid is not added. The other two ask for 45 but get
    // no entry back, so nothing is marked although the call succeeds.
    const Case cases[] = {
        {"a raid the store lacks", 99, R"({"raid_join": [{"uid": 99, "request": true}]})"},
        {"an empty list", 45, R"({"raid_join": []})"},
        {"no list", 45, "{}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.ClearRoutes();
        ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarRaid_Request>(screen, c.uid), "Raid_Request", c.data));
        EXPECT_EQ(raids.Count(), 2);
        EXPECT_EQ(raids.GetInfoOrNull(45)->request_time, 70000);
        EXPECT_FALSE(raids.GetInfoOrNull(45)->request);
    }
}

TEST_F(HttpActionWarRaidTest, TheListAndTheRankingReplaceTheirStores) {
    auto& raids = PlayerRaid::Instance();
    raids.AddInfo(Raid(1));
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarRaid_InfoList>(screen), "RaidInfoList",
                      R"({"raid_join": [{"uid": 44, "mine": true}, {"uid": 45}]})"));
    // Raid 1 was stored before the reply and is not in it, so its absence shows that the list is
    // replaced and not merged.
    EXPECT_EQ(raids.GetIds(), (std::vector<std::int64_t>{44, 45}));

    // This reference is taken before the replies and read after them, so the ranking has to be
    // refilled in place.
    auto& ranking = PlayerRaidRecord::Instance().RecordList();
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarRaid_BattleHistory>(screen, 44), "Raid_BattleHistory",
                      R"({"raid_history": [{"rank": 1, "name": "Asta", "total_damage": 9000}, {"rank": 2, "name": "Bo"}]})"));
    ASSERT_EQ(ranking.size(), 2u);
    EXPECT_EQ(ranking[0].total_damage, 9000);
    EXPECT_EQ(ranking[1].name, "Bo");
    // Without the ranking, or with one that does not read, the last one stays.
    for (const char* data : {"{}", R"({"raid_history": {"rank": 1}})"}) {
        // In the second text an object stands where the array belongs. The call still succeeds,
        // and both rows remain.
        SCOPED_TRACE(data);
        server.ClearRoutes();
        ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarRaid_BattleHistory>(screen, 44), "Raid_BattleHistory", data));
        EXPECT_EQ(ranking.size(), 2u);
    }
    // A refusal keeps both stores.
    server.ClearRoutes();
    // An accepted empty list would leave no raids; with code 121 the count stays at 2.
    server.OnGraphQL("RaidInfoList", testsupport::TestReply::Ok(GameReply("RaidInfoList", 121, R"({"raid_join": []})")));
    EXPECT_FALSE(Complete(std::make_shared<HttpAction_WarRaid_InfoList>(screen)));
    EXPECT_EQ(raids.Count(), 2);
}

} // namespace nettest
