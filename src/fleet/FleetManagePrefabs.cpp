#include "fleet/FleetManagePrefabs.h"

#include "fleet/FleetHeroConfirmWindow.h"
#include "fleet/FleetInfoWindow.h"
#include "fleet/FleetOwnWindow.h"

#include "popups/SortPopup.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"

namespace Norvik::Fleet {

void RegisterFleetManagePrefabs() {
    engine::PrefabRegistry::Register(FleetOwnOne::kPrefabAddress, &FleetOwnOne::Build);
    engine::PrefabRegistry::Register(FleetOwnWindow::kPrefabAddress, &FleetOwnWindow::Build);
    engine::PrefabRegistry::Register(FleetInfoWindow::kPrefabAddress, &FleetInfoWindow::Build);
    engine::PrefabRegistry::Register(FleetDisbandWindow::kPrefabAddress, &FleetDisbandWindow::Build);
    engine::PrefabRegistry::Register(FleetHeroConfirmWindow::kPrefabAddress, &FleetHeroConfirmWindow::Build);
}

void WireFleetManagePanels(BaseBehaviour* infoPanel, BaseBehaviour* fleetOwnPanel, Popups::SortPopup& sortPopup,
                           engine::GameObject& popupRoot,
                           std::function<void(FleetViewMode, Player::PlayerFleet::InfoPtr)> setViewMode) {
    auto* own = dynamic_cast<FleetOwnWindow*>(fleetOwnPanel);
    if (own) {
        own->m_sortPopup = &sortPopup;
        own->m_setViewMode = setViewMode;
    }
    if (auto* info = dynamic_cast<FleetInfoWindow*>(infoPanel)) {
        info->m_fleetOwn = own;
        info->m_popupRoot = &popupRoot;
        info->m_setViewMode = std::move(setViewMode);
    }
}

} // namespace Norvik::Fleet
