/*
 * Binds each pointed tab's store and its two calls to the shared helpers of MissionOneWindow,
 * which do the filling and sending.
 */
#include "mail/MissionPointedWindow.h"

#include "network/actions/HttpActionMission.h"
#include "player/PlayerMissionDay.h"

namespace Norvik::Mail {

template <class TStore, class TListCall, class TRewardCall>
void MissionPointedWindow<TStore, TListCall, TRewardCall>::SetupOnesAndPoint() {
    FillPointed<TStore>();
}

template <class TStore, class TListCall, class TRewardCall>
void MissionPointedWindow<TStore, TListCall, TRewardCall>::Request_InfoList(std::function<void(bool)> completed) {
    // False keeps a failed list query from raising a toast; `completed` still hears of it.
    RequestList<TListCall>(std::move(completed), false);
}

template <class TStore, class TListCall, class TRewardCall>
void MissionPointedWindow<TStore, TListCall, TRewardCall>::Request_GetReward(std::int64_t mission_id) {
    SendPointedReward<TRewardCall, TStore>(mission_id);
}

// The header declares these two instantiations extern, so the code for both tabs is generated
// here, where the included headers supply the store and call types.
template class MissionPointedWindow<Player::PlayerMissionDay, Network::HttpAction_MissionDaily_InfoList,
                                    Network::HttpAction_MissionDaily_GetReward>;
template class MissionPointedWindow<Player::PlayerMissionWeekly, Network::HttpAction_MissionWeekly_InfoList,
                                    Network::HttpAction_MissionWeekly_GetReward>;

}   // namespace Norvik::Mail
