#pragma once
// The signed-in player's empire record, which the slot counters and slot rules of the hero, fleet and
// gremlin lists read.
#include "player/PlayerEmpire.h"

namespace Norvik {

// The record; none before the empire store exists or holds one.
inline const Player::PlayerEmpireInfo* CurrentEmpire() {
    auto* store = Player::PlayerEmpire::Instance();
    return store ? store->GetInfo().get() : nullptr;
}

} // namespace Norvik
