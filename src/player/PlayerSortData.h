#pragma once
// The sort-and-filter choice per owned list, shared by every screen for the rest of the run: a list reopened
// later shows the same order and filter. Not saved; every start begins with these values. `OrderBy` true
// sorts ascending.
#include "player/SortData.h"

namespace Norvik::Player {

namespace sortdetail {
constexpr SortData::GradeFlag Grades(SortData::GradeComposition c) { return static_cast<SortData::GradeFlag>(c); }
constexpr SortData::GremlinFlag Gremlins(SortData::GremlinComposition c) { return static_cast<SortData::GremlinFlag>(c); }
} // namespace sortdetail

struct PlayerSortDataHero {
    static inline bool OrderBy = false;
    static inline SortData::Group1 Group1 = SortData::Group1::Day;
    static inline SortData::Group2 Group2 = SortData::Group2::Grade;
    static inline SortData::GradeFlag GradeFlag = sortdetail::Grades(SortData::GradeComposition::_hero);
};

struct PlayerSortDataHeroCollection {
    static inline bool OrderBy = false;
    static inline SortData::Group1 Group1 = SortData::Group1::Grade;
    static inline SortData::Group2 Group2 = SortData::Group2::Grade;
    static inline SortData::GradeFlag GradeFlag = sortdetail::Grades(SortData::GradeComposition::_hero);
};

// Two filters: `GradeFlag` over island grades and `Flag` over environments.
struct PlayerSortDataIsland {
    static inline bool OrderBy = false;
    static inline SortData::Group1 Group1 = SortData::Group1::Day;
    static inline SortData::Group2 Grougp2 = SortData::Group2::Grade;
    static inline SortData::GradeFlag GradeFlag = sortdetail::Grades(SortData::GradeComposition::_island);
    static inline SortData::IslandFlag Flag = SortData::IslandFlag::All;
};

struct PlayerSortDataFleet {
    static inline bool OrderBy = false;
    static inline SortData::Group1 Group1 = SortData::Group1::Day;
    static inline SortData::Group2 Grougp2 = SortData::Group2::Grade;
    static inline SortData::FleetFlag Flag = SortData::FleetFlag::All;
};

struct PlayerSortDataWeapon {
    static inline bool OrderBy = false;
    static inline SortData::Group1 Group1 = SortData::Group1::Day;
    static inline SortData::Group2 Grougp2 = SortData::Group2::Grade;
    static inline SortData::FleetWeaponFlag Flag = SortData::FleetWeaponFlag::All;
};

struct PlayerSortDataGremlin {
    static inline bool OrderBy = false;
    static inline SortData::Group1 Group1 = SortData::Group1::Day;
    static inline SortData::Group2 Group2 = SortData::Group2::Gremlin;
    static inline SortData::GremlinFlag GremlinFlag = SortData::GremlinFlag::All;
};

struct PlayerSortDataGremlinBattle {
    static inline bool OrderBy = false;
    static inline SortData::Group1 Group1 = SortData::Group1::Day;
    static inline SortData::Group2 Group2 = SortData::Group2::BattleGremlin;
    static inline SortData::GremlinFlag GremlinBattleFlag = sortdetail::Gremlins(SortData::GremlinComposition::_battle);
};

struct PlayerSortDataGremlinSupport {
    static inline bool OrderBy = false;
    static inline SortData::Group1 Group1 = SortData::Group1::Day;
    static inline SortData::Group2 Group2 = SortData::Group2::SupportGremlin;
    static inline SortData::GremlinFlag GremlinSupportFlag = sortdetail::Gremlins(SortData::GremlinComposition::_support);
};

struct PlayerSortDataGremlinParts {
    static inline bool OrderBy = false;
    static inline SortData::Group1 Group1 = SortData::Group1::Day;
    static inline SortData::Group2 Group2 = SortData::Group2::GremlinParts;
    static inline SortData::GremlinPartsFlag GremlinPartsFlag = SortData::GremlinPartsFlag::All;
};

// Serves the pendant list and the pendant list shown while equipping.
struct PlayerSortDataPendant {
    static inline bool OrderBy = false;
    static inline SortData::Group1 Group1 = SortData::Group1::Day;
    static inline SortData::Group2 Group2 = SortData::Group2::Pendant;
    static inline SortData::PendantFlag PendantFlag = SortData::PendantFlag::All;
};

// Per-list values of the same kinds, declared read-only; nothing sets them, so each reads 0. The live
// choices are the records above.
struct PlayerSortDataFlag {
    static constexpr SortData::Group1 FleetGroup1{};
    static constexpr SortData::Group2 FleetGrougp2{};
    static constexpr SortData::FleetFlag FleetFlag{};
    static constexpr SortData::Group1 HeroGroup1{};
    static constexpr SortData::Group2 HeroGroup2{};
    static constexpr SortData::GradeFlag HeroGradeFlag{};
    static constexpr SortData::Group1 HeroGremlinBattleGroup1{};
    static constexpr SortData::Group2 HeroGremlinBattleGrougp2{};
    static constexpr SortData::GremlinFlag HeroGremlinBattleFlag{};
    static constexpr SortData::Group1 HeroGremlinSupportGroup1{};
    static constexpr SortData::Group2 HeroGremlinSupportGrougp2{};
    static constexpr SortData::GremlinFlag HeroGremlinSupportFlag{};
    static constexpr SortData::Group1 IslandGoup1{};
    static constexpr SortData::Group2 IslandGrougp2{};
    static constexpr SortData::IslandFlag IslandFlag{};
    static constexpr SortData::GradeFlag IslandGradeFlag{};
    static constexpr SortData::Group1 WeaponGroup1{};
    static constexpr SortData::Group2 WeaponGrougp2{};
    static constexpr SortData::FleetWeaponFlag WeaponFlag{};
    static constexpr SortData::Group1 GremlinGroup1{};
    static constexpr SortData::Group2 GremlinGrougp2{};
    static constexpr SortData::GremlinFlag GremlinFlag{};
    static constexpr SortData::Group1 GremlinPartsGroup1{};
    static constexpr SortData::Group2 GremlinPartsGrougp2{};
    static constexpr SortData::GremlinPartsFlag GremlinPartsFlag{};
    static constexpr SortData::Group1 PendantGroup1{};
    static constexpr SortData::Group2 PendantGrougp2{};
    static constexpr SortData::PendantFlag PendantFlag{};
};

// Puts every record back to its start-of-run choice. Tests only.
void ResetPlayerSortDataForTests();

} // namespace Norvik::Player
