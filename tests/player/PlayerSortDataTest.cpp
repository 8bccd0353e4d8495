/*
 * Checks the sort and filter choices that the player lists keep in static records, and the bit
 * operations those choices are built on. The first test compares the records with a table of
 * defaults. The others write to live records, so each puts back what it changed: the hero grade
 * filter by setting its bit again, the island record through the reset call. The defaults test
 * depends on this when the tests share a process.
 */
#include "player/PlayerSort.h"
#include "player/PlayerSortData.h"

#include "core/SingletonRegistry.h"

#include <gtest/gtest.h>

using namespace Norvik;
using namespace Norvik::Player;

namespace {
// Resets the singletons on both sides of a test, so that nothing crosses from an earlier test or
// into a later one.
struct PlayerSortDataTest : ::testing::Test {
    void SetUp() override { SingletonRegistry::ResetAllForTests(); }
    void TearDown() override { SingletonRegistry::ResetAllForTests(); }
};
// The largest 32-bit signed int: bits 0 to 30 are set and the sign bit is clear, so a filter with
// everything on is still a positive number.
constexpr int kAll = 2147483647;
} // namespace

TEST_F(PlayerSortDataTest, RecordsStartWithTheirListsDefaults) {
    // The lists use different enum types for their filters, so group2 and flag are held as int and
    // one row type fits them all.
    struct Case {
        const char* list;
        bool orderBy;
        SortData::Group1 group1;
        int group2;
        int flag;
    };
    // The values are read from the live records when the test runs. Island has two rows because
    // its record holds two filters, GradeFlag and Flag.
    const Case cases[] = {
        {"hero", PlayerSortDataHero::OrderBy, PlayerSortDataHero::Group1, static_cast<int>(PlayerSortDataHero::Group2),
         static_cast<int>(PlayerSortDataHero::GradeFlag)},
        {"collection", PlayerSortDataHeroCollection::OrderBy, PlayerSortDataHeroCollection::Group1,
         static_cast<int>(PlayerSortDataHeroCollection::Group2), static_cast<int>(PlayerSortDataHeroCollection::GradeFlag)},
        {"island grade", PlayerSortDataIsland::OrderBy, PlayerSortDataIsland::Group1,
         static_cast<int>(PlayerSortDataIsland::Grougp2), static_cast<int>(PlayerSortDataIsland::GradeFlag)},
        {"island environment", PlayerSortDataIsland::OrderBy, PlayerSortDataIsland::Group1,
         static_cast<int>(PlayerSortDataIsland::Grougp2), static_cast<int>(PlayerSortDataIsland::Flag)},
        {"fleet", PlayerSortDataFleet::OrderBy, PlayerSortDataFleet::Group1, static_cast<int>(PlayerSortDataFleet::Grougp2),
         static_cast<int>(PlayerSortDataFleet::Flag)},
        {"weapon", PlayerSortDataWeapon::OrderBy, PlayerSortDataWeapon::Group1,
         static_cast<int>(PlayerSortDataWeapon::Grougp2), static_cast<int>(PlayerSortDataWeapon::Flag)},
        {"gremlin", PlayerSortDataGremlin::OrderBy, PlayerSortDataGremlin::Group1,
         static_cast<int>(PlayerSortDataGremlin::Group2), static_cast<int>(PlayerSortDataGremlin::GremlinFlag)},
        {"battle gremlin", PlayerSortDataGremlinBattle::OrderBy, PlayerSortDataGremlinBattle::Group1,
         static_cast<int>(PlayerSortDataGremlinBattle::Group2),
         static_cast<int>(PlayerSortDataGremlinBattle::GremlinBattleFlag)},
        {"support gremlin", PlayerSortDataGremlinSupport::OrderBy, PlayerSortDataGremlinSupport::Group1,
         static_cast<int>(PlayerSortDataGremlinSupport::Group2),
         static_cast<int>(PlayerSortDataGremlinSupport::GremlinSupportFlag)},
        {"gremlin parts", PlayerSortDataGremlinParts::OrderBy, PlayerSortDataGremlinParts::Group1,
         static_cast<int>(PlayerSortDataGremlinParts::Group2),
         static_cast<int>(PlayerSortDataGremlinParts::GremlinPartsFlag)},
        {"pendant", PlayerSortDataPendant::OrderBy, PlayerSortDataPendant::Group1,
         static_cast<int>(PlayerSortDataPendant::Group2), static_cast<int>(PlayerSortDataPendant::PendantFlag)},
    };
    // Matched to the rows above by position alone. The filter numbers are sums of bits: 31 is
    // 1+2+4+8+16, and 60 is 4+8+16+32, which leaves out the two lowest bits. Battle and support
    // gremlins have 56 (8+16+32) and 7 (1+2+4), which share no bit.
    const struct {
        SortData::Group1 group1;
        int group2;
        int flag;
    } expected[] = {
        {SortData::Group1::Day, 1, 31},   {SortData::Group1::Grade, 1, 31}, {SortData::Group1::Day, 1, 60},
        {SortData::Group1::Day, 1, kAll}, {SortData::Group1::Day, 1, kAll}, {SortData::Group1::Day, 1, kAll},
        {SortData::Group1::Day, 16, kAll}, {SortData::Group1::Day, 128, 56}, {SortData::Group1::Day, 256, 7},
        {SortData::Group1::Day, 32, kAll}, {SortData::Group1::Day, 64, kAll},
    };
    // A row added to one table alone stops the build here. Without this, a longer first table
    // would make the loop read past the end of the second.
    static_assert(std::size(cases) == std::size(expected));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].list);
        EXPECT_FALSE(cases[i].orderBy);
        EXPECT_EQ(cases[i].group1, expected[i].group1);
        EXPECT_EQ(cases[i].group2, expected[i].group2);
        EXPECT_EQ(cases[i].flag, expected[i].flag);
    }
}

// The named compositions must equal the OR of their members, so a member added to one of them has
// to be added here too. The second half works on the hero list's live filter through a reference.
TEST_F(PlayerSortDataTest, FlagsAreBitSetsOfTheirMembers) {
    using S = SortData;
    EXPECT_EQ(static_cast<int>(S::Group1Composition::_Hero),
              static_cast<int>(S::Group1::Day | S::Group1::Grade | S::Group1::Attack | S::Group1::Defence |
                               S::Group1::Govern | S::Group1::Composition));
    EXPECT_EQ(static_cast<int>(S::Group1Composition::_Island),
              static_cast<int>(S::Group1::Day | S::Group1::Grade | S::Group1::Environment | S::Group1::Composition));
    EXPECT_EQ(static_cast<int>(S::Group1Composition::_Pendant),
              static_cast<int>(S::Group1::Day | S::Group1::Grade | S::Group1::Level));
    EXPECT_EQ(static_cast<int>(S::GradeComposition::_island),
              static_cast<int>(S::GradeFlag::S | S::GradeFlag::A | S::GradeFlag::B | S::GradeFlag::C));
    EXPECT_EQ(static_cast<int>(S::GremlinComposition::_battle),
              static_cast<int>(S::GremlinFlag::Rago | S::GremlinFlag::Shellfe | S::GremlinFlag::Kruppo));

    // A filter toggle takes its bit out and puts it back; items pass by their own bit.
    auto& flags = PlayerSortDataHero::GradeFlag;
    EXPECT_TRUE(S::Has(flags, S::GradeFlag::SR));
    EXPECT_FALSE(S::Has(flags, S::GradeFlag::C));
    // The filter goes from 31 to 30, so SR is the lowest bit and the other four stay set.
    flags &= ~S::GradeFlag::SR;
    EXPECT_FALSE(S::Has(flags, S::GradeFlag::SR));
    EXPECT_EQ(static_cast<int>(flags), 30);
    // Besides testing the way back, this restores the default of 31 in the shared record.
    flags |= S::GradeFlag::SR;
    EXPECT_EQ(static_cast<int>(flags), 31);
    // Plain int arithmetic would give a negative number for a complement: Paradise is 1, as the
    // next check shows, and ~1 is -2. The operator has to leave the sign bit clear.
    EXPECT_GE(static_cast<int>(~S::IslandFlag::Paradise), 0);   // never turns negative
    EXPECT_EQ(static_cast<int>(S::IslandFlag::All & ~S::IslandFlag::Paradise), kAll - 1);
}

TEST_F(PlayerSortDataTest, ChoicesLastForTheRunAndABaseViewSortsNothing) {
    // Moves three fields away from their defaults, so the reset below has something visible to
    // undo.
    PlayerSortDataIsland::OrderBy = true;
    PlayerSortDataIsland::Group1 = SortData::Group1::Environment;
    PlayerSortDataIsland::Flag = SortData::IslandFlag::Polar;
    // A screen closing and opening again reads the same record.
    EXPECT_TRUE(PlayerSortDataIsland::OrderBy);
    EXPECT_EQ(PlayerSortDataIsland::Flag, SortData::IslandFlag::Polar);
    ResetPlayerSortDataForTests();   // what a restart brings back
    EXPECT_FALSE(PlayerSortDataIsland::OrderBy);
    EXPECT_EQ(PlayerSortDataIsland::Group1, SortData::Group1::Day);
    EXPECT_EQ(PlayerSortDataIsland::Flag, SortData::IslandFlag::All);

    // An empty record type is enough to create the base view, so the base asks nothing of its
    // records for the calls below.
    struct Plain {};
    PlayerSort<Plain> base;
    // The base getters answer with an empty list whatever the direction or preset number. A view
    // that does not override a key therefore yields nothing, not an unsorted list.
    EXPECT_TRUE(base.GetInfoList().empty());
    EXPECT_TRUE(base.GetInfoListByGrade(true).empty());
    EXPECT_TRUE(base.GetRxInfoListByComposition(7, false).empty());
}
