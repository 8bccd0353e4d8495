#include "mail/MissionPrefabs.h"

#include "mail/DailyComplexWindow.h"
#include "mail/DropEventWindow.h"
#include "mail/MissionWindow.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"

namespace Norvik::Mail {

void RegisterMissionPrefabs() {
    engine::PrefabRegistry::Register(MissionWindow::kPrefabAddress, [](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
        return MissionWindow::Build(scene, parent).gameObject();
    });
    engine::PrefabRegistry::Register(MissionOne::kPrefabAddress, &MissionOne::Build);
    engine::PrefabRegistry::Register(DropEventWindow::kPrefabAddress, [](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
        return DropEventWindow::Build(scene, parent).gameObject();
    });
    engine::PrefabRegistry::Register(DropEventItemOne::kPrefabAddress, &DropEventItemOne::Build);
    engine::PrefabRegistry::Register(DailyComplexWindow::kPrefabAddress, [](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
        return DailyComplexWindow::Build(scene, parent).gameObject();
    });
}

}   // namespace Norvik::Mail
