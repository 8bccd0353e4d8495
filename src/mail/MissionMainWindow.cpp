/*
 * Fills the main missions tab from the player's record list and sends its requests. A claim first
 * applies its rewards to the claimed cell's mission, then asks for the list again and refills the
 * tab from the answer.
 */
#include "mail/MissionMainWindow.h"

#include "network/actions/HttpActionMission.h"
#include "player/PlayerMissionMain.h"

namespace Norvik::Mail {

void MissionMainWindow::SetupOnesAndPoint() { FillStandard(Player::PlayerMissionMain::Instance().GetRxInfoList()); }

void MissionMainWindow::Request_InfoList(std::function<void(bool)> completed) {
    RequestList<Network::HttpAction_MissionMain_InfoList>(std::move(completed), true);
}

void MissionMainWindow::Request_GetReward(std::int64_t mission_id) {
    engine::Ref<MissionMainWindow> self(this);
    SendReward<Network::HttpAction_MissionMain_GetReward>(mission_id, [self, mission_id](const DialogConfirmItemList* tiles, bool hadResources) {
        auto* me = self.Get();
        if (!me) return;
        me->ApplyRewards(mission_id, tiles, hadResources);
        // Claiming a main mission may open its follow-ups: the list is asked
        // for again.
        me->Request_InfoList([self](bool ok) {
            // A failed refresh leaves the tab as ApplyRewards left it; the Ref is checked again
            // because the window may have closed during this second request.
            if (auto* tab = self.Get(); tab && ok) tab->SetupOnesAndPoint();
        });
    });
}

}   // namespace Norvik::Mail
