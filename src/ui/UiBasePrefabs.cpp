/*
 * Registers builder functions under prefab addresses, so that these objects are built from code.
 */
#include "ui/UiBasePrefabs.h"

#include "ui/DialogConfirmOne.h"
#include "ui/ToastMessageOne.h"

#include "engine/assets/AssetSystem.h"

namespace Norvik {

void RegisterUiBasePrefabs() {
    engine::PrefabRegistry::Register(ToastMessageOne::kPrefabAddress, &ToastMessageOne::Build);
    // The dialog tiles share one Build and differ only in the mode. The returned builder holds the
    // mode by value, so it stays valid after this function returns.
    auto tile = [](ViewMode mode) {
        return [mode](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
            return DialogConfirmOne::Build(scene, parent, mode);
        };
    };
    engine::PrefabRegistry::Register(DialogConfirmOne::kRewardPrefab, tile(ViewMode::ConfirmReward));
    engine::PrefabRegistry::Register(DialogConfirmOne::kReclaimPrefab, tile(ViewMode::ConfirmReclaim));
    engine::PrefabRegistry::Register(DialogConfirmOne::kShopPrefab, tile(ViewMode::ConfirmDiaShop));
}

} // namespace Norvik
