#pragma once
// The two contract calendars of the daily rewards hub (normal and advanced), each granting one reward a
// day while the contract runs. Same shape, two process-wide stores; each event reply empties and
// refills a calendar with its counters.
#include "player/PlayerBaseInfo.h"
#include "player/PlayerMonthlyAttendance.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Norvik::Player {

using PlayerSubscribeResource = PlayerAttendanceResource;

struct PlayerSubscribeRewardList {
    std::vector<PlayerSubscribeResource> resource;

    void Clear() { resource.clear(); }
};
BOOST_DESCRIBE_STRUCT(PlayerSubscribeRewardList, (), (resource))

struct PlayerSubscribeMonthInfo : Model::BaseInfo {
    int day = 0;
    bool check = false;
    PlayerSubscribeRewardList reward_list;

    std::int64_t GetId() const override { return day; }
};
BOOST_DESCRIBE_STRUCT(PlayerSubscribeMonthInfo, (), (day, check, reward_list))

struct PlayerSubscribeSubscription {
    int count = 0;
    int recent_day = 0;   // the calendar day of the latest reward
    bool already = false;

    void Clear() { count = 0, recent_day = 0, already = true; }
};
BOOST_DESCRIBE_STRUCT(PlayerSubscribeSubscription, (), (count, recent_day, already))

using PlayerSubscribeMonthlyReward = PlayerTodayReward<PlayerSubscribeRewardList>;

template <class TPlayer>
class PlayerSubscribe : public PlayerBaseInfo<TPlayer, PlayerSubscribeMonthInfo> {
public:
    PlayerSubscribeSubscription LatestDate;
    PlayerSubscribeMonthlyReward TodayReward;
    bool IsFirst = false;
    bool IsContinues = false;
    bool IsVisible = false;   // whether the hub shows this contract's calendar at all
    int Today = -1;           // -1 when the reply has none

    const auto& MonthInfolist() const { return this->InfoList; }
    std::string Period() const { return {}; }

protected:
    PlayerSubscribe() = default;
};

class PlayerNormalSubscribe : public PlayerSubscribe<PlayerNormalSubscribe> {
    friend class SingletonPlayer<PlayerNormalSubscribe>;
    PlayerNormalSubscribe() = default;
};

class PlayerAdvancedSubscribe : public PlayerSubscribe<PlayerAdvancedSubscribe> {
    friend class SingletonPlayer<PlayerAdvancedSubscribe>;
    PlayerAdvancedSubscribe() = default;
};

} // namespace Norvik::Player
