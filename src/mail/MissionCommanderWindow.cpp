/*
 * Puts commander missions into cells by position, record i in cell i, and keeps the cell of a
 * rewarded record hidden. When there are more records than cells, the rest come from the asset
 * pool through a callback that applies the same hiding rule. Requests go through the base class's
 * templates, and the answer to a claim is handed to ApplyRewards.
 */
#include "mail/MissionCommanderWindow.h"

#include "mail/MailRewardHandOut.h"

#include "lobby/LobbyWidgets.h"
#include "network/actions/HttpActionMission.h"
#include "player/PlayerMissionDay.h"
#include "ui/AssetPool.h"

#include "engine/core/GameObject.h"

namespace Norvik::Mail {

using Lobby::widgets::EnsurePool;

void MissionCommanderWindow::SetupOnesAndPoint() {
    // Record i to cell i; a rewarded record's cell is hidden.
    const auto list = Player::PlayerMissionCommander::Instance().GetRxInfoList();
    EnsurePool(kPoolKey);
    auto ones = GetAllOnes(true);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i >= ones.size()) {
            AddOneAysnc(kPoolKey, list[i]);
            continue;
        }
        ones[i]->SetRxInfo(list[i]);
        const auto info = list[i]->Value();
        if (info && info->status == Player::PlayerMissionStatus::Rewarded)
            ones[i]->Close(false);
        else
            ones[i]->Show(false);
    }
    // Closes the surplus cells: with 3 records and 5 cells, cells 3 and 4 are closed.
    for (std::size_t i = list.size(); i < ones.size(); ++i) ones[i]->Close(false);
}

void MissionCommanderWindow::AddOneAysnc(const std::string& tagOfAssetPool, const RxInfoPtr& rxInfo) {
    auto* pool = AssetPool::Instance();
    if (!pool) return;
    // The callback can run after the window is gone, so it holds a Ref and checks it instead of
    // using `this`.
    engine::Ref<MissionCommanderWindow> self(this);
    pool->GetOneAysnc(tagOfAssetPool, [self, rxInfo](engine::GameObject* go) {
        auto* me = self.Get();
        if (!me || !go) return;
        auto* one = me->AdoptPooled(go, false);
        if (!one) return;
        one->SetRxInfo(rxInfo);
        // The status is read when the cell arrives, so a mission claimed in the meantime comes up
        // hidden.
        const auto info = rxInfo ? rxInfo->Value() : nullptr;
        if (info && info->status == Player::PlayerMissionStatus::Rewarded)
            one->Close(false);
        else
            one->Show(false);
    });
}

void MissionCommanderWindow::Request_InfoList(std::function<void(bool)> completed) {
    RequestList<Network::HttpAction_MissionCommander_InfoList>(std::move(completed), false);
}

void MissionCommanderWindow::Request_GetReward(std::int64_t mission_id) {
    engine::Ref<MissionCommanderWindow> self(this);
    SendReward<Network::HttpAction_MissionCommander_GetReward>(mission_id, [self, mission_id](const DialogConfirmItemList* tiles, bool hadResources) {
        if (auto* me = self.Get()) me->ApplyRewards(mission_id, tiles, hadResources);
    });
}

// The base handling runs only when ToastNoSlot returns false for the status.
void MissionCommanderWindow::OnRewardFailed(int status) {
    if (!MailRewardHandOut::ToastNoSlot(status)) MissionOneWindow::OnRewardFailed(status);
}

}   // namespace Norvik::Mail
