#pragma once
// The one log of the network code: its lines carry the area "network".
#include "engine/core/Log.h"

namespace Norvik::Network {

inline const engine::Log& Log() {
    static const engine::Log log("network");
    return log;
}

} // namespace Norvik::Network
