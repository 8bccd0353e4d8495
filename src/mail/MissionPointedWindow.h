#pragma once
// The daily and weekly missions tabs: the standard missions of their store, with the point bar of its point
// missions; a claim shows the point total again before its rewards. The two differ only in their store and
// their two calls.
#include "mail/MissionOneWindow.h"

#include <cstdint>
#include <functional>

namespace Norvik::Network {
class HttpAction_MissionDaily_GetReward;
class HttpAction_MissionDaily_InfoList;
class HttpAction_MissionWeekly_GetReward;
class HttpAction_MissionWeekly_InfoList;
} // namespace Norvik::Network

namespace Norvik::Player {
class PlayerMissionDay;
class PlayerMissionWeekly;
} // namespace Norvik::Player

namespace Norvik::Mail {

template <class TStore, class TListCall, class TRewardCall> class MissionPointedWindow : public MissionOneWindow {
public:
    void SetupOnesAndPoint() override;
    void Request_InfoList(std::function<void(bool)> completed) override;
    void Request_GetReward(std::int64_t mission_id) override;
};

using MissionDayWindow =
    MissionPointedWindow<Player::PlayerMissionDay, Network::HttpAction_MissionDaily_InfoList, Network::HttpAction_MissionDaily_GetReward>;
using MissionWeeklyWindow =
    MissionPointedWindow<Player::PlayerMissionWeekly, Network::HttpAction_MissionWeekly_InfoList, Network::HttpAction_MissionWeekly_GetReward>;

// Instantiated once, where the calls and stores are known (MissionPointedWindow.cpp).
extern template class MissionPointedWindow<Player::PlayerMissionDay, Network::HttpAction_MissionDaily_InfoList,
                                           Network::HttpAction_MissionDaily_GetReward>;
extern template class MissionPointedWindow<Player::PlayerMissionWeekly, Network::HttpAction_MissionWeekly_InfoList,
                                           Network::HttpAction_MissionWeekly_GetReward>;

}   // namespace Norvik::Mail
