/*
 * Fills the prefab registry and the scene loader with builder functions, so that these windows,
 * panels and the building scene can be created later by address or scene kind.
 */
#include "island/IslandPrefabs.h"

#include "core/SceneLoader.h"
#include "island/BuildingScene.h"
#include "island/IslandDevelopeWindow.h"
#include "island/IslandDiscoverWindow.h"
#include "island/IslandExploreWindow.h"
#include "island/LevelUpHeroPanel.h"
#include "island/RewardResoucePanel.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"

namespace Norvik::Island {

void RegisterIslandPrefabs() {
    engine::PrefabRegistry::Register(IslandDiscoverWindow::kPrefabAddress, &IslandDiscoverWindow::Build);
    engine::PrefabRegistry::Register(IslandDevelopeWindow::kPrefabAddress, &IslandDevelopeWindow::Build);
    engine::PrefabRegistry::Register(IslandExploreWindow::kPrefabAddress, &IslandExploreWindow::Build);
    // `Create` returns the panel component while the registry wants the object that carries it, so
    // a small lambda adapts one to the other.
    engine::PrefabRegistry::Register("LevelUpHeroPanel", [](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
        return LevelUpHeroPanel::Create(scene, parent).gameObject();
    });
    engine::PrefabRegistry::Register("RewardResoucePanel", [](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
        return RewardResoucePanel::Create(scene, parent).gameObject();
    });
    // A scene is looked up by its kind, not by an address string.
    SceneLoader::RegisterScene(SceneKind::IslandBuilding, &BuildingScene::Build);
}

} // namespace Norvik::Island
