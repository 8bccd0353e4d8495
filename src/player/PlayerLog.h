#pragma once
// The one log of the player code: its lines carry the area "player".
#include "engine/core/Log.h"

namespace Norvik::Player {

inline const engine::Log& Log() {
    static const engine::Log log("player");
    return log;
}

} // namespace Norvik::Player
