/*
 * Registers the list cell and the window in one call, so both prefabs become available together.
 */
#include "hero/HeroEquipPrefabs.h"

#include "hero/HeroEquipOne.h"
#include "hero/HeroEquipWindow.h"
#include "hero/HeroPrefabs.h"

#include "engine/core/GameObject.h"

namespace Norvik::Hero {

void RegisterHeroEquipPrefabs() {
    RegisterPrefabs<HeroEquipOne, HeroEquipWindow>();
}

} // namespace Norvik::Hero
