/*
 * Checks the ship-side tables and the DTOs that turn their rows into screen texts and numbers. The
 * fixture loads the term table, and each fixture test then loads the ship tables it reads, either
 * from the sample documents or from JSON placed in memory. The tables are singletons reached
 * through Instance(), so a test must load a table before it looks up rows. The device effect and
 * description tests build their rows by hand and need no document at all. Much of the checking
 * concerns misses: unknown ids, indexes out of range and absent fields must give empty results.
 */
#include "TableTestSupport.h"

#include "data/ShipDeviceTable.h"
#include "data/ShipFormationTable.h"
#include "data/ShipTables.h"
#include "data/TextTables.h"

namespace Norvik {
namespace {

using testsupport::TableTest;

class ShipTables : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        Load(InfoTermTable::Instance());
    }
};

TEST_F(ShipTables, HullsTypesAndFlags) {
    Load(ShipDataTable::Instance());
    Load(ShipTypeTable::Instance());
    auto& ships = ShipDataTable::Instance();
    EXPECT_TRUE(ships.IsHyper(1301));
    EXPECT_FALSE(ships.IsHyper(1101));
    EXPECT_FALSE(ships.IsHyper(4242));
    // The two lookups share one pointer on purpose. After 1102 it points at a row, so the miss on
    // id 7 must actively reset it to null, not just return false.
    const ShipInfo* found = nullptr;
    EXPECT_TRUE(ships.FindInfoById(1102, found));
    EXPECT_EQ(found->name, "Cog II");
    EXPECT_FALSE(ships.FindInfoById(7, found));
    EXPECT_EQ(found, nullptr);
    struct Case {
        int id;
        FleetShipFlag flag;
    } cases[] = {{1101, FleetShipFlag::Cog}, {1301, FleetShipFlag::Galleon}, {1501, FleetShipFlag::None}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(ShipDataTableDto(*ships.GetInfoById(c.id)).GetShipFlag(), c.flag);
    }
    // The hull id carries its type in the hundreds digit: 1301 / 100 = 13, and 13 % 10 = 3, the id
    // of the Galleon row.
    EXPECT_EQ(ShipTypeTable::Instance().GetInfoById((1301 / 100) % 10)->name, "Galleon");
    // 49 is the largest multiple of 7 that fits in 50. A first argument of zero must give 0, with
    // no division by it.
    EXPECT_EQ(ShipTypeTable::CalMaxEnergy(7, 50), 49);
    EXPECT_EQ(ShipTypeTable::CalMaxEnergy(0, 50), 0);
}

TEST_F(ShipTables, HullStatLines) {
    Load(ShipDataTable::Instance());
    auto& ships = ShipDataTable::Instance();
    // Stats are joined with line breaks and no trailing one. Hull 1101 shows no durability line,
    // and a hull with nothing to show gives an empty text.
    EXPECT_EQ(ships.GetInfoById(1101)->GetMainAbilityString(), "Evasion : 30\nAttack : 1.5");
    EXPECT_EQ(ships.GetInfoById(1102)->GetMainAbilityString(), "Durability : 120\nEvasion : 20\nAttack : 1.25");
    EXPECT_EQ(ships.GetInfoById(1501)->GetMainAbilityString(), "");
    // No heading and an empty heading differ: nullopt starts directly with the first stat, while
    // an empty string still counts as a line and leaves a leading break. A heading without stats,
    // as for 1501, gets no break after it.
    EXPECT_EQ(ships.GetInfoById(1101)->GetSubAbilityString(std::nullopt), "Weapon evasion : 12");
    EXPECT_EQ(ships.GetInfoById(1101)->GetSubAbilityString(std::string()), "\nWeapon evasion : 12");
    EXPECT_EQ(ships.GetInfoById(1102)->GetSubAbilityString(std::string("Hull")), "Hull\nResistance : 5\nWeapon evasion : 1");
    EXPECT_EQ(ships.GetInfoById(1501)->GetSubAbilityString(std::string("Hull")), "Hull");
}

TEST_F(ShipTables, WeaponsArmorsAndEngines) {
    Load(WeaponDataTable::Instance());
    Load(ShipArmorTable::Instance());
    Load(ShipEngineTable::Instance());
    auto& w = WeaponDataTable::Instance();
    // The group cannot be taken from the id's last digits: 2101 gives 101, but 2301 gives 302. Row
    // 2999 exists yet has no ability text, group or flag, which is the fallback for a weapon of no
    // known kind.
    struct Case {
        int id;
        const char* main;
        int group;
        FleetWeaponFlag flag;
    } cases[] = {
        {2101, "Attack 12.9", 101, FleetWeaponFlag::Repeater}, {2201, "Range 5", 201, FleetWeaponFlag::Ballista},
        {2301, "Accuracy 40", 302, FleetWeaponFlag::Beam},     {2402, "Attack 30.5", 402, FleetWeaponFlag::Railgun},
        {2999, "", 0, FleetWeaponFlag::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const WeaponInfo* row = w.GetInfoById(c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetMainAbilityString(), c.main);
        EXPECT_EQ(WeaponDataTableDto(*row).GetGroup(), c.group);
        EXPECT_EQ(WeaponDataTableDto(*row).GetWeaponFlag(), c.flag);
    }
    // The same row shows "Attack 12.9" in its text, so the integer getter cuts the fraction off;
    // rounding would give 13.
    EXPECT_EQ(WeaponDataTableDto(*w.GetInfoById(2101)).GetAttack(), 12);
    EXPECT_EQ(w.GetInfoById(2101)->GetSubAbilityString(), "Sub weapon");
    EXPECT_EQ(ShipArmorInfoDto(*ShipArmorTable::Instance().GetInfoById(4001)).GetDesc(), "Sturdy\nheavy\ncheap");
    EXPECT_EQ(ShipArmorInfoDto(*ShipArmorTable::Instance().GetInfoById(4002)).GetDesc(), "Better,no gaps");
    // A comma followed by a space stays in an engine description, whereas the device DTO turns it
    // into a line break.
    EXPECT_EQ(ShipEngineTableDto(*ShipEngineTable::Instance().GetInfoById(3001)).GetDesc(), "Wind driven\nQuiet");
    EXPECT_EQ(ShipEngineTableDto(*ShipEngineTable::Instance().GetInfoById(3002)).GetDesc(), "Fast, loud");
    // The low 32 bits of this id are exactly 3001, so a lookup that narrowed the id to int would
    // wrongly find that engine.
    EXPECT_EQ(ShipEngineTable::Instance().GetInfoById((1LL << 32) + 3001), nullptr);
}

TEST_F(ShipTables, ANullEngineFieldKeepsItsDefault) {
    UseMemory();
    // Row 3001 has an explicit null for spd. It must neither drop the row nor disturb the lv read
    // after it.
    Doc("ship_engine", R"({"engine_data":{"engine_info":[{"id":3001,"spd":null,"lv":2},{"id":3002,"spd":4}]}})");
    Load(ShipEngineTable::Instance());
    ASSERT_EQ(ShipEngineTable::Instance().CountOfInfo(), 2);
    EXPECT_EQ(ShipEngineTable::Instance().GetInfoById(3001)->spd, 0);
    EXPECT_EQ(ShipEngineTable::Instance().GetInfoById(3001)->lv, 2);
}

DeviceInfo Device(int type, int v1, int v2, std::string desc = {}) {
    DeviceInfo d;
    d.id = 1;
    d.type = type;
    d.value1 = v1;
    d.value2 = v2;
    d.desc = std::move(desc);
    return d;
}

TEST(ShipDeviceTableDto, EffectCodesSetTheirFields) {
    // Flags are bit sets: type 1011 sets 1 for the repeater, and a non-zero value2 adds 8 for the
    // railgun, giving 9. Type 1041 trades damage for accuracy, so value1 10 is stored as -10 and
    // value2 4 as accuracy. Codes 1003 and 2043 leave every compared field at zero.
    struct Case {
        int type, v1, v2;
        int flag;
        int dmgRep, dmgBal, dmgRail, accRep, accBal, rssRep, rssBeam, evaBal, dur, speed;
    } cases[] = {
        {1001, 7, 3, 2147483647, 7, 7, 7, 0, 0, 0, 0, 0, 0, 0},
        {1002, 7, 3, 2147483647, 0, 0, 0, 3, 3, 0, 0, 0, 0, 0},
        {1011, 10, 0, 1, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {1011, 10, 5, 9, 10, 0, 5, 0, 0, 0, 0, 0, 0, 0},
        {1041, 10, 4, 1, -10, 0, 0, 4, 0, 0, 0, 0, 0, 0},
        {1042, 10, 4, 2, 0, 10, 0, 0, -4, 0, 0, 0, 0, 0},
        {2001, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0},
        {2022, 3, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {2031, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5},
        {2042, 3, 4, 6, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0},
        {2051, 3, 4, 1, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0},
        {3031, 6, 0, 2147483647, 0, 0, 0, 0, 0, 6, 6, 0, 0, 0},
        {1003, 9, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {2043, 9, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const DeviceInfo row = Device(c.type, c.v1, c.v2);
        const auto d = ShipDeviceTableDto(row).GetData();
        EXPECT_EQ(static_cast<int>(d.fleetWeaponFlag), c.flag);
        EXPECT_EQ(d.dmg_repeater, c.dmgRep);
        EXPECT_EQ(d.dmg_ballista, c.dmgBal);
        EXPECT_EQ(d.dmg_railgun, c.dmgRail);
        EXPECT_EQ(d.acc_repeater, c.accRep);
        EXPECT_EQ(d.acc_ballista, c.accBal);
        EXPECT_EQ(d.rss_repeater, c.rssRep);
        EXPECT_EQ(d.rss_beam, c.rssBeam);
        EXPECT_EQ(d.eva_ballista, c.evaBal);
        EXPECT_EQ(d.durability, c.dur);
        EXPECT_EQ(d.speed, c.speed);
    }
    const DeviceInfo all = Device(3031, 6, 0);
    // Type 3031 gives 6 to each of the four weapon kinds, so the total is 4 * 6 = 24.
    EXPECT_EQ(ShipDeviceTableDto(all).GetRssTotal(), 24);
    EXPECT_EQ(ShipDeviceTableDto(all).GetEvaTotal(), 0);
}

TEST(ShipDeviceTableDto, DescriptionsFillPlaceholdersAndBreakLines) {
    // Only a comma followed by a space becomes a break, so ",kept" stays on its line. A zero value
    // is still written out, and a negative one brings its own sign.
    struct Case {
        const char* desc;
        int v1, v2;
        const char* expected;
    } cases[] = {
        {"Damage +{{value1}}%, Rail +{{value2}}%", 10, 4, "Damage +10%\nRail +4%"},
        {"One, two", 0, 0, "One\ntwo"},
        {"Zero {{value1}}", 0, 0, "Zero 0"},
        {"Minus {{value2}},kept", 1, -3, "Minus -3,kept"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.desc);
        const DeviceInfo row = Device(2031, c.v1, c.v2, c.desc);
        EXPECT_EQ(ShipDeviceTableDto(row).GetDesc(), c.expected);
    }
}

TEST_F(ShipTables, DeviceSumsOverAFleet) {
    Load(ShipDeviceTable::Instance());
    const auto& list = ShipDeviceTable::Instance().GetInfoList();
    const long long empty[] = {0, 0, 0, 0};
    EXPECT_EQ(ShipDeviceTableUtil::Sum(list, empty).speed, 0);
    // Slot value 0 and the unknown id 4242 add nothing, while a device fitted twice counts twice:
    // 5 + 5 = 10.
    const long long twoJets[] = {5002, 0, 5002, 4242};
    EXPECT_EQ(ShipDeviceTableUtil::Sum(list, twoJets).speed, 10);
    const long long cloakAndArray[] = {5003, 5001};
    const auto sum = ShipDeviceTableUtil::Sum(list, cloakAndArray);
    // Damage is summed, but the weapon flag and steath_distance stay at their empty values, so
    // neither can be read from this sum.
    EXPECT_EQ(sum.steath_distance, 0);
    EXPECT_EQ(sum.fleetWeaponFlag, FleetWeaponFlag::None);
    EXPECT_EQ(sum.dmg_repeater, 10);
    EXPECT_EQ(sum.dmg_railgun, 4);
    EXPECT_EQ(ShipDeviceTable::Instance().GetInfoByIndex(-1), nullptr);
    EXPECT_EQ(ShipDeviceTable::Instance().GetInfoByIndex(ShipDeviceTable::Instance().CountOfInfo()), nullptr);
    EXPECT_FALSE(ShipDeviceTable::Instance().ExistsInfoById(5009));
}

TEST(ShipFormationCells, ConvertToGridCoordinates) {
    struct Case {
        // With row = cell / 10 and column = cell % 10, the expected pairs follow ry = 2 - row and
        // rx = 2 - column, plus one in row 2. Cell 22 gives rx = 2 - 2 + 1 = 1 and ry = 0; cell 31
        // gives (1, -1).
        int cell, rx, ry;
    } cases[] = {{10, 2, 1}, {12, 0, 1}, {20, 3, 0}, {22, 1, 0}, {0, 2, 2}, {31, 1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(ShipFormationTable::ToFormationPosition(c.cell), (FormationPosition{c.rx, c.ry}));
    }
}

TEST_F(ShipTables, FormationsCellsTextsAndTheirCache) {
    Load(ShipFormationTable::Instance());
    auto& f = ShipFormationTable::Instance();
    EXPECT_EQ(f.GetPosition(6001, 1), 12);
    // An index past the end, a formation without cells and an unknown id all answer 0. Zero is
    // also a convertible cell number, so the result alone does not tell a miss from a cell.
    EXPECT_EQ(f.GetPosition(6001, 7), 0);
    EXPECT_EQ(f.GetPosition(6003, 0), 0);
    EXPECT_EQ(f.GetPosition(1, 0), 0);
    const auto& line = f.getFormationPosition(6001);
    EXPECT_EQ(line.size(), 5u);
    // Equal addresses show that the second call returns the cached list instead of building a new
    // one.
    EXPECT_EQ(&f.getFormationPosition(6001), &line);
    // Two rows of one id contribute their cells one after the other.
    EXPECT_EQ(f.getFormationPosition(6002), (std::vector<FormationPosition>{{1, -1}, {2, 0}}));
    EXPECT_TRUE(f.getFormationPosition(6003).empty());

    ShipFormationTableDto dto(6001);
    EXPECT_EQ(dto.GetName(), "Line");
    // The table's written "\\n" is a line break once the table is loaded.
    EXPECT_EQ(dto.GetDesc1(), "Balanced\nsteady\nsafe");
    // The note keeps the comma that GetDesc1 turns into a break, and adds a further text on its
    // own line.
    EXPECT_EQ(dto.GetNote(), "Balanced, steady\nsafe\nNo bonus");
    ASSERT_NE(dto.GetPositions(), nullptr);
    ShipFormationTableDto unknown(4242);
    EXPECT_EQ(unknown.GetName(), "");
    EXPECT_EQ(unknown.GetDesc2(), "");
    EXPECT_EQ(unknown.GetNote(), "");
    // An unknown id gives a null pointer here, not an empty list, so callers must test it before
    // use.
    EXPECT_EQ(unknown.GetPositions(), nullptr);
}

TEST_F(ShipTables, AFormationAskedForBeforeItsRowsIsFoundOnceTheyArrive) {
    UseMemory();
    auto& f = ShipFormationTable::Instance();
    // This early miss must not be remembered. If the empty list were cached, the lookup after the
    // load would still return it.
    EXPECT_TRUE(f.getFormationPosition(6001).empty());
    Doc("ship_formation", R"({"formation_data":{"formation_info":[{"id":6001,"positiondata":{"position":[20]}}]}})");
    Load(f);
    EXPECT_EQ(f.getFormationPosition(6001), (std::vector<FormationPosition>{{3, 0}}));
}

} // namespace
} // namespace Norvik
