#pragma once
// Hands the channel list of the server information to the channel selection panel.
#include "core/Singleton.h"
#include "network/HttpServerInfo.h"

#include <vector>

namespace Norvik::Player {

class PlayerServer : public SingletonPlayer<PlayerServer> {
public:
    std::vector<Network::ChannelInfo> GetInfos() const { return Network::HttpServerInfo::Instance().GetChannelInfos(); }
    // Called with the other store resets; there is nothing to forget.
    void Clear() {}

private:
    friend class SingletonPlayer<PlayerServer>;
    PlayerServer() = default;
};

} // namespace Norvik::Player
