/*
 * Ties the roster row's address to its builder, so the recycling list can instantiate it.
 */
#include "fleet/FleetPrefabs.h"

#include "fleet/FleetAllWindow.h"

#include "engine/assets/AssetSystem.h"

namespace Norvik::Fleet {

void RegisterFleetPrefabs() { engine::PrefabRegistry::Register(FleetAllOne::kPrefabAddress, &FleetAllOne::Build); }

} // namespace Norvik::Fleet
