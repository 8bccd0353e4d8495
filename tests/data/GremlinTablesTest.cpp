/*
 * Checks the gremlin tables: lookup by id, a row list that may be a single object, and unique
 * templates chosen by group and player level. The tables are singletons filled by Load, and two of
 * them read documents of the same shape, so one test loads both to show that their rows stay
 * apart.
 */
#include "TableTestSupport.h"

#include "data/GremlinTables.h"

namespace Norvik {
namespace {

using testsupport::TableTest;

class GremlinTables : public TableTest {};

TEST_F(GremlinTables, LookupsByKindOptionAndSpecialId) {
    Load(GremlinDataTable::Instance());
    Load(GremlinOptionTable::Instance());
    Load(GremlinSpecialsTable::Instance());
    EXPECT_EQ(GremlinDataTable::Instance().GetInfoById(1)->name, "Sparky");
    // Cut to 32 bits this id would be 1 and find "Sparky", so null proves a 64-bit comparison.
    EXPECT_EQ(GremlinDataTable::Instance().GetInfoById((1LL << 32) + 1), nullptr);
    EXPECT_FALSE(GremlinDataTable::Instance().ExistsInfoById(4));
    EXPECT_EQ(GremlinOptionTable::Instance().GetInfoById(2)->name, "Defence up");
    EXPECT_EQ(GremlinSpecialsTable::Instance().CountOfInfo(), 2);
    EXPECT_EQ(GremlinSpecialsTable::Instance().GetInfoById(12)->num, 10);
}

TEST_F(GremlinTables, ASingleSpecialRowObjectIsOneRow) {
    UseContent("ko");
    // In this content the row member is a lone object instead of an array, and the loader must
    // still yield one row.
    Load(GremlinSpecialsTable::Instance());
    EXPECT_EQ(GremlinSpecialsTable::Instance().CountOfInfo(), 1);
    EXPECT_EQ(GremlinSpecialsTable::Instance().GetInfoById(11)->name, "황금 스파키");
}

TEST_F(GremlinTables, UniqueTemplatesByPlayerLevelBand) {
    Load(GremlinUniqueTable::Instance());
    Load(GremlinSpecialsTable::Instance());
    auto& u = GremlinUniqueTable::Instance();
    // A level takes the first band whose max_level reaches it: 11 passes 10 and lands in 20.
    // Levels above the last band, such as 31, stay in 30, and zero or negative levels get the
    // first.
    struct Case {
        int level;
        int maxLevel;
    } cases[] = {{10, 10}, {11, 20}, {30, 30}, {31, 30}, {500, 30}, {0, 10}, {-4, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_NE(u.GetInfoById(900, c.level), nullptr);
        EXPECT_EQ(u.GetInfoById(900, c.level)->max_level, c.maxLevel);
    }
    EXPECT_EQ(u.GetInfoById(901, 1), nullptr);   // a group without templates
    EXPECT_EQ(u.GetInfoById(902, 1), nullptr);
    // Same root and list members as the specials document, yet each table holds its own rows.
    EXPECT_FALSE(u.ExistsInfoById(11));
    EXPECT_FALSE(GremlinSpecialsTable::Instance().ExistsInfoById(900));
}

} // namespace
} // namespace Norvik
