#pragma once
// The log of the battle replay.
#include "engine/core/Log.h"

namespace Norvik::War {

inline const engine::Log& BattleLog() {
    static const engine::Log log("battle");
    return log;
}

} // namespace Norvik::War
