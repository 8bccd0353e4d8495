#include "StandinClientCalls.h"

#include "StandinBattle.h"

#include "network/actions/HttpActionWar.h"
#include "network/actions/HttpActionWarCampaign.h"
#include "network/actions/HttpActionWarRaid.h"
#include "player/PlayerWarBattle.h"

#include <boost/json.hpp>

#include <functional>

namespace boottest {
namespace {

using Player::PlayerWarBattle;
namespace json = boost::json;

// The positions of a side's fleets (a recorded gap keeps its place) and their ids.
std::vector<std::pair<int, int64_t>> Positions(const std::vector<PlayerWarBattle::RxFleetPtr>& list) {
    std::vector<std::pair<int, int64_t>> out;
    for (const auto& rx : list) out.emplace_back(rx->Value()->local_pos_index, rx->Value()->fleetId);
    return out;
}

class StandinBattleCalls : public StandinClientCalls {
protected:
    using MakeCall = std::function<std::shared_ptr<HttpAction>(engine::Ref<engine::Behaviour>)>;
    int Battle(const MakeCall& make) { return Send(make(Owner())).status; }
};

// Every battle call answers its recorded battle, and the client takes it whole: both sides with the gap,
// the field buffs, the turns, the result and the reward member of the type.
TEST_F(StandinBattleCalls, EachBattleCallAnswersItsRecordedBattle) {
    SignInToLobby();
    struct Case {
        const char* name;
        MakeCall make;
        int type;
        int win;
        int64_t gold;
        std::vector<std::pair<int, int64_t>> enemies;
    };
    const std::vector<std::pair<int, int64_t>> twoShips{{0, 71001}, {1, 71002}};
    const std::vector<Case> cases = {
        {"race", [](auto o) { return std::make_shared<HttpAction_WarBattle_Enemy>(o); }, 1100, 1, 500, twoShips},
        {"revenge", [](auto o) { return std::make_shared<HttpAction_WarBattle_Revenge>(o, std::vector<int64_t>{}); }, 1200, 0, 0, twoShips},
        {"campaign", [](auto o) { return std::make_shared<HttpAction_WarCampaign_BattleNPC>(o); }, 1300, 1, 800, twoShips},
        {"bounty", [](auto o) { return std::make_shared<HttpAction_WarBounty_BattleNPC>(o); }, 1400, 1, 300, twoShips},
        {"raid", [](auto o) { return std::make_shared<HttpAction_WarRaid_BattleNPC>(o); }, 1500, 1, 1500, {{0, 95001}}},
        {"replay", [](auto o) { return std::make_shared<HttpAction_WarBattle_Replay>(o, 1, 0); }, 1600, 1, -1, twoShips},
    };
    auto& battle = PlayerWarBattle::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        battle.SetTurnDataList({});
        ASSERT_EQ(Battle(c.make), kSuccess);
        EXPECT_EQ(battle.battle_type, c.type);
        EXPECT_EQ(Positions(battle.MyRxFleetList()), (std::vector<std::pair<int, int64_t>>{{0, 8001}, {2, 8002}}));
        EXPECT_EQ(Positions(battle.EnemyRxFleetList()), c.enemies);
        ASSERT_EQ(battle.FieldBuffList().size(), 1u);
        EXPECT_EQ(battle.FieldBuffList()[0].skillId, 71);
        ASSERT_EQ(battle.TurnDataList().size(), 5u);
        EXPECT_EQ(battle.TurnDataList()[0].distance, 1200);
        EXPECT_EQ(battle.TurnDataList()[2].actions[0].skillId, 44);
        EXPECT_EQ(battle.TurnDataList()[2].actions[2].sub_actions[1].target[0].heal, 3);
        EXPECT_EQ(battle.RxTurnInfo().Value()->max, 5);
        EXPECT_EQ(battle.ResultReport().win, c.win);
        if (c.gold >= 0) {
            ASSERT_TRUE(battle.Reward().GetResourcesOrNull());
            EXPECT_EQ(battle.Reward().GetResourcesOrNull()->gold, c.gold);
        }
    }
    EXPECT_TRUE(battle.ResultReport().GetResultFleetsOrNull());
    EXPECT_EQ(Positions(battle.EnemyRxFleetList()).size(), 2u);
}

// Without a readable recorded battle the generator answers from the ready preset (8001 and 8002 of the
// sample world) against the fixed sample opponents.
TEST_F(StandinBattleCalls, WithoutARecordedBattleTheGeneratorAnswersFromTheReadyPreset) {
    const fs::path world = m_dir / "world";
    fs::copy(NORVIK_STANDIN_WORLD, world, fs::copy_options::recursive);
    fs::remove_all(world / "battles");
    // A record that does not read is answered like a missing one.
    fs::create_directories(world / "battles");
    engine::fs::WriteAll(world / "battles" / "1100.json", "{\"battle_type\": 1100,");
    server.reset();
    StartServer(world);
    SignInToLobby();
    ASSERT_EQ(Battle([](auto o) { return std::make_shared<HttpAction_WarBattle_Enemy>(o); }), kSuccess);
    auto& battle = PlayerWarBattle::Instance();
    EXPECT_EQ(battle.battle_type, 1100);
    EXPECT_EQ(Positions(battle.MyRxFleetList()), (std::vector<std::pair<int, int64_t>>{{0, 8001}, {1, 8002}}));
    EXPECT_EQ(battle.MyRxFleetList()[0]->Value()->heroId, 9001);
    EXPECT_EQ(battle.my_formation, 6001);
    EXPECT_EQ(Positions(battle.EnemyRxFleetList()), (std::vector<std::pair<int, int64_t>>{{0, 70001}, {1, 70002}}));
    ASSERT_FALSE(battle.TurnDataList().empty());
    EXPECT_EQ(battle.TurnDataList().front().distance, 1200);
    ASSERT_TRUE(battle.Reward().GetResourcesOrNull());
    EXPECT_EQ(battle.Reward().GetResourcesOrNull()->gold, 0);
}

using standin::StandinBattle;

json::object Fleet(int64_t id, int ships, int range) {
    return json::object{{"fleetId", id}, {"fleetGrade", 1101}, {"shipNumber", ships}, {"range", range}};
}

int64_t Int(const json::value& v, std::string_view key) { return v.as_object().at(key).to_number<int64_t>(); }

// The generator closes 25 a turn down to the shortest range, then each living fleet in position order
// takes one ship of the first living enemy, until a side is empty.
TEST(StandinBattleGenerator, ClosesThenTradesOneShipPerShotUntilASideIsEmpty) {
    const StandinBattle::Side my{"Me", 6001, {Fleet(1, 3, 1100), std::nullopt, Fleet(2, 1, 1150)}};
    const StandinBattle::Side enemy{"Them", 6004, {Fleet(11, 2, 1175)}};
    const auto reply = StandinBattle::Generate(1300, my, enemy);
    EXPECT_EQ(reply, StandinBattle::Generate(1300, my, enemy)) << "same sides, same record";
    const auto& turns = reply.at("turn_datas").as_array();
    std::vector<int64_t> distances;
    for (const auto& t : turns) distances.push_back(Int(t, "distance"));
    EXPECT_EQ(distances, (std::vector<int64_t>{1200, 1175, 1150, 1125, 1100}));
    EXPECT_TRUE(turns[3].at("actions").as_array().empty());
    // Turn 5: fleet 1 and fleet 2 each take one of the enemy's two ships; the enemy has none left to shoot.
    const auto& actions = turns[4].at("actions").as_array();
    ASSERT_EQ(actions.size(), 2u);
    const auto& last = actions[1].at("sub_actions").at(0).at("target").at(0);
    EXPECT_EQ(Int(actions[1], "fleetId"), 2);
    EXPECT_EQ(Int(last, "fleetId"), 11);
    EXPECT_TRUE(last.at("all_destroy").as_bool());
    EXPECT_EQ(turns.size(), 5u) << "the battle ends when a side is empty";
    EXPECT_EQ(Int(reply.at("result"), "win"), 1);
    EXPECT_TRUE(reply.at("my_fleets").as_array()[1].is_null());
    EXPECT_TRUE(reply.contains("reward_npc"));
}

TEST(StandinBattleGenerator, StopsAtTheLastTurnAndAtTheShortestDistance) {
    const StandinBattle::Side my{"Me", 0, {Fleet(1, 100, 50)}};
    const StandinBattle::Side enemy{"Them", 0, {Fleet(11, 100, 50)}};
    const auto reply = StandinBattle::Generate(1100, my, enemy);
    const auto& turns = reply.at("turn_datas").as_array();
    ASSERT_EQ(turns.size(), 50u);
    EXPECT_EQ(Int(turns[40], "distance"), 200);
    EXPECT_EQ(Int(turns[49], "turnCur"), 50);
    EXPECT_EQ(Int(reply.at("result"), "win"), 0);
    EXPECT_TRUE(reply.contains("reward_war"));
    // A side without fleets gives no turns at all.
    EXPECT_TRUE(StandinBattle::Generate(1600, my, StandinBattle::Side{}).at("turn_datas").as_array().empty());
}

} // namespace
} // namespace boottest
