/*
 * Handles what follows a successful hero assignment: it publishes the fleet or island record from
 * the store as the current selection, then, for a fleet, looks in the reply for disbanded ships
 * and shows the refund notice. The caller's continuation `onOk` travels from AfterFleet into the
 * dialog.
 */
#include "hero/HeroAssignReply.h"

#include "core/GameConstant.h"
#include "core/HelperNumber.h"
#include "lobby/LobbyWidgets.h"
#include "player/PlayerFleet.h"
#include "player/PlayerIsland.h"
#include "player/PlayerSelect.h"
#include "ui/DialogConfirm.h"
#include "ui/DialogConfirmItem.h"

#include "engine/text/Format.h"

namespace Norvik::Hero {

using Lobby::widgets::Term;
using Player::PlayerSelect;

bool HeroAssignReply::AfterFleet(std::int64_t fleetId, const Network::HttpResponse& response, std::function<void()> onOk) {
    // Forced, so that subscribers redraw even if the store returns the record already selected. An
    // id the store does not know leaves the selection alone.
    if (auto fleet = Player::PlayerFleet::Instance().GetInfoOrNull(fleetId)) PlayerSelect::Instance().Fleet.SetValueAndForceNotify(fleet);
    // The pointer form of any_cast gives null when the reply carries nothing or another type. In
    // that case false is returned and `onOk` is not run, so the caller has to carry on by itself.
    const auto* extra = std::any_cast<Network::HttpAction_Hero_AssignToFleet::Extra>(&response.extra);
    if (!extra) return false;
    ShowShipDisband(*extra, std::move(onOk));
    return true;
}

void HeroAssignReply::AfterIsland(std::int64_t islandId) {
    if (auto island = Player::PlayerIsland::Instance().GetInfoOrNull(islandId)) PlayerSelect::Instance().Island.SetValueAndForceNotify(island);
}

std::string HeroAssignReply::ShipDisbandSubTitle(const Network::HttpAction_Hero_AssignToFleet::Extra& extra) {
    // Current minus previous: a fleet going from 10 ships to 7 shows -3.
    return engine::text::Format("{0} : {1}", Term("popup_msg_ship_disband_num"),
                                HelperNumber::ToCurreny(extra.fleetCountCur - extra.fleetCountPrev, false));
}

void HeroAssignReply::ShowShipDisband(const Network::HttpAction_Hero_AssignToFleet::Extra& extra, std::function<void()> onOk) {
    auto* dialog = Lobby::widgets::Confirm();
    // With no dialog to close, `onOk` runs at once, so the caller's next step still happens.
    if (!dialog) {
        if (onOk) onOk();
        return;
    }
    dialog->SetViewMode(ViewMode::ConfirmReclaim);
    dialog->SetTitle(Term("popup_title_ship_disband"));
    dialog->SetSubTitle(ShipDisbandSubTitle(extra));
    dialog->SetReclaimList(DialogConfirmItemList{DialogConfirmItemFactory::CreateReclaim(GameConstant::ITEM_ID_GOLD, extra.gold),
                                                 DialogConfirmItemFactory::CreateReclaim(GameConstant::ITEM_ID_MINERAL, extra.mineral)});
    dialog->onOkAfterClosed = std::move(onOk);
    dialog->Show(BoxButton::OK);
}

} // namespace Norvik::Hero
