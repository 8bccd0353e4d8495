/*
 * Checks the reinforcement and research tables together with the island building and cost tables.
 * TechReinforceTableDto turns one science row into a bonus record and is tested with rows made by
 * hand. The other tests load singleton tables and follow their links: the first row of each
 * reinforcement chain, the predecessor of a research item, and the cost row that applies to a
 * level. Row order matters in several lookups, because the first match wins.
 */
#include "TableTestSupport.h"

#include "data/IslandTables.h"
#include "data/ScienceTables.h"

namespace Norvik {
namespace {

using testsupport::TableTest;

class ScienceTables : public TableTest {};

// Builds a row with just the fields that the bonus calculation is tested on; the rest keep their
// defaults.
ScienceInfo Reinforce(int category, int subType, int level, int e1, int e2) {
    ScienceInfo s;
    s.category = category;
    s.sub_type = subType;
    s.level_required = level;
    s.effect_value1 = e1;
    s.effect_value2 = e2;
    return s;
}

TEST(TechReinforceTableDto, BonusRecordsByCategoryAndSubType) {
    // A bonus is one effect value times the level. For weapons of sub type 4 the second value
    // counts, 2 * 3 = 6 accuracy, while sub type 7 uses the first, 5 * 2 = 10 damage. The unused
    // value is set to something else, so that picking the wrong one shows.
    struct Case {
        int category, subType, level, e1, e2;
        int weaponFlag, dmg, acc, shipFlag, dur, eva, gold, research;
    } cases[] = {
        {2, 4, 3, 10, 2, 2, 0, 6, 0, 0, 0, 0, 0},  {2, 7, 2, 5, 9, 8, 10, 0, 0, 0, 0, 0, 0},
        {3, 2, 5, 4, 9, 0, 0, 0, 1, 0, 20, 0, 0},  {3, 7, 2, 3, 9, 0, 0, 0, 8, 6, 0, 0, 0},
        {1, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 6, 0},   {1, 6, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 6},
        {1, 7, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0},   {4, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.category << "/" << c.subType);
        const ScienceInfo row = Reinforce(c.category, c.subType, c.level, c.e1, c.e2);
        const TechReinforceTableDto dto(row);
        const auto& i = dto.GetInfo();
        EXPECT_EQ(static_cast<int>(i.weapon_flag), c.weaponFlag);
        EXPECT_EQ(i.weapon_dmg, c.dmg);
        EXPECT_EQ(i.weapon_acc, c.acc);
        EXPECT_EQ(static_cast<int>(i.ship_flag), c.shipFlag);
        EXPECT_EQ(i.ship_dur, c.dur);
        EXPECT_EQ(i.ship_eva, c.eva);
        EXPECT_EQ(i.builing_gold, c.gold);
        EXPECT_EQ(i.builing_research_point, c.research);
        EXPECT_EQ(i.weapon_rss + i.weapon_eva, 0);
    }
}

TEST_F(ScienceTables, ReinforcementChains) {
    Load(TechReinforceTable::Instance());
    auto& t = TechReinforceTable::Instance();
    // One id is given per sub type, that of its first row. The order is not ascending: 2301 comes
    // before 2101.
    EXPECT_EQ(t.GetMinIdListByCategoryAndSubType(2), (std::vector<int>{2301, 2101}));
    const auto firsts = t.GetSubTypeFirstListByCategory(2);
    ASSERT_EQ(firsts.size(), 2u);
    EXPECT_EQ(firsts[0]->id, 2301);
    const ScienceInfo* row = nullptr;
    EXPECT_TRUE(t.FindInfoByCategoryAndSubtype(3, 2, row));
    EXPECT_EQ(row->id, 3102);
    EXPECT_FALSE(t.FindInfoByCategoryAndSubtype(3, 9, row));
    EXPECT_TRUE(t.FindInfoById(1101, row));
    EXPECT_TRUE(t.GetMinIdListByCategoryAndSubType(9).empty());
}

TEST_F(ScienceTables, ResearchTreeLinksImagesAndCompletedRows) {
    Load(TechResearchTable::Instance());
    auto& t = TechResearchTable::Instance();
    const TechItemInfo* pre = nullptr;
    EXPECT_TRUE(t.FindPreInfoById(2105, pre));
    EXPECT_EQ(pre->id, 1001);   // names it in next2, before the row naming it in next1
    // An item that no row names as its successor has no predecessor, and the search reports false.
    EXPECT_FALSE(t.FindPreInfoById(1001, pre));
    EXPECT_EQ(t.GetInfoListByShow(5).size(), 7u);   // two odd rows and the sample fleets' five hulls
    EXPECT_TRUE(t.GetInfoListByShow(10).empty());   // there is no kind 10
    ASSERT_EQ(t.GetInfoListByShow(12).size(), 1u);   // the alien device of the sample trees
    EXPECT_EQ(t.GetInfoListByShow(12).front()->id, 5701);
    TechResearchInfoDto ship(*t.GetInfoById(1001));
    EXPECT_EQ(ship.GetImageId(), 1231);
    EXPECT_EQ(ship.GetImageTier(), 4);
    EXPECT_EQ(ship.GetTechKind(), ScienceTechnologyKind::Ship);
    EXPECT_EQ(TechResearchInfoDto(*t.GetInfoById(3001)).GetImageId(), 3002);
    const auto* bare = t.GetInfoById(3001);
    // The member is present but holds no entries, which differs from an absent one, so both the
    // optional and the list inside it are checked.
    ASSERT_TRUE(bare->tagdatas.has_value());
    EXPECT_TRUE(bare->tagdatas->tagdata.empty());
    ASSERT_TRUE(bare->compares.has_value());
    EXPECT_TRUE(bare->compares->data.empty());
    // The empty middle entry is kept, so the entries after it stay at their positions.
    EXPECT_EQ(t.GetInfoById(1001)->compares->data, (std::vector<std::string>{"1101", "", "1102"}));
    EXPECT_FLOAT_EQ(t.GetInfoById(1001)->tagdatas->tagdata[0].t_num, 120.7f);
}

TEST_F(ScienceTables, IslandBuildingsAndCosts) {
    Load(IslandBuildingTable::Instance());
    Load(IslandDataTable::Instance());
    auto& b = IslandBuildingTable::Instance();
    // Equal pointers show that both lookups return the same stored row: id 1 sits at index 0. Ids
    // start at 1, so 0 finds nothing.
    EXPECT_EQ(b.GetInfoById(1), b.GetInfoByIndex(0));
    EXPECT_EQ(b.GetInfoById(1)->name, "City hall");
    EXPECT_EQ(b.GetInfoById(0), nullptr);
    EXPECT_DOUBLE_EQ(b.GetInfoById(7)->effect_plus, 0.25);
    EXPECT_EQ(b.GetInfoById(7)->max, 26);
    auto& d = IslandDataTable::Instance();
    // The rows have levels 1, 5 and 10. A level takes the first row that is at least as high, so 3
    // gives 5 and 0 gives 1; 11 is above them all and falls back to the last row, 10.
    struct Case {
        int level, expected;
    } cases[] = {{3, 5}, {5, 5}, {0, 1}, {11, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(d.GetInfoByLevel(c.level)->level, c.expected);
    }
    EXPECT_EQ(d.GetInfoByNum(2)->gold, 200);
    EXPECT_EQ(d.GetInfoByNum(9), nullptr);
    EXPECT_EQ(d.GetArray().size(), 3u);
}

TEST_F(ScienceTables, CostLevelsTakeTheFirstRowThatReaches) {
    UseMemory();
    // Without rows there is no last row to fall back to, so the result is null even for an
    // ordinary level.
    EXPECT_EQ(IslandDataTable::Instance().GetInfoByLevel(1), nullptr);
    // The rows are deliberately out of order. Level 3 stops at the first row, 10, although 5 would
    // be closer, so the table does not sort and the document has to list levels in ascending order
    // to give the nearest one.
    Doc("island_data", R"({"island_data":{"develop_cost":[{"level":10},{"level":1},{"level":5}]}})");
    Load(IslandDataTable::Instance());
    EXPECT_EQ(IslandDataTable::Instance().GetInfoByLevel(3)->level, 10);
}

} // namespace
} // namespace Norvik
