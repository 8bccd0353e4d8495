/*
 * Checks the mission stores, their shared base behaviour and the per-record view against one small
 * mission table. The fixture loads that table first, because the day, weekly and commander stores
 * fill themselves from its rows, while the main store stays empty until records are handed to it.
 * Tests then feed records in as a server reply would and read back status, progress, order,
 * visibility and change notifications. The stores are singletons, so what one step writes is still
 * there for the next step of the same test.
 */
#include "player/PlayerMissionDay.h"
#include "player/PlayerMissionMain.h"
#include "player/PlayerInfoJson.h"

#include "PlayerTableDoc.h"

#include "core/SingletonRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Norvik;
using namespace Norvik::Player;

namespace {

// Daily 11..14 standard (13 not in use), 15 a point mission; weekly 21; commander 31; main chain 40 -> 41,
// and 42 without a predecessor.
constexpr const char* kMissions = R"({"mission_list": {"mission_data": [
    {"id": 11, "use": 1, "category": 3, "type": 1, "num": 3, "item1_id": 103, "item1_num": 10, "title": "Win"},
    {"id": 12, "use": 1, "category": 3, "type": 2, "num": 5, "item1_id": 104, "item1_num": 5},
    {"id": 13, "use": 0, "category": 3, "type": 2, "num": 5},
    {"id": 14, "use": 1, "category": 3, "type": 3, "num": 1, "item1_id": 105, "item1_num": 7},
    {"id": 16, "use": 1, "category": 3, "type": 4, "num": 2, "item1_id": 103, "item1_num": 20},
    {"id": 15, "use": 1, "category": 3, "type": 8001, "num": 30},
    {"id": 21, "use": 1, "category": 4, "type": 1, "num": 9},
    {"id": 31, "use": 1, "category": 5, "type": 1, "num": 2},
    {"id": 40, "use": 1, "category": 2, "type": 7, "num": 1, "next_mission1": 41},
    {"id": 41, "use": 1, "category": 2, "type": 7, "num": 2, "prev_mission": 40},
    {"id": 42, "use": 1, "category": 2, "type": 8, "num": 1, "prev_mission": 99},
    {"id": 50, "use": 1, "category": 9, "gold": 0, "mineral": 20, "cash": 0,
     "item1_id": 0, "item1_num": 3, "item2_id": 7, "item2_num": 0, "item3_id": 9, "item3_num": 2, "hero_reward": 3}]}})";

// Leaves every member not passed in at its default. With goal left at 0, a test that still sees a
// goal factor knows the number came from the table row and not from the record.
PlayerMissionInfo Record(std::int64_t id, std::string status, int cur, int goal = 0) {
    PlayerMissionInfo info;
    info.mission_id = id;
    info.status = std::move(status);
    info.cur = cur;
    info.goal = goal;
    return info;
}

// Copies the record into a new object, so a store that keeps the pointer never shares it with the
// case table or with another call.
std::shared_ptr<PlayerMissionInfo> Shared(const PlayerMissionInfo& info) { return std::make_shared<PlayerMissionInfo>(info); }

// Keeps the order of the list it is given, so comparing the result checks sorting as well as
// membership.
std::vector<std::int64_t> Ids(const std::vector<std::shared_ptr<PlayerMissionDay::RxInfo>>& list) {
    std::vector<std::int64_t> ids;
    for (const auto& e : list) ids.push_back(e->Value()->mission_id);
    return ids;
}

// Applies the table straight after the reset and before a test body touches a store, since the
// seeded counts depend on its rows. The reset on the way out keeps the table and the records from
// reaching the next test.
struct PlayerMissionTest : ::testing::Test {
    PlayerMissionTest() {
        SingletonRegistry::ResetAllForTests();
        EXPECT_TRUE(MissionDataTable::Instance().ApplyDocument(fixture::TableDoc(kMissions)));
    }
    ~PlayerMissionTest() override { SingletonRegistry::ResetAllForTests(); }
};

// Expected ids follow the table's row order, which is why 15 comes after 16. Row 13 is left out
// because its use is 0, and each list takes only its own category: five daily rows, one weekly,
// one commander.
TEST_F(PlayerMissionTest, SeededListsHoldEveryMissionInUseAsRunning) {
    auto& day = PlayerMissionDay::Instance();
    std::vector<std::int64_t> ids;
    for (const auto& info : day.GetInfoList()) {
        ids.push_back(info->mission_id);
        EXPECT_EQ(info->status, "N");
        EXPECT_EQ(info->cur, 0);
    }
    EXPECT_EQ(ids, (std::vector<std::int64_t>{11, 12, 14, 16, 15}));
    EXPECT_EQ(day.GetInfoById(12)->goal, 5);
    EXPECT_EQ(PlayerMissionWeekly::Instance().Count(), 1);
    EXPECT_EQ(PlayerMissionCommander::Instance().Count(), 1);
    EXPECT_EQ(PlayerMissionMain::Instance().Count(), 0) << "main missions come only from the server";

    // Moves 11 away from its seeded state first; otherwise the check after Clear would pass even
    // if Clear did nothing.
    day.UpdateInfo(Shared(Record(11, "R", 3, 3)), false);
    day.Clear();
    EXPECT_EQ(day.GetInfoById(11)->status, "N") << "clear seeds the table's records again";
    EXPECT_EQ(day.Count(), 5);
}

// A reply is taken when its status differs or, with the same running status, when its cur is
// higher. When it is not taken, the whole reply is dropped, goal included, and no subscriber hears
// of it.
TEST_F(PlayerMissionTest, ReplyCheckTakesStatusChangesAndMoreProgressOnly) {
    struct Case {
        const char* name;
        PlayerMissionInfo stored, reply;
        std::string status;
        int cur, goal;
        int notified;
    };
    // In the first row the reply says 1 of 4 against a stored 2 of 3, and 2 of 3 stays: the new
    // goal does not slip in alone. In the third, cur rises from 1 to 2, so goal 4 comes along with
    // it. Once both sides are C, a cur of 5 no longer counts as progress.
    const Case cases[] = {
        {"running, less progress", Record(11, "N", 2, 3), Record(11, "N", 1, 4), "N", 2, 3, 0},
        {"running, same progress", Record(11, "N", 2, 3), Record(11, "N", 2, 4), "N", 2, 3, 0},
        {"running, more progress", Record(11, "N", 1, 3), Record(11, "N", 2, 4), "N", 2, 4, 1},
        {"completed without progress", Record(11, "N", 2, 3), Record(11, "C", 2, 3), "C", 2, 3, 1},
        {"completed both, other progress", Record(11, "C", 3, 3), Record(11, "C", 5, 3), "C", 3, 3, 0},
        {"rewarded", Record(11, "C", 3, 3), Record(11, "R", 3, 3), "R", 3, 3, 1},
    };
    // All cases share the entry of mission 11, so each one first overwrites what the last one
    // left. Subscribing comes after that write, so the counter sees the reply alone. The counter
    // is declared before the subscription and therefore outlives it, which the capture by
    // reference needs.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& day = PlayerMissionDay::Instance();
        day.UpdateInfo(Shared(c.stored), false);
        PlayerMissionDay::RxInfoPtr entry;
        ASSERT_TRUE(day.FindRxInfoById(11, entry));
        int notified = 0;
        auto sub = entry->SubscribeChanges([&](const auto&) { ++notified; });
        day.UpdateStatusCurByNew(entry->Value(), c.reply);
        EXPECT_EQ(notified, c.notified);
        const auto& info = day.GetInfoById(11);
        EXPECT_EQ(info->status, c.status);
        EXPECT_EQ(info->cur, c.cur);
        EXPECT_EQ(info->goal, c.goal);
    }
}

// A seeded store treats the table as the full set of ids: 12 is updated, 77 is ignored and the
// count stays at five. The main store differs, as it can add records.
TEST_F(PlayerMissionTest, ListUpdatesDropIdsTheTableDidNotSeed) {
    auto& day = PlayerMissionDay::Instance();
    day.UpdateInfoList({Shared(Record(12, "C", 5, 5)), Shared(Record(77, "N", 1, 1))}, false);
    EXPECT_EQ(day.GetInfoById(12)->status, "C");
    EXPECT_FALSE(day.ExistsById(77));
    EXPECT_EQ(day.Count(), 5);
}

// Within one status the table order holds, giving 11, 16 and then 12, 14. Mission 15 has type 8001
// and appears in the point list instead. The total counts rewarded missions only, so the 10 and 20
// points of 11 and 16, still at C, are not in it.
TEST_F(PlayerMissionTest, StandardMissionsSortByStatusAndHandOutPoints) {
    auto& day = PlayerMissionDay::Instance();
    day.UpdateInfoList({Shared(Record(11, "C", 3, 3)), Shared(Record(12, "R", 5, 5)), Shared(Record(14, "R", 1, 1)),
                        Shared(Record(16, "C", 2, 2))},
                       false);
    EXPECT_EQ(Ids(day.GetStdRxInfoList()), (std::vector<std::int64_t>{11, 16, 12, 14})) << "C, C, N would be next, then R";
    EXPECT_EQ(Ids(day.GetPointRxInfoList()), (std::vector<std::int64_t>{15}));
    // 12 hands out 5 points of item 104; 14's first reward is item 105, which is no point item.
    EXPECT_EQ(day.TakeTotalPointInStdRxInfoList(), 5);
    // For a point mission the required points are the row's num, here 30. Mission 11 has a num of
    // 3 but is a standard type, so it requires none.
    EXPECT_EQ(PlayerMissionInfoDto(*day.GetInfoById(15)).RequireMissionPoint(), 30);
    EXPECT_EQ(PlayerMissionInfoDto(*day.GetInfoById(11)).RequireMissionPoint(), 0);
}

// Mission 31 is the commander store's only record, so rewarding it is enough to turn the whole
// store inactive.
TEST_F(PlayerMissionTest, StoresAreActiveWhileAMissionInUseIsNotRewarded) {
    auto& commander = PlayerMissionCommander::Instance();
    EXPECT_TRUE(commander.IsActive());
    commander.UpdateInfo(Shared(Record(31, "R", 2, 2)), true);
    EXPECT_FALSE(commander.IsActive());
    EXPECT_FALSE(PlayerMissionMain::Instance().IsActive()) << "an empty store is inactive";
}

// Visibility is worked out from the predecessor's current status, so 41 appears as soon as 40 goes
// from C to R, without any change to 41 itself. A predecessor that the store does not hold, such
// as 99 for mission 42, hides nothing.
TEST_F(PlayerMissionTest, MainMissionStaysHiddenUntilItsPredecessorIsRewarded) {
    auto& main = PlayerMissionMain::Instance();
    main.UpdateInfoListIfNotExistThenCreate(
        {Shared(Record(40, "C", 1, 1)), Shared(Record(41, "N", 0, 2)), Shared(Record(42, "N", 0, 1)), Shared(Record(43, "N", 0, 1))},
        false);
    EXPECT_EQ(main.Count(), 3) << "a record without a table row is not added";
    // Asks the store again on each call, so the same helper shows the list before and after an
    // update.
    auto visibleIds = [&] {
        std::vector<std::int64_t> ids;
        for (const auto& info : main.GetVisibleInfoList()) ids.push_back(info->mission_id);
        return ids;
    };
    EXPECT_EQ(visibleIds(), (std::vector<std::int64_t>{40, 42})) << "42's predecessor is not in the store";

    // Holds on to the record object so that the later pointer comparison can tell an update in
    // place from a replacement.
    auto stored = main.GetInfoById(40);
    int notified = 0;
    PlayerMissionMain::RxInfoPtr entry;
    ASSERT_TRUE(main.FindRxInfoById(40, entry));
    auto sub = entry->SubscribeChanges([&](const auto&) { ++notified; });
    main.UpdateInfoListIfNotExistThenCreate({Shared(Record(40, "R", 1, 1))}, false);
    EXPECT_EQ(notified, 0) << "without force the main store updates silently";
    EXPECT_EQ(main.GetInfoById(40), stored) << "the stored record object stays";
    EXPECT_EQ(stored->status, "R");
    EXPECT_EQ(visibleIds(), (std::vector<std::int64_t>{40, 41, 42}));
    // The Rx list is sorted by status, while the visible list above keeps the order in which the
    // records were added.
    EXPECT_EQ(Ids(main.GetRxInfoList()), (std::vector<std::int64_t>{41, 42, 40})) << "N before R";

    main.UpdateInfo(Shared(Record(41, "C", 2, 2)), true);
    EXPECT_EQ(main.GetInfoById(41)->status, "C");
}

// Row 41 exists in the table, so the status R is the only reason the record is refused.
TEST_F(PlayerMissionTest, RewardedMainMissionIsNotAdded) {
    auto& main = PlayerMissionMain::Instance();
    main.UpdateInfoListIfNotExistThenCreate({Shared(Record(41, "R", 2, 2))}, false);
    EXPECT_EQ(main.Count(), 0);
}

// The category picks the store and the id is then looked up in that store alone. The main store
// needs a record added by hand, since it is not seeded.
TEST_F(PlayerMissionTest, UtilFindsRecordsByCategory) {
    PlayerMissionMain::Instance().AddInfo(Record(40, "C", 1, 1));
    struct Case {
        int category;
        std::int64_t id;
        bool found;
    };
    // 21 exists, but in the weekly store, so asking for it under category 3 fails. Categories 6
    // and 1 lead to no store, even though 11 and 40 are present elsewhere. On failure the out
    // pointer stays null.
    const Case cases[] = {{2, 40, true}, {3, 11, true}, {4, 21, true}, {5, 31, true}, {3, 21, false}, {6, 11, false}, {1, 40, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.category << "/" << c.id);
        std::shared_ptr<PlayerMissionInfo> info;
        EXPECT_EQ(PlayerMissionUtil::FindInfo(c.category, c.id, info), c.found);
        EXPECT_EQ(info != nullptr, c.found);
    }
}

TEST_F(PlayerMissionTest, ViewReadsItsRowOrAnEmptyOne) {
    // Row 50 mixes usable and unusable rewards: gold and cash are 0, the first item has no id and
    // the second no count. That leaves mineral 20 and two of item 9. The hero is not part of this
    // array and is read by its own getter.
    PlayerMissionInfoDto dto(Record(50, "N", 1));
    EXPECT_EQ(dto.GetRewardItemArray(),
              (std::vector<MissionRewardEntry>{{MissionRewardKind::Mineral, 0, 20}, {MissionRewardKind::Item, 9, 2}}));
    EXPECT_EQ(dto.GetRewardHero(), (MissionRewardEntry{MissionRewardKind::Hero, 3, 0}));
    EXPECT_FLOAT_EQ(dto.GetGoalFactor(), 0.0f) << "a row asking for nothing gives 0, not a division by zero";
    EXPECT_EQ(dto.GetCategory(), 9);

    PlayerMissionInfoDto first(Record(40, "C", 1));
    EXPECT_EQ(first.GetNextMissionIds(), (std::vector<int>{41}));
    // The record's own goal is 0 here, so the factor uses the row's num: 1 of 2 gives 0.5.
    EXPECT_FLOAT_EQ(PlayerMissionInfoDto(Record(41, "N", 1)).GetGoalFactor(), 0.5f);
    // Reads the row's 10 points whatever the status is; only the store's total looks at whether
    // the mission was rewarded.
    EXPECT_EQ(PlayerMissionInfoDto(Record(11, "N", 0)).TakeMissionPoint(), 10);

    // An id without a table row must still give a usable view, with empty lists, zeros and an
    // empty title.
    PlayerMissionInfoDto unknown(Record(9999, "N", 1));
    EXPECT_TRUE(unknown.GetRewardItemArray().empty());
    EXPECT_EQ(unknown.GetPrev(), 0);
    EXPECT_EQ(unknown.GetCategory(), 0);
    EXPECT_EQ(unknown.GetTitle(), "");
}

TEST_F(PlayerMissionTest, ReplyListMapsWithMissingAndNullMembers) {
    // Each element tests a different defect: an unknown member, a null, a wrong type, and a value
    // that is no object at all. Only the last one costs an element, so three records remain.
    auto json = engine::json::Parse(R"([
        {"mission_id": 11, "type": 1, "status": "C", "cur": 3, "goal": 3, "extra": true},
        {"mission_id": 12, "status": null, "cur": 4},
        {"mission_id": 14, "cur": "lots"},
        7])");
    ASSERT_TRUE(json);
    auto infos = MakeInfoListFromJson<PlayerMissionInfo>(*json, "daily");
    ASSERT_EQ(infos.size(), 3u) << "an element that is no object is skipped";
    EXPECT_EQ(infos[0]->status, "C");
    EXPECT_EQ(infos[1]->status, "");
    EXPECT_EQ(infos[1]->cur, 4);
    EXPECT_EQ(infos[1]->goal, 0);
    EXPECT_EQ(infos[2]->mission_id, 14) << "a mistyped member keeps its default, the record stays";
    EXPECT_EQ(infos[2]->cur, 0);
    EXPECT_TRUE(MakeInfoListFromJson<PlayerMissionInfo>(engine::json::Value(nullptr), "daily").empty());

    auto& day = PlayerMissionDay::Instance();
    day.UpdateInfoList(infos, false);
    EXPECT_EQ(day.GetInfoById(11)->status, "C");
}

} // namespace
