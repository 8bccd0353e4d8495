/*
 * Checks the store of science reinforcement chains, the view of one record and the bonuses
 * calculated from the store. Chain writes table rows as JSON, SetUp loads them into
 * TechReinforceTable, and the store makes one record per chain from that table. A record holds the
 * id of its chain's level 0 row plus a level, and their sum is the id of the row the view reads.
 * The tests change levels through the shared record pointers, so the store and the calculator see
 * those changes at once.
 */
#include "player/PlayerScienceReinforce.h"
#include "player/PlayerScienceInfoDto.h"

#include "TableFixture.h"

#include "core/SingletonRegistry.h"
#include "data/ScienceTables.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

using namespace Norvik;
using namespace Norvik::Player;
using Norvik::Testing::LoadRows;
using Norvik::Testing::ParseJson;

namespace {

// One chain: rows first .. first + levels, each level's value `value` and texts naming the level.
std::string Chain(int first, int category, int subType, int levels, int value) {
    std::string rows;
    // The bound is inclusive because level 0 has a row too: 60 levels make 61 rows. The starting
    // ids lie 100 apart, so neighbouring chains don't overlap.
    for (int level = 0; level <= levels; ++level) {
        if (!rows.empty()) rows += ",";
        // The doubled braces are fmt's escape for literal JSON braces. Costs follow the level, so
        // the row of level 3 has point 103 and point_required 8, which tells a test which row was
        // read.
        rows += fmt::format(R"({{"id":{},"category":{},"sub_type":{},"effect_value1":{},"grade":{},"point":{},)"
                            R"("point_required":{},"name_sub":"sub {}","effect_icon_name":"icon{}","desc_effect":"desc{}"}})",
                            first + level, category, subType, value, level / 10, 100 + level, 5 + level, level, level, level);
    }
    return rows;
}

class PlayerScienceReinforceTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        std::string rows = "[";
        // Building chains in a shuffled sub-type order, the gold chain (sub-type 1) with value 15.
        const int buildingSubTypes[] = {2, 1, 3, 4, 5, 6};
        int first = 10000;
        for (int s : buildingSubTypes) {
            // The shuffled order puts sub-type 2 at id 10000, the gold chain at 10100 and sub-type
            // 6 at 10500. Chains other than gold use their sub-type as the value per level.
            rows += Chain(first, 1, s, 60, s == 1 ? 15 : s) + ",";
            first += 100;
        }
        for (int s = 1; s <= 8; ++s) rows += Chain(20000 + s * 100, 2, s, 2, 1) + ",";
        for (int s = 1; s <= 8; ++s) rows += Chain(30000 + s * 100, 3, s, 2, 1) + ",";
        // Each chain was followed by a comma, so the last character is a surplus comma and can be
        // overwritten by the closing bracket.
        rows.back() = ']';
        LoadRows<TechReinforceTable>(rows);
    }
    void TearDown() override { SingletonRegistry::ResetAllForTests(); }

    static PlayerScienceReinforce& Store() { return PlayerScienceReinforce::Instance(); }
};

} // namespace

TEST_F(PlayerScienceReinforceTest, BuildsOneLevelZeroRecordPerChainAndRebuildsOnClear) {
    auto& store = Store();
    ASSERT_EQ(store.Count(), 6 + 8 + 8);
    auto gold = store.GetInfoOrNull(10100);
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->kind, ScienceReinforceKind::Building);
    EXPECT_EQ(gold->sub_type, 1);
    EXPECT_EQ(gold->level, 0);
    EXPECT_EQ(gold->level_max, 60);
    // Records follow table order, so the first is sub-type 2 at 10000, not the lowest sub-type.
    EXPECT_EQ(store.GetInfoList().front()->research_id, 10000);
    EXPECT_EQ(store.GetInfoList().back()->kind, ScienceReinforceKind::Fleet);

    gold->level = 12;
    gold->current = 40;
    // Clear doesn't leave the store empty: it builds the records again from the table, which drops
    // the level and the progress set above.
    store.Clear();
    ASSERT_EQ(store.Count(), 22);
    EXPECT_EQ(store.GetInfoOrNull(10100)->level, 0);
    EXPECT_EQ(store.GetInfoOrNull(10100)->current, 0);
}

TEST_F(PlayerScienceReinforceTest, ViewReadsTheRowsOfTheCurrentAndNextLevel) {
    auto gold = Store().GetInfoOrNull(10100);
    gold->level = 3;
    gold->current = 7;
    PlayerScienceReinforceInfoDto dto(gold);
    // 10100 + 3 = 10103 is the row of the current level. The texts for the next level come from
    // row 10104.
    EXPECT_EQ(dto.GetTId(), 10103);
    EXPECT_EQ(dto.GetSubTitle(), "sub 3");
    EXPECT_EQ(dto.GetAP_Required(), 103);
    EXPECT_EQ(dto.GetRP_Required(), 8);
    EXPECT_EQ(dto.GetAp_Cur(), 7);
    EXPECT_EQ(dto.GetEffectTitle(), "icon3 desc3");
    EXPECT_EQ(dto.GetEffectNextTitle(), "icon4 desc4");
    EXPECT_EQ(dto.GetEffectNextDesc(), "desc4");
    EXPECT_EQ(dto.GetLevelNext(), 4);

    struct Case {
        const char* name;
        int level;
        // The value is level times the row's value, 10 x 15 = 150, and the factor is a hundredth
        // of it. Level 0 gives 0 although its row also carries 15.
        double value, factor;
    } cases[] = {{"level 0 gives nothing", 0, 0, 0}, {"level 10 of 15 each", 10, 150, 1.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gold->level = c.level;
        PlayerScienceReinforceInfoDto view(gold);
        EXPECT_DOUBLE_EQ(view.GetEffectValue(), c.value);
        EXPECT_DOUBLE_EQ(view.GetEffectFactor(), c.factor);
    }

    // Level 60 is the end of the chain. Row 10161 doesn't exist, so each text for the next level
    // is empty.
    gold->level = 60;
    PlayerScienceReinforceInfoDto last(gold);
    EXPECT_EQ(last.GetEffectTitle(), "icon60 desc60");
    EXPECT_EQ(last.GetEffectNextTitle(), "");
    EXPECT_EQ(last.GetEffectNextIconName(), "");
    EXPECT_EQ(last.GetEffectNextDesc(), "");
}

TEST_F(PlayerScienceReinforceTest, PicksTheChainsOfAWeaponOrAHull) {
    auto& store = Store();
    // A combined weapon flag still yields a single pair of chains, here sub-types 1 and 2. A
    // combined hull flag, further down, yields no pair at all.
    auto [r1, r2] = store.GetWeaponInfo(FleetWeaponFlag::Repeater | FleetWeaponFlag::Beam);
    ASSERT_TRUE(r1 && r2);
    EXPECT_EQ(r1->sub_type, 1);
    EXPECT_EQ(r2->sub_type, 2);
    auto [b1, b2] = store.GetWeaponInfo(FleetWeaponFlag::Railgun);
    ASSERT_TRUE(b1 && b2);
    EXPECT_EQ(b1->sub_type, 7);
    EXPECT_EQ(b2->sub_type, 8);
    auto none = store.GetWeaponInfo(FleetWeaponFlag::None);
    EXPECT_FALSE(none.first || none.second);

    auto [g1, g2] = store.GetShipInfo(FleetShipFlag::Galleon);
    ASSERT_TRUE(g1 && g2);
    EXPECT_EQ(g1->category, 3);
    EXPECT_EQ(g1->sub_type, 5);
    EXPECT_EQ(g2->sub_type, 6);
    auto combined = store.GetShipInfo(FleetShipFlag::Cog | FleetShipFlag::Galleon);
    EXPECT_FALSE(combined.first || combined.second);
}

TEST_F(PlayerScienceReinforceTest, BuildingBonusesComeFromTheirSubTypesAndTheLastRecordWins) {
    auto& store = Store();
    auto infos = store.GetBuildingInfo();
    // The slots have a fixed order of sub-types that is neither ascending nor the table's order:
    // slot 3 holds sub-type 6 and slot 5 holds sub-type 4.
    const int expectedSubTypes[] = {1, 2, 3, 6, 5, 4};
    for (std::size_t i = 0; i < infos.size(); ++i) {
        ASSERT_TRUE(infos[i]);
        EXPECT_EQ(infos[i]->sub_type, expectedSubTypes[i]);
    }

    store.GetInfoOrNull(10100)->level = 10;          // gold: 10 x 15 -> 1.5
    store.GetInfoOrNull(10500)->level = 2;           // sub-type 6 (research): 2 x 6 -> 0.12
    // The calculator takes no argument and reads the levels from the store singleton. Chains left
    // at level 0 add nothing, so the mineral and element bonuses stay 0.
    CalculatorSciReinforceEffect effect;
    EXPECT_DOUBLE_EQ(effect.Gold, 1.5);
    EXPECT_DOUBLE_EQ(effect.Research, 0.12);
    EXPECT_DOUBLE_EQ(effect.Mineral, 0);
    EXPECT_DOUBLE_EQ(effect.Element, 0);

    // A second record of the gold sub-type stands after the first: it is the one read.
    auto later = std::make_shared<PlayerScienceReinforceInfo>(*store.GetInfoOrNull(10100));
    later->level = 1;   // the same chain once more, as a repeated reply entry would add it
    store.AddInfo(later);
    EXPECT_EQ(store.GetBuildingInfo()[0], later);
    // The later record has level 1, so the bonus is 1 x 15 / 100 = 0.15 instead of the 1.5 of the
    // first record.
    EXPECT_DOUBLE_EQ(CalculatorSciReinforceEffect().Gold, 0.15);

    PlayerScienceReinforce::InfoPtr first;
    // FindInfo takes category and sub-type and hands the record out through its last argument.
    // Both gold records carry research_id 10100, since the copy changed only its level.
    ASSERT_TRUE(store.FindInfo(1, 1, first));
    EXPECT_EQ(first->research_id, 10100);
}

TEST_F(PlayerScienceReinforceTest, WithoutBuildingChainsTheBonusesAreZero) {
    LoadRows<TechReinforceTable>("[]");
    // Clear makes the store build its records from the table just loaded, which has no rows.
    Store().Clear();
    EXPECT_EQ(Store().Count(), 0);
    CalculatorSciReinforceEffect effect;
    EXPECT_DOUBLE_EQ(effect.Gold + effect.Mineral + effect.Energy + effect.Research + effect.Ship + effect.Cost, 0);
}

TEST_F(PlayerScienceReinforceTest, ReplyRecordsKeepDefaultsForMissingAndNullMembers) {
    // The null current, the level of the wrong type and the absent level_max all end up as 0. The
    // table isn't consulted for the gap: chain 10200 has 60 levels there, yet level_max stays 0. A
    // reply that is an array instead of an object gives no record.
    auto info = Store().MakeInfo(ParseJson(R"({"kind":1,"category":1,"sub_type":3,"research_id":10200,"current":null,"level":"x"})"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->kind, ScienceReinforceKind::Building);
    EXPECT_EQ(info->research_id, 10200);
    EXPECT_EQ(info->current, 0);
    EXPECT_EQ(info->level, 0);
    EXPECT_EQ(info->level_max, 0);
    EXPECT_EQ(info->GetIdWithLevel(), 10200);
    EXPECT_FALSE(Store().MakeInfo(ParseJson("[1]")));
}
