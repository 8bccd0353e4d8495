#pragma once
// The way a war screen enters a battle, for tests that start from the lobby: the ready room's choice
// (a race battle on tile 7), the battle call to the server and, once its reply has filled the battle
// record, the change to the battle scene. The caller pumps frames until the scene is active.
#include "core/GameController.h"
#include "lobby/MainScene.h"
#include "network/actions/HttpActionWar.h"
#include "player/PlayerWarSituation.h"

#include "engine/core/World.h"

#include <memory>

namespace battletest {

// False when there is no lobby to start from; a refused reply leaves the lobby as it is.
inline bool StartRaceBattle(engine::World& world) {
    using namespace Norvik;
    auto* lobby = world.FindObjectOfType<Lobby::MainScene>();
    if (!lobby) return false;
    Player::PlayerWarSituation::Instance().SetHeader(Player::PlayerWarSituationHeader::CreateForRace(Player::PlayerWarKind::RaceTile, 0, 7));
    engine::Ref<Lobby::MainScene> from(lobby);
    std::make_shared<Network::HttpAction_WarBattle_Enemy>(engine::Ref<engine::Behaviour>(lobby))
        ->OnCompleted([from](const Network::HttpResponse&) {
            if (auto* scene = from.Get(); scene && GameController::Instance()) GameController::Instance()->ChangeSceneAsync(*scene, SceneKind::WarBattle);
        })
        ->RequestAsync();
    return true;
}

} // namespace battletest
