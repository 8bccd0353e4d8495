#pragma once
// How the record views ask for their new-arrival badges before the alert stores exist: each link is set
// by its alert store when that store is made, and reads as "no badge" while unset. One plain record for
// the run, reset between tests with the singletons.
#include "core/Singleton.h"

#include <cstdint>
#include <functional>

namespace Norvik::Player {

class PlayerAlertLinks final : public Singleton<PlayerAlertLinks> {
public:
    // The title badge store (`PlayerAlertTitle.IsOnCategory`): a badge is on in that title type.
    std::function<bool(int category)> isTitleOnCategory;
    // The inventory badge store (`PlayerAlertInventory.IsOn`): the item's badge is on.
    std::function<bool(std::int64_t itemId)> isInventoryOn;

    bool IsTitleOnCategory(int category) const { return isTitleOnCategory && isTitleOnCategory(category); }
    bool IsInventoryOn(std::int64_t itemId) const { return isInventoryOn && isInventoryOn(itemId); }

private:
    friend class Singleton<PlayerAlertLinks>;
    PlayerAlertLinks() = default;
};

} // namespace Norvik::Player
