/*
 * Checks the fleet stat calculators against the small tables of FleetCalculatorFixture, with
 * expected numbers that can be worked out by hand. A calculator does its work in the constructor:
 * it looks up the fleet's rows, hero and reinforcement levels and stores each term as a Pair of
 * the term's own amount and the running total after it. GetValue gives the final figure and Run
 * turns the terms into display rows. Reinforcement levels and heroes live in singletons, so a test
 * has to set them before it constructs a calculator. The cases written with plain TEST need none
 * of these tables.
 */
#include "fleet/FleetCalculatorStats.h"

#include "FleetCalculatorFixture.h"
#include "fleet/FleetCalculatorDodge.h"
#include "fleet/FleetCalculatorStatFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace Norvik::Fleet;
using fleettest::FleetCalculatorFixture;
using Pair = FleetCalculatorStatBase::Pair;

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// Leaves out the symbol, so rows can be compared as plain text pairs; the breakdown test looks at
// the symbol separately.
Rows TextsOf(const std::vector<FleetCalculatorStatData>& rows) {
    Rows out;
    for (const auto& r : rows) out.emplace_back(r.title, r.number);
    return out;
}

} // namespace

// The percentage is applied to the base and the result cut to a whole number: 333 with 10% is
// 366.3, giving 366. A negative percentage lowers the base, and a base of 0 stays 0 whatever the
// percentage.
TEST(FleetCalculatorStatBase, MakeTotalValueRoundsDownInSinglePrecision) {
    struct Case {
        int base, percent, expected;
    } cases[] = {
        {100, 57, 157},   // a double-precision computation gives 156
        {50, 6, 52},      // a double-precision computation gives 53
        {1000, 15, 1150}, {333, 10, 366}, {1000, -20, 800}, {1000, 10, 1100}, {1100, 10, 1210}, {1012, 0, 1012}, {0, 67, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.base) + " with " + std::to_string(c.percent) + "%");
        EXPECT_EQ(FleetCalculatorStatBase::MakeTotalValue(c.base, c.percent), c.expected);
    }
}

TEST(FleetCalculatorStatBase, DescriptionTextsCarryTheirPrefixes) {
    // The sign is split from the digits, and the fraction is cut towards zero: -2.5 becomes "- 2",
    // not "- 3". Zero gets a lone space in place of a sign.
    const std::pair<float, const char*> numbers[] = {{5, "+ 5"}, {-5, "- 5"}, {0, " 0"}, {1234.7f, "+ 1,234"}, {-2.5f, "- 2"}};
    for (const auto& [value, text] : numbers) EXPECT_EQ(FleetCalculatorStatBase::MakeDescNumber(value), text) << value;
    // The "+ " stands before negative percentages too.
    const std::pair<float, const char*> percents[] = {{15, "+ 15%"}, {-5, "+ -5%"}, {0, "+ 0%"}, {1500, "+ 1,500%"}, {6.9f, "+ 6%"}};
    for (const auto& [value, text] : percents) EXPECT_EQ(FleetCalculatorStatBase::MakeDescPercent(value), text) << value;
}

TEST_F(FleetCalculatorFixture, FleetWithoutHeroOrExtrasUsesItsRowsOnly) {
    const auto fleet = Fleet(11, 1101, 2101, 3101);
    const FleetCalculatorStatAttack attack(fleet);
    EXPECT_EQ(attack.BasicDamage, 1012);   // 12.5 x 81 = 1012.5
    EXPECT_EQ(attack.GetValue(), 1012);
    EXPECT_FLOAT_EQ(attack.GetBasicAbility(), 81.0f);
    // A missing hero still leaves a Pair, with amount 0 and the total passed through unchanged, so
    // the chain never breaks off.
    EXPECT_EQ(attack.HeroDamage, (Pair{0, 1012}));
    EXPECT_EQ(FleetCalculatorStatDurability(fleet).GetValue(), 1000);
    // Total evasion comes from the spd columns of hull and engine. Their eva_ columns feed only
    // the per-weapon evasion.
    EXPECT_EQ(FleetCalculatorStatEvasion(fleet).GetValue(), 55);   // hull 40 + engine 15
    EXPECT_EQ(FleetCalculatorStatAccuracy(fleet).GetValue(), 70);
    EXPECT_EQ(FleetCalculatorStatReload(fleet).GetValue(), 3);
    EXPECT_EQ(FleetCalculatorStatRange(fleet).GetValue(), 750);
}

TEST_F(FleetCalculatorFixture, HeroGremlinsAndReinforcementCompound) {
    SetReinforceLevel(2, 1, 3);   // repeater damage +15 %
    SetReinforceLevel(2, 2, 2);   // repeater accuracy +8
    SetReinforceLevel(3, 1, 2);   // Cog durability +10 %
    SetReinforceLevel(3, 2, 3);   // Cog evasion +9
    AddHeroWithGremlins(11);
    // The uid 11 ties the fleet to the hero added above, whose assign_id is 11. A different uid
    // would leave the hero out without any error.
    const auto fleet = Fleet(11, 1101, 2101, 3101, 4101, {5101, 5103, 5104});

    const FleetCalculatorStatAttack attack(fleet);
    EXPECT_EQ(attack.BasicDamage, 1012);
    // Each step is cut before the next one uses it: 1012 x 1.15 = 1163.8 gives 1163, x 1.10 gives
    // 1279, x 1.14 gives 1458, x 1.67 gives 2434. Carrying the fractions along would end at 2437,
    // so neither the order nor the cuts may change.
    EXPECT_EQ(attack.ReinforceDamage, (Pair{15, 1163}));
    EXPECT_EQ(attack.DevicesDamage, (Pair{10, 1279}));
    // The job's share is 4 + 2 x (2 - 1) = 6 at ability level 2. The gremlins' 8 is 3 + 1 from
    // their own options and 4 from a pendant.
    EXPECT_EQ(attack.HeroAbility, (Pair{14, 1458}));   // gremlin ability 8 + the job's 6
    EXPECT_EQ(attack.HeroDamage, (Pair{67, 2434}));    // attack 50 x 1.2 + gremlin attack 7
    EXPECT_EQ(attack.GetValue(), 2434);

    const FleetCalculatorStatAccuracy accuracy(fleet);
    // Accuracy terms are points that are added, not percentages: 70 + 8 = 78, then 78 + 15 = 93.
    EXPECT_EQ(accuracy.ReinforceAccuracy, (Pair{8, 78}));
    EXPECT_EQ(accuracy.DevicesAccuracy, (Pair{0, 78}));
    EXPECT_EQ(accuracy.AbilityAccuracy, (Pair{15, 93}));   // gremlin ability 8 + pendant accuracy 7
    EXPECT_EQ(accuracy.GetValue(), 93);

    // The repeater job gives the hull nothing, so durability has no ability term.
    const FleetCalculatorStatDurability durability(fleet);
    EXPECT_EQ(durability.ReinforceDurability, (Pair{10, 1100}));
    EXPECT_EQ(durability.DevicesDurability, (Pair{15, 1265}));   // device 5 + armor 10
    // The gremlins' ability of 8 is dropped together with the job's, since it counts only where
    // the job itself applies. The gremlins' defence still counts in the next term.
    EXPECT_EQ(durability.HeroAbility, (Pair{0, 1265}));
    EXPECT_EQ(durability.HeroDefence, (Pair{47, 1859}));         // defence 40 + gremlin defence 7
    EXPECT_EQ(durability.GetValue(), 1859);

    const FleetCalculatorStatEvasion evasion(fleet);
    // Evasion adds points as well: 40 + 9 + 15 + 6 = 70. The pendant's repeater evasion of 6 is
    // not in this total; it appears in the per-weapon figures below.
    EXPECT_EQ(evasion.ReinforceEvasion, (Pair{9, 49}));
    EXPECT_EQ(evasion.EngineEvasion, (Pair{15, 64}));
    EXPECT_EQ(evasion.DevicesEvasion, (Pair{6, 70}));
    EXPECT_EQ(evasion.HeroAbility, (Pair{0, 70}));
    EXPECT_EQ(evasion.GetValue(), 70);

    const FleetCalculatorStatWeaponEvasion perWeaponEvasion(fleet);   // hull + engine + pendant evasion
    // Repeater: hull 1 + engine 10 + pendant 6 = 17. The other three have no pendant, as in
    // ballista 2 + 20 = 22.
    EXPECT_EQ((std::vector<int>{perWeaponEvasion.RepeaterEvasion, perWeaponEvasion.BallistaEvasion, perWeaponEvasion.BeamEvasion,
                                perWeaponEvasion.RailgunEvasion}),
              (std::vector<int>{17, 22, 33, 44}));
    const FleetCalculatorStatWeaponResist perWeaponResist(fleet);     // hull + armor + pendant resistance
    // Beam: hull 7 + armor 1 + pendant 2 = 10. The others are hull plus armor only.
    EXPECT_EQ((std::vector<int>{perWeaponResist.RepeaterResist, perWeaponResist.BallistaResist, perWeaponResist.BeamResist,
                                perWeaponResist.RailgunResist}),
              (std::vector<int>{6, 7, 10, 9}));
    // Resistance has no single figure; its results are in the four fields, and GetValue stays 0.
    EXPECT_EQ(perWeaponResist.GetValue(), 0);
}

TEST_F(FleetCalculatorFixture, BreakdownRowsListTheHeroFirstAndTheAbilityLast) {
    SetReinforceLevel(2, 1, 3);
    SetReinforceLevel(3, 1, 2);
    AddHeroWithGremlins(11);
    const auto fleet = Fleet(11, 1101, 2101, 3101, 4101, {5101, 5103, 5104});
    // Display order is not calculation order: the hero's attack is listed second but applied last.
    // The headline is shortened and rounded to nearest, the base row is the bare number without a
    // thousands comma.
    EXPECT_EQ(TextsOf(FleetCalculatorStatAttack(fleet).Run()), (Rows{{"Attack", "2.43K"},
                                                                     {"Base attack", "1012"},
                                                                     {"Hero attack", "+ 67%"},
                                                                     {"Reinforcement", "+ 15%"},
                                                                     {"Devices", "+ 10%"},
                                                                     {"Hero ability", "+ 14%"}}));
    EXPECT_EQ(TextsOf(FleetCalculatorStatDurability(fleet).Run()), (Rows{{"Durability", "1.86K"},
                                                                         {"Hull durability", "1000"},
                                                                         {"Hero defence", "+ 47%"},
                                                                         {"Enchant", "+ 10%"},
                                                                         {"Armor and devices", "+ 15%"},
                                                                         {"Ability", "+ 0%"}}));
    // Engine and devices share one row here, 15 + 6 = 21, although the calculator keeps them as
    // two terms. No evasion level is set in this test, so the total is 61 rather than 70.
    EXPECT_EQ(TextsOf(FleetCalculatorStatEvasion(fleet).Run()),
              (Rows{{"Evasion", "61"}, {"Hull evasion", "40"}, {"Reinforcement", " 0"}, {"Engine and devices", "+ 21"}, {"Ability", " 0"}}));
    EXPECT_EQ(TextsOf(FleetCalculatorStatAccuracy(fleet).Run()),
              (Rows{{"Accuracy", "85"}, {"Weapon accuracy", "70"}, {"Reinforcement", " 0"}, {"Devices", " 0"}, {"Hero ability", "+ 15"}}));
    EXPECT_EQ(TextsOf(FleetCalculatorStatWeaponEvasion(fleet).Run()), (Rows{{"", "+ 17"}, {"", "+ 22"}, {"", "+ 33"}, {"", "+ 44"}}));
    for (const auto& row : FleetCalculatorStatAttack(fleet).Run()) EXPECT_FALSE(row.symbol) << "no atlas is loaded";
}

TEST_F(FleetCalculatorFixture, AbilityForAnotherWeaponLeavesTheHeroAttack) {
    SetReinforceLevel(2, 1, 3);
    AddHeroWithGremlins(11, 102);   // a ballista job on a repeater fleet
    const FleetCalculatorStatAttack attack(Fleet(11, 1101, 2101, 3101, 0, {5101}));
    // The job does not match the weapon, so the gremlins' ability goes too. The total stays at
    // 1279, and 1279 x 1.67 = 2135.9 gives 2135.
    EXPECT_EQ(attack.HeroAbility, (Pair{0, 1279}));
    EXPECT_EQ(attack.HeroDamage, (Pair{67, 2135}));
    // The hero is found again through uid 11. The pendant's 7 points of repeater accuracy are lost
    // as well, although the weapon is a repeater: they sit in the same ability term.
    EXPECT_EQ(FleetCalculatorStatAccuracy(Fleet(11, 1101, 2101)).AbilityAccuracy, (Pair{0, 70}));
}

TEST_F(FleetCalculatorFixture, HullAbilityRaisesDurabilityAndEvasion) {
    SetReinforceLevel(3, 1, 2);
    SetReinforceLevel(3, 2, 3);
    // At ability level 3 the job gives 8 + 1 x (3 - 1) = 10. Attack and defence are 0, so only the
    // ability can move the numbers.
    AddHero(78, 12, 215, 3, 0, 0);   // Cog durability and evasion +10, no gremlins
    const auto fleet = Fleet(12, 1101, 2201);
    const FleetCalculatorStatDurability durability(fleet);
    EXPECT_EQ(durability.HeroAbility, (Pair{10, 1210}));
    EXPECT_EQ(durability.HeroDefence, (Pair{0, 1210}));
    const FleetCalculatorStatEvasion evasion(fleet);
    // 40 from the hull, 9 from reinforcement and 10 from the ability make 59. This job is matched
    // against the hull type, so the ballista does not matter.
    EXPECT_EQ(evasion.HeroAbility, (Pair{10, 59}));
    // The same hero on a Caraval supports nothing.
    EXPECT_EQ(FleetCalculatorStatEvasion(Fleet(12, 1201, 2201)).HeroAbility, (Pair{0, 30}));
}

TEST_F(FleetCalculatorFixture, WeaponFlagPicksDeviceAndReinforcementTerms) {
    SetReinforceLevel(2, 1, 3);
    AddHeroWithGremlins(11, 105);   // every weapon's damage
    struct Case {
        const char* name;
        int weapon;
        std::vector<int> devices;
        int basic;
        Pair reinforce, device, ability, hero;
        int accuracy;
    } cases[] = {
        // A weapon row of no known type: no reinforcement, device or ability term, even for a device and a
        // job that name every weapon; the hero's attack still applies.
        {"flag 0 row", 2901, {5107, 5101}, 162, {0, 162}, {0, 162}, {0, 162}, {67, 270}, 40},
        // No weapon row at all.
        {"no weapon", 0, {5107}, 0, {0, 0}, {0, 0}, {0, 0}, {67, 0}, 0},
        // A device for every weapon counts for the repeater by its repeater field.
        {"repeater", 2101, {5107}, 1012, {15, 1163}, {20, 1395}, {14, 1590}, {67, 2655}, 85},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto fleet = Fleet(11, 1101, c.weapon);
        // Fleet takes its devices as an initializer list, which a vector cannot supply, so the
        // slots are filled here; 0 leaves a slot empty.
        fleet.device1 = c.devices.size() > 0 ? c.devices[0] : 0;
        fleet.device2 = c.devices.size() > 1 ? c.devices[1] : 0;
        const FleetCalculatorStatAttack attack(fleet);
        EXPECT_EQ(attack.BasicDamage, c.basic);
        EXPECT_EQ(attack.ReinforceDamage, c.reinforce);
        EXPECT_EQ(attack.DevicesDamage, c.device);
        EXPECT_EQ(attack.HeroAbility, c.ability);
        EXPECT_EQ(attack.HeroDamage, c.hero);
        EXPECT_FLOAT_EQ(attack.GetBasicAbility(), 81.0f);
        EXPECT_EQ(FleetCalculatorStatAccuracy(fleet).GetValue(), c.accuracy);
    }
}

TEST_F(FleetCalculatorFixture, DeviceTermsFollowSinglePrecision) {
    // These fleets have no hero and no reinforcement, so the device term works on the bare base
    // and its total is also the final value.
    struct Case {
        const char* name;
        Norvik::Player::PlayerFleetInfo fleet;
        Pair device;
        const char* row;
    } cases[] = {
        {"100 with 57 %", Fleet(21, 1201, 2301, 0, 0, {5105}), {57, 157}, "+ 57%"},
        {"50 with 6 %", Fleet(22, 1202, 2301, 0, 0, {5108}), {6, 52}, "+ 6%"},
        // Some devices trade damage for accuracy.
        {"1012 with -5 %", Fleet(23, 1101, 2101, 0, 0, {5102}), {-5, 961}, "+ -5%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FleetCalculatorStatAttack attack(c.fleet);
        EXPECT_EQ(attack.DevicesDamage, c.device);
        EXPECT_EQ(attack.GetValue(), c.device.total);
        // Index 4 is the devices row, after the headline, base, hero and reinforcement rows.
        EXPECT_EQ(attack.Run().at(4).number, c.row);
    }
    // Device 5102 carries both effects: value1 lowers damage by 5% and value2 adds 8 points of
    // accuracy, 70 + 8 = 78.
    EXPECT_EQ(FleetCalculatorStatAccuracy(cases[2].fleet).DevicesAccuracy, (Pair{8, 78}));
}

TEST_F(FleetCalculatorFixture, MissingRowsCountZero) {
    // The chain has rows for levels 0 and 3 only. Level 4 yields 0 instead of falling back to the
    // 15% of level 3.
    SetReinforceLevel(2, 1, 4);   // a level without its table row
    const FleetCalculatorStatAttack attack(Fleet(11, 1101, 2101));
    EXPECT_EQ(attack.ReinforceDamage, (Pair{0, 1012}));

    // Device 5101 and the hero's attack are real, but they are percentages of a base that is 0, so
    // they add nothing.
    auto unknown = Fleet(31, 9999, 9998, 9997, 9996, {9995, 0, 5101});
    AddHero(79, 31, 999, 1, 30, 30);   // a job without a row
    // 0 to 7 covers the kinds the factory knows; 8 is the first one it answers with null.
    for (int k = 0; k <= 7; ++k) {
        SCOPED_TRACE(k);
        auto calc = FleetCalculatorStatFactory::Create(static_cast<FleetInfoStatKind>(k), unknown);
        ASSERT_TRUE(calc);
        EXPECT_EQ(calc->GetValue(), 0);
        EXPECT_FLOAT_EQ(calc->GetBasicAbility(), 0.0f);
    }
    EXPECT_EQ(TextsOf(FleetCalculatorStatAttack(unknown).Run()).at(1).second, "0");
    EXPECT_EQ(TextsOf(FleetCalculatorStatWeaponResist(unknown).Run()), (Rows{{"", " 0"}, {"", " 0"}, {"", " 0"}, {"", " 0"}}));
    // The devices count for resistance only with a hull row.
    EXPECT_EQ(FleetCalculatorStatWeaponResist(Fleet(32, 9999, 2101, 0, 0, {5106})).RepeaterResist, 0);
    // Hull 5 + device 3 = 8, the same device that counted for nothing on the unknown hull.
    EXPECT_EQ(FleetCalculatorStatWeaponResist(Fleet(32, 1101, 2101, 0, 0, {5106})).RepeaterResist, 8);
}

TEST_F(FleetCalculatorFixture, ReloadAndRangeShowTheWeapon) {
    EXPECT_EQ(TextsOf(FleetCalculatorStatRange(Fleet(11, 1101, 2101)).Run()), (Rows{{"Range", "750"}, {"Weapon range", "+ 750"}}));
    // The headline is shortened from a thousand on, while the row beneath keeps the full number
    // with its comma.
    EXPECT_EQ(TextsOf(FleetCalculatorStatRange(Fleet(11, 1101, 2201)).Run()), (Rows{{"Range", "1.50K"}, {"Weapon range", "+ 1,500"}}));
    const FleetCalculatorStatReload reload(Fleet(11, 1101, 2201));
    EXPECT_FLOAT_EQ(reload.WeaponReload(), 5.0f);
    EXPECT_EQ(TextsOf(FleetCalculatorStatReload(Fleet(11, 1101, 2201)).Run()), (Rows{{"Reload", "5"}, {"Weapon reload", "+ 5"}}));
}

TEST_F(FleetCalculatorFixture, FactoryMakesOneCalculatorPerKind) {
    const auto fleet = Fleet(11, 1101, 2101, 3101);
    const std::pair<FleetInfoStatKind, int> values[] = {
        {FleetInfoStatKind::Attack, 1012}, {FleetInfoStatKind::Accuracy, 70}, {FleetInfoStatKind::Reload, 3},
        {FleetInfoStatKind::Range, 750},   {FleetInfoStatKind::Durability, 1000}, {FleetInfoStatKind::Evasion, 55},
    };
    for (const auto& [kind, value] : values) {
        auto calc = FleetCalculatorStatFactory::Create(kind, fleet);
        ASSERT_TRUE(calc);
        EXPECT_EQ(calc->GetValue(), value) << static_cast<int>(kind);
    }
    // The type is checked here because resistance answers GetValue with 0, which would not tell
    // its calculator from another.
    EXPECT_TRUE(dynamic_cast<FleetCalculatorStatWeaponResist*>(FleetCalculatorStatFactory::Create(FleetInfoStatKind::WeaponResist, fleet).get()));
    EXPECT_TRUE(dynamic_cast<FleetCalculatorStatWeaponEvasion*>(FleetCalculatorStatFactory::Create(FleetInfoStatKind::WeaponEvasion, fleet).get()));
    EXPECT_FALSE(FleetCalculatorStatFactory::Create(static_cast<FleetInfoStatKind>(8), fleet));
}

// These two classes read the eva_ and res_ values on the fleet itself, so no table or hero is
// needed. Cutting before adding would make the dodge total 1 + 2 + 3 + 0 = 6.
TEST(FleetCalculatorDodge, RoundsTheServerValuesDown) {
    Norvik::Player::PlayerFleetInfo fleet;
    fleet.eva_repeater = 1.5f;
    fleet.eva_ballista = 2.25f;
    fleet.eva_beam = 3.5f;
    fleet.eva_railgun = 0.8f;
    fleet.res_repeater = -0.5f;
    fleet.res_ballista = 10.9f;
    const FleetCalculatorDodge dodge(fleet);
    EXPECT_EQ(dodge.GetTotal(), 8);   // 8.05 added before rounding
    EXPECT_EQ((std::vector<int>{dodge.GetRepeater(), dodge.GetBallista(), dodge.GetBeam(), dodge.GetRailgun()}),
              (std::vector<int>{1, 2, 3, 0}));
    const FleetCalculatorResist resist(fleet);
    EXPECT_EQ(resist.GetTotal(), 10);
    // Rounding is down, not towards zero: -0.5 becomes -1. The total is -0.5 + 10.9 = 10.4, giving
    // 10, and the two values left unset count as 0.
    EXPECT_EQ((std::vector<int>{resist.GetRepeater(), resist.GetBallista(), resist.GetBeam(), resist.GetRailgun()}),
              (std::vector<int>{-1, 10, 0, 0}));
}
