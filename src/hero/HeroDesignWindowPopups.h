#pragma once
// What the hero design window needs of the gremlin equip window that the gremlin screens build (address
// "GremlinEquipWindow"): a `BaseWindow` that also implements this interface. Until one is registered
// under its address the design window logs and opens nothing.
#include "player/PlayerGremlin.h"
#include "player/PlayerGremlinInfo.h"

#include <cstdint>
#include <functional>

namespace Norvik::Hero {

class IGremlinEquipPopup {
public:
    static constexpr const char* kAddress = "GremlinEquipWindow";

    virtual ~IGremlinEquipPopup() = default;
    // A fresh sort control of battle (support) gremlins over the window's sort popup, initialised.
    virtual void SetBattleGremlin() = 0;
    virtual void SetSupportGremlin() = 0;
    // The hero, the slot's kind and the gremlin in the slot now (none for an empty slot); clears the
    // next choice.
    virtual void SetInfo(std::int64_t heroId, Player::GremlinTypeKind type, Player::PlayerGremlin::InfoPtr current) = 0;
    // Run after the window has closed following a successful deploy or switch.
    virtual void SetOnDeployed(std::function<void()> onDeployed) = 0;
    virtual void SetOnSwitched(std::function<void()> onSwitched) = 0;
};

} // namespace Norvik::Hero
