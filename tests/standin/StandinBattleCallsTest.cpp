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

// Every battle call answers a battle of the ready preset's own fleets (8001 and 8002 of the sample world,
// with their commanders and skills) against the opponent of the type's recorded battle, with its rewards
// when won and the empire's record; the replay call answers the recorded battle itself, whole: both sides
// with the gap, the field buffs, the turns, the result and the reward member of the type.
TEST_F(StandinBattleCalls, EachBattleCallFightsTheReadyPresetAndTheReplayAnswersItsRecord) {
    SignInToLobby();
    struct Case {
        const char* name;
        MakeCall make;
        int type;
        int win;
        int64_t gold;   // the recorded reward of a won fight, none for a lost one
        std::vector<std::pair<int, int64_t>> enemies;
    };
    const std::vector<std::pair<int, int64_t>> twoShips{{0, 71001}, {1, 71002}};
    const std::vector<Case> cases = {
        {"race", [](auto o) { return std::make_shared<HttpAction_WarBattle_Enemy>(o); }, 1100, 1, 500, twoShips},
        // The revenge's record is a lost fight: a won revenge pays as a won race attack.
        {"revenge", [](auto o) { return std::make_shared<HttpAction_WarBattle_Revenge>(o, std::vector<int64_t>{}); }, 1200, 1, 500, twoShips},
        {"campaign", [](auto o) { return std::make_shared<HttpAction_WarCampaign_BattleNPC>(o); }, 1300, 1, 800, twoShips},
        {"bounty", [](auto o) { return std::make_shared<HttpAction_WarBounty_BattleNPC>(o); }, 1400, 1, 300, twoShips},
        {"raid", [](auto o) { return std::make_shared<HttpAction_WarRaid_BattleNPC>(o); }, 1500, 1, 1500, {{0, 95001}}},
    };
    auto& battle = PlayerWarBattle::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        battle.SetTurnDataList({});
        ASSERT_EQ(Battle(c.make), kSuccess);
        EXPECT_EQ(battle.battle_type, c.type);
        EXPECT_EQ(battle.my_empire_name, Empire().name);
        ASSERT_EQ(Positions(battle.MyRxFleetList()), (std::vector<std::pair<int, int64_t>>{{0, 8001}, {1, 8002}}));
        const auto first = battle.MyRxFleetList()[0]->Value();
        const auto second = battle.MyRxFleetList()[1]->Value();
        EXPECT_EQ(first->heroId, 9001);
        EXPECT_EQ(second->heroId, 9002);
        EXPECT_EQ(first->shipNumber, 12);
        EXPECT_EQ(second->shipNumber, 8);
        EXPECT_NE(first->GetSkillId(), 0);
        EXPECT_NE(second->GetSkillId(), 0);
        EXPECT_EQ(Positions(battle.EnemyRxFleetList()), c.enemies);
        ASSERT_FALSE(battle.TurnDataList().empty());
        // The preset's 20 ships beat every recorded opponent, the raid's boss of 40 too, which acts once
        // in three turns.
        EXPECT_EQ(battle.ResultReport().win, c.win);
        ASSERT_TRUE(battle.Reward().GetResourcesOrNull());
        EXPECT_EQ(battle.Reward().GetResourcesOrNull()->gold, c.gold);
        // The result counts the preset's ships, and carries the empire's record.
        const auto* fleets = battle.ResultReport().GetResultFleetsOrNull();
        ASSERT_TRUE(fleets);
        ASSERT_EQ(fleets->my_fleets.size(), 2u);
        EXPECT_EQ(fleets->my_fleets[0].uid, 8001);
        EXPECT_EQ(fleets->my_fleets[0].start_fleet, 12);
        EXPECT_EQ(fleets->my_fleets[1].start_fleet, 8);
        EXPECT_TRUE(battle.ResultReport().HaveEmpire());
    }

    // The replay: the recorded battle as it stands.
    battle.SetTurnDataList({});
    ASSERT_EQ(Battle([](auto o) { return std::make_shared<HttpAction_WarBattle_Replay>(o, 1, 0); }), kSuccess);
    EXPECT_EQ(battle.battle_type, 1600);
    EXPECT_EQ(Positions(battle.MyRxFleetList()), (std::vector<std::pair<int, int64_t>>{{0, 8001}, {2, 8002}}));
    EXPECT_EQ(Positions(battle.EnemyRxFleetList()), twoShips);
    ASSERT_EQ(battle.FieldBuffList().size(), 1u);
    EXPECT_EQ(battle.FieldBuffList()[0].skillId, 71);
    ASSERT_EQ(battle.TurnDataList().size(), 5u);
    EXPECT_EQ(battle.TurnDataList()[0].distance, 1200);
    EXPECT_EQ(battle.TurnDataList()[2].actions[0].skillId, 44);
    EXPECT_EQ(battle.TurnDataList()[2].actions[2].sub_actions[1].target[0].heal, 3);
    EXPECT_EQ(battle.RxTurnInfo().Value()->max, 5);
    EXPECT_EQ(battle.ResultReport().win, 1);
    EXPECT_TRUE(battle.ResultReport().GetResultFleetsOrNull());
}

// Without a readable recorded battle the generator answers from the ready preset (8001 and 8002 of the
// sample world) against the fixed sample opponents.
TEST_F(StandinBattleCalls, WithoutARecordedBattleTheGeneratorAnswersFromTheReadyPreset) {
    const fs::path world = m_dir / "world";
    fs::copy(standin::SampleWorldFolder(), world, fs::copy_options::recursive);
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
    // The sample opponent's first fleet reaches furthest (600); the fleets start two turns beyond it.
    EXPECT_EQ(battle.TurnDataList().front().distance, 650);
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
    const StandinBattle::Side enemy{"Them", 6004, {Fleet(11, 3, 1100)}};
    const auto reply = StandinBattle::Generate(1300, my, enemy);
    EXPECT_EQ(reply, StandinBattle::Generate(1300, my, enemy)) << "same sides, same record";
    const auto& turns = reply.at("turn_datas").as_array();
    std::vector<int64_t> distances;
    for (const auto& t : turns) distances.push_back(Int(t, "distance"));
    EXPECT_EQ(distances, (std::vector<int64_t>{1200, 1175, 1150, 1125, 1100}));
    EXPECT_TRUE(turns[1].at("actions").as_array().empty()) << "nobody in range at 1175";
    // 1150 and 1125: only fleet 2 reaches; it takes one ship each time.
    ASSERT_EQ(turns[2].at("actions").as_array().size(), 1u);
    EXPECT_EQ(Int(turns[2].at("actions").at(0), "fleetId"), 2);
    ASSERT_EQ(turns[3].at("actions").as_array().size(), 1u);
    // 1100: fleet 1 takes the enemy's last ship; the enemy has none left to shoot.
    const auto& actions = turns[4].at("actions").as_array();
    ASSERT_EQ(actions.size(), 1u);
    const auto& last = actions[0].at("sub_actions").at(0).at("target").at(0);
    EXPECT_EQ(Int(actions[0], "fleetId"), 1);
    EXPECT_EQ(Int(last, "fleetId"), 11);
    EXPECT_TRUE(last.at("all_destroy").as_bool());
    EXPECT_EQ(turns.size(), 5u) << "the battle ends when a side is empty";
    EXPECT_EQ(Int(reply.at("result"), "win"), 1);
    EXPECT_TRUE(reply.at("my_fleets").as_array()[1].is_null());
    EXPECT_TRUE(reply.contains("reward_npc"));
}

// A commander's skill is cast on its first action and every third after it, each in the shape its replay
// shows; a won fight carries the recorded rewards, a lost one none.
TEST(StandinBattleGenerator, CommandersCastTheirSkillsInTheirShapes) {
    auto commanded = [](int64_t id, int ships, int skill) {
        auto f = Fleet(id, ships, 500);
        f["heroId"] = id + 100;
        f["heroSkillIds"] = json::array{0, skill, 0};
        return f;
    };
    struct Case {
        int skill;
        size_t subActions;   // of the cast
        size_t targets;      // of its first sub-action
        bool buffs;          // its first sub-action (or its target) lays buffs
    };
    const std::vector<Case> cases = {{44, 1, 1, false}, {71, 1, 0, true},  {244, 1, 1, false}, {344, 1, 2, false},
                                     {45, 2, 1, false}, {46, 2, 1, false}, {72, 1, 1, true},   {73, 1, 2, true}};
    const json::object recorded{{"reward_npc", json::object{{"resources", json::object{{"gold", 800}}}, {"item_list", json::array{}}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skill);
        const StandinBattle::Side my{"Me", 6001, {commanded(1, 9, c.skill), Fleet(2, 9, 500)}};
        const StandinBattle::Side enemy{"Them", 6004, {Fleet(11, 4, 500), Fleet(12, 4, 500)}};
        const auto reply = StandinBattle::Generate(1300, my, enemy, recorded);
        const json::object* firstAction = nullptr;
        for (const auto& turn : reply.at("turn_datas").as_array())
            if (!firstAction && !turn.at("actions").as_array().empty()) firstAction = &turn.at("actions").at(0).as_object();
        ASSERT_TRUE(firstAction);
        const auto& first = *firstAction;
        EXPECT_EQ(Int(first, "skillId"), c.skill);
        const auto& subs = first.at("sub_actions").as_array();
        ASSERT_EQ(subs.size(), c.subActions);
        const auto& targets = subs[0].at("target").as_array();
        EXPECT_EQ(targets.size(), c.targets);
        const bool buffs = !subs[0].at("buff").as_array().empty() || (!targets.empty() && !targets[0].at("buff").as_array().empty());
        EXPECT_EQ(buffs, c.buffs);
        EXPECT_EQ(Int(reply.at("result"), "win"), 1);
        EXPECT_EQ(Int(reply.at("reward_npc").at("resources"), "gold"), 800);
    }
    // A shield commander raises its shield before the first turn as well.
    const StandinBattle::Side shield{"Me", 6001, {commanded(1, 9, 71)}};
    EXPECT_EQ(StandinBattle::Generate(1300, shield, StandinBattle::Side{"Them", 0, {Fleet(11, 1, 500)}}).at("field_buff").as_array().size(), 1u);
    // A lost fight has no rewards.
    const StandinBattle::Side weak{"Me", 6001, {Fleet(1, 1, 500)}};
    const auto lost = StandinBattle::Generate(1300, weak, StandinBattle::Side{"Them", 0, {Fleet(11, 9, 500)}}, recorded);
    EXPECT_EQ(Int(lost.at("result"), "win"), 0);
    EXPECT_EQ(Int(lost.at("reward_npc").at("resources"), "gold"), 0);
}

// A raid boss acts only once in its reload turns, where the same fleet in any other fight acts every
// turn: the fleet of 5 ships that a boss of 9 outshoots in a campaign outlasts it in a raid.
TEST(StandinBattleGenerator, ARaidBossActsOnceInItsReloadTurns) {
    auto boss = Fleet(11, 9, 500);
    boss["reloadMax"] = 3;
    const StandinBattle::Side my{"Me", 6001, {Fleet(1, 5, 500)}};
    const StandinBattle::Side enemy{"Boss", 6004, {boss}};
    struct Case {
        int type;
        int win;
        std::vector<int64_t> bossTurns;   // the turns in which the boss acts
    };
    const Case cases[] = {{1300, 0, {3, 4, 5, 6, 7}}, {1500, 1, {3, 6, 9}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const auto reply = StandinBattle::Generate(c.type, my, enemy);
        std::vector<int64_t> bossTurns;
        for (const auto& turn : reply.at("turn_datas").as_array())
            for (const auto& action : turn.at("actions").as_array())
                if (Int(action, "fleetId") == 11) bossTurns.push_back(Int(turn, "turnCur"));
        EXPECT_EQ(bossTurns, c.bossTurns);
        EXPECT_EQ(Int(reply.at("result"), "win"), c.win);
    }
}

TEST(StandinBattleGenerator, StopsAtTheLastTurnAndAtTheShortestDistance) {
    const StandinBattle::Side my{"Me", 0, {Fleet(1, 100, 50)}};
    const StandinBattle::Side enemy{"Them", 0, {Fleet(11, 100, 50)}};
    const auto reply = StandinBattle::Generate(1100, my, enemy);
    const auto& turns = reply.at("turn_datas").as_array();
    ASSERT_EQ(turns.size(), 50u);
    EXPECT_EQ(Int(turns[0], "distance"), 250) << "the longest range and two turns";
    EXPECT_EQ(Int(turns[2], "distance"), 200);
    EXPECT_EQ(Int(turns[40], "distance"), 200);
    EXPECT_EQ(Int(turns[49], "turnCur"), 50);
    EXPECT_EQ(Int(reply.at("result"), "win"), 0);
    EXPECT_TRUE(reply.contains("reward_war"));
    // A side without fleets gives no turns at all.
    EXPECT_TRUE(StandinBattle::Generate(1600, my, StandinBattle::Side{}).at("turn_datas").as_array().empty());
}

} // namespace
} // namespace boottest
