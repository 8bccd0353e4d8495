/*
 * Closes the shared popups that are shown, in a fixed order. A kind missing from the list stays
 * open, so a newly added kind must be entered there too.
 */
#include "core/GameCommon.h"

namespace Norvik {

void GameCommon::CloseAllPopups() {
    // (popup, animated) in closing order.
    const std::pair<PopupKind, bool> order[] = {
        {PopupKind::InstantPurchase, true},   {PopupKind::DialogConfirm, false},     {PopupKind::DialogReward, false},
        {PopupKind::DialogReclaim, false},    {PopupKind::DialogExtendSlot, false},  {PopupKind::LevelUpPanel, false},
        {PopupKind::ShareTargetWindow, true}, {PopupKind::UserProfileWindow, true},  {PopupKind::ShareBattleWindow, true},
        {PopupKind::ShareHeroWindow, true},   {PopupKind::ShareGremlinWindow, true},
    };
    for (auto [kind, animated] : order) {
        const PopupHandle& popup = GetPopup(kind);
        // The empty callback means nobody is told when a popup has finished closing.
        if (popup.IsShow()) popup.Close({}, animated);
    }
}

} // namespace Norvik
