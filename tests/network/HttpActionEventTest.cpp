/*
 * Checks the event calls: the query text each one sends, and how its reply fills the stores for
 * events, monthly attendance, new attendance and the two contracts. The JSON constants are full
 * replies whose counts and statuses the checks look for, while shorter replies written inside the
 * tests show what happens to the parts left out. The stores are singletons, so a test first loads
 * them with a full reply and then sends the partial or refused one. MultiReply() builds the answer
 * for the query that asks for four lists at once.
 */
#include "network/actions/HttpActionEvent.h"

#include "CallFixture.h"
#include "player/PlayerEvent.h"
#include "player/PlayerMonthlyAttendance.h"
#include "player/PlayerSubscribe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace nettest {

using namespace Norvik::Network;
using Norvik::Player::PlayerAdvancedSubscribe;
using Norvik::Player::PlayerEvent;
using Norvik::Player::PlayerMonthlyAttendance;
using Norvik::Player::PlayerNormalSubscribe;
using Norvik::Player::PlayerWeeklyAttendance;

namespace {

// The ids 1 and 2 come back from GetIds() in this order, and the count of 2 shows in later tests
// that the events were left alone.
const std::string kEvents = R"({"event": [{"uid": 1, "name": "Drop", "category": 10000000, "remain_time": 5000},
                                          {"uid": 2, "name": "Month", "category": 0, "remain_time": 1}]})";
// The attendance has already as false and the reward has status 5001 because the reset state of
// the store is true and 0. A later reply without these parts can then be seen to reset them.
const std::string kMonthly = R"({"event_monthly": [{"month": 202612, "day": 1, "reward_list": {"item": [{"item_id": 801, "item_cnt": 1}]}},
                                                   {"month": 202612, "day": 2}],
                                 "monthly_attendance": {"month": 202612, "count_day": 2, "recent_day": 2, "already": false},
                                 "reward": {"status": 5001, "reward_list": {"resource": [{"res_id": 1, "res_cnt": 500}]}}})";
// Three days and a status of 5002 set this calendar apart from the monthly one, which has two days
// and 5001, so a reply written to the wrong store would show.
const std::string kWeekly = R"({"event_weekly": [{"day": 1, "check": true}, {"day": 2}, {"day": 3}],
                                "new_attendance": {"count_day": 2, "recent_day": 1, "already": false},
                                "reward": {"status": 5002, "reward_list": {"item": [{"item_id": 802, "item_cnt": 3}]}}})";
// One reply feeds two stores: sub_normal holds two days with an attendance and a reward, sub_adv
// holds one day and neither of them. The differing values of today, 4 and 9, show which part went
// where.
const std::string kSubscribe = R"({"sub_normal": {"first": true, "continues": false, "visible": true, "today": 4,
                                                  "sub_monthly": [{"day": 1, "check": true}, {"day": 2}],
                                                  "subscription": {"count": 4, "recent_day": 3, "already": false},
                                                  "reward": {"status": 5001, "reward_list": {"resource": [{"res_id": 3, "res_cnt": 30}]}}},
                                   "sub_adv": {"visible": true, "today": 9, "sub_monthly": [{"day": 9}]}})";

// {"data":{"<m1>":{"status":100,"data":<d1>}, ...}}; a data of "" leaves the method without "data".
std::string MultiReply(const std::vector<std::pair<std::string, std::string>>& methods) {
    // For the pairs A with {} and B with an empty string the result is
    // {"data":{"A":{"status":100,"data":{}},"B":{"status":100}}}. The data text is pasted in as it
    // stands, so it has to be valid JSON already.
    std::string out = R"({"data":{)";
    for (size_t i = 0; i < methods.size(); ++i) {
        // The comma goes before every entry but the first, which keeps the object valid for one
        // method as well as for several.
        if (i) out += ",";
        out += "\"" + methods[i].first + R"(":{"status":100)" + (methods[i].second.empty() ? "" : R"(,"data":)" + methods[i].second) + "}";
    }
    // The two braces close the "data" object and the outer one; each method has closed its own in
    // the loop.
    return out + "}}";
}

} // namespace

class HttpActionEventTest : public CallTest {};

TEST_F(HttpActionEventTest, RequestTextsAndKinds) {
    // Each case is a lambda that builds its action when called. The texts are compared exactly,
    // including the space that follows the last method name before the closing brace.
    ExpectTexts({
        [&] {
            return CallText{"four lists", std::make_shared<HttpAction_Event_MultiQuery>(screen), HttpRequestKind::Event_Multi_Query,
                            "query{Event_List SubscriptionInfoList Event_MonthlyAttendanceList NewAttendance_InfoList }"};
        },
        [&] { return CallText{"events", std::make_shared<HttpAction_Event_List>(screen), HttpRequestKind::Event_List, "query{Event_List }"}; },
        [&] {
            return CallText{"monthly", std::make_shared<HttpAction_Event_MonthlyAttendanceList>(screen), HttpRequestKind::Event_MonthlyAttendanceList,
                            "query{Event_MonthlyAttendanceList }"};
        },
        [&] {
            return CallText{"contracts", std::make_shared<HttpAction_Event_SubscriptionInfoList>(screen),
                            HttpRequestKind::Event_SubscriptionInfoLIst, "query{SubscriptionInfoList }"};
        },
        [&] {
            return CallText{"new attendance", std::make_shared<HttpAction_Event_WeeklyAttendanceList>(screen),
                            HttpRequestKind::Event_WeeklyAttendanceList, "query{NewAttendance_InfoList }"};
        },
        [&] { return CallText{"lobby", std::make_shared<HttpAction_Event_MainCall>(screen), HttpRequestKind::Event_MainCall, "query{Main_Call }"}; },
    });
    // Even with a tutorial step active, the event list sends no parameters, so no tutorial id gets
    // into this query.
    tutorial.active = true;
    tutorial.activeId = 1011;
    EXPECT_TRUE(std::make_shared<HttpAction_Event_List>(screen)->GetDataParams().GetParams().empty());
}

TEST_F(HttpActionEventTest, EachListReplacesItsStore) {
    // Each reply is keyed by the method name of its call. For new attendance that name is
    // NewAttendance_InfoList, which differs from the name of the action class.
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_Event_List>(screen), "Event_List", kEvents));
    EXPECT_EQ(PlayerEvent::Instance().GetIds(), (std::vector<std::int64_t>{1, 2}));
    EXPECT_TRUE(PlayerEvent::Instance().IsActivable(Norvik::Player::EventKind::DropEvent));

    ASSERT_TRUE(Reply(std::make_shared<HttpAction_Event_MonthlyAttendanceList>(screen), "Event_MonthlyAttendanceList", kMonthly));
    auto& monthly = PlayerMonthlyAttendance::Instance();
    EXPECT_EQ(monthly.Count(), 2);
    EXPECT_EQ(monthly.LastAttendance.count_day, 2);
    EXPECT_FALSE(monthly.LastAttendance.already);
    EXPECT_EQ(monthly.TodayReward.status, 5001);

    ASSERT_TRUE(Reply(std::make_shared<HttpAction_Event_WeeklyAttendanceList>(screen), "NewAttendance_InfoList", kWeekly));
    auto& weekly = PlayerWeeklyAttendance::Instance();
    EXPECT_EQ(weekly.Count(), 3);
    EXPECT_EQ(weekly.TodayReward.status, 5002);

    ASSERT_TRUE(Reply(std::make_shared<HttpAction_Event_SubscriptionInfoList>(screen), "SubscriptionInfoList", kSubscribe));
    auto& normal = PlayerNormalSubscribe::Instance();
    // All three flags are checked at once: first and visible are true in the reply and continues
    // is false, so neither all true nor all false would pass.
    EXPECT_TRUE(normal.IsFirst && normal.IsVisible && !normal.IsContinues);
    EXPECT_EQ(normal.Today, 4);
    EXPECT_EQ(normal.Count(), 2);
    EXPECT_EQ(normal.LatestDate.count, 4);
    EXPECT_EQ(normal.TodayReward.reward_list.resource.size(), 1u);
    // The advanced contract is filled by the same reply as the normal one, without a call of its
    // own.
    EXPECT_EQ(PlayerAdvancedSubscribe::Instance().Today, 9);

    // The lobby's call changes nothing.
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_Event_MainCall>(screen), "Main_Call", R"({"event": []})"));
    // The reply carried an empty event list, so a count of 0 here would mean that it had been
    // applied.
    EXPECT_EQ(PlayerEvent::Instance().Count(), 2);
}

TEST_F(HttpActionEventTest, MissingMembersAreHandledPerCalendar) {
    // All four stores start out full, so that each partial reply below shows both what it resets
    // and what it keeps.
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_Event_MonthlyAttendanceList>(screen), "Event_MonthlyAttendanceList", kMonthly));
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_Event_WeeklyAttendanceList>(screen), "NewAttendance_InfoList", kWeekly));
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_Event_SubscriptionInfoList>(screen), "SubscriptionInfoList", kSubscribe));
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_Event_List>(screen), "Event_List", kEvents));
    // The same methods are answered with other data from here on, so the routes of the full
    // replies are dropped first.
    server.ClearRoutes();

    // Monthly: the calendar without today's reward resets that reward.
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_Event_MonthlyAttendanceList>(screen), "Event_MonthlyAttendanceList",
                      R"({"event_monthly": [{"month": 202612, "day": 1}]})"));
    auto& monthly = PlayerMonthlyAttendance::Instance();
    EXPECT_EQ(monthly.Count(), 1);
    // Status goes from 5001 to 0 and the resource list from one entry to none. Without this reset
    // the reward of the earlier reply would still be offered as today's.
    EXPECT_EQ(monthly.TodayReward.status, 0);
    EXPECT_TRUE(monthly.TodayReward.reward_list.resource.empty());
    // An attendance missing from the reply also falls back to its reset state, in which already is
    // true.
    EXPECT_TRUE(monthly.LastAttendance.already);

    // New attendance: only the parts the reply carries change.
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_Event_WeeklyAttendanceList>(screen), "NewAttendance_InfoList",
                      R"({"new_attendance": {"count_day": 3}})"));
    auto& weekly = PlayerWeeklyAttendance::Instance();
    // The three days and the reward of the first reply survive, while count_day moves from 2 to 3.
    // The monthly calendar above treats the same gap as a reset, so the two cannot share one rule
    // for missing parts.
    EXPECT_EQ(weekly.Count(), 3);
    EXPECT_EQ(weekly.LastAttendance.count_day, 3);
    EXPECT_EQ(weekly.TodayReward.status, 5002);

    // Contracts: the advanced one alone leaves the normal store empty with its flags and day kept.
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_Event_SubscriptionInfoList>(screen), "SubscriptionInfoList",
                      R"({"sub_adv": {"visible": true, "today": 2, "sub_monthly": [{"day": 1}, {"day": 2}]}})"));
    auto& normal = PlayerNormalSubscribe::Instance();
    // The days, the latest date and the reward are cleared when sub_normal is missing, but IsFirst
    // and Today keep the values of the earlier reply, true and 4.
    EXPECT_EQ(normal.Count(), 0);
    EXPECT_TRUE(normal.LatestDate.already);
    EXPECT_EQ(normal.TodayReward.status, 0);
    EXPECT_TRUE(normal.IsFirst);
    EXPECT_EQ(normal.Today, 4);
    EXPECT_EQ(PlayerAdvancedSubscribe::Instance().Count(), 2);
    EXPECT_EQ(PlayerAdvancedSubscribe::Instance().Today, 2);

    // Events: without the list, or with one of the wrong form, the events stay.
    for (const char* data : {"{}", R"({"event": {"uid": 9}})"}) {
        SCOPED_TRACE(data);
        server.ClearRoutes();
        ASSERT_TRUE(Reply(std::make_shared<HttpAction_Event_List>(screen), "Event_List", data));
        EXPECT_EQ(PlayerEvent::Instance().Count(), 2);
    }
}

TEST_F(HttpActionEventTest, TheFourListQueryAppliesEveryPartItCarries) {
    // The new-attendance store is filled beforehand, since its part of the combined reply has no
    // data and the test has to see that the old days remain.
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_Event_WeeklyAttendanceList>(screen), "NewAttendance_InfoList", kWeekly));
    server.ClearRoutes();
    // The route uses Event_List, the first method named in the query text, though the reply
    // answers all four methods.
    server.OnGraphQL("Event_List", testsupport::TestReply::Ok(MultiReply({{"Event_List", kEvents},
                                                                           {"SubscriptionInfoList", kSubscribe},
                                                                           {"Event_MonthlyAttendanceList", kMonthly},
                                                                           {"NewAttendance_InfoList", ""}})));
    ASSERT_TRUE(Complete(std::make_shared<HttpAction_Event_MultiQuery>(screen)));
    EXPECT_EQ(PlayerEvent::Instance().Count(), 2);
    EXPECT_EQ(PlayerNormalSubscribe::Instance().Count(), 2);
    EXPECT_EQ(PlayerAdvancedSubscribe::Instance().Count(), 1);
    EXPECT_EQ(PlayerMonthlyAttendance::Instance().Count(), 2);
    // The part without data leaves the new-attendance calendar as it was.
    EXPECT_EQ(PlayerWeeklyAttendance::Instance().Count(), 3);
    EXPECT_EQ(PlayerWeeklyAttendance::Instance().TodayReward.status, 5002);
    // One request came from the preparing call and one from the combined query, so the four lists
    // travel together in a single body.
    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(server.Requests()[1].body, "query{Event_List SubscriptionInfoList Event_MonthlyAttendanceList NewAttendance_InfoList }");
}

TEST_F(HttpActionEventTest, ARefusalLeavesTheStoresAsTheyWere) {
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_Event_MonthlyAttendanceList>(screen), "Event_MonthlyAttendanceList", kMonthly));
    server.ClearRoutes();
    // The refused reply carries an empty list on purpose: had it been applied despite status 121,
    // the count would drop from 2 to 0.
    server.OnGraphQL("Event_MonthlyAttendanceList",
                     testsupport::TestReply::Ok(GameReply("Event_MonthlyAttendanceList", 121, R"({"event_monthly": []})")));
    // Complete() is expected to give false here, as the call does not end in success.
    EXPECT_FALSE(Complete(std::make_shared<HttpAction_Event_MonthlyAttendanceList>(screen)));
    EXPECT_EQ(PlayerMonthlyAttendance::Instance().Count(), 2);
    EXPECT_EQ(PlayerMonthlyAttendance::Instance().TodayReward.status, 5001);
}

} // namespace nettest
