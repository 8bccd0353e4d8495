#pragma once
// The call that fetches the server's summary of one race-war battle, so the battle-history window can
// post it into the chat as a share card.
#include "network/HttpAction.h"

#include <cstdint>

namespace Norvik::Network {

// The reply's "battle_result", when present, rides on `HttpResponse.extra` as a `ResponseShare::Battle`.
NORVIK_HTTP_ACTION_WITH(HttpAction_Chat_ShareBattle, HttpAction, Chat_ShareBattle, (std::int64_t historyId))

} // namespace Norvik::Network
