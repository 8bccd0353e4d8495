/*
 * Pairs the prefab address of each of three windows with the static function that builds it, so
 * the registry can map an address to code; only function pointers are passed here.
 */
#include "science/TechnologyPrefabs.h"

#include "science/TechnologyAlienUpgradeWindow.h"
#include "science/TechnologyCompare.h"
#include "science/TechnologyPanelWindow.h"
#include "science/TechnologyUpgradeWindow.h"

#include "engine/assets/AssetSystem.h"

namespace Norvik::Science {

void RegisterTechnologyPrefabs() {
    engine::PrefabRegistry::Register(TechnologyPanelWindow::kPrefabAddress, &TechnologyPanelWindow::Build);
    engine::PrefabRegistry::Register(TechnologyUpgradeWindow::kPrefabAddress, &TechnologyUpgradeWindow::Build);
    engine::PrefabRegistry::Register(TechnologyAlienUpgradeWindow::kPrefabAddress, &TechnologyAlienUpgradeWindow::Build);
}

} // namespace Norvik::Science
