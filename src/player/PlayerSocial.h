#pragma once
// Tells the lobby's sub-menu that a social account was linked: the account window raises it, the
// sub-menu listens while it exists.
#include "core/LoginKind.h"
#include "core/Singleton.h"

#include "engine/rx/Event.h"

namespace Norvik::Player {

class PlayerSocial final : public SingletonPlayer<PlayerSocial> {
public:
    engine::Event<LoginKind> evtConnectChanged;

    void OnBroad_ConnectedSocial(LoginKind kind) { evtConnectChanged.Invoke(kind); }

private:
    friend class SingletonPlayer<PlayerSocial>;
    PlayerSocial() = default;
};

} // namespace Norvik::Player
