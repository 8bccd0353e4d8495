#pragma once
// What the hero assignment window and the hero info balloon share around their two assignment calls:
// sending one with the sender's pending mark held until its reply, the selection republished after a
// success, and the disband notice of a fleet assignment that cost ships.
#include "network/HttpAction.h"
#include "network/actions/HttpActionHero.h"

#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Norvik::Hero {

// Sends `call` for `owner`, with `owner.*pending` set until the reply; then `succeeded` or `refused`
// runs on the owner, unless it went away meanwhile. A transport error stays with the request queue.
template <class TOwner>
void SendHeroAssignment(TOwner& owner, bool TOwner::*pending, const std::shared_ptr<Network::HttpAction>& call,
                        std::function<void(TOwner&, const Network::HttpResponse&)> succeeded,
                        std::function<void(TOwner&, Network::HttpStatusCode)> refused) {
    owner.*pending = true;
    engine::Ref<TOwner> self(&owner);
    call->OnCompleted(
        [self, pending, succeeded = std::move(succeeded)](const Network::HttpResponse& response) {
            if (auto* me = self.Get()) {
                me->*pending = false;
                succeeded(*me, response);
            }
        },
        [self, pending, refused = std::move(refused)](Network::HttpStatusCode status) {
            if (auto* me = self.Get()) {
                me->*pending = false;
                refused(*me, status);
            }
        });
    call->RequestAsync();
}

class HeroAssignReply {
public:
    // After a fleet assignment: the fleet's record is selected again (forced) when the store has it, and
    // when the reply disbanded ships their notice shows; true then, and `onOk` runs once OK closed it.
    static bool AfterFleet(std::int64_t fleetId, const Network::HttpResponse& response, std::function<void()> onOk);
    // After an island assignment: the island's record is selected again (forced) when the store has it.
    static void AfterIsland(std::int64_t islandId);

    // The disband notice: the change in the fleet's ship count (signed) and the refunds, with OK alone.
    static void ShowShipDisband(const Network::HttpAction_Hero_AssignToFleet::Extra& extra, std::function<void()> onOk);
    // The notice's subtitle: "Ships disbanded : -3".
    static std::string ShipDisbandSubTitle(const Network::HttpAction_Hero_AssignToFleet::Extra& extra);
};

} // namespace Norvik::Hero
