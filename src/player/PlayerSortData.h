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

// The members every list's record has: the order, the sort key and the filter view, starting as the list
// starts. `List` is the record itself, so each record has members of its own.
template <class List, SortData::Group1 StartGroup1, SortData::Group2 StartGroup2>
struct PlayerSortChoice {
    static inline bool OrderBy = false;
    static inline SortData::Group1 Group1 = StartGroup1;
    static inline SortData::Group2 Group2 = StartGroup2;
};

struct PlayerSortDataHero : PlayerSortChoice<PlayerSortDataHero, SortData::Group1::Day, SortData::Group2::Grade> {
    static inline SortData::GradeFlag GradeFlag = sortdetail::Grades(SortData::GradeComposition::_hero);
};

struct PlayerSortDataHeroCollection
    : PlayerSortChoice<PlayerSortDataHeroCollection, SortData::Group1::Grade, SortData::Group2::Grade> {
    static inline SortData::GradeFlag GradeFlag = sortdetail::Grades(SortData::GradeComposition::_hero);
};

// Two filters: `GradeFlag` over island grades and `Flag` over environments. The island, fleet and weapon
// records also name their filter view `Grougp2`.
struct PlayerSortDataIsland : PlayerSortChoice<PlayerSortDataIsland, SortData::Group1::Day, SortData::Group2::Grade> {
    static inline SortData::Group2& Grougp2 = Group2;
    static inline SortData::GradeFlag GradeFlag = sortdetail::Grades(SortData::GradeComposition::_island);
    static inline SortData::IslandFlag Flag = SortData::IslandFlag::All;
};

struct PlayerSortDataFleet : PlayerSortChoice<PlayerSortDataFleet, SortData::Group1::Day, SortData::Group2::Grade> {
    static inline SortData::Group2& Grougp2 = Group2;
    static inline SortData::FleetFlag Flag = SortData::FleetFlag::All;
};

struct PlayerSortDataWeapon : PlayerSortChoice<PlayerSortDataWeapon, SortData::Group1::Day, SortData::Group2::Grade> {
    static inline SortData::Group2& Grougp2 = Group2;
    static inline SortData::FleetWeaponFlag Flag = SortData::FleetWeaponFlag::All;
};

struct PlayerSortDataGremlin : PlayerSortChoice<PlayerSortDataGremlin, SortData::Group1::Day, SortData::Group2::Gremlin> {
    static inline SortData::GremlinFlag GremlinFlag = SortData::GremlinFlag::All;
};

struct PlayerSortDataGremlinBattle
    : PlayerSortChoice<PlayerSortDataGremlinBattle, SortData::Group1::Day, SortData::Group2::BattleGremlin> {
    static inline SortData::GremlinFlag GremlinBattleFlag = sortdetail::Gremlins(SortData::GremlinComposition::_battle);
};

struct PlayerSortDataGremlinSupport
    : PlayerSortChoice<PlayerSortDataGremlinSupport, SortData::Group1::Day, SortData::Group2::SupportGremlin> {
    static inline SortData::GremlinFlag GremlinSupportFlag = sortdetail::Gremlins(SortData::GremlinComposition::_support);
};

struct PlayerSortDataGremlinParts
    : PlayerSortChoice<PlayerSortDataGremlinParts, SortData::Group1::Day, SortData::Group2::GremlinParts> {
    static inline SortData::GremlinPartsFlag GremlinPartsFlag = SortData::GremlinPartsFlag::All;
};

// Serves the pendant list and the pendant list shown while equipping.
struct PlayerSortDataPendant : PlayerSortChoice<PlayerSortDataPendant, SortData::Group1::Day, SortData::Group2::Pendant> {
    static inline SortData::PendantFlag PendantFlag = SortData::PendantFlag::All;
};

// Puts every record back to its start-of-run choice. Tests only.
void ResetPlayerSortDataForTests();

} // namespace Norvik::Player
