#pragma once
// The hero windows and cells are registered as prefabs by their class names, as the game does at
// start-up: each one's `Build` under its `kPrefabAddress`.
#include "engine/assets/AssetSystem.h"

namespace Norvik::Hero {

template <class... Prefabs>
void RegisterPrefabs() {
    (engine::PrefabRegistry::Register(Prefabs::kPrefabAddress, &Prefabs::Build), ...);
}

} // namespace Norvik::Hero
