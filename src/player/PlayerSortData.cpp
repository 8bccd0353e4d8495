/*
 * Remembers the values the sort and filter records hold at program start and writes them back on
 * request. A table of closures, one per record, pairs references to that record's static members
 * with a copy of their first values. The reset function runs the closures, and a start-up
 * initialiser hands that function to the singleton registry.
 */
#include "player/PlayerSortData.h"

#include "core/SingletonRegistry.h"

#include <functional>
#include <tuple>

namespace Norvik::Player {

namespace {
// Puts the given records' members back to the values they hold now. The records are constant-initialised,
// so the table below, made as the program starts, keeps their start-of-run choices.
template <class... T> std::function<void()> Restorer(T&... members) {
    // The members are captured by reference and the tuple by value, so a call writes the kept copy
    // into the live statics. The copy is const inside the closure, so repeated resets restore the
    // same values.
    return [&members..., start = std::tuple<T...>(members...)] { std::tie(members...) = start; };
}

// A member missing from its record's entry would keep its last choice through a reset. `Grougp2`
// refers to `Group2`, so restoring it restores the one shared object.
const std::function<void()> s_restoreStart[] = {
    Restorer(PlayerSortDataHero::OrderBy, PlayerSortDataHero::Group1, PlayerSortDataHero::Group2,
             PlayerSortDataHero::GradeFlag),
    Restorer(PlayerSortDataHeroCollection::OrderBy, PlayerSortDataHeroCollection::Group1,
             PlayerSortDataHeroCollection::Group2, PlayerSortDataHeroCollection::GradeFlag),
    Restorer(PlayerSortDataIsland::OrderBy, PlayerSortDataIsland::Group1, PlayerSortDataIsland::Grougp2,
             PlayerSortDataIsland::GradeFlag, PlayerSortDataIsland::Flag),
    Restorer(PlayerSortDataFleet::OrderBy, PlayerSortDataFleet::Group1, PlayerSortDataFleet::Grougp2,
             PlayerSortDataFleet::Flag),
    Restorer(PlayerSortDataWeapon::OrderBy, PlayerSortDataWeapon::Group1, PlayerSortDataWeapon::Grougp2,
             PlayerSortDataWeapon::Flag),
    Restorer(PlayerSortDataGremlin::OrderBy, PlayerSortDataGremlin::Group1, PlayerSortDataGremlin::Group2,
             PlayerSortDataGremlin::GremlinFlag),
    Restorer(PlayerSortDataGremlinBattle::OrderBy, PlayerSortDataGremlinBattle::Group1,
             PlayerSortDataGremlinBattle::Group2, PlayerSortDataGremlinBattle::GremlinBattleFlag),
    Restorer(PlayerSortDataGremlinSupport::OrderBy, PlayerSortDataGremlinSupport::Group1,
             PlayerSortDataGremlinSupport::Group2, PlayerSortDataGremlinSupport::GremlinSupportFlag),
    Restorer(PlayerSortDataGremlinParts::OrderBy, PlayerSortDataGremlinParts::Group1, PlayerSortDataGremlinParts::Group2,
             PlayerSortDataGremlinParts::GremlinPartsFlag),
    Restorer(PlayerSortDataPendant::OrderBy, PlayerSortDataPendant::Group1, PlayerSortDataPendant::Group2,
             PlayerSortDataPendant::PendantFlag),
};
} // namespace

void ResetPlayerSortDataForTests() {
    for (const auto& restore : s_restoreStart) restore();
}

namespace {
// Runs the registration as a side effect of initialisation. It stands after the table, which is
// therefore already built.
[[maybe_unused]] const bool s_registered = [] {
    SingletonRegistry::AddReset(&ResetPlayerSortDataForTests);
    return true;
}();
} // namespace

} // namespace Norvik::Player
