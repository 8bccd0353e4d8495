#pragma once
// What the game needs of the chat socket client: the intro prepares and starts it after the state load;
// the game controller stops it when the game returns to the login scene.
// `WebSocketMgr` registers itself here while it lives.
#include "core/SubsystemLink.h"

namespace Norvik::Chat {

class IWebSocketMgr {
public:
    virtual ~IWebSocketMgr() = default;
    // Marks the client stopped (no reconnect) and closes its socket when there is one.
    virtual void Stop() = 0;
    // Prepares the client for the signed-in player (addresses, handlers); no socket yet.
    virtual void Init() = 0;
    // Opens the socket unless it is open.
    virtual void Run() = 0;
};

using WebSocketMgrLink = SubsystemLink<IWebSocketMgr>;

} // namespace Norvik::Chat
