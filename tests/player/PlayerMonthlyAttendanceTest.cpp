/*
 * Checks the attendance calendar, the two subscription contracts and the event list, mostly by
 * adding records to the singleton stores and reading the derived values back. Reply records are
 * also mapped from JSON directly, to fix what null and absent members turn into. The stores are
 * reset around each test, so a test starts with no days and no events.
 */
#include "player/PlayerMonthlyAttendance.h"
#include "player/PlayerEvent.h"
#include "player/PlayerSubscribe.h"

#include "TableFixture.h"

#include "core/SingletonRegistry.h"

#include <gtest/gtest.h>

using namespace Norvik;
using namespace Norvik::Player;
static constexpr auto& Json = Norvik::Testing::ParseJson;

namespace {

struct PlayerAttendanceTest : ::testing::Test {
    void SetUp() override { SingletonRegistry::ResetAllForTests(); }
    void TearDown() override { SingletonRegistry::ResetAllForTests(); }

    // The month is passed as year and month in one number, 202607 for July 2026, and is stored
    // unchecked, so an impossible date can be added on purpose.
    static void AddDay(int month, int day) {
        auto info = std::make_shared<PlayerMonthInfo>();
        info->month = month;
        info->day = day;
        PlayerMonthlyAttendance::Instance().AddInfo(info);
    }
};

// The period starts on the first stored day and ends one day before the same day of the next
// month: Sep 15 leads to Oct 15, less a day, Oct 14. Jan 31 has no counterpart in February 2027,
// so the end is taken from Feb 28 and becomes Feb 27. Month 13 is no date and gives an empty text.
TEST_F(PlayerAttendanceTest, MonthlyPeriodRunsOneMonthLessADay) {
    struct Case {
        const char* name;
        int month, day;
        const char* expected;
    };
    const Case cases[] = {
        {"a whole July", 202607, 1, "Wed, Jul 1 ~ Fri, Jul 31"},
        {"from the middle of a 30-day month", 202609, 15, "Tue, Sep 15 ~ Wed, Oct 14"},
        {"across the year end", 202612, 10, "Thu, Dec 10 ~ Sat, Jan 9"},
        {"into a short February", 202701, 31, "Sun, Jan 31 ~ Sat, Feb 27"},
        {"a leap February", 202802, 1, "Tue, Feb 1 ~ Tue, Feb 29"},
        {"no date", 202613, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Days of the previous case would otherwise stay in the store and set the start of the
        // period.
        PlayerMonthlyAttendance::Instance().Clear();
        AddDay(c.month, c.day);
        // A second day shows that the text depends on the first record and not on the last one.
        AddDay(c.month, c.day + 1);
        EXPECT_EQ(PlayerMonthlyAttendance::Instance().Period(), c.expected);
    }
    PlayerMonthlyAttendance::Instance().Clear();
    EXPECT_EQ(PlayerMonthlyAttendance::Instance().Period(), "");
}

TEST_F(PlayerAttendanceTest, RecordsMapFromRealShapedRepliesWithMissingAndNullMembers) {
    PlayerMonthInfo info;
    const auto mapped = engine::json::MapTo(Json(R"({"month": 202607, "day": 3, "reward_list":
        {"resource": [{"res_id": 1, "res_cnt": 500}, null], "item": null, "hero": [{"specialhero_id": 7}]}})"),
                                            info);
    EXPECT_TRUE(mapped.Ok()) << mapped.Summary();
    // The id joins month and day into one sortable number: 202607 * 100 + 3 = 20260703.
    EXPECT_EQ(info.GetId(), 20260703);
    // A null inside an array still takes up an element, filled with defaults, whereas a null in
    // place of an array gives an empty list.
    ASSERT_EQ(info.reward_list.resource.size(), 2u);
    EXPECT_EQ(info.reward_list.resource[0].res_cnt, 500);
    EXPECT_EQ(info.reward_list.resource[1].res_id, 0);
    EXPECT_TRUE(info.reward_list.item.empty());
    EXPECT_EQ(info.reward_list.hero[0].specialhero_cnt, 0);

    // A today record without "already" stays not shown; the cleared form says there is nothing to show.
    PlayerMonthAttendance last;
    EXPECT_TRUE(engine::json::MapTo(Json(R"({"month": 202607, "count_day": 3, "recent_day": null})"), last).Ok());
    EXPECT_FALSE(last.already);
    // Clear is not the same as a newly made record: it sets already to true, while a new record
    // has it false.
    last.Clear();
    EXPECT_TRUE(last.already);
    EXPECT_EQ(last.count_day, 0);

    PlayerMonthReward reward;
    EXPECT_TRUE(engine::json::MapTo(Json(R"({"status": 5002, "reward_list": {"item": [{"item_id": 4, "item_cnt": 1}]}})"), reward).Ok());
    EXPECT_EQ(reward.status, kTodayRewardToMailbox);
    reward.Clear();
    EXPECT_EQ(reward.status, 0);
    EXPECT_TRUE(reward.reward_list.item.empty());

    PlayerWeekInfo week;
    EXPECT_TRUE(engine::json::MapTo(Json(R"({"day": 4, "check": true, "reward_list": {"resource": null}})"), week).Ok());
    // A weekly record carries no month, so its id is the plain day number.
    EXPECT_EQ(week.GetId(), 4);
    EXPECT_TRUE(week.check);
}

// Before a reply arrives, Today is -1, which cannot be mistaken for a day, and the period is
// empty.
TEST_F(PlayerAttendanceTest, ContractsStartWithoutADayAndShowNoPeriod) {
    auto& normal = PlayerNormalSubscribe::Instance();
    EXPECT_EQ(normal.Today, -1);
    EXPECT_FALSE(normal.IsVisible);
    EXPECT_EQ(normal.Period(), "");
    EXPECT_FALSE(PlayerAdvancedSubscribe::Instance().LatestDate.already);

    auto day = std::make_shared<PlayerSubscribeMonthInfo>();
    EXPECT_TRUE(engine::json::MapTo(Json(R"({"day": 2, "check": false, "reward_list": {"resource": [{"res_id": 3, "res_cnt": 50}]}})"), *day).Ok());
    normal.AddInfo(day);
    EXPECT_EQ(normal.MonthInfolist().size(), 1u);
    EXPECT_TRUE(PlayerAdvancedSubscribe::Instance().IsEmpty()) << "the two contracts are separate stores";
}

TEST_F(PlayerAttendanceTest, EventKindsAndActivity) {
    auto& events = PlayerEvent::Instance();
    int uid = 1;
    // Three kinds of entry: one with time left, one with category 0, and one whose time is 0. The
    // category list leaves out only the 0, so an event that has run out is still listed; activity
    // is a separate question that also looks at remain_time.
    for (auto [category, remain] : {std::pair{3101, 10}, {0, 10}, {10000000, 0}}) {
        auto info = std::make_shared<PlayerEventInfo>();
        info->uid = uid++;
        info->category = category;
        info->remain_time = remain;
        events.AddInfo(info);
    }
    EXPECT_EQ(events.GetCatergoyList(), (std::vector<int>{3101, 10000000}));
    EXPECT_TRUE(events.IsActivable(EventKind::NormalSubscribe));
    EXPECT_FALSE(events.IsActivable(EventKind::DropEvent)) << "its time has run out";
    // No stored event belongs to this kind, so it is inactive for want of a record, not for want
    // of time.
    EXPECT_FALSE(events.IsActivable(EventKind::NewAttendance));
    EXPECT_EQ(events.GetNullOrInfoByConstantId(12000000), nullptr);
}

} // namespace
