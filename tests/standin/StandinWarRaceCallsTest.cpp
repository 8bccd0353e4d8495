// The race-war calls against the stand-in: entering is kept per empire and decides the map's `join` and
// whether a preview is allowed; the map holds tiles of every status; the histories can be shared.
#include "StandinClientCalls.h"

#include "network/actions/HttpActionShare.h"
#include "network/actions/HttpActionWar.h"
#include "network/actions/HttpActionWarRace.h"
#include "player/PlayerWarRace.h"

#include <set>

namespace boottest {
namespace {

using Player::PlayerWarRace;

class StandinWarRaceCalls : public StandinClientCalls {};

TEST_F(StandinWarRaceCalls, EnteringDecidesJoinAndThePreview) {
    SignInToLobby();
    auto& race = PlayerWarRace::Instance();
    ASSERT_EQ(Status<HttpAction_WarRace_MapInfo>(), kSuccess);
    EXPECT_FALSE(race.Join);
    std::set<std::string> statuses;
    for (const auto& tile : race.TileList()) statuses.insert(tile.status);
    EXPECT_EQ(statuses, (std::set<std::string>{"B", "O", "T", "W"}));
    EXPECT_EQ(Status<HttpAction_WarBattle_Situation>(std::int64_t{9001}, 101), 1004) << "not entered yet";
    EXPECT_EQ(Status<HttpAction_WarRace_Join>(), kSuccess);
    EXPECT_EQ(Status<HttpAction_WarRace_Join>(), 1002) << "already entered";
    ASSERT_EQ(Status<HttpAction_WarRace_MapInfo>(), kSuccess);
    EXPECT_TRUE(race.Join);
    EXPECT_EQ(Status<HttpAction_WarBattle_Situation>(std::int64_t{9001}, 101), kSuccess);

    ASSERT_EQ(Status<HttpAction_WarRace_EnemyInfoList>(101), kSuccess);
    ASSERT_EQ(race.TileEnemyList().size(), 3u);
    EXPECT_EQ(race.TileEnemyList()[0].name, "Storm<b>");
    ASSERT_EQ(Status<HttpAction_WarRace_BattleHistory>(), kSuccess);
    EXPECT_GE(race.AttackList().size(), 6u);
    EXPECT_GE(race.DefenseList().size(), 6u);
    // The attacker takes gold and mineral only from a battle it won; both lists hold battles of each end.
    std::set<int> ends;
    for (const auto* list : {&race.AttackList(), &race.DefenseList()})
        for (const auto& record : *list) {
            SCOPED_TRACE(record.uid);
            ends.insert(record.win);
            EXPECT_EQ(record.take_gold > 0, record.win > 0);
            EXPECT_EQ(record.take_mineral > 0, record.win > 0);
        }
    EXPECT_EQ(ends, (std::set<int>{0, 1}));
    ASSERT_EQ(Status<HttpAction_WarRace_Progress>(), kSuccess);
    EXPECT_EQ(race.RankList().size(), 3u);
    ASSERT_NE(race.MyRank(), nullptr);
    EXPECT_EQ(race.MyRank()->rank, 12);
}

} // namespace
} // namespace boottest
