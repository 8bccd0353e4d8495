#pragma once
// The base of the mission window's four tabs: a list of mission cells, the claim of one mission at a time
// and the hand-out of what it gave.
#include "mail/MissionOne.h"
#include "mail/MissionPointPanel.h"

#include "ui/BaseOneWindow.h"
#include "ui/DialogConfirmItem.h"

#include "network/HttpAction.h"
#include "player/PlayerMissionInfo.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Norvik::Mail {

class MissionOneWindow : public BaseOneRxInfoWindow<Player::PlayerMissionInfo, MissionOne> {
public:
    static constexpr const char* kPoolKey = "MissionOne";

    void Show(Action completed = {}, bool ani = true) override;
    void Clear() override;
    virtual void GetReward(MissionOne& one);
    virtual void SetupOnesAndPoint() = 0;
    virtual void Request_InfoList(std::function<void(bool)> completed) = 0;
    // Sends the tab's claim for the mission; a second claim while one is pending
    // sends nothing.
    virtual void Request_GetReward(std::int64_t mission_id) = 0;
    // `replyHadResources`: the reply credited its own resources, so the row's
    // amounts are not added.
    void ApplyRewards(std::int64_t mission_id, const DialogConfirmItemList* extra, bool replyHadResources);
    void RemoveAlertReward(std::int64_t mission_id);
    bool IsRewardPending() const { return m_pendingMissionId != 0; }
    std::int64_t PendingMissionId() const { return m_pendingMissionId; }

    engine::Ref<MissionPointPanel> m_pointPanel;

protected:
    // Sends `call` as this tab's claim with the standard failure toast;
    // `onSuccess` runs after the reply.
    template <class Call> void SendReward(std::int64_t missionId, std::function<void(const DialogConfirmItemList*, bool)> onSuccess);
    // The daily and weekly claim: the point total is shown again before the
    // rewards.
    template <class Call, class Store> void SendPointedReward(std::int64_t missionId);
    // Sends the list query `Call`; `completed` hears whether it succeeded, after
    // the failure toast when `toastFailure`.
    template <class Call> void RequestList(std::function<void(bool)> completed, bool toastFailure) {
        SendList(std::make_shared<Call>(this), std::move(completed), toastFailure);
    }
    // The daily and weekly fill: the standard missions of `Store`, then its point
    // missions and point total on the point bar.
    template <class Store> void FillPointed() {
        auto& store = Store::Instance();
        FillStandard(store.GetStdRxInfoList());
        if (auto* panel = m_pointPanel.Get()) {
            panel->SetupOnes(store.GetPointRxInfoList());
            panel->SetTotalPoint(store.TakeTotalPointInStdRxInfoList());
        }
    }
    virtual void OnRewardFailed(int status);
    void FillStandard(const std::vector<std::shared_ptr<engine::ReactiveProperty<std::shared_ptr<Player::PlayerMissionInfo>>>>& list);

    std::int64_t m_pendingMissionId = 0;

private:
    void SendList(std::shared_ptr<Network::HttpAction> call, std::function<void(bool)> completed, bool toastFailure);
    static bool HasResources(const Network::HttpResponse& response);
    static const DialogConfirmItemList* TilesOf(const Network::HttpResponse& response);
};

template <class Call> void MissionOneWindow::SendReward(std::int64_t missionId, std::function<void(const DialogConfirmItemList*, bool)> onSuccess) {
    if (m_pendingMissionId != 0 || missionId <= 0) return;
    m_pendingMissionId = missionId;
    RefreshAllOnes();
    engine::Ref<MissionOneWindow> self(this);
    auto release = [self] {
        if (auto* me = self.Get()) {
            me->m_pendingMissionId = 0;
            me->RefreshAllOnes();
        }
    };
    std::make_shared<Call>(this, missionId)
        ->OnCompleted(
            [release, onSuccess = std::move(onSuccess)](const Network::HttpResponse& response) {
                release();
                if (onSuccess) onSuccess(TilesOf(response), HasResources(response));
            },
            [self, release](Network::HttpStatusCode status) {
                release();
                if (auto* me = self.Get()) me->OnRewardFailed(static_cast<int>(status));
            },
            [release](int) { release(); })
        ->RequestAsync();
}

template <class Call, class Store> void MissionOneWindow::SendPointedReward(std::int64_t missionId) {
    engine::Ref<MissionOneWindow> self(this);
    SendReward<Call>(missionId, [self, missionId](const DialogConfirmItemList* tiles, bool hadResources) {
        auto* me = self.Get();
        if (!me) return;
        if (auto* panel = me->m_pointPanel.Get()) panel->SetTotalPoint(Store::Instance().TakeTotalPointInStdRxInfoList());
        me->ApplyRewards(missionId, tiles, hadResources);
    });
}

}   // namespace Norvik::Mail
