/*
 * Checks the catalogue of ship parts, the view that reads and writes the parts fitted to a fleet,
 * and the rule that picks a part's picture and grade. The fixture loads four small data tables
 * after resetting the singletons, and the catalogue takes its entries from those rows with no
 * explicit build step in the tests. Parts start locked; a test unlocks some by id and then asks
 * for the best one of each family. Fleet slots hold plain part ids, whose kind follows from the id
 * range and whose level comes from the matching table.
 */
#include "player/PlayerFleetPart.h"

#include "AtlasFixture.h"
#include "TableFixture.h"

#include "core/SingletonRegistry.h"
#include "data/ScienceTables.h"
#include "data/ShipDeviceTable.h"
#include "data/ShipTables.h"
#include "player/PlayerFleet.h"
#include "player/PlayerScienceTechnology.h"

#include <gtest/gtest.h>

using namespace Norvik;
using namespace Norvik::Player;
using Norvik::Testing::LoadRows;
using K = FleetPartKind;

namespace {

// Weapon 2105 (level 5) stands before 2102 (level 2), so table order, id order and level order all
// differ and a test can tell which one the code follows. Devices form the families 7, 8 and 9, and
// only family 7 has two levels.
class PlayerFleetPartTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        LoadRows<WeaponDataTable>(R"([{"id":2101,"name":"Rep I","type1":1,"type2":1,"lv":1,"dmg_c":3},
            {"id":2105,"name":"Rep V","type1":1,"type2":1,"lv":5},{"id":2102,"type1":1,"type2":1,"lv":2},
            {"id":2201,"type1":2,"type2":1,"lv":1}])");
        LoadRows<ShipEngineTable>(R"([{"id":3001,"name":"Sail","desc":"Slow","type":1,"lv":1},{"id":3002,"type":1,"lv":2}])");
        LoadRows<ShipArmorTable>(R"([{"id":4001,"name":"Plank","desc":"Thin","type":1,"lv":3}])");
        LoadRows<ShipDeviceTable>(R"([{"id":5001,"name":"Lamp","desc":"Light","type":7,"lv":1},{"id":5002,"type":7,"lv":2},
            {"id":5101,"type":8,"lv":1},{"id":5201,"type":9,"lv":1}])");
    }
    void TearDown() override { SingletonRegistry::ResetAllForTests(); }

    static PlayerFleetPart& Catalogue() { return PlayerFleetPart::Instance(); }
    // Sets the flag directly on the catalogue's record, without UpdateInfo. The ids must be in the
    // loaded tables, since the lookup result is used unchecked.
    static void Unlock(std::initializer_list<int> ids) {
        for (int id : ids) Catalogue().GetInfoById(id)->unlocked = true;
    }
    static std::vector<int> Ids(const std::vector<PlayerFleetPart::RxInfoPtr>& entries) {
        std::vector<int> ids;
        for (const auto& e : entries) ids.push_back(e->Value()->id);
        return ids;
    }
};

} // namespace

TEST(FleetPartKindUtil, TheIdRangeNamesTheKind) {
    // A range leaves out its round lower bound and includes the upper one: 3000 is still a weapon
    // and 3001 already an engine. Outside the ranges, as at 2000 and 6001, the kind is None.
    struct Case {
        long long id;
        K kind;
    } cases[] = {{2999, K::Weapon}, {3000, K::Weapon}, {3001, K::Engine}, {4001, K::Armor},
                 {6000, K::Device}, {6001, K::None}, {2000, K::None}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(FleetPartKindUtil::ToKind(c.id), c.kind);
    }
}

TEST_F(PlayerFleetPartTest, CatalogueHoldsEveryPartLockedInTableOrderWithItsFamily) {
    auto& catalogue = Catalogue();
    ASSERT_EQ(catalogue.Count(), 11);
    // Kinds follow one another as weapon, engine, armor, device, and rows keep their table order
    // inside a kind, so 2105 stays ahead of 2102.
    EXPECT_EQ(catalogue.GetIds(), (std::vector<std::int64_t>{2101, 2105, 2102, 2201, 3001, 3002, 4001, 5001, 5002, 5101, 5201}));
    auto weapon = catalogue.GetInfoById(2201);
    EXPECT_EQ(weapon->partKind, K::Weapon);
    // A weapon's family joins both of its types: 2 and 1 give 201. A device's family is its single
    // type, as with 8 below.
    EXPECT_EQ(weapon->group, 201);
    EXPECT_FALSE(weapon->unlocked);
    EXPECT_EQ(catalogue.GetInfoById(5101)->group, 8);
    // The index is zero-based over the whole catalogue: four weapons take 0 to 3, engine 3001 is 4
    // and 3002 is 5.
    EXPECT_EQ(catalogue.FindIndexInfoById(3002), 5);
    EXPECT_FALSE(catalogue.ExistsInfoById(9));

    auto entry = catalogue.GetRxInfoById(3001);
    int notified = 0;
    auto sub = entry->Subscribe([&](const PlayerFleetPart::InfoPtr&) { ++notified; });
    // Zeroed after subscribing, so that a call made by Subscribe itself with the current value
    // would not count.
    notified = 0;
    auto same = catalogue.GetInfoById(3001);
    same->unlocked = true;
    // The record handed back is the one already stored, so the update is forced to reach the
    // subscriber.
    catalogue.UpdateInfo(K::Engine, same, true);
    EXPECT_EQ(notified, 1);
}

TEST_F(PlayerFleetPartTest, OffersOnlyTheBestUnlockedPartOfEachFamily) {
    auto& catalogue = Catalogue();
    EXPECT_TRUE(catalogue.GetUnlockedRxInfoListBy(K::Weapon, {}).empty());

    Unlock({2101, 2102, 2105, 2201});
    // Family 101 has three unlocked weapons and the highest level wins, which is 2105 at level 5.
    // Family 201 has one.
    EXPECT_EQ(Ids(catalogue.GetUnlockedRxInfoListBy(K::Weapon, {})), (std::vector<int>{2105, 2201}));
    // The second argument lists families to leave out, so without 101 only 2201 remains.
    EXPECT_EQ(Ids(catalogue.GetUnlockedRxInfoListBy(K::Weapon, {101})), std::vector<int>{2201});

    Unlock({5001, 5002, 5101, 3001});
    // Device 5201 is still locked, so family 9 is not offered at all.
    EXPECT_EQ(Ids(catalogue.GetUnlockedRxInfoListBy(K::Device, {})), (std::vector<int>{5002, 5101}));
    EXPECT_EQ(Ids(catalogue.GetUnlockedRxInfoListBy(K::Device, {8})), std::vector<int>{5002});
    // Engine 3002 has the higher level but is locked, so the lower 3001 is the best choice.
    EXPECT_EQ(Ids(catalogue.GetUnlockedRxInfoListBy(K::Engine, {})), std::vector<int>{3001});
}

TEST_F(PlayerFleetPartTest, FleetSlotsReadAndWriteTheRecordByKindAndDeviceNumber) {
    auto fleet = std::make_shared<PlayerFleetInfo>();
    fleet->engine = 3002;
    fleet->device1 = 5002;
    fleet->device3 = 5101;
    PlayerFleetInfoPartDto dto(fleet);

    EXPECT_FALSE(dto.IsEquipped(K::Armor, 1));
    EXPECT_TRUE(dto.IsEquipped(K::Engine, 1));
    EXPECT_FALSE(dto.IsEquipped(K::Device, 5));
    EXPECT_FALSE(dto.IsEquipped(K::None, 1));
    // An unknown device number falls back to slot 1 here, whose 5002 has level 2. GetId and
    // IsEquipped do not fall back: for slot 5 they answer 0 and false.
    EXPECT_EQ(dto.GetGrade(K::Device, 7), 2);   // reads the first device slot
    EXPECT_EQ(dto.GetGrade(K::Device, 3), 1);
    EXPECT_EQ(dto.GetGrade(K::None, 1), 1);
    EXPECT_EQ(dto.GetId(K::Device, 5), 0);
    // The id comes first, then two values that are both 2 for this level 2 row. An empty slot
    // gives zeros throughout.
    EXPECT_EQ(dto.GetData(K::Engine, 0), std::make_tuple(3002, 2, 2));
    EXPECT_EQ(dto.GetData(K::Armor, 0), std::make_tuple(0, 0, 0));
    EXPECT_EQ(PlayerFleetInfoPartDto::GetLevel(K::Engine, 4001), 0);   // an armor id in the engine table

    // The device families fitted elsewhere, in slot order.
    EXPECT_EQ(dto.GetGroupsInOtherSlot(K::Device, 2), (std::vector<int>{7, 8}));
    EXPECT_EQ(dto.GetGroupsInOtherSlot(K::Device, 1), std::vector<int>{8});
    EXPECT_TRUE(dto.GetGroupsInOtherSlot(K::Weapon, 1).empty());

    // Writes into the fleet the view was built on and returns that same fleet. For armor the
    // device number plays no part.
    EXPECT_EQ(dto.SetId(4001, K::Armor, 0), fleet);
    EXPECT_EQ(fleet->armor, 4001);
    dto.SetId(5201, K::Device, 4);
    EXPECT_EQ(fleet->device4, 5201);
    dto.SetId(5201, K::Device, 9);   // no such slot
    EXPECT_TRUE(dto.IsEquipped(4001, 9));   // armor matches whatever the device number
    EXPECT_TRUE(dto.IsEquipped(5201, 4));
    EXPECT_FALSE(dto.IsEquipped(5201, 1));
    EXPECT_FALSE(dto.IsEquipped(0, 1));
    EXPECT_TRUE(dto.IsEquippedAny(5101));
    EXPECT_FALSE(dto.IsEquippedAny(-1));

    // An engine, armor and devices are not enough; the answer turns true once a body and a first
    // weapon are set as well.
    EXPECT_FALSE(dto.IsEquippedMinimal());
    fleet->body_type = 1101;
    fleet->weapon1 = 2101;
    EXPECT_TRUE(dto.IsEquippedMinimal());
}

TEST_F(PlayerFleetPartTest, PartPicturesAndGradesFollowTheResearchedTechnology) {
    struct Case {
        int id, grade;
        std::tuple<int, int, int> expected;
    } cases[] = {{2135, 5, {2135, 2131, 5}}, {2136, 6, {2136, 2136, 0}}, {4701, 1, {4701, 4701, 0}}, {0, 3, {0, 0, 3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(PlayerFleetPartUtil::GetResIds(c.id, c.grade), c.expected);
    }

    LoadRows<TechResearchTable>(R"([{"id":2101,"show":1},{"id":2135,"show":1}])");
    // Cleared after the rows change, so the lookups below answer from the new nodes and not from
    // what the loop above left behind.
    PlayerScienceTechnology::Instance().Clear();
    EXPECT_EQ(PlayerFleetPartUtil::GetResIds(2135, 9), std::make_tuple(2135, 2131, 5));   // the node's tier
    EXPECT_EQ(PlayerFleetPartUtil::GetResIds(2101, 9), std::make_tuple(2101, 2101, 0));   // a first node shows none
}

TEST_F(PlayerFleetPartTest, CatalogueViewsReadTheirTableRows) {
    PlayerFleetPartInfoDto armor(Catalogue().GetInfoById(4001));
    EXPECT_EQ(armor.GetData(), std::make_tuple(std::optional<std::string>("Plank"), std::optional<std::string>("Thin"), 3));
    EXPECT_EQ(armor.GetGrade(), 1);
    PlayerFleetPartInfoDto weapon(Catalogue().GetInfoById(2105));
    EXPECT_EQ(std::get<0>(weapon.GetData()), "Rep V");
    EXPECT_EQ(std::get<2>(weapon.GetData()), 5);

    // Built directly, outside the catalogue. With no table for kind None, the name and description
    // are absent values, not empty strings.
    auto stray = PlayerFleetPart::CreateRxInfo(6500, 0);
    EXPECT_EQ(stray->Value()->partKind, K::None);
    PlayerFleetPartInfoDto none(stray->Value());
    EXPECT_EQ(none.GetData(), std::make_tuple(std::optional<std::string>(), std::optional<std::string>(), 0));
}

TEST_F(PlayerFleetPartTest, CatalogueViewsAskForTheEquipmentAndGradePictures) {
    engine::testing::TestWorld world;
    Norvik::Testing::AtlasPack pack;
    // The pack has no eq_2105, so that part can only show the picture of 2101. It does have
    // grade_03_06, so the missing grade on 2136 comes from the rule and not from a missing sprite.
    pack.Load(world, {{"tech_equipment", {"eq_2101", "eq_2136"}}, {"common", {"grade_03_05", "grade_03_06"}}});
    auto rep = PlayerFleetPart::CreateRxInfo(2105, 101)->Value();
    PlayerFleetPartInfoDto dto(rep);
    EXPECT_EQ(Norvik::Testing::AtlasPack::NameOf(dto.GetSprite()), "eq_2101");
    EXPECT_EQ(Norvik::Testing::AtlasPack::NameOf(dto.GetSpriteGrade()), "grade_03_05");
    PlayerFleetPartInfoDto own(PlayerFleetPart::CreateRxInfo(2136, 101)->Value());
    EXPECT_EQ(Norvik::Testing::AtlasPack::NameOf(own.GetSprite()), "eq_2136");
    EXPECT_FALSE(own.GetSpriteGrade());   // parts with their own picture show no grade
}
