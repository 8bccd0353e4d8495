/*
 * Feeds a reply shaped like the server's through the island store and checks what comes out.
 * MakeInfoList turns the JSON into records, AddInfo stores them, and the tests then look them up
 * by uid, status or position, clear their harvest clocks and read their building levels. The store
 * is a singleton filled again before each test, so a test may clear it or change its records
 * freely.
 */
#include "player/PlayerIsland.h"

#include "TableFixture.h"

#include "core/SingletonRegistry.h"
#include "data/IslandTables.h"

#include <gtest/gtest.h>

using namespace Norvik;
using namespace Norvik::Player;
using Norvik::Testing::LoadRows;
using Norvik::Testing::ParseJson;

namespace {

// Shaped like the server's "island" list: one colonised island with most keys, one exploring island
// with few, nulls and a key the client does not know.
constexpr const char* kIslandReply = R"([
  {"uid": 9001, "name": "Ashfall", "status": "N", "slot_index": 2, "max_size": 15, "cur_size": 10, "env": 4,
   "env_rate": 20, "degree": 3, "b_0": 5, "b_1": 4, "b_2": 3, "b_3": 2, "b_4": 1, "b_5": 0,
   "effect_b_0": 55, "effect_b_1": null, "remain_time": 0,
   "b_0_take_cur": 60000, "b_0_take_min": 30000, "b_0_take_max": 3600000,
   "b_1_take_cur": 1000, "b_1_take_min": 30000, "b_1_take_max": 3600000,
   "b_6_take_cur": 5, "b_6_take_min": 10, "b_6_take_max": 100, "new_key": [1, 2]},
  {"uid": 9002, "name": null, "status": "E", "remain_time": 7200000},
  "not a record",
  {"uid": 9003, "status": "F", "degree": 9, "b_1": 8}
])";

class PlayerIslandTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        for (const auto& info : Store().MakeInfoList(ParseJson(kIslandReply))) Store().AddInfo(info);
    }
    void TearDown() override { SingletonRegistry::ResetAllForTests(); }

    static PlayerIsland& Store() { return PlayerIsland::Instance(); }
};

} // namespace

TEST_F(PlayerIslandTest, RepliesMapByKeyAndKeepDefaultsForMissingAndNullMembers) {
    // Four entries give three records: the plain string in the list is skipped without stopping
    // the entries after it.
    ASSERT_EQ(Store().Count(), 3);
    auto ash = Store().GetInfoOrNull(9001);
    ASSERT_TRUE(ash);
    EXPECT_EQ(ash->name, "Ashfall");
    EXPECT_EQ(ash->env, 4);
    EXPECT_EQ(ash->b_0, 5);
    EXPECT_EQ(ash->effect_b_0, 55);
    EXPECT_EQ(ash->effect_b_1, 0);
    EXPECT_EQ(ash->b_0_take_max, 3600000);
    EXPECT_EQ(ash->b_8_take_max, 0);
    auto exploring = Store().GetInfoOrNull(9002);
    EXPECT_EQ(exploring->name, "");
    EXPECT_EQ(exploring->remain_time, 7200000);
    EXPECT_EQ(exploring->degree, 0);
    EXPECT_FALSE(Store().MakeInfo(ParseJson("42")));
}

TEST_F(PlayerIslandTest, LooksIslandsUpByStatus) {
    auto& store = Store();
    EXPECT_EQ(store.GetIdsOnNormalOrExplore(), (std::vector<std::int64_t>{9001, 9002}));
    EXPECT_EQ(store.CountOfStatus({"N", "F"}), 2);
    EXPECT_EQ(store.FindCountByStatus("E"), 1);
    EXPECT_EQ(store.GetInfoByStatus("F")->uid, 9003);
    EXPECT_EQ(store.GetRxInfosByStatus({"E", "F"}).size(), 2u);
    PlayerIsland::InfoPtr found;
    // A failed search returns false and leaves the out pointer empty, so callers can test either
    // one.
    EXPECT_FALSE(store.FindInfoByStatus("O", found));
    EXPECT_FALSE(found);
    EXPECT_TRUE(PlayerIslandUtil::VerifyStatus(store.GetInfoOrNull(9002).get(), {"O", "E"}));
    EXPECT_FALSE(PlayerIslandUtil::VerifyStatus(nullptr, {"N"}));
    // Positions start at 0 and follow the order of the reply. An index past either end gives an
    // empty result, not an error.
    EXPECT_EQ(store.FindRxInfoByIndex(2)->Value()->uid, 9003);
    EXPECT_FALSE(store.FindRxInfoByIndex(3));
    EXPECT_FALSE(store.FindRxInfoByIndex(-1));
    // Only colonised islands count towards building levels.
    EXPECT_EQ(store.GetLevelListByBuildingKind(BuildingKind::MINE), std::vector<int>{4});
    // Island 9003 has a mine of level 8 but status F, so the list above holds only the 4 of island
    // 9001. The council has no stored level, so its list is empty even with a colonised island
    // present.
    EXPECT_TRUE(store.GetLevelListByBuildingKind(BuildingKind::COUNCIL).empty());

    store.Clear();
    EXPECT_EQ(store.CountOfStatus({"N", "E", "F", "O"}), 0);
    EXPECT_FALSE(store.GetInfoByStatus("N"));
    EXPECT_FALSE(store.FindRxInfoByIndex(0));
}

TEST_F(PlayerIslandTest, ClearingTheTakeClocksPublishesTheRecordAsAsked) {
    auto& store = Store();
    auto entry = store.GetRxInfoById(9001);
    int notified = 0;
    auto sub = entry->Subscribe([&](const PlayerIsland::InfoPtr&) { ++notified; });
    // Set back after subscribing, so a call made during Subscribe itself does not count below.
    notified = 0;

    // Only the current values go to 0; the maximum stays. The record is changed in place and the
    // same pointer is set again, so without force subscribers hear nothing although the values
    // differ. Pass true when they must be told.
    auto info = store.ClearTakeResource(9001, false);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->b_0_take_cur, 0);
    EXPECT_EQ(info->b_1_take_cur, 0);
    EXPECT_EQ(info->b_6_take_cur, 0);
    EXPECT_EQ(info->b_0_take_max, 3600000);
    EXPECT_EQ(notified, 0);   // the same record object, set again without force
    store.ClearTakeResource(9001, true);
    EXPECT_EQ(notified, 1);
    EXPECT_FALSE(store.ClearTakeResource(4242, true));
}

TEST_F(PlayerIslandTest, BuildingLevelsByKindStopAtTheRefinery) {
    LoadRows<IslandBuildingTable>(R"([{"id":1,"name":"Hall","desc":"Gold","gold":100,"mine":50,"ap":9,"effect":12.7},
                                      {"id":2,"name":"Mine"},{"id":3},{"id":4},{"id":5},{"id":6,"name":"Refinery"},{"id":7,"name":"Council"}])");
    auto ash = Store().GetInfoOrNull(9001);
    // Levels are stored up to the refinery, in b_5. Setting a council level is ignored, so the 9
    // written next reads back as 0.
    PlayerIsland::SetLevel(*ash, BuildingKind::REFINERY, 7);
    PlayerIsland::SetLevel(*ash, BuildingKind::COUNCIL, 9);
    EXPECT_EQ(ash->b_5, 7);
    EXPECT_EQ(ash->GetLevel(BuildingKind::COUNCIL), 0);

    // Joins the level from the record with the name, costs and effect from the table row. The
    // effect is cut from 12.7 to 12 and comes from the row, not from the 55 the record holds in
    // effect_b_0.
    auto hall = PlayerIsland::BuildingInfo::Create(*ash, BuildingKind::CITYHALL);
    EXPECT_EQ(hall.name, "Hall");
    EXPECT_EQ(hall.cur, 5);
    EXPECT_EQ(hall.effect, 12);
    EXPECT_EQ(hall.delta, 12);
    EXPECT_EQ(hall.cost_gold, 100);
    EXPECT_EQ(hall.cost_mineral, 50);
    EXPECT_EQ(hall.cost_ap, 9);
    // The council still gets its name from row 7, though its level can only be 0.
    auto council = PlayerIsland::BuildingInfo::Create(*ash, BuildingKind::COUNCIL);
    EXPECT_EQ(council.name, "Council");
    EXPECT_EQ(council.cur, 0);
}
