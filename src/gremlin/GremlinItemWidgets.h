#pragma once
// Small drawing helpers the gremlin equip, pendant and part windows share: the compared value of an
// option row and the sends that hold a window's pending mark until their reply.
#include "network/HttpAction.h"

#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Norvik {
class UIButtonOne;
}

namespace Norvik::Gremlin {

// "45" with no difference, else "45 (<color=green>+15</color>)" or "20 (<color=red>-10</color>)".
std::string CompareText(const std::string& valueText, int difference);

// The paying buttons a window takes out of play while its call is pending.
using PendingButtons = std::vector<engine::Ref<UIButtonOne>>;
void SetInteractable(const PendingButtons& buttons, bool value);

// Sends `call` for `owner` with `owner.*pending` set, and `buttons` not interactable, until its reply;
// then `succeeded` or `refused` runs on the owner unless it went away meanwhile. Refused while a call of
// the owner is still pending.
template <class TOwner>
bool SendPending(TOwner& owner, bool TOwner::*pending, const std::shared_ptr<Network::HttpAction>& call,
                 std::function<void(TOwner&)> succeeded, std::function<void(TOwner&, Network::HttpStatusCode)> refused,
                 PendingButtons buttons = {}) {
    if (owner.*pending) return false;
    owner.*pending = true;
    SetInteractable(buttons, false);
    engine::Ref<TOwner> self(&owner);
    call->OnCompleted(
        [self, pending, buttons, succeeded = std::move(succeeded)](const Network::HttpResponse&) {
            if (auto* me = self.Get()) {
                me->*pending = false;
                SetInteractable(buttons, true);
                succeeded(*me);
            }
        },
        [self, pending, buttons, refused = std::move(refused)](Network::HttpStatusCode status) {
            if (auto* me = self.Get()) {
                me->*pending = false;
                SetInteractable(buttons, true);
                refused(*me, status);
            }
        });
    call->RequestAsync();
    return true;
}

} // namespace Norvik::Gremlin
