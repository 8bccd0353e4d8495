/*
 * Puts a chosen part into a ship slot, either by editing the selected record in place or by asking
 * the server, and ends both routes with a forced notification on the selection.
 */
#include "fleet/FleetPartEquipUtil.h"

#include "lobby/LobbyWidgets.h"
#include "network/actions/HttpActionFleet.h"
#include "player/PlayerFleet.h"
#include "player/PlayerFleetPart.h"
#include "player/PlayerSelect.h"

#include <memory>

namespace Norvik::Fleet {

using Player::PlayerSelect;

bool FleetPartEquipUtil::WriteIntoSelected(int partId, FleetPartKind kind, int deviceNum) {
    auto fleet = PlayerSelect::Instance().Fleet.Value();
    if (!fleet) return false;
    Player::PlayerFleetInfoPartDto(fleet).SetId(partId, kind, deviceNum);
    // The pointer set here is the one read above, so the force is what tells listeners that the
    // record changed inside.
    PlayerSelect::Instance().Fleet.SetValueAndForceNotify(fleet);
    return true;
}

void FleetPartEquipUtil::Request(engine::Behaviour& owner, std::int64_t fleetUid, int partId, FleetPartKind kind, int deviceNum,
                                 std::function<void()> onSuccess, std::function<void()> onFailed) {
    engine::Ref<engine::Behaviour> self(&owner);
    const auto type = Network::HttpAction_Fleet_EquipDevice::EquipmentType(kind, deviceNum);
    auto call = std::make_shared<Network::HttpAction_Fleet_EquipDevice>(self, fleetUid, partId, type);
    call->OnCompleted(
        [self, fleetUid, onSuccess = std::move(onSuccess)](const Network::HttpResponse&) {
            if (!self.Get()) return;
            // Looked up by uid when the reply arrives, so the selection gets the record the store
            // holds then. With none found, the selection stays as it is and `onSuccess` still
            // runs.
            if (auto fleet = Player::PlayerFleet::Instance().GetInfoOrNull(fleetUid)) PlayerSelect::Instance().Fleet.SetValueAndForceNotify(fleet);
            if (onSuccess) onSuccess();
        },
        [self, onFailed = std::move(onFailed)](Network::HttpStatusCode status) {
            if (!self.Get()) return;
            Lobby::widgets::ToastStatus(status);
            if (onFailed) onFailed();
        });
    call->RequestAsync();
}

} // namespace Norvik::Fleet
