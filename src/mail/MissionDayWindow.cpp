/*
 * Ties the daily missions tab to the base class's pointed templates: the same player store that
 * fills the cells is named again for the claim, so both work on one set of records.
 */
#include "mail/MissionDayWindow.h"

#include "network/actions/HttpActionMission.h"
#include "player/PlayerMissionDay.h"

namespace Norvik::Mail {

void MissionDayWindow::SetupOnesAndPoint() { FillPointed<Player::PlayerMissionDay>(); }

void MissionDayWindow::Request_InfoList(std::function<void(bool)> completed) {
    RequestList<Network::HttpAction_MissionDaily_InfoList>(std::move(completed), false);
}

void MissionDayWindow::Request_GetReward(std::int64_t mission_id) {
    SendPointedReward<Network::HttpAction_MissionDaily_GetReward, Player::PlayerMissionDay>(mission_id);
}

}   // namespace Norvik::Mail
