/*
 * Checks how island output, its multipliers and upgrade costs are computed, using a building table
 * whose rows are identical, so an expected figure depends on level, environment, governor and
 * science rather than on the building chosen. The fixture resets the singletons and loads that
 * table; each test then builds islands in memory and passes them to the calculators. Governors,
 * ability rows and science levels are read from shared singletons, so they must be in place before
 * the calculator that should see them is constructed.
 */
#include "player/CalculatorIsland.h"

#include "TableFixture.h"

#include "core/SingletonRegistry.h"
#include "data/HeroTables.h"
#include "data/IslandTables.h"
#include "data/ScienceTables.h"
#include "player/PlayerHero.h"
#include "player/PlayerScienceReinforce.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

using namespace Norvik;
using namespace Norvik::Player;
using Norvik::Testing::LoadRows;

namespace {

// Holds the table and the builders the tests share; tables and heroes live in singletons, so the
// reset on both sides of a test keeps one test's governor out of the next.
class CalculatorIslandTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        // Every building has the same output series: 10, 12, 14, ...
        std::string rows = "[";
        for (int id = 1; id <= 7; ++id) {
            // The doubled braces are fmt escapes for literal JSON braces; the first placeholder
            // takes the comma, left empty for id 1 so that the array stays valid.
            rows += fmt::format(R"({}{{"id":{},"effect":10,"effect_factor":1.1,"effect_plus":0.5,"gold":100,"gold_factor":1.5,)"
                                R"("gold_plus":10,"mine":40,"mine_factor":2,"mine_plus":0.5,"ap":9,"ap_factor":1,"ap_plus":1}})",
                                id == 1 ? "" : ",", id);
        }
        LoadRows<IslandBuildingTable>(rows + "]");
    }
    void TearDown() override { SingletonRegistry::ResetAllForTests(); }

    static const BuildingInfo& Row() { return *IslandBuildingTable::Instance().GetInfoById(1); }
    // Gives the six building slots the same level, so each resource starts from the same base. The
    // rate is a whole percentage: 20 means a fraction of 0.2.
    static std::shared_ptr<PlayerIslandInfo> Island(std::int64_t uid, int env, int rate, int level, const char* status = "N") {
        auto island = std::make_shared<PlayerIslandInfo>();
        island->uid = uid;
        island->status = status;
        island->env = env;
        island->env_rate = rate;
        island->b_0 = island->b_1 = island->b_2 = island->b_3 = island->b_4 = island->b_5 = level;
        return island;
    }
    // Ties a governor to an island through assign_id, and derives the hero's uid from the island's
    // so that governors of different islands don't collide. Grade and ability value have no effect
    // on output until a matching ability row is loaded.
    static void Govern(std::int64_t islandUid, int govern, int job, int abilityVal) {
        auto hero = std::make_shared<PlayerHeroInfo>();
        hero->uid = 900 + islandUid;
        hero->status = "I";
        hero->assign_id = islandUid;
        hero->govern = govern;
        hero->job = job;
        hero->grade = 3;
        hero->ability_val = abilityVal;
        PlayerHero::Instance().AddInfo(hero);
    }
};

} // namespace

TEST_F(CalculatorIslandTest, BaseOutputRoundsUpAtEveryLevel) {
    struct Case {
        int level;
        double base;
    } cases[] = {{-1, 0}, {0, 0}, {1, 10}, {2, 12}, {3, 14}};
    // Levels of zero and below give no output. Level 2 is 10 x 1.1 + 0.5 = 11.5, raised to 12.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_DOUBLE_EQ(CalculatorBuildingProperty::GetBuildingBase(Row(), c.level), c.base);
    }
    // The multiplied value is rounded up as well: 12 x 1.25 is exactly 15, while 12 x 1.26 = 15.12
    // becomes 16.
    EXPECT_EQ(CalculatorBuildingProperty::GetBuildingValue(Row(), 2, 1.25), 15);
    EXPECT_EQ(CalculatorBuildingProperty::GetBuildingValue(Row(), 2, 1.26), 16);

    // Status "O" alone zeroes the output, as the second island differs in nothing else. Its gold
    // stays at 14 despite a 10 % environment, because this stage yields the bare base.
    CalculatorBuildingProperty occupied(*Island(1, 1, 10, 3, "O"));
    EXPECT_DOUBLE_EQ(occupied.Gold + occupied.Mineral + occupied.Element, 0);
    CalculatorBuildingProperty owned(*Island(1, 1, 10, 3));
    EXPECT_DOUBLE_EQ(owned.Gold, 14);
    EXPECT_DOUBLE_EQ(owned.Element, 14);
}

TEST_F(CalculatorIslandTest, EnvironmentsRaiseTheirOwnResources) {
    struct Case {
        int env;
        double gold, mineral, energy, research, ship;
    } cases[] = {{1, 0.2, 0, 0, 0, 0}, {2, 0, 0.2, 0, 0, 0}, {3, 0, 0, 0, 0.2, 0}, {4, 0, 0, 0.2, 0, 0},
                 {5, 0.2, 0.2, 0.2, 0.2, 0.2}, {0, 0, 0, 0, 0, 0}, {6, 0, 0, 0, 0, 0}};
    // Environments 1 to 4 each raise a single resource and 5 raises five of them, but Element
    // gains from none. Values outside 1 to 5 give no bonus instead of failing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.env);
        CalculatorIslandEnvEffect env(*Island(1, c.env, 20, 1));
        EXPECT_DOUBLE_EQ(env.Gold, c.gold);
        EXPECT_DOUBLE_EQ(env.Mineral, c.mineral);
        EXPECT_DOUBLE_EQ(env.Energy, c.energy);
        EXPECT_DOUBLE_EQ(env.Research, c.research);
        EXPECT_DOUBLE_EQ(env.Ship, c.ship);
        EXPECT_DOUBLE_EQ(env.Element, 0);
    }
}

TEST_F(CalculatorIslandTest, MultipliersChainGovernorEnvironmentHeroAndScience) {
    // A Paradise island without a governor or reinforcements.
    CalculatorIslandProperty paradise(*Island(1, 5, 20, 2));
    // Each property is a pair: first holds the rounded-up amount, second the multiplier behind it.
    for (const auto* v : {&paradise.Gold, &paradise.Mineral, &paradise.Energy, &paradise.Research, &paradise.Ship}) {
        EXPECT_DOUBLE_EQ(v->second, 1.2);
        EXPECT_EQ(v->first, 15);   // ceil(12 x 1.2 = 14.4)
    }
    EXPECT_DOUBLE_EQ(paradise.Element.second, 1.0);
    EXPECT_EQ(paradise.Element.first, 12);
    EXPECT_DOUBLE_EQ(paradise.GetBuff(BuildingKind::REFINERY), 1.0);
    EXPECT_DOUBLE_EQ(paradise.GetBuff(BuildingKind::COUNCIL), 1.0);
    EXPECT_DOUBLE_EQ(paradise.GetBuff(BuildingKind::SHIPYARD), 1.2);

    // A governor with govern 50 on a Forest island of 10 %: 1.5 x 1.1 before the hero's and the science
    // fractions; without an ability row the hero adds no fraction of its own.
    Govern(2, 50, 301, 20);
    // Must be built after Govern, since the constructor looks the governor up. Govern 50 becomes
    // the factor 1.5, which also reaches Mineral and Element, while the environment touches Gold
    // alone.
    CalculatorIslandProperty forest(*Island(2, 1, 10, 1));
    EXPECT_DOUBLE_EQ(forest.Gold.second, 1.5 * 1.1);
    EXPECT_DOUBLE_EQ(forest.Mineral.second, 1.5);
    EXPECT_DOUBLE_EQ(forest.Element.second, 1.5);
    EXPECT_EQ(forest.Gold.first, 17);   // ceil(10 x 1.65 = 16.5)

    // The row has to match the governor's job 301 and grade 3; his ability value 20 sits on the
    // upper bound of the range and gives a fraction of 0.2.
    ASSERT_TRUE(HeroAbilityTable::Instance().ApplyDocument(Norvik::Testing::TableDoc(R"({"hero_abilitydatas":{"hero_abilitydata":[
        {"jid":301,"name":"Banker","abildatas":{"abildata":[{"grade":3,"min":1,"max":20,"delta":1}]}}]}})")));
    LoadRows<TechReinforceTable>(R"([{"id":100,"category":1,"sub_type":1,"effect_value1":10},
                                     {"id":101,"category":1,"sub_type":1,"effect_value1":10}])");
    PlayerScienceReinforce::Instance().Clear();
    // The pointer is used unchecked, so a record for id 100 has to exist by now; the science rows
    // are loaded first for that reason.
    PlayerScienceReinforce::Instance().GetInfoOrNull(100)->level = 1;   // gold +10 %
    CalculatorIslandProperty full(*Island(2, 1, 10, 1));
    EXPECT_DOUBLE_EQ(full.heroAbilityEffect.Gold, 0.2);
    EXPECT_DOUBLE_EQ(full.sciReinforceEffect.Gold, 0.1);
    // Hero and science multiply in turn instead of being added together: 1.5 x 1.1 = 1.65, x 1.2 =
    // 1.98, x 1.1 = 2.178.
    EXPECT_DOUBLE_EQ(full.Gold.second, 1.1 * (1.2 * (1.5 * 1.1)));
    EXPECT_EQ(full.Gold.first, 22);   // ceil(10 x 2.178)
    EXPECT_DOUBLE_EQ(full.GetBuff(BuildingKind::CITYHALL), full.Gold.second);
}

TEST_F(CalculatorIslandTest, EmpireSumAddsEveryColonisedIsland) {
    auto& store = PlayerIsland::Instance();
    store.AddInfo(Island(1, 1, 10, 1));        // gold ceil(10 x 1.1) = 11, others 10
    store.AddInfo(Island(2, 0, 0, 2));         // 12 each
    store.AddInfo(Island(3, 5, 50, 3, "O"));   // colonising: nothing
    CalculatorEmpireResourceProperty sum;
    // Gold is 11 + 12; the other resources are 10 + 12, as environment 1 lifts gold alone.
    EXPECT_EQ(sum.Gold, 23);
    EXPECT_EQ(sum.Mineral, 22);
    EXPECT_EQ(sum.Ship, 22);
    EXPECT_EQ(sum.Element, 22);
}

TEST_F(CalculatorIslandTest, UpgradeCostsGrowPerLevelAndTakeTheDiscountOffGoldAndMineral) {
    struct Case {
        // Level 0 costs nothing, yet a negative level costs the same as level 1. Mineral shows
        // that rounding happens at each step: 40 x 2 + 0.5 = 80.5 becomes 81, then 81 x 2 + 0.5 =
        // 162.5 becomes 163; carrying 80.5 on would end at 162. The action points match half of 9,
        // 10 and 11, rounded up.
        int level, gold, mineral, ap;
    } cases[] = {{0, 0, 0, 0}, {-2, 100, 40, 5}, {1, 100, 40, 5}, {2, 160, 81, 5}, {3, 250, 163, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(CalculatorBuildingUpgradeCost::CalcGold(Row(), c.level), c.gold);
        EXPECT_EQ(CalculatorBuildingUpgradeCost::CalcMineral(Row(), c.level), c.mineral);
        EXPECT_EQ(CalculatorBuildingUpgradeCost::CalcAp(Row(), c.level), c.ap);
    }
    // The discount is a fraction, taken off the already rounded level 3 costs of 250 and 163.
    CalculatorBuildingUpgradeCost cost(Row(), 3, 0.25);
    EXPECT_EQ(cost.Gold, 188);      // ceil(187.5)
    EXPECT_EQ(cost.Mineral, 123);   // ceil(122.25)
    EXPECT_EQ(cost.AP, 6);          // no discount on action points
}
