/*
 * Carries the work the mission tabs share: filling the list from pooled cells, sending list
 * queries and applying a finished claim. A tab's claim reply arrives through SendReward in the
 * header, which reads it with TilesOf and HasResources; ApplyRewards then clears the alert, marks
 * the cell and shows the gain.
 */
#include "mail/MissionOneWindow.h"

#include "mail/MailRewardHandOut.h"
#include "mail/MissionWindow.h"

#include "lobby/LobbyWidgets.h"
#include "player/PlayerAlertStores.h"
#include "ui/AssetPool.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"

#include <any>

namespace Norvik::Mail {

using namespace Lobby::widgets;

// The callback holds a Ref because the window may be gone when showing completes. The list is
// scrolled to its top before the caller's own callback runs.
void MissionOneWindow::Show(Action completed, bool ani) {
    engine::Ref<MissionOneWindow> self(this);
    BaseWindow::Show(
        [self, completed = std::move(completed)] {
            if (auto* me = self.Get())
                if (auto* scroll = me->ScrollView()) scroll->SetVerticalNormalizedPosition(1);
            if (completed) completed();
        },
        ani);
}

// The cells go back to the pool under the content object, ready for the next fill, once the base
// has cleared.
void MissionOneWindow::Clear() {
    BaseOneRxInfoWindow::Clear();
    if (auto* pool = AssetPool::Instance())
        if (auto* content = Content()) pool->ReturnChilds(&content->gameObject());
}

void MissionOneWindow::GetReward(MissionOne& one) {
    if (const auto info = one.Info()) Request_GetReward(info->mission_id);
}

// The pool for the key is ensured first, since the fill draws its cells by that same key.
void MissionOneWindow::FillStandard(const RxInfoList& list) {
    EnsurePool(kPoolKey);
    SetRxInfosAsync(kPoolKey, list);
}

void MissionOneWindow::OnRewardFailed(int status) { ToastStatus(static_cast<Network::HttpStatusCode>(status)); }

// The alert goes even when no cell shows the mission. Null or empty `extra` ends in a plain toast;
// otherwise the tiles are handed out.
void MissionOneWindow::ApplyRewards(std::int64_t mission_id, const DialogConfirmItemList* extra, bool replyHadResources) {
    RemoveAlertReward(mission_id);
    if (auto* one = FindOne(mission_id, false)) {
        // Negated so that amounts are credited once: by the reply if it had resources, else from
        // the row.
        one->ApplyRewarded(!replyHadResources);
    }
    if (!extra || extra->empty()) {
        ToastTerm("popup_mission_reward");
        return;
    }
    // The hand-out belongs to the mission window, so switching tabs does not cut it short.
    auto* window = GetComponentInParent<MissionWindow>();
    // An inactive mission window skips the hand-out only; the cell was already updated above.
    if (window && window->gameObject().activeInHierarchy()) window->StartRoutine(MailRewardHandOut::DoGetReward(*extra));
}

void MissionOneWindow::RemoveAlertReward(std::int64_t mission_id) {
    auto& alert = Player::PlayerAlertMission::Instance();
    alert.SetOff(mission_id);
    alert.Save();
}

void MissionOneWindow::SendList(std::shared_ptr<Network::HttpAction> call, std::function<void(bool)> completed, bool toastFailure) {
    // Both outcomes reach `completed`, and a failure is toasted before it hears false.
    call->OnCompleted(
            [completed](const Network::HttpResponse&) {
                if (completed) completed(true);
            },
            [completed, toastFailure](Network::HttpStatusCode status) {
                if (toastFailure) ToastStatus(status);
                if (completed) completed(false);
            })
        ->RequestAsync();
}

bool MissionOneWindow::HasResources(const Network::HttpResponse& response) {
    const auto& payload = response.payload;
    // The key's presence is enough, even if its value is empty.
    return payload && payload->is_object() && payload->as_object().contains("resources");
}

const DialogConfirmItemList* MissionOneWindow::TilesOf(const Network::HttpResponse& response) {
    // The pointer form of any_cast gives null instead of throwing when `extra` holds another type.
    // The result points into the response and lives no longer than it.
    return std::any_cast<DialogConfirmItemList>(&response.extra);
}

}   // namespace Norvik::Mail
