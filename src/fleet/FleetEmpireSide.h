#pragma once
// The side of the player's empire, which picks the ship pictures the fleet screens draw.
#include "player/PlayerEmpire.h"

namespace Norvik::Fleet {

// The empire's side; 0 without an empire record.
inline int EmpireSide() {
    const auto empire = Player::PlayerEmpire::CurrentInfo();
    return empire ? empire->side : 0;
}

} // namespace Norvik::Fleet
