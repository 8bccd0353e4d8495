#include "player/PlayerSortData.h"

#include "core/SingletonRegistry.h"

namespace Norvik::Player {

void ResetPlayerSortDataForTests() {
    using namespace sortdetail;
    PlayerSortDataHero::OrderBy = false;
    PlayerSortDataHero::Group1 = SortData::Group1::Day;
    PlayerSortDataHero::Group2 = SortData::Group2::Grade;
    PlayerSortDataHero::GradeFlag = Grades(SortData::GradeComposition::_hero);
    PlayerSortDataHeroCollection::OrderBy = false;
    PlayerSortDataHeroCollection::Group1 = SortData::Group1::Grade;
    PlayerSortDataHeroCollection::Group2 = SortData::Group2::Grade;
    PlayerSortDataHeroCollection::GradeFlag = Grades(SortData::GradeComposition::_hero);
    PlayerSortDataIsland::OrderBy = false;
    PlayerSortDataIsland::Group1 = SortData::Group1::Day;
    PlayerSortDataIsland::Grougp2 = SortData::Group2::Grade;
    PlayerSortDataIsland::GradeFlag = Grades(SortData::GradeComposition::_island);
    PlayerSortDataIsland::Flag = SortData::IslandFlag::All;
    PlayerSortDataFleet::OrderBy = false;
    PlayerSortDataFleet::Group1 = SortData::Group1::Day;
    PlayerSortDataFleet::Grougp2 = SortData::Group2::Grade;
    PlayerSortDataFleet::Flag = SortData::FleetFlag::All;
    PlayerSortDataWeapon::OrderBy = false;
    PlayerSortDataWeapon::Group1 = SortData::Group1::Day;
    PlayerSortDataWeapon::Grougp2 = SortData::Group2::Grade;
    PlayerSortDataWeapon::Flag = SortData::FleetWeaponFlag::All;
    PlayerSortDataGremlin::OrderBy = false;
    PlayerSortDataGremlin::Group1 = SortData::Group1::Day;
    PlayerSortDataGremlin::Group2 = SortData::Group2::Gremlin;
    PlayerSortDataGremlin::GremlinFlag = SortData::GremlinFlag::All;
    PlayerSortDataGremlinBattle::OrderBy = false;
    PlayerSortDataGremlinBattle::Group1 = SortData::Group1::Day;
    PlayerSortDataGremlinBattle::Group2 = SortData::Group2::BattleGremlin;
    PlayerSortDataGremlinBattle::GremlinBattleFlag = Gremlins(SortData::GremlinComposition::_battle);
    PlayerSortDataGremlinSupport::OrderBy = false;
    PlayerSortDataGremlinSupport::Group1 = SortData::Group1::Day;
    PlayerSortDataGremlinSupport::Group2 = SortData::Group2::SupportGremlin;
    PlayerSortDataGremlinSupport::GremlinSupportFlag = Gremlins(SortData::GremlinComposition::_support);
    PlayerSortDataGremlinParts::OrderBy = false;
    PlayerSortDataGremlinParts::Group1 = SortData::Group1::Day;
    PlayerSortDataGremlinParts::Group2 = SortData::Group2::GremlinParts;
    PlayerSortDataGremlinParts::GremlinPartsFlag = SortData::GremlinPartsFlag::All;
    PlayerSortDataPendant::OrderBy = false;
    PlayerSortDataPendant::Group1 = SortData::Group1::Day;
    PlayerSortDataPendant::Group2 = SortData::Group2::Pendant;
    PlayerSortDataPendant::PendantFlag = SortData::PendantFlag::All;
}

namespace {
[[maybe_unused]] const bool s_registered = [] {
    SingletonRegistry::AddReset(&ResetPlayerSortDataForTests);
    return true;
}();
} // namespace

} // namespace Norvik::Player
