/*
 * Checks the attack, revenge, replay, preview and preset calls, from the text they send to the
 * stores they write. Attack, revenge and replay replies share one payload form, kBattle, and end
 * up in PlayerWarBattle; the preview fills the enemy side of PlayerWarSituation, and the preset
 * call moves the slot in PlayerEmpire. A battle reply is taken as a whole or not at all: when a
 * required part is missing or unreadable, the call fails and the previous battle stays. For that
 * reason several tests first load a good battle and then look for its values after a second reply.
 */
#include "network/actions/HttpActionWar.h"

#include "CallFixture.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerWarBattle.h"
#include "player/PlayerWarSituation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace nettest {

using namespace Norvik::Network;
using Norvik::EmpireSideKind;
using Norvik::Player::PlayerEmpire;
using Norvik::Player::PlayerWarBattle;
using Norvik::Player::PlayerWarKind;
using Norvik::Player::PlayerWarSituation;
using Norvik::Player::PlayerWarSituationHeader;

namespace {

// A race attack as the server sends it, with progress members riding along.
const std::string kBattle = R"({
  "battle_type": 1100, "my_empire_name": "Nordholm", "my_empire_hero": 301012, "my_formation": 6003,
  "enemy_empire_name": "Sudmark", "enemy_formation": 6005, "enemy_empire_hero": 402031,
  "my_fleets": [{"fleetId": 11, "fleetGrade": 23, "shipNumber": 7, "heroName": "Asta", "heroSkillIds": [4, 41, 0]}, null,
                {"fleetId": 12, "shipNumber": 3}],
  "enemy_fleets": [{"fleetId": 21, "shipNumber": 9}],
  "turn_info": {"distance": 6, "max": 10, "current": 0},
  "field_buff": [],
  "turn_datas": [{"turnCur": 1, "distance": 6, "actions": []}],
  "result": {"win": 1, "empire_exp": 40, "hero_exp": 12, "score": 35},
  "reward_war": {"gold": 500, "mineral": 70, "exp": 40, "attack_score": 9, "enemy_score": 2},
  "reward_list": {"item": [{"item_id": 9002, "item_cnt": 1}]},
  "daily": [], "tutorial": null
})";

} // namespace

class HttpActionWarTest : public CallTest {
protected:
    // The header gives the attack its enemy 7001 and tile 14, and the revenge its enemy. Slot 0 is
    // the starting point for the preset tests, and side 1 is the own side that the preview test
    // relies on.
    void SetUp() override {
        CallTest::SetUp();
        auto empire = std::make_shared<PlayerEmpire::Info>();
        empire->side = 1;
        empire->preset_slot = 0;
        empire->credit = 40;
        PlayerEmpire::Instance()->UpdateInfo(empire, true);
        PlayerWarSituation::Instance().SetHeader(PlayerWarSituationHeader::CreateForRace(PlayerWarKind::RaceTile, 7001, 14));
    }
};

TEST_F(HttpActionWarTest, RequestTextsKindsAndDirtyMarks) {
    ExpectTexts({
        [&] {
            // The preview is given its enemy and tile directly, so its text shows 9000000001 and
            // not the 7001 of the header.
            return CallText{"preview", std::make_shared<HttpAction_WarBattle_Situation>(screen, 9000000001LL, 14),
                            HttpRequestKind::WarBattle_Situation, R"(mutation{War_BattlePreview(EnemyEID : "9000000001" TileID : "14")})"};
        },
        [&] {
            return CallText{"preset", std::make_shared<HttpAction_WarBattle_ChangePreset>(screen, 2), HttpRequestKind::WarBattle_ChangePreset,
                            R"(mutation{War_ChangePreset(Slot : "2")})", true};
        },
        [&] {
            return CallText{"attack", std::make_shared<HttpAction_WarBattle_Enemy>(screen), HttpRequestKind::WarBattle_Enemy,
                            R"(mutation{War_BattleEnemy(EnemyEID : "7001" TileID : "14")})", true};
        },
        [&] {
            // The boosters are written as one quoted text without spaces, so {3, 7} becomes
            // "[3,7]". The enemy comes from the header, and unlike the attack no tile is sent.
            return CallText{"revenge", std::make_shared<HttpAction_WarBattle_Revenge>(screen, std::vector<std::int64_t>{3, 7}),
                            HttpRequestKind::WarBattle_Revenge, R"(mutation{War_RevengeBattle(EnemyEID : "7001" ItemIDList : "[3,7]")})", true};
        },
        [&] {
            // With no boosters the argument is still sent, as "[]".
            return CallText{"revenge without boosters", std::make_shared<HttpAction_WarBattle_Revenge>(screen, std::vector<std::int64_t>{}),
                            HttpRequestKind::WarBattle_Revenge, R"(mutation{War_RevengeBattle(EnemyEID : "7001" ItemIDList : "[]")})", true};
        },
        [&] {
            return CallText{"replay", std::make_shared<HttpAction_WarBattle_Replay>(screen, 2, 0), HttpRequestKind::WarBattle_Replay,
                            R"(mutation{War_ReplayBattle(eReplayType : "2" Index : "0")})"};
        },
    });
    // The tutorial never adds an argument to these calls.
    tutorial.active = true;
    // Step 1111 does change the race enemy list call, so it is a meaningful step to test the
    // attack with.
    tutorial.activeId = 1111;
    EXPECT_FALSE(std::make_shared<HttpAction_WarBattle_Enemy>(screen)->GetDataParams().ExistsParam("Tutorial"));
}

TEST_F(HttpActionWarTest, ABattleReplyBecomesTheBattleRecord) {
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarBattle_Enemy>(screen), "War_BattleEnemy", kBattle));
    auto& battle = PlayerWarBattle::Instance();
    EXPECT_EQ(battle.battle_type, 1100);
    EXPECT_EQ(battle.my_hero_image_id, 301012);
    EXPECT_EQ(battle.enemy_hero_image_id, 402031);
    // Three array places give two stored fleets. Fleet 12 moves up to index 1 of the list but
    // keeps position 2, so list index and local_pos_index must not be used for one another.
    ASSERT_EQ(battle.MyRxFleetList().size(), 2u);
    EXPECT_EQ(battle.MyRxFleetList()[1]->Value()->local_pos_index, 2);  // the null place counts
    ASSERT_TRUE(battle.RxTurnInfo().Value());
    EXPECT_EQ(battle.RxTurnInfo().Value()->max, 10);
    ASSERT_NE(battle.Reward().GetResourcesOrNull(), nullptr);
    EXPECT_EQ(battle.Reward().GetResourcesOrNull()->gold, 500);
    // The "exp" of 40 in "reward_war" is not carried over to the resources, whose exp reads 0,
    // although the gold beside it is.
    EXPECT_EQ(battle.Reward().GetResourcesOrNull()->exp, 0);
    // The dropped items come from the "item" array inside "reward_list", which has one entry.
    EXPECT_EQ(battle.Reward().drop_list.size(), 1u);
}

TEST_F(HttpActionWarTest, ABrokenBattleReplyFailsAndKeepsThePreviousBattle) {
    // A good battle has to be in the record first; its type 1100, its name and its two fleets are
    // what the failing replies below must not disturb.
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarBattle_Enemy>(screen), "War_BattleEnemy", kBattle));
    struct Case {
        const char* name;
        std::string data;
    };
    // The first case is readable up to the missing "turn_info" and carries a new type, a new name
    // and empty fleet lists, so it would show a record that is overwritten before the check is
    // complete. The second has an object in place of a fleet array, and the third has null for the
    // whole payload.
    const Case cases[] = {
        {"no turn counter", R"({"battle_type": 1200, "my_empire_name": "X", "my_fleets": [], "enemy_fleets": []})"},
        {"fleets of the wrong form", R"({"battle_type": 1200, "my_fleets": {"fleetId": 1}, "enemy_fleets": []})"},
        {"no payload", "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.ClearRoutes();
        bool successCalled = false;
        // The call is driven by hand because the test must see that the success callback does not
        // run. The reply has code 100, not the 121 of a refusal, so the failure comes from the
        // payload.
        auto call = std::make_shared<HttpAction_WarBattle_Revenge>(screen, std::vector<std::int64_t>{});
        server.OnGraphQL("War_RevengeBattle", testsupport::TestReply::Ok(GameReply("War_RevengeBattle", 100, c.data)));
        call->RequestAsync()->OnCompleted([&](const HttpResponse&) { successCalled = true; }, [&](HttpStatusCode s) { failed = s; });
        // The success callback refers to a local of this loop pass, so the call has to be
        // completed before the pass ends.
        ASSERT_TRUE(Pump([&] { return call->IsCompleted(); }));
        EXPECT_FALSE(successCalled);
        EXPECT_EQ(failed, HttpStatusCode::FAILED_Unknown);
        auto& battle = PlayerWarBattle::Instance();
        EXPECT_EQ(battle.battle_type, 1100);
        EXPECT_EQ(battle.my_empire_name, "Nordholm");
        EXPECT_EQ(battle.MyRxFleetList().size(), 2u);
        EXPECT_EQ(battle.TurnDataList().size(), 1u);
    }
}

TEST_F(HttpActionWarTest, TheRevengeAndReplayPortraitComesFromTheReplyOrIsNone) {
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarBattle_Enemy>(screen), "War_BattleEnemy", kBattle));
    std::string replay = kBattle;
    // The edits work on copies of kBattle and rely on the first match: "1100" is the battle type,
    // and "402031" is found at the enemy hero. If a text were not found, find would return npos
    // and replace would throw std::out_of_range, so a change to kBattle has to keep these pieces.
    replay.replace(replay.find("1100"), 4, "1600");
    replay.replace(replay.find("402031"), 6, "402077");
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarBattle_Replay>(screen, 1, 3), "War_ReplayBattle", replay));
    EXPECT_EQ(PlayerWarBattle::Instance().enemy_hero_image_id, 402077);

    std::string revenge = kBattle;
    revenge.replace(revenge.find("1100"), 4, "1200");
    // 28 is the length of the text being removed, including its comma: 19 for the quoted name, 2
    // for the colon and space, 6 for the digits and 1 for the comma. The comma of the member
    // before it stays, so the JSON remains well formed.
    revenge.replace(revenge.find(R"("enemy_empire_hero": 402031,)"), 28, "");
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarBattle_Revenge>(screen, std::vector<std::int64_t>{}), "War_RevengeBattle", revenge));
    EXPECT_EQ(PlayerWarBattle::Instance().battle_type, 1200);
    // The record still held 402077 from the replay, so 0 shows that a missing portrait is not
    // inherited from the battle before.
    EXPECT_EQ(PlayerWarBattle::Instance().enemy_hero_image_id, 0);
}

TEST_F(HttpActionWarTest, ThePreviewFillsTheEnemySideAndTheBonuses) {
    const std::string preview = R"({
      "my_empire_name": "Nordholm", "my_formation": 6002, "my_empire_hero": 301012, "my_fleets": [{"fleetId": 11}],
      "buff": {"attack": 5, "hp": 6, "aim": 7, "evasion": 8, "score": 9},
      "enemy_empire_name": "Sudmark", "enemy_formation": 6004, "enemy_empire_hero": 402031,
      "enemy_fleets": [{"fleetId": 21, "shipNumber": 9, "shipMaxOutput": 12, "weaponKind": 3, "heroName": "Ulf"}, null]})";
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarBattle_Situation>(screen, 7001, 14), "War_BattlePreview", preview));
    auto& situation = PlayerWarSituation::Instance();
    // The reply names no side, so this value cannot have been read from it; SetUp's empire has
    // side 1.
    EXPECT_EQ(situation.GetEnemySideKind(), EmpireSideKind::Tessal);
    ASSERT_NE(situation.GetEnemyCommander(), nullptr);
    EXPECT_EQ(situation.GetEnemyCommander()->name, "Sudmark");
    EXPECT_EQ(situation.GetEnemyCommander()->imageId, 402031);
    EXPECT_EQ(situation.GetEnemyPresetFormation(), 6004);
    const auto fleets = situation.GetEnemyFleetList();
    ASSERT_FALSE(fleets.empty());
    ASSERT_TRUE(fleets[0]);
    // The reply's "weaponKind" is stored as weaponId.
    EXPECT_EQ(fleets[0]->weaponId, 3);
    EXPECT_EQ(fleets[0]->shipMaxOutput, 12);
    EXPECT_EQ(situation.GetBuff().score, 9);

    // Without bonuses or fleets the enemy side is still replaced and the bonuses are 0.
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarBattle_Situation>(screen, 7002, 0), "War_BattlePreview",
                      R"({"enemy_empire_name": "Lone"})"));
    // This reply names the enemy and nothing else. The fleets and bonuses of the first preview
    // must not show through: the list is empty, the attack bonus is 0 rather than 5, and the
    // formation becomes the default 6001 instead of staying at 6004.
    EXPECT_EQ(situation.GetEnemyCommander()->name, "Lone");
    EXPECT_TRUE(situation.GetEnemyFleetList().empty());
    EXPECT_EQ(situation.GetBuff().attack, 0);
    EXPECT_EQ(situation.GetEnemyPresetFormation(), 6001);
}

TEST_F(HttpActionWarTest, APresetChangeMovesTheEmpireSlotOnlyWhenTheReplyNamesIt) {
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarBattle_ChangePreset>(screen, 2), "War_ChangePreset", R"({"empire": {"uid": 1}})"));
    // Slot 2 was requested, but the reply's empire has no "preset_slot", so the slot stays at 0.
    // The value is taken from the reply and not from the request.
    EXPECT_EQ(PlayerEmpire::Instance()->GetInfo()->preset_slot, 0);
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarBattle_ChangePreset>(screen, 2), "War_ChangePreset",
                      R"({"empire": {"preset_slot": 2}, "daily": []})"));
    EXPECT_EQ(PlayerEmpire::Instance()->GetInfo()->preset_slot, 2);
}

TEST_F(HttpActionWarTest, ARefusalLeavesTheStoresAsTheyWere) {
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarBattle_Enemy>(screen), "War_BattleEnemy", kBattle));
    std::string other = kBattle;
    // The new name has the same 8 letters' length as the old one and marks this payload, so the
    // check on my_empire_name shows which battle is stored.
    other.replace(other.find("Nordholm"), 8, "Changed!");
    server.ClearRoutes();
    server.OnGraphQL("War_BattleEnemy", testsupport::TestReply::Ok(GameReply("War_BattleEnemy", 121, other)));
    EXPECT_FALSE(Complete(std::make_shared<HttpAction_WarBattle_Enemy>(screen)));
    ASSERT_TRUE(failed.has_value());
    // The refusal code reaches the failure callback unchanged, so the caller can tell 121 from the
    // FAILED_Unknown of an unreadable reply.
    EXPECT_EQ(Norvik::Network::ToInt(*failed), 121);
    EXPECT_EQ(PlayerWarBattle::Instance().my_empire_name, "Nordholm");

    // The payload does name a slot, so if the refusal were ignored the slot would become 3 instead
    // of staying at the 0 of SetUp.
    server.OnGraphQL("War_ChangePreset", testsupport::TestReply::Ok(GameReply("War_ChangePreset", 121, R"({"empire": {"preset_slot": 3}})")));
    EXPECT_FALSE(Complete(std::make_shared<HttpAction_WarBattle_ChangePreset>(screen, 3)));
    EXPECT_EQ(PlayerEmpire::Instance()->GetInfo()->preset_slot, 0);
}

} // namespace nettest
