// The lobby's own server requests, each answering its caller with the outcome alone.
#include "lobby/MainScene.h"

#include "lobby/MainSceneCalls.h"

#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionEvent.h"
#include "network/actions/HttpActionInventory.h"
#include "network/actions/HttpActionWarRace.h"
#include "player/PlayerDropEvent.h"
#include "ui/ToastMessageBox.h"

namespace Norvik::Lobby {

using mainscene::MakeCall;

namespace {

// Sends a call whose outcome is all its caller hears: true on success, false on failure, no message.
template <class TCall>
void RequestOutcome(engine::Behaviour* owner, std::function<void(bool)> completed) {
    auto call = MakeCall<TCall>(owner);
    // The success and failure handlers both need the callback, so they share one copy. Moving it
    // into one of them would leave the other with nothing to call.
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(completed));
    call->OnCompleted(
        [shared](const Network::HttpResponse&) {
            // An empty callback is allowed and simply hears nothing.
            if (*shared) (*shared)(true);
        },
        [shared](Network::HttpStatusCode) {
            if (*shared) (*shared)(false);
        });
    // The call is sent only after its handlers are attached, so an answer cannot come before there
    // is something to receive it.
    call->RequestAsync();
}

} // namespace

// ---- Requests ----

void MainScene::Request_Drop_Event_List(std::function<void(std::vector<Player::PlayerDropEvent::InfoPtr>*)> completed) {
    auto call = MakeCall<Network::HttpAction_DropEvent_InfoList>(this);
    auto shared = std::make_shared<decltype(completed)>(std::move(completed));
    call->OnCompleted(
        [shared](const Network::HttpResponse&) {
            // The caller gets a pointer to the store's own list, not a copy, and must copy what it
            // wants to keep after the callback returns, as OpenEventWindow does. A successful
            // answer with no events gives a pointer to an empty list.
            if (*shared) (*shared)(&Player::PlayerDropEvent::Instance().GetInfoList());
        },
        [shared](Network::HttpStatusCode) {
            // Null means the request failed, which keeps failure distinct from an empty list.
            if (*shared) (*shared)(nullptr);
        });
    call->RequestAsync();
}

void MainScene::Request_Event_MultiQuery(std::function<void(bool)> completed) {
    // Silent on failure, which suits the entry check that waits for it: the check just ends.
    RequestOutcome<Network::HttpAction_Event_MultiQuery>(this, std::move(completed));
}

void MainScene::Request_WarRace_OffLineReport(std::function<void(bool)> completed) {
    // This does not go through RequestOutcome because a failure has to be told to the player. The
    // toast is put up before the callback runs, so callers need not report the error again.
    auto call = MakeCall<Network::HttpAction_WarRace_OffLineReport>(this);
    auto shared = std::make_shared<decltype(completed)>(std::move(completed));
    call->OnCompleted(
        [shared](const Network::HttpResponse&) {
            if (*shared) (*shared)(true);
        },
        [shared](Network::HttpStatusCode status) {
            ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status));
            if (*shared) (*shared)(false);
        });
    call->RequestAsync();
}

void MainScene::Request_WarRace_MapInfo(Callback completed) {
    auto call = MakeCall<Network::HttpAction_WarRace_MapInfo>(this);
    auto shared = std::make_shared<Callback>(std::move(completed));
    call->OnCompleted(
        [shared](const Network::HttpResponse&) {
            // The callback carries no result and runs on success and failure alike, so a caller
            // learns only that the request has ended.
            if (*shared) (*shared)();
        },
        [shared](Network::HttpStatusCode status) {
            ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status));
            if (*shared) (*shared)();
        });
    call->RequestAsync();
}

void MainScene::Request_Event_MonthlyAttendanceList(std::function<void(bool)> completed) {
    RequestOutcome<Network::HttpAction_Event_MonthlyAttendanceList>(this, std::move(completed));
}

void MainScene::Request_SubScriptionInfoList(std::function<void(bool)> completed) {
    RequestOutcome<Network::HttpAction_Event_SubscriptionInfoList>(this, std::move(completed));
}

} // namespace Norvik::Lobby
