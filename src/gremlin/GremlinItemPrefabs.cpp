/*
 * Ties the address of each gremlin item window and cell to the static Build function that creates
 * it, so code that opens one needs only its address.
 */
#include "gremlin/GremlinItemPrefabs.h"

#include "gremlin/GremlinEquipWindow.h"
#include "gremlin/GremlinPendantOne.h"
#include "gremlin/PartsAllWindow.h"
#include "gremlin/PendantAllWindow.h"
#include "gremlin/PendantEquipWindow.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"

namespace Norvik::Gremlin {

void RegisterGremlinItemPrefabs() {
    // Only the function's pointer is handed over; nothing is built here. A window and the cell its
    // list creates have separate addresses, so both need an entry.
    engine::PrefabRegistry::Register(GremlinEquipWindow::kPrefabAddress, &GremlinEquipWindow::Build);
    engine::PrefabRegistry::Register(PendantEquipWindow::kPrefabAddress, &PendantEquipWindow::Build);
    engine::PrefabRegistry::Register(PendantEquipOne::kPrefabAddress, &PendantEquipOne::Build);
    engine::PrefabRegistry::Register(GremlinPendantOne::kPrefabAddress, &GremlinPendantOne::Build);
    engine::PrefabRegistry::Register(PartsAllWindow::kPrefabAddress, &PartsAllWindow::Build);
    engine::PrefabRegistry::Register(PartsAllOne::kPrefabAddress, &PartsAllOne::Build);
    engine::PrefabRegistry::Register(PendantAllWindow::kPrefabAddress, &PendantAllWindow::Build);
    engine::PrefabRegistry::Register(PendantAllOne::kPrefabAddress, &PendantAllOne::Build);
}

} // namespace Norvik::Gremlin
