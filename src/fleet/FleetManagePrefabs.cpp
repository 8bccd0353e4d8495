#include "fleet/FleetManagePrefabs.h"

#include "fleet/FleetHeroConfirmWindow.h"
#include "fleet/FleetInfoWindow.h"
#include "fleet/FleetOwnWindow.h"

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

} // namespace Norvik::Fleet
