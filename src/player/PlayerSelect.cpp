/*
 * Resets the shared selection in place, one member after another, so until the last line it is a
 * mix of old and new: `Hero` is already none while `Island` still holds its earlier record.
 */
#include "player/PlayerSelect.h"

namespace Norvik::Player {

void PlayerSelect::Clear() {
    m_prologueEmpire = EmpireSideKind::NPC;
    m_prologueActive = false;
    // A plain field, unlike the reactive members below, so no observer hears of its reset; code
    // that shows it has to read it again.
    EmpireLevel = 0;
    HERO_FIRE_MODE = false;
    HeroSkillId.SetValue(0);
    Hero.SetValue(nullptr);
    HeroStat.SetValue(nullptr);
    HeroGremlinOnwnOne.SetValue(nullptr);
    Gremlin.SetValue(nullptr);
    GremlinHatch.SetValue(nullptr);
    GremlinRewardItems.clear();
    Pendant.SetValue(nullptr);
    HeroOwnOne.SetValue(nullptr);
    GremlinOwnOne.SetValue(nullptr);
    GremlinPartsOwnOne.SetValue(nullptr);
    GremlinMakerDesignOne.SetValue(nullptr);
    IslandId.SetValue(0);
    BuildingIndex.SetValue(0);
    Island.SetValue(nullptr);
    IslandExplore.SetValue(nullptr);
    VIEW_MODE_MANAGE = false;
    Fleet.SetValue(nullptr);
    FleetPart.SetValue(nullptr);
    FleetPreset.SetValue(nullptr);
    FleetPresetDeploy.SetValue(nullptr);
    FleetFormation.SetValue(nullptr);
    FleetFormationId.SetValue(0);
    FleetOwnOne.SetValue(nullptr);
    FleetPresetDesignOne.SetValue(nullptr);
    FleetFormationOwnOne.SetValue(nullptr);
    FLEET_VIEW_MODE_MANAGE = false;
    ScienceLeafTechnology.SetValue(nullptr);
    TechnologyOne.SetValue(nullptr);
    ReinforceOne.SetValue(nullptr);
    WarRaceMapTileId = 0;
}

} // namespace Norvik::Player
