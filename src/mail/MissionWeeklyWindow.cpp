/*
 * Binds the shared pointed-window templates to the weekly mission store and the weekly HTTP calls,
 * so that filling the tab and claiming a reward both work on PlayerMissionWeekly.
 */
#include "mail/MissionWeeklyWindow.h"

#include "network/actions/HttpActionMission.h"
#include "player/PlayerMissionDay.h"

namespace Norvik::Mail {

void MissionWeeklyWindow::SetupOnesAndPoint() { FillPointed<Player::PlayerMissionWeekly>(); }

void MissionWeeklyWindow::Request_InfoList(std::function<void(bool)> completed) {
    RequestList<Network::HttpAction_MissionWeekly_InfoList>(std::move(completed), false);
}

void MissionWeeklyWindow::Request_GetReward(std::int64_t mission_id) {
    SendPointedReward<Network::HttpAction_MissionWeekly_GetReward, Player::PlayerMissionWeekly>(mission_id);
}

}   // namespace Norvik::Mail
