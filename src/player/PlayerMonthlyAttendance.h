#pragma once
// The attendance calendars of the daily rewards hub: the monthly calendar and the new-player one. The
// server decides the day and the rewards; the event replies replace each calendar wholesale and the hub
// only marks today's reward as shown. Process-wide stores, kept across log-out.
#include "player/PlayerBaseInfo.h"
#include "player/PlayerRewardEntry.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Norvik::Player {

// What `status` of a today's-reward record says.
inline constexpr int kTodayRewardGranted = 5001;
inline constexpr int kTodayRewardToMailbox = 5002;

// A calendar day's rewards are the common entries.
using PlayerAttendanceResource = PlayerRewardResource;
using PlayerAttendanceItem = PlayerRewardItem;
using PlayerAttendanceHero = PlayerRewardHero;
using PlayerAttendanceGremlin = PlayerRewardGremlin;

// Today's reward of a calendar: `status` says granted, sent to the mailbox, or anything else for no reward
// today.
template <class RewardList>
struct PlayerTodayReward {
    int status = 0;
    RewardList reward_list;

    void Clear() { status = 0, reward_list.Clear(); }

    BOOST_DESCRIBE_CLASS(PlayerTodayReward, (), (status, reward_list), (), ())
};

struct PlayerMonthInfo : Model::BaseInfo {
    int month = 0;   // yyyyMM
    int day = 0;
    PlayerRewardEntries reward_list;

    std::int64_t GetId() const override { return std::int64_t(month) * 100 + day; }
};
BOOST_DESCRIBE_STRUCT(PlayerMonthInfo, (), (month, day, reward_list))

struct PlayerMonthAttendance {
    int month = 0;
    int count_day = 0;   // the calendar day of today's cell
    int recent_day = 0;
    bool already = false;   // today's reward was shown (or there is none)

    void Clear() { month = 0, count_day = 0, recent_day = 0, already = true; }
};
BOOST_DESCRIBE_STRUCT(PlayerMonthAttendance, (), (month, count_day, recent_day, already))

using PlayerMonthReward = PlayerTodayReward<PlayerRewardEntries>;

class PlayerMonthlyAttendance : public PlayerBaseInfo<PlayerMonthlyAttendance, PlayerMonthInfo> {
    friend class SingletonPlayer<PlayerMonthlyAttendance>;
    PlayerMonthlyAttendance() = default;

public:
    using MonthInfo = PlayerMonthInfo;
    using MonthAttendance = PlayerMonthAttendance;
    using MonthReward = PlayerMonthReward;
    using RewardList = PlayerRewardEntries;
    using Resource = PlayerAttendanceResource;
    using Item = PlayerAttendanceItem;
    using Hero = PlayerAttendanceHero;
    using Gremlin = PlayerAttendanceGremlin;

    MonthAttendance LastAttendance;
    MonthReward TodayReward;

    // From the first record's date to the same day a month later less one day; empty for an empty
    // calendar or a first record that is no date.
    std::string Period() const;
    bool IsTodayReward() const { return true; }
};

struct PlayerWeeklyRewardList {
    std::vector<PlayerAttendanceResource> resource;
    std::vector<PlayerAttendanceItem> item;

    void Clear() { resource.clear(), item.clear(); }
};
BOOST_DESCRIBE_STRUCT(PlayerWeeklyRewardList, (), (resource, item))

struct PlayerWeekInfo : Model::BaseInfo {
    int day = 0;
    bool check = false;   // the day's reward was received
    PlayerWeeklyRewardList reward_list;

    std::int64_t GetId() const override { return day; }
};
BOOST_DESCRIBE_STRUCT(PlayerWeekInfo, (), (day, check, reward_list))

struct PlayerNewAttendance {
    int count_day = 0;
    int recent_day = 0;
    bool already = false;

    void Clear() { count_day = 0, recent_day = 0, already = true; }
};
BOOST_DESCRIBE_STRUCT(PlayerNewAttendance, (), (count_day, recent_day, already))

using PlayerWeekReward = PlayerTodayReward<PlayerWeeklyRewardList>;

// The new-player attendance calendar.
class PlayerWeeklyAttendance : public PlayerBaseInfo<PlayerWeeklyAttendance, PlayerWeekInfo> {
    friend class SingletonPlayer<PlayerWeeklyAttendance>;
    PlayerWeeklyAttendance() = default;

public:
    using WeekInfo = PlayerWeekInfo;
    using NewAttendance = PlayerNewAttendance;
    using WeekReward = PlayerWeekReward;
    using RewardList = PlayerWeeklyRewardList;

    NewAttendance LastAttendance;
    WeekReward TodayReward;
};

} // namespace Norvik::Player
