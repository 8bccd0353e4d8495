#pragma once
// What the status bar and the game controller need of the lobby's account-information holder: opening
// its profile windows and closing the ones shown. The holder registers itself here while it lives.
#include "core/SubsystemLink.h"

namespace Norvik::Lobby {

class IMyInfoAccountInfo {
public:
    virtual ~IMyInfoAccountInfo() = default;
    // Opens the account-information (profile) windows.
    virtual void Show() = 0;
    // Closes, with animation, each of its windows that is shown.
    virtual void Close() = 0;
};

using MyInfoAccountInfoLink = SubsystemLink<IMyInfoAccountInfo>;

} // namespace Norvik::Lobby
