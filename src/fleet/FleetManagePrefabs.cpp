/*
 * Makes the manage view's windows and cells creatable by address, then connects the panels a scene
 * has built. Registration pairs each class's `kPrefabAddress` with its `Build` function. Wiring
 * runs on finished panels and hands them the sort popup, the popup root, the mode switch and the
 * owned-fleet list.
 */
#include "fleet/FleetManagePrefabs.h"

#include "fleet/FleetBaloons.h"
#include "fleet/FleetBodyUpgradeWindow.h"
#include "fleet/FleetDesignWindow.h"
#include "fleet/FleetHeroConfirmWindow.h"
#include "fleet/FleetInfoWindow.h"
#include "fleet/FleetOwnWindow.h"
#include "fleet/FleetPartEquipWindow.h"
#include "fleet/ShipOwnWindow.h"

#include "popups/SortPopup.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"

namespace Norvik::Fleet {

// `FleetInfoWindow` looks up the body upgrade window through its own constant,
// "FleetBodyUpgradeWindow", so that text and the address registered here have to stay equal.
void RegisterFleetManagePrefabs() {
    engine::PrefabRegistry::Register(FleetOwnOne::kPrefabAddress, &FleetOwnOne::Build);
    engine::PrefabRegistry::Register(FleetOwnWindow::kPrefabAddress, &FleetOwnWindow::Build);
    engine::PrefabRegistry::Register(FleetInfoWindow::kPrefabAddress, &FleetInfoWindow::Build);
    engine::PrefabRegistry::Register(FleetDisbandWindow::kPrefabAddress, &FleetDisbandWindow::Build);
    engine::PrefabRegistry::Register(FleetHeroConfirmWindow::kPrefabAddress, &FleetHeroConfirmWindow::Build);
    engine::PrefabRegistry::Register(FleetDesignWindow::kPrefabAddress, &FleetDesignWindow::Build);
    engine::PrefabRegistry::Register(FleetPartEquipWindow::kPrefabAddress, &FleetPartEquipWindow::Build);
    engine::PrefabRegistry::Register(FleetPartEquipOne::kPrefabAddress, &FleetPartEquipOne::Build);
    engine::PrefabRegistry::Register(ShipOwnWindow::kPrefabAddress, &ShipOwnWindow::Build);
    engine::PrefabRegistry::Register(ShipOwnOne::kPrefabAddress, &ShipOwnOne::Build);
    engine::PrefabRegistry::Register(FleetBodyUpgradeWindow::kPrefabAddress, &FleetBodyUpgradeWindow::Build);
    engine::PrefabRegistry::Register(FleetInfoBaloon::kPrefabAddress, &FleetInfoBaloon::Build);
    engine::PrefabRegistry::Register(FleetPartBaloon::kPrefabAddress, &FleetPartBaloon::Build);
}

// Each cast gives null for an absent panel or one of another class, and that panel's block is then
// skipped.
void WireFleetManagePanels(const FleetManagePanels& panels, Popups::SortPopup& sortPopup, engine::GameObject& popupRoot,
                           std::function<void(FleetViewMode, Player::PlayerFleet::InfoPtr)> setViewMode) {
    // Resolved first because both other panels receive this pointer; without an owned-fleet list
    // they get null.
    auto* own = dynamic_cast<FleetOwnWindow*>(panels.fleetOwnPanel);
    if (own) {
        own->m_sortPopup = &sortPopup;
        // Copied here, since the information window below still needs the function; only that last
        // use may move it.
        own->m_setViewMode = setViewMode;
    }
    if (auto* design = dynamic_cast<FleetDesignWindow*>(panels.designPanel)) {
        design->m_fleetOwn = own;
        design->m_sortPopup = &sortPopup;
        design->m_popupRoot = &popupRoot;
    }
    if (auto* info = dynamic_cast<FleetInfoWindow*>(panels.infoPanel)) {
        info->m_fleetOwn = own;
        info->m_popupRoot = &popupRoot;
        info->m_setViewMode = std::move(setViewMode);
    }
}

} // namespace Norvik::Fleet
