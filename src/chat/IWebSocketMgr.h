#pragma once
// What the game controller needs of the chat socket client: stopping it when the game returns to the
// login scene. The client registers itself here while it lives.
#include "core/SubsystemLink.h"

namespace Norvik::Chat {

class IWebSocketMgr {
public:
    virtual ~IWebSocketMgr() = default;
    // Marks the client stopped (no reconnect) and closes its socket when there is one.
    virtual void Stop() = 0;
};

using WebSocketMgrLink = SubsystemLink<IWebSocketMgr>;

} // namespace Norvik::Chat
