#pragma once
// What the lobby hands the windows it opens by address for other subsystems: the drop-event window, the
// daily rewards hub and the race-war result window. Such a window derives from `BaseWindow` and from its
// interface here, and registers its prefab under the lobby's address; the lobby finds it through these.
#include "player/PlayerDropEvent.h"
#include "player/PlayerWarRace.h"

#include <functional>
#include <memory>
#include <vector>

namespace Norvik::Lobby {

class IDropEventWindow {
public:
    virtual ~IDropEventWindow() = default;
    // The events the drop-event reply just listed (an empty list included).
    virtual void SetInfoList(const std::vector<Player::PlayerDropEvent::InfoPtr>& list) = 0;
};

class IDailyComplexWindow {
public:
    virtual ~IDailyComplexWindow() = default;
    // Shows the hub; with `skipRequest` the calendars were just refreshed and are not asked for again.
    virtual void Show(bool skipRequest, std::function<void()> completed, bool ani) = 0;
};

class IWarRaceResultWindow {
public:
    virtual ~IWarRaceResultWindow() = default;
    // The season result to show.
    virtual void SetData(std::shared_ptr<Player::PlayerWarRaceResult::Reward> reward) = 0;
};

} // namespace Norvik::Lobby
