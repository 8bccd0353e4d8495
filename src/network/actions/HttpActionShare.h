#pragma once
// The call that fetches the server's summary of one race-war battle, so the battle-history window can
// post it into the chat as a share card.
#include "network/HttpAction.h"

#include <cstdint>

namespace Norvik::Network {

// The reply's "battle_result", when present, rides on `HttpResponse.extra` as a `ResponseShare::Battle`.
class HttpAction_Chat_ShareBattle : public HttpAction {
public:
    HttpAction_Chat_ShareBattle(engine::Ref<engine::Behaviour> owner, std::int64_t historyId);
    HttpRequestKind Kind() const override { return HttpRequestKind::Chat_ShareBattle; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

} // namespace Norvik::Network
