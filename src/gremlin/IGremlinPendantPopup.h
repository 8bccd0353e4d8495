#pragma once
// The pendant popup as the gremlin design window opens it from its pendant slot (address
// "PendantEquipWindow"): a `BaseWindow` that also implements this interface. The design window finds the
// window by its prefab address and reaches it through this interface and its `BaseWindow` operations:
// `Init` once (the sort controller), `SetGremlinUId` whenever it draws a gremlin, then on a tap of the
// slot `SetEquippedSlot`, `SetInfoList`, `Show` and the three callbacks. The popup's `onClosed` runs in
// its after-close step, before the chosen callback; the design window uses it to let its owned-gremlin
// list follow the sort popup again.
#include "player/PlayerGremlin.h"
#include "player/PlayerPendant.h"

#include <cstdint>
#include <functional>

namespace Norvik::Gremlin {

class IGremlinPendantPopup {
public:
    static constexpr const char* kAddress = "PendantEquipWindow";

    virtual ~IGremlinPendantPopup() = default;
    // The gremlin whose pendant the popup edits.
    virtual void SetGremlinUId(std::int64_t gremlinUId) = 0;
    virtual std::int64_t GetGremlinUId() const = 0;
    // The pendant the gremlin wears now (none without) and the gremlin whose fitting pendants are listed
    // (none keeps the sort controller's gremlin).
    virtual void SetInfoList(Player::PlayerPendant::InfoPtr pendantInfoCur, Player::PlayerGremlin::InfoPtr gremlinInfo) = 0;
    // Run after the popup has closed following a successful equip, switch or unequip.
    virtual void SetOnDeployed(std::function<void()> onDeployed) = 0;
    virtual void SetOnSwitched(std::function<void()> onSwitched) = 0;
    virtual void SetOnUnequipped(std::function<void()> onUnequipped) = 0;
};

} // namespace Norvik::Gremlin
