#pragma once
// What the fleet information window needs of the two popups it opens that other screens build: the hero
// assignment window (address "HeroEquipWindow") and the body upgrade window (address
// "FleetBodyUpgradeWindow"). Each of those windows is a `BaseWindow` that also implements its interface
// here; until one is registered under its address the information window logs and opens nothing.
#include "network/actions/HttpActionFleet.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleet.h"
#include "player/PlayerHeroInfo.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Norvik::Fleet {

class FleetOwnWindow;

class IHeroEquipFleetPopup {
public:
    // The post the window fills: an island's governor or a fleet's commander.
    enum class SceneKind : int { Island = 0, Fleet = 1 };

    virtual ~IHeroEquipFleetPopup() = default;
    // The hero who holds the post now; none for an empty post.
    virtual void SetInfoList(std::shared_ptr<Player::PlayerHeroInfo> heroInfoCur) = 0;
    virtual void SetSceneKind(SceneKind kind) = 0;
    virtual void SetFleetUId(std::int64_t fleetUid) = 0;
    // The owned-fleet list behind the window, which it lets follow the sort popup again once closed.
    virtual void SetFleetOwnWindow(FleetOwnWindow* own) = 0;
    // Run after the window has closed following a successful deploy or switch.
    virtual void SetOnDeployed(std::function<void()> onDeployed) = 0;
    virtual void SetOnSwitched(std::function<void()> onSwitched) = 0;
};

class IFleetBodyUpgradePopup {
public:
    virtual ~IFleetBodyUpgradePopup() = default;
    virtual void SetInfo(Player::PlayerFleet::InfoPtr fleet, std::shared_ptr<Player::PlayerEmpireInfo> empire,
                         const Network::FleetCostUpgradeBody& cost) = 0;
};

} // namespace Norvik::Fleet
