/*
 * Feeds battle replies to the war battle singleton and checks what becomes of its head fields,
 * fleets, turns, result and rewards, and of the inventory that drops are credited to. One complete
 * race reply is the base, and the tests copy it and then change or remove members. A reply is
 * applied whole or refused whole, apart from the reward parts, which may be missing. The last
 * tests set fields and small structs directly, without a reply. The inventory is stocked before
 * each test because crediting depends on what is already held.
 */
#include "player/PlayerWarBattle.h"
#include "player/PlayerInventory.h"
#include "player/PlayerWarSituation.h"

#include "TableFixture.h"

#include "core/SingletonRegistry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

using namespace Norvik;
using namespace Norvik::Player;
// A short name for the parser, made as a reference to the function. It binds only as long as
// ParseJson is a single function, since auto cannot choose between overloads.
static constexpr auto& Json = Norvik::Testing::ParseJson;

namespace {

// A race-war battle reply as the server sends it: two fleets a side (one null place), one field buff,
// two turns with targets, splash and buffs, the result with every part, the rewards and a drop list.
constexpr const char* kRaceReply = R"({
  "battle_type": 1100, "my_empire_name": "Nordholm", "my_empire_hero": 301012, "my_formation": 6003,
  "enemy_empire_name": "Südmark", "enemy_formation": 6005, "enemy_empire_hero": 402031,
  "my_fleets": [
    {"fleetId": 11, "fleetGrade": 23, "shipNumber": 7, "heroId": 5, "heroName": "Asta", "heroImageId": 301012,
     "heroSkillIds": [4, 41, 0], "weaponKind": 2, "range": 3, "reloadCur": 0, "reloadMax": 2, "selected": null},
    null,
    {"fleetId": 12, "fleetGrade": 11, "shipNumber": 3, "heroId": 6, "heroName": "Bo", "heroImageId": 301022}
  ],
  "enemy_fleets": [{"fleetId": 21, "shipNumber": 9, "heroImageId": 402031, "unknownKey": 1}],
  "turn_info": {"distance": 6, "max": 10, "current": 0},
  "field_buff": [{"action": 9, "side": 1, "fleetId": 11, "skillId": 71, "skill_lvl": 1, "same_time": false,
                  "sub_actions": [{"side": 1, "fleetId": 11, "total_damage": 0,
                                   "buff": [{"side": 1, "fleetId": 11, "buff_on": true, "type": 71}]}]}],
  "turn_datas": [
    {"turnCur": 1, "distance": 6, "actions": [
      {"action": 1, "side": 1, "fleetId": 11, "skillId": 0, "skill_lvl": 0, "same_time": false, "sub_actions": [
        {"side": 1, "fleetId": 11, "total_damage": 120,
         "target": [{"side": 2, "fleetId": 21, "damage": 100, "destroy_count": 2, "all_destroy": false, "heal": 0, "buff": null}],
         "splash": [{"side": 2, "fleetId": 22, "damage": 20, "destroy_count": 0, "all_destroy": false, "heal": 0}],
         "buff": null}]}]},
    {"turnCur": 2, "distance": 4, "actions": null}
  ],
  "result": {"win": 1, "empire_exp": 40, "hero_exp": 12, "score": 35,
             "hero": [{"uid": 5, "level": 8, "exp": 900}],
             "fleet": {"my_fleets": [{"uid": 11, "start_upkeep": 10, "remain_upkeep": 4, "total_attack": 300, "total_damage": 50},
                                     {"uid": 12, "start_upkeep": 6, "remain_upkeep": 6, "total_attack": 20, "total_damage": 0}],
                       "enemy_fleets": [{"uid": 21, "start_upkeep": 9, "remain_upkeep": 0, "total_attack": 50, "total_damage": 320}]},
             "empire": {"gold": 1500, "credit": 3, "level": 12},
             "raid": null},
  "reward_war": {"gold": 500, "mineral": 70, "exp": 40, "element1": 3, "attack_score": 9, "enemy_score": 2},
  "reward_list": {"item": [{"item_id": 9001, "item_cnt": 2, "gain": true}, {"item_id": 9002, "item_cnt": 1}]},
  "daily": []
})";

// The stock holds 9001 (three) and 7 (one) but not 9002, so a drop of 9002 is listed and not credited.
struct PlayerWarBattleTest : ::testing::Test {
    void SetUp() override { ResetStores(); }
    void TearDown() override { SingletonRegistry::ResetAllForTests(); }

    // The registry is reset first, or the new stock would be lost again. It is a separate static
    // function so that a test can also return to the starting state between its cases.
    static void ResetStores() {
        SingletonRegistry::ResetAllForTests();
        for (auto [id, count] : {std::pair{9001, 3}, std::pair{7, 1}}) {
            auto item = std::make_shared<PlayerInventoryInfo>();
            item->item_id = id;
            item->item_cnt = count;
            PlayerInventory::Instance().AddInfo(item);
        }
    }
    // The counts of the held items, by id.
    static std::map<int, int> Stock() {
        // An id that is not held gets no entry, so comparing maps tells "not held" from a count of
        // 0.
        std::map<int, int> out;
        for (int id : {9001, 9002, 7})
            if (auto item = PlayerInventory::Instance().GetInfoOrNullById(id)) out[id] = item->item_cnt;
        return out;
    }
    // Looks the singleton up at each call, so it stays correct after a reset in the middle of a
    // test.
    PlayerWarBattle& Battle() { return PlayerWarBattle::Instance(); }
};

TEST_F(PlayerWarBattleTest, FullRaceReplyFillsEveryPart) {
    auto& b = Battle();
    ASSERT_TRUE(b.ApplyBattleReply(Json(kRaceReply)));

    EXPECT_EQ(b.battle_type, 1100);
    EXPECT_EQ(b.my_empire_name, "Nordholm");
    EXPECT_EQ(b.enemy_empire_name, "Südmark");
    EXPECT_EQ(b.my_hero_image_id, 301012);
    EXPECT_EQ(b.enemy_hero_image_id, 402031);
    EXPECT_EQ(b.my_formation, 6003);
    EXPECT_EQ(b.enemy_formation, 6005);

    // The null place counts: the second fleet keeps formation slot 2.
    ASSERT_EQ(b.MyRxFleetList().size(), 2u);
    const auto& first = *b.MyRxFleetList()[0]->Value();
    const auto& second = *b.MyRxFleetList()[1]->Value();
    EXPECT_EQ(first.local_pos_index, 0);
    // The ship maximum is not in the reply: it starts as the fleet's shipNumber, 7.
    EXPECT_EQ(first.local_ship_max, 7);
    // The second of the three skill ids, 4, 41, 0, is the one returned.
    EXPECT_EQ(first.GetSkillId(), 41);
    EXPECT_EQ(first.GetShipTier(), 3);
    EXPECT_EQ(second.local_pos_index, 2);
    // The second fleet's entry has no skill list at all, which gives three zeros and not an empty
    // list.
    EXPECT_EQ(second.heroSkillIds, (std::vector<int>{0, 0, 0}));
    ASSERT_EQ(b.EnemyRxFleetList().size(), 1u);

    ASSERT_TRUE(b.RxTurnInfo().Value());
    EXPECT_EQ(b.RxTurnInfo().Value()->max, 10);
    ASSERT_EQ(b.FieldBuffList().size(), 1u);
    EXPECT_EQ(b.FieldBuffList()[0].sub_actions[0].GetBuffFleetIds(), (std::vector<std::int64_t>{11}));
    ASSERT_EQ(b.TurnDataList().size(), 2u);
    const auto& action = b.TurnDataList()[0].actions[0];
    // The first target is reached through the action's sub-actions, and the result is a pointer
    // that is null when there is none, hence the check before it is used.
    ASSERT_NE(action.GetFirstTargetOfNull(), nullptr);
    EXPECT_EQ(action.GetFirstTargetOfNull()->destroy_count, 2);
    EXPECT_TRUE(action.sub_actions[0].HaveSplashs());
    // The reply has null for this buff list, and null reads as no buffs. The same holds for the
    // null actions of the second turn below.
    EXPECT_FALSE(action.sub_actions[0].HaveBuffs());
    EXPECT_FALSE(b.TurnDataList()[1].HaveActions());

    const auto& result = b.ResultReport();
    EXPECT_TRUE(result.HaveHerosExp());
    EXPECT_TRUE(result.HaveEmpire());
    // The raid member is present but null, which counts as absent.
    EXPECT_FALSE(result.HaveRaidInfo());
    EXPECT_EQ(result.GetEmpireOrNull()->gold, 1500);

    // The race reward takes the war form; its experience is not a resource the client keeps.
    ASSERT_NE(b.Reward().GetResourcesOrNull(), nullptr);
    EXPECT_EQ(b.Reward().resources->gold, 500);
    EXPECT_EQ(b.Reward().resources->exp, 0);
    EXPECT_EQ(b.Reward().resources->attack_score, 9);
    ASSERT_EQ(b.Reward().drop_list.size(), 2u);
    // The gain mark is not carried over: the reply has true for 9001, and the drop list holds
    // false.
    EXPECT_FALSE(b.Reward().drop_list[0].gain);
    // Item 9001 goes from 3 to 5 by the drop of two, and item 7 is not touched.
    EXPECT_EQ(Stock(), (std::map<int, int>{{9001, 5}, {7, 1}})) << "9002 is not held, so it stays out of the stock";
}

// Each case damages one member of a good reply, applies it over a battle already in place and
// expects that nothing at all has changed.
TEST_F(PlayerWarBattleTest, BrokenRepliesKeepThePreviousBattleWhole) {
    const auto good = Json(kRaceReply);
    struct Case {
        const char* name;
        const char* member;
        const char* replacement;   // null removes the member
    };
    // The cases cover members that are missing, null or of the wrong form, at the top level and
    // inside lists. The portrait case holds for a race battle; other kinds accept a reply without
    // one, as a later test shows.
    const Case cases[] = {
        {"no turn counter", "turn_info", nullptr},
        {"null turn counter", "turn_info", "null"},
        {"no result", "result", nullptr},
        {"fleets not a list", "enemy_fleets", R"({"fleetId": 1})"},
        {"fleet of the wrong form", "my_fleets", R"([{"fleetId": "eleven"}])"},
        {"turns of the wrong form", "turn_datas", R"([{"turnCur": [1]}])"},
        {"no battle kind", "battle_type", nullptr},
        {"no opposing portrait for a race battle", "enemy_empire_hero", nullptr},
        {"no own name", "my_empire_name", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a fresh start per case the good reply would credit its drops again and again,
        // and the stock would grow from case to case.
        ResetStores();
        auto& b = Battle();
        ASSERT_TRUE(b.ApplyBattleReply(good));
        // Pointers are kept, not values, so the checks below also notice a battle that was rebuilt
        // with equal contents.
        const auto turnInfo = b.RxTurnInfo().Value();
        const auto firstFleet = b.MyRxFleetList()[0];
        const auto stock = Stock();

        auto broken = good;
        auto& obj = broken.as_object();
        obj["my_empire_name"] = "Other";   // shows if a broken reply leaks its head
        // Item 7 is held, so a drop credited too early would raise its count from 1 to 2 and show
        // in the stock.
        obj["reward_list"] = Json(R"({"item": [{"item_id": 7, "item_cnt": 1}]})");
        // A replacement is parsed as JSON text, so "null" puts a JSON null in place, while a null
        // pointer removes the member.
        if (c.replacement) obj[c.member] = Json(c.replacement);
        else obj.erase(c.member);

        EXPECT_FALSE(b.ApplyBattleReply(broken));
        EXPECT_EQ(b.my_empire_name, "Nordholm");
        EXPECT_EQ(b.RxTurnInfo().Value(), turnInfo);
        ASSERT_EQ(b.MyRxFleetList().size(), 2u);
        EXPECT_EQ(b.MyRxFleetList()[0], firstFleet);
        EXPECT_EQ(b.TurnDataList().size(), 2u);
        EXPECT_EQ(b.ResultReport().score, 35);
        EXPECT_EQ(b.Reward().drop_list.size(), 2u);
        EXPECT_EQ(Stock(), stock) << "a broken reply credits no drops";
    }
}

TEST_F(PlayerWarBattleTest, RewardAndDropPartsRecoverOnTheirOwn) {
    auto& b = Battle();
    // A campaign battle: the item cards and resources come from "reward_npc".
    auto campaign = Json(kRaceReply);
    auto& c = campaign.as_object();
    // The kind decides which reward member is read: 1300 takes "reward_npc", and the race battle
    // above took "reward_war".
    c["battle_type"] = 1300;
    c.erase("reward_war");
    c["reward_npc"] = Json(R"({"resources": {"gold": 10, "mineral": 20, "exp": 30},
                               "item_list": [{"item_id": 1, "item_cnt": 1, "gain": true}, null], "raid": false})");
    ASSERT_TRUE(b.ApplyBattleReply(campaign));
    // In this form the experience is kept, unlike in the war form, where it reads 0.
    EXPECT_EQ(b.Reward().resources->exp, 30);
    // The null card keeps its place in the list, so the size is 2 and not 1.
    ASSERT_EQ(b.Reward().item_list.size(), 2u);

    // A bounty battle afterwards keeps the campaign's item cards.
    auto bounty = campaign;
    bounty.as_object()["battle_type"] = 1400;
    bounty.as_object()["reward"] = Json(R"({"resources": {"gold": 99}})");
    ASSERT_TRUE(b.ApplyBattleReply(bounty));
    // For kind 1400 the resources come from "reward", although the copied reply still carries
    // "reward_npc" with 10 gold.
    EXPECT_EQ(b.Reward().resources->gold, 99);
    EXPECT_EQ(b.Reward().item_list.size(), 2u);

    // A campaign reply without its reward is still a battle: no resources, no cards, drops still read.
    auto bare = campaign;
    bare.as_object().erase("reward_npc");
    ASSERT_TRUE(b.ApplyBattleReply(bare));
    // The 99 gold of the bounty battle must not survive: a missing campaign reward clears
    // resources and cards, it does not leave the old ones standing.
    EXPECT_EQ(b.Reward().GetResourcesOrNull(), nullptr);
    EXPECT_FALSE(b.Reward().HaveItems());
    EXPECT_EQ(b.Reward().drop_list.size(), 2u);

    // A replay shows its own opponent's portrait, leaves the rewards and refills the drops; no drop list
    // drops nothing.
    auto replay = Json(kRaceReply);
    replay.as_object()["battle_type"] = 1600;
    replay.as_object()["enemy_empire_hero"] = 402077;
    replay.as_object().erase("reward_list");
    ASSERT_TRUE(b.ApplyBattleReply(replay));
    EXPECT_EQ(b.enemy_hero_image_id, 402077);
    // The resources are still null from the campaign without a reward. The replay's own
    // "reward_war", with 500 gold, is not read.
    EXPECT_EQ(b.Reward().GetResourcesOrNull(), nullptr);
    EXPECT_TRUE(b.Reward().drop_list.empty());

    // Without a portrait in the reply a revenge or replay shows none, never the last opponent's.
    for (const int kind : {1200, 1600}) {
        SCOPED_TRACE(kind);
        auto bare = Json(kRaceReply);
        bare.as_object()["battle_type"] = kind;
        bare.as_object().erase("enemy_empire_hero");
        // A full race battle first sets a portrait in each round. Otherwise the 0 expected below
        // could be left over from the round before.
        ASSERT_TRUE(b.ApplyBattleReply(Json(kRaceReply)));
        ASSERT_NE(b.enemy_hero_image_id, 0);
        ASSERT_TRUE(b.ApplyBattleReply(bare));
        EXPECT_EQ(b.enemy_hero_image_id, 0);
    }
}

TEST_F(PlayerWarBattleTest, ComputerRunOpponentsTakeTheirPortraitFromTheWarSituation) {
    struct FixedEnemy : PlayerWarSituationEnemy {
        // The commander is set in a derived class because the member belongs to the enemy class
        // and is filled in here without any server data.
        FixedEnemy() { m_enemyCommander = PlayerWarSituationData::Commander{"Apostle", 1301}; }
    };
    // The enemy has to be in place before the reply is applied, since the portrait is taken over
    // at that moment.
    PlayerWarSituation::Instance().SetEnemy(std::make_shared<FixedEnemy>());
    auto reply = Json(kRaceReply);
    reply.as_object()["battle_type"] = 1500;
    ASSERT_TRUE(Battle().ApplyBattleReply(reply));
    // The reply still names 402031 as the opposing hero, but for kind 1500 the commander's 1301
    // wins.
    EXPECT_EQ(Battle().enemy_hero_image_id, 1301);
    EXPECT_EQ(Battle().GetOtherEmpireSide(1), EmpireSideKind::NPC);
}

TEST_F(PlayerWarBattleTest, SidesFleetsAndLocalData) {
    auto& b = Battle();
    for (int kind : {1300, 1400, 1500}) {
        // Setting the kind by hand is enough, as the opposing side is worked out at the call from
        // the kind and the side given.
        b.battle_type = kind;
        EXPECT_EQ(b.GetOtherEmpireSide(1), EmpireSideKind::NPC);
    }
    b.battle_type = 1100;
    // The argument is one's own side and the answer is the other one: 1 gives Tessal, 2 gives
    // Arvon.
    EXPECT_EQ(b.GetOtherEmpireSide(1), EmpireSideKind::Tessal);
    EXPECT_EQ(b.GetOtherEmpireSide(2), EmpireSideKind::Arvon);

    PlayerWarBattleFleet mine;
    mine.fleetId = 5;
    PlayerWarBattleFleet theirs = mine;
    // Both sides get a fleet with id 5, the enemy's first, to show that the search prefers the own
    // side whatever the order of insertion. An id on neither side gives null.
    b.EnemyRxFleetList().push_back(PlayerWarBattle::CreateRxFleet(theirs));
    b.MyRxFleetList().push_back(PlayerWarBattle::CreateRxFleet(mine));
    EXPECT_EQ(b.FindRxFleet(5), b.MyRxFleetList()[0]);
    EXPECT_EQ(b.FindRxFleet(6), nullptr);

    PlayerWarBattleFleet f;
    f.shipNumber = 7;
    f.local_trigger_damage = true;
    f.local_buff_type_list = {71};
    // Prepares the fields that exist on the client alone: the ship maximum from shipNumber, the
    // position from the argument, and the damage trigger switched off. The list of buff types is
    // left as it was, so buffs noted earlier outlast the call.
    f.SetupLocalData(2);
    EXPECT_EQ(f.local_ship_max, 7);
    EXPECT_EQ(f.local_pos_index, 2);
    EXPECT_FALSE(f.local_trigger_damage);
    EXPECT_EQ(f.local_buff_type_list, (std::vector<int>{71}));

    // A maximum of 0 must give 0 and not a division by zero.
    f.reloadMax = 0;
    EXPECT_EQ(f.GetReloadFactor(), 0.0f);
    f.reloadMax = 4;
    // 5 of 4 would be 1.25; the factor is held at 1.
    f.reloadCur = 5;
    EXPECT_EQ(f.GetReloadFactor(), 1.0f);
    // With a single skill in the list there is no second one to return, so the answer is 0 and not
    // a read past the end.
    f.heroSkillIds = {3};
    EXPECT_EQ(f.GetSkillId(), 0);
    f.heroImageId = 1301;
    EXPECT_TRUE(f.IsRaid());
    f.heroImageId = 801;
    EXPECT_FALSE(f.IsRaid());
}

TEST_F(PlayerWarBattleTest, ResultSums) {
    // The third fleet keeps its zeros and adds nothing to the sums.
    std::vector<PlayerWarBattleResultFleet> fleets(3);
    fleets[0].start_upkeep = 10;
    fleets[0].remain_upkeep = 4;
    fleets[1].start_upkeep = 6;
    fleets[1].remain_upkeep = 6;
    // Start is 10+6=16 and remain is 4+6=10, so 6 are lost. The ratios are both taken of the
    // start: 6/16=0.375 and 10/16=0.625.
    auto [start, lost, remain, lostRatio, remainRatio] = PlayerWarBattleResultDto::CalcShipSum(fleets);
    EXPECT_EQ(start, 16);
    EXPECT_EQ(lost, 6);
    EXPECT_EQ(remain, 10);
    EXPECT_FLOAT_EQ(lostRatio, 0.375f);
    EXPECT_FLOAT_EQ(remainRatio, 0.625f);

    // A side that started with nothing gives ratios of 0, never not-a-number.
    auto [s0, l0, r0, lr0, rr0] = PlayerWarBattleResultDto::CalcShipSum({});
    EXPECT_EQ(s0, 0);
    EXPECT_EQ(lr0, 0.0f);
    EXPECT_EQ(rr0, 0.0f);

    PlayerWarBattleResult result;
    // Creates the hero part, empty, while the fleet part stays absent. The experience display
    // needs both.
    result.hero.emplace();
    EXPECT_FALSE(result.HaveHerosExp()) << "heroes without fleet totals";
    // The view must cope with a result that has no fleet totals: the damage sum is then 0, and a
    // result left at its defaults is not a win.
    const PlayerWarBattleResultDto noFleets(result);
    EXPECT_EQ(noFleets.GetMyTotalDamage(), 0);
    EXPECT_FALSE(noFleets.IsWin());
}

} // namespace
