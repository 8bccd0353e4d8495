#pragma once
// What the player has selected across screens (a hero, an island, a fleet, a technology ...) and a few
// hand-overs between scenes, so a window opened from another knows its subject without an argument.
// Lives for the whole run; `Clear` runs whenever the game goes back to the login scene.
#include "core/EmpireSideKind.h"
#include "core/SceneKind.h"
#include "core/Singleton.h"
#include "player/PlayerGremlinItem.h"

#include "engine/core/Object.h"
#include "engine/rx/ReactiveProperty.h"

#include <cstdint>
#include <memory>
#include <vector>

// Records of the stores and the screen cells that can be selected; the selection only holds them.
namespace Norvik::Player {
struct PlayerHeroInfo;
struct PlayerGremlinInfo;
struct PlayerPendantInfo;
struct PlayerIslandInfo;
struct PlayerFleetInfo;
struct PlayerFleetPartInfo;
struct PlayerFleetPresetInfo;
struct PlayerFormationInfo;
} // namespace Norvik::Player
namespace Norvik::Hero {
class HeroInfoStatus;
class HeroGremlinOwnOne;
class HeroOwnOne;
} // namespace Norvik::Hero
namespace Norvik::Gremlin {
class GremlinOwnOne;
class GremlinPartsOwnOne;
class GremlinMakerDesignOne;
} // namespace Norvik::Gremlin
namespace Norvik::Fleet {
class FleetOwnOne;
class PresetDesignOne;
class FleetFormationOwnOne;
} // namespace Norvik::Fleet
namespace Norvik::Science {
class ScienceLeafTechnology;
class TechnologyOne;
class ReinforceOne;
} // namespace Norvik::Science

namespace Norvik::Player {

class PlayerSelect : public SingletonPlayer<PlayerSelect> {
    friend class SingletonPlayer<PlayerSelect>;
    PlayerSelect() = default;

public:
    // Observers hear of a value that differs from the held one (records and cells by identity);
    // `SetValueAndForceNotify` tells them always.
    template <class T> using Rx = engine::ReactiveProperty<T>;
    template <class T> using RxRecord = engine::ReactiveProperty<std::shared_ptr<T>>;
    template <class T> using RxCell = engine::ReactiveProperty<engine::Ref<T>>;

    EmpireSideKind PrologueEmpire() const { return m_prologueEmpire; }
    void SetPrologueEmpire(EmpireSideKind side) { m_prologueEmpire = side; }
    bool PrologueActive() const { return m_prologueActive; }
    void SetPrologueActive(bool active) { m_prologueActive = active; }

    int EmpireLevel = 0;
    SceneKind Mail_GotoScene = SceneKind::None;
    int Advertisement_GotoChild = 0;
    SceneKind Inven_GotoScene = SceneKind::None;
    bool HERO_FIRE_MODE = false;
    Rx<int> HeroSkillId;
    RxRecord<PlayerHeroInfo> Hero;
    RxCell<Hero::HeroInfoStatus> HeroStat;
    RxCell<Hero::HeroGremlinOwnOne> HeroGremlinOnwnOne;
    RxRecord<PlayerGremlinInfo> Gremlin;
    RxRecord<PlayerGremlinInfo> GremlinHatch;
    std::vector<PlayerGremlinItem> GremlinRewardItems;
    RxRecord<PlayerPendantInfo> Pendant;
    RxCell<Hero::HeroOwnOne> HeroOwnOne;
    RxCell<Gremlin::GremlinOwnOne> GremlinOwnOne;
    RxCell<Gremlin::GremlinPartsOwnOne> GremlinPartsOwnOne;
    RxCell<Gremlin::GremlinMakerDesignOne> GremlinMakerDesignOne;
    Rx<std::int64_t> IslandId;
    Rx<int> BuildingIndex;
    RxRecord<PlayerIslandInfo> Island;
    RxRecord<PlayerIslandInfo> IslandExplore;
    bool VIEW_MODE_MANAGE = false;
    RxRecord<PlayerFleetInfo> Fleet;
    RxRecord<PlayerFleetPartInfo> FleetPart;
    RxRecord<PlayerFleetPresetInfo> FleetPreset;
    RxRecord<PlayerFleetPresetInfo> FleetPresetDeploy;
    RxRecord<PlayerFormationInfo> FleetFormation;
    Rx<int> FleetFormationId;
    RxCell<Fleet::FleetOwnOne> FleetOwnOne;
    RxCell<Fleet::PresetDesignOne> FleetPresetDesignOne;
    RxCell<Fleet::FleetFormationOwnOne> FleetFormationOwnOne;
    bool FLEET_VIEW_MODE_MANAGE = false;
    RxCell<Science::ScienceLeafTechnology> ScienceLeafTechnology;
    RxCell<Science::TechnologyOne> TechnologyOne;
    RxCell<Science::ReinforceOne> ReinforceOne;
    int WarRaceMapTileId = 0;

    // Back to the state of a new sign-in: the prologue side NPC, flags off, every selection none or 0.
    // The observables stay (screens of the next sign-in subscribe again); the three scene hand-overs
    // keep their values.
    void Clear();

private:
    EmpireSideKind m_prologueEmpire{};
    bool m_prologueActive = false;
};

} // namespace Norvik::Player
