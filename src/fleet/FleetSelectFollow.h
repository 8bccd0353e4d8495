#pragma once
// The fleet panels' tie to the selected fleet: a panel redraws on every later selection, while the fleet
// held when it subscribes is left to whoever opens the panel.
#include "player/PlayerFleet.h"
#include "player/PlayerSelect.h"

#include "engine/core/Object.h"
#include "engine/rx/Subscription.h"

namespace Norvik::Fleet {

// Calls `update` on `panel` with each fleet selected from now on, for as long as the panel lives; does
// nothing while `subscription` is still active.
template <class Panel>
void FollowSelectedFleet(engine::Subscription& subscription, Panel& panel, void (Panel::*update)(Player::PlayerFleet::InfoPtr)) {
    if (subscription.IsActive()) return;
    engine::Ref<Panel> self(&panel);
    subscription = Player::PlayerSelect::Instance().Fleet.SubscribeChanges([self, update](const Player::PlayerFleet::InfoPtr& fleet) {
        if (auto* me = self.Get()) (me->*update)(fleet);
    });
}

} // namespace Norvik::Fleet
