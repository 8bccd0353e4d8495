/*
 * Registers one builder per address for the account-information holder, the friends window and
 * their cells; it has to run before one of these addresses is instantiated.
 */
#include "lobby/LobbyWindowPrefabs.h"

#include "lobby/FriendWindow.h"
#include "lobby/MyInfoAccountInfo.h"
#include "lobby/MyInfoHeroEquipWindow.h"
#include "lobby/MyInfoRankWindow.h"
#include "lobby/MyInfoTitleWindow.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"

namespace Norvik::Lobby {

void RegisterLobbyWindowPrefabs() {
    engine::PrefabRegistry::Register(MyInfoAccountInfo::TAG, &MyInfoAccountInfo::Build);
    // Wrapped in a lambda because FriendWindow::Build returns the window, while the registry takes
    // a builder that returns the object.
    engine::PrefabRegistry::Register("FriendWindow", [](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
        return FriendWindow::Build(scene, parent).gameObject();
    });
    engine::PrefabRegistry::Register(MyInfoHeroOne::kPrefabAddress, &MyInfoHeroOne::Build);
    engine::PrefabRegistry::Register(MyInfoTitleOne::TAG, &MyInfoTitleOne::Build);
    engine::PrefabRegistry::Register(MyInfoRankOne::TAG, &MyInfoRankOne::Build);
    engine::PrefabRegistry::Register(FriendOwnOne::kPrefabAddress, &FriendOwnOne::Build);
    engine::PrefabRegistry::Register(FriendAddOne::kPrefabAddress, &FriendAddOne::Build);
    engine::PrefabRegistry::Register(FriendRecieveOne::kPrefabAddress, &FriendRecieveOne::Build);
}

} // namespace Norvik::Lobby
