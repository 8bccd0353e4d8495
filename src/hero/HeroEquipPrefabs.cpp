#include "hero/HeroEquipPrefabs.h"

#include "hero/HeroEquipOne.h"
#include "hero/HeroEquipWindow.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"

namespace Norvik::Hero {

void RegisterHeroEquipPrefabs() {
    engine::PrefabRegistry::Register(HeroEquipOne::kPrefabAddress, &HeroEquipOne::Build);
    engine::PrefabRegistry::Register(HeroEquipWindow::kPrefabAddress, &HeroEquipWindow::Build);
}

} // namespace Norvik::Hero
