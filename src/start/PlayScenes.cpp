#include "start/PlayScenes.h"

#include "battle/WarBattleScene.h"
#include "fleet/FleetManagePrefabs.h"
#include "fleet/FleetScene.h"
#include "fleet/PresetScene.h"
#include "fleet/ProduceAllWindow.h"
#include "gremlin/GremlinMakerScene.h"
#include "gremlin/GremlinItemPrefabs.h"
#include "gremlin/GremlinScene.h"
#include "hero/HeroDesignPrefabs.h"
#include "hero/HeroEquipPrefabs.h"
#include "hero/HeroGremlinOwn.h"
#include "hero/HeroRecruitScene.h"
#include "hero/HeroScene.h"
#include "hero/HeroManagePrefabs.h"
#include "hero/HeroSingleBuilder.h"
#include "island/IslandPrefabs.h"
#include "island/IslandScene.h"
#include "lobby/LobbyWindowPrefabs.h"
#include "chat/ChatDashboardWindow.h"
#include "mail/InventoryWindow.h"
#include "mail/MailWindow.h"
#include "lobby/MainScene.h"
#include "mail/MissionPrefabs.h"
#include "science/ScienceInfo.h"
#include "science/ScienceScene.h"
#include "science/TechnologyPrefabs.h"
#include "war/WarSelectScene.h"
#include "war/WarSituationRoomScene.h"
#include "war/WarBountyScene.h"
#include "war/WarCampaignScene.h"
#include "war/WarRaidScene.h"
#include "war/WarBattleResultWindow.h"
#include "war/WarRaceScene.h"

namespace Norvik {

void RegisterPlayScenes() {
    // One line per scene or window family; a scene kind nobody registered fails to load with a log line.
    Lobby::RegisterLobbyWindowPrefabs();
    Mail::RegisterMailPrefabs();
    Chat::RegisterChatPrefabs();
    Mail::RegisterInventoryPrefabs();
    Lobby::MainScene::Register();
    Mail::RegisterMissionPrefabs();
    Island::IslandScene::Register();
    Island::RegisterIslandPrefabs();
    Fleet::FleetScene::Register();
    Fleet::RegisterFleetManagePrefabs();
    Fleet::ProduceAllWindow::Register();
    Fleet::PresetScene::Register();
    Hero::HeroSingleBuilder::Register();
    Hero::RegisterHeroEquipPrefabs();
    Hero::HeroScene::Register();
    Hero::HeroRecruitScene::Register();
    Hero::RegisterHeroDesignPrefabs();
    Hero::RegisterHeroManagePrefabs();
    Hero::RegisterHeroGremlinPrefabs();
    Gremlin::GremlinMakerScene::Register();
    Science::ScienceScene::Register();
    Science::RegisterTechnologyPrefabs();
    Gremlin::RegisterGremlinItemPrefabs();
    Gremlin::GremlinScene::Register();
    Science::ScienceInfo::Register();
    // Registering the battle scene also turns on the opening battle of a new player's first side choice.
    War::WarBattleScene::Register();
    War::WarSelectScene::Register();
    War::WarSituationRoomScene::Register();
    War::WarCampaignScene::Register();
    War::WarBountyScene::Register();
    War::WarRaidScene::Register();
    // The battle scene's result window.
    War::WarBattleResultWindow::Register();
    // The race war and its season result window (also opened by the lobby).
    War::WarRaceScene::Register();
    War::RegisterWarRacePrefabs();
}

} // namespace Norvik
