/*
 * Runs the fleet store, its view objects and the ship preview against three fleets parsed from one
 * JSON reply. The fixture wipes the singletons, loads two ship rows and stores the fleets before a
 * test body runs, so a test adds just the heroes, presets or empire it needs. Views are built on a
 * stored record and join it with the ship row, the commander and the presets. Who commands a fleet
 * is worked out from hero records, not from the flag the reply carries. The stores outlive a
 * single test, so the reset on both sides keeps heroes and presets from leaking between tests.
 */
#include "player/PlayerFleet.h"
#include "player/PlayerFleetInfoDto.h"
#include "player/PlayerFleetPreset.h"
#include "player/PlayerHero.h"
#include "player/PlayerImageUtil.h"

#include "TableFixture.h"

#include "core/SingletonRegistry.h"
#include "data/ShipTables.h"
#include "player/PlayerEmpire.h"

#include <gtest/gtest.h>

using namespace Norvik;
using namespace Norvik::Player;
using Norvik::Testing::LoadRows;
using Norvik::Testing::ParseJson;

namespace {

// Shaped like the server's "fleet" list: full records, one with nulls and unknown keys, one mistyped.
constexpr const char* kFleetReply = R"([
  {"uid": 501, "status": "N", "name": "First", "assign_id": true, "body_type": 1305, "number": 7, "max_output": 10,
   "attack": 120, "health": 900, "speed": 14, "weapon1": 2101, "weapon2": 0, "armor": 4001, "engine": 3001,
   "device1": 5001, "device2": 0, "device3": 0, "device4": 0, "m_date": "2026-01-01T07:30:00",
   "eva_repeater": 1.5, "eva_ballista": 2.25, "eva_beam": 0.5, "eva_railgun": 0.5,
   "res_repeater": 3.7, "res_ballista": 0, "res_beam": 0, "res_railgun": 0.2,
   "aim": 71.9, "range": 4.99, "reload": 2.5, "ship_cost_ap": 1, "ship_cost_gold": 100, "ship_cost_mine": 55,
   "ship_cost_power": 10, "destory_cost_ap": 0, "destory_cost_gold": 80},
  {"uid": 502, "name": null, "body_type": 2105, "number": 0, "max_output": 5, "aim": null, "future": {"x": 1}},
  {"uid": 503, "body_type": 1199, "number": 3, "max_output": 3, "speed": "fast"}
])";

class PlayerFleetTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        // Only bodies 1305 and 1199 get a row. Fleet 502 has body 2105, and the checks on a view
        // without a ship row depend on that gap. The reset must come first, or it would throw away
        // what is loaded here.
        LoadRows<ShipDataTable>(R"([{"id":1305,"name":"Galleon","grade":3,"gold":100,"mine":55,"eng":10},
                                    {"id":1199,"name":"Cog","grade":1,"gold":20,"mine":10,"eng":0}])");
        for (const auto& info : Fleets().MakeInfoList(ParseJson(kFleetReply))) Fleets().AddInfo(info);
    }
    void TearDown() override { SingletonRegistry::ResetAllForTests(); }

    static PlayerFleet& Fleets() { return PlayerFleet::Instance(); }
    // The status letter decides what assignId points at: with "F" it is a fleet uid, with "I" an
    // island uid. Equal numbers under different letters are therefore unrelated.
    static std::shared_ptr<PlayerHeroInfo> AddHero(std::int64_t uid, std::string status, std::int64_t assignId, int leadership = 0) {
        auto hero = std::make_shared<PlayerHeroInfo>();
        hero->uid = uid;
        hero->status = std::move(status);
        hero->assign_id = assignId;
        hero->leadership = leadership;
        // The commander test reads this number back as the sprite's image id.
        hero->img_idx = 301012;
        PlayerHero::Instance().AddInfo(hero);
        return hero;
    }
    static std::vector<std::int64_t> Uids(const std::vector<PlayerFleet::InfoPtr>& infos) {
        std::vector<std::int64_t> ids;
        for (const auto& i : infos) ids.push_back(i->uid);
        return ids;
    }
};

} // namespace

// One bad member costs just that member. The text in "speed" leaves 503 with speed 0, yet its
// number is still read as 3, and the unknown key in 502 does not stop the record from loading.
TEST_F(PlayerFleetTest, RepliesMapByKeyAndKeepDefaultsForMissingNullAndMistypedMembers) {
    ASSERT_EQ(Fleets().Count(), 3);
    auto first = Fleets().GetInfoOrNull(501);
    EXPECT_TRUE(first->assign_id);
    EXPECT_EQ(first->device1, 5001);
    EXPECT_FLOAT_EQ(first->eva_ballista, 2.25f);
    EXPECT_FLOAT_EQ(first->destory_cost_gold, 80.0f);
    EXPECT_EQ(first->LocalAssignId, 0);
    auto second = Fleets().GetInfoOrNull(502);
    EXPECT_EQ(second->name, "");
    EXPECT_FLOAT_EQ(second->aim, 0.0f);
    auto third = Fleets().GetInfoOrNull(503);
    EXPECT_EQ(third->speed, 0);
    EXPECT_EQ(third->number, 3);
}

TEST_F(PlayerFleetTest, ViewJoinsTheShipRowAndRoundsTheStatsDown) {
    PlayerFleetInfoDto dto(Fleets().GetInfoOrNull(501));
    EXPECT_EQ(dto.GetName(), "Galleon");
    EXPECT_EQ(dto.GetGrade(), 3);
    EXPECT_EQ(dto.GetEnergy(), 10);
    // Seven ships at 10 power each.
    EXPECT_EQ(dto.GetUpkeep(), 70);
    // Both amounts are four fifths of the price of seven ships: 7 x 100 = 700 gold gives 560, and
    // 7 x 55 = 385 mine gives 308.
    EXPECT_EQ(dto.GetCalcSellCost(), std::make_pair(560, 308));
    EXPECT_EQ(dto.GetAccuracy(), 71);
    EXPECT_EQ(dto.GetRange(), 4);
    EXPECT_EQ(dto.GetReload(), 2);
    // The four parts are summed before rounding. Cutting them one by one would give 1 + 2 + 0 + 0
    // = 3 instead of 4.
    EXPECT_EQ(dto.GetTotalEvade(), 4);    // 4.75
    EXPECT_EQ(dto.GetTotalResist(), 3);   // 3.9
    EXPECT_FALSE(dto.IsFullShip());
    EXPECT_EQ(dto.GetImgaeId(false), 1305);
    EXPECT_EQ(dto.GetImgaeId(true), 1308);

    // A body without a ship row.
    PlayerFleetInfoDto orphan(Fleets().GetInfoOrNull(502));
    EXPECT_EQ(orphan.GetName(), "");
    EXPECT_EQ(orphan.GetGrade(), 0);
    EXPECT_EQ(orphan.GetEnergy(), 0);
    EXPECT_EQ(orphan.GetUpkeep(), 0);
    EXPECT_EQ(orphan.GetCalcSellCost(), std::make_pair(0, 0));
    // The hero has leadership 95, but without a ship row there is no power per ship to divide by,
    // so the result is 0 rather than a division by zero.
    EXPECT_EQ(PlayerFleetProductionDto(Fleets().GetInfoOrNull(502), AddHero(1, "F", 502, 95), nullptr).GetShipMax(), 0);
}

// The class is the hundreds digit, so 1305 is class 3 and 2105 is class 1. The top image for 1305
// is 1300 + 8, but 2105 maps to 1408, so the image cannot be derived from the class alone.
TEST_F(PlayerFleetTest, ClassesAndTopTierImagesFollowTheBodyNumber) {
    struct Case {
        int body, shipClass, topTier;
    } cases[] = {{1305, 3, 1308}, {2105, 1, 1408}, {1199, 1, 1108}, {1200, 2, 1208}, {1450, 4, 1408}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(PlayerFleetInfo::ShipClassOf(c.body), c.shipClass);
        EXPECT_EQ(PlayerFleetInfoDto::TopTierImageId(c.body), c.topTier);
    }
    EXPECT_EQ(Uids(Fleets().GetInfoListByBodyType(1)), (std::vector<std::int64_t>{502, 503}));
    EXPECT_EQ(Fleets().GetRxInfoListByBodyType(3).size(), 1u);
}

// The division drops the remainder: 95 / 10 gives 9. Body 1199 has eng 0 in its row, which yields
// 0, as does a null hero. The current ship count comes from the fleet and needs no hero.
TEST_F(PlayerFleetTest, ShipsAHeroCanLeadAreLeadershipOverPowerPerShip) {
    struct Case {
        const char* name;
        int leadership;
        std::int64_t fleet;
        bool withHero;
        int expected;
    } cases[] = {{"95 over 10", 95, 501, true, 9}, {"no power per ship", 95, 503, true, 0}, {"no hero", 95, 501, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto hero = c.withHero ? AddHero(900, "F", c.fleet, c.leadership) : nullptr;
        PlayerFleetProductionDto dto(Fleets().GetInfoOrNull(c.fleet), hero, nullptr);
        EXPECT_EQ(dto.GetShipMax(), c.expected);
        EXPECT_EQ(dto.GetShipCur(), Fleets().GetInfoOrNull(c.fleet)->number);
    }
}

TEST_F(PlayerFleetTest, CommandersAreFoundThroughTheHeroStoreOnly) {
    // No hero is stored yet, so fleets count as unassigned even though the reply set assign_id on
    // 501.
    EXPECT_TRUE(Fleets().IsEmptyAssign());
    EXPECT_TRUE(Fleets().GetInfoListWithPreset().empty());

    AddHero(11, "F", 501);
    AddHero(12, "F", 502);   // commands a fleet without ships
    AddHero(13, "I", 503);   // governs an island whose uid happens to equal a fleet's
    // 501 is left alone in this list: 502 has a commander but number 0, and the hero with 503's
    // uid has status "I". For the same reason 503 is the one reported as lacking a commander.
    EXPECT_EQ(Uids(Fleets().GetInfoListWithPreset()), std::vector<std::int64_t>{501});
    EXPECT_EQ(Fleets().GetRxInfoListWithPreset().size(), 1u);
    EXPECT_EQ(Uids(Fleets().GetIdsAtEmptyAssign()), std::vector<std::int64_t>{503});
    EXPECT_TRUE(Fleets().IsEmptyAssign());
    // The flag is filled from the hero store here. 502 turns true although its reply had no
    // assign_id, and having no ships does not matter for this list.
    auto withAssign = Fleets().GetInfoListWithAssign();
    EXPECT_TRUE(withAssign[0]->assign_id);
    EXPECT_TRUE(withAssign[1]->assign_id);
    EXPECT_FALSE(withAssign[2]->assign_id);

    // Moving the commander of 501 to fleet 503 leaves 501 without one.
    PlayerHero::Instance().AssignTo(11, "F", 503);
    EXPECT_FALSE(PlayerFleet::HasCommander(501));
    EXPECT_EQ(PlayerFleet::FindCommander(503)->uid, 11);
    auto [hasHero, sprite, imageId] = PlayerFleetInfoDto(Fleets().GetInfoOrNull(503)).GetSpriteHero();
    EXPECT_TRUE(hasHero);
    EXPECT_EQ(imageId, 301012);
    EXPECT_FALSE(std::get<0>(PlayerFleetInfoDto(Fleets().GetInfoOrNull(501)).GetSpriteHero()));

    Fleets().Clear();
    // With no fleets left there is nothing unassigned, so an empty store answers false.
    EXPECT_FALSE(Fleets().IsEmptyAssign());
}

// Disbanding is refused when a commander and a preset entry are both present; removing either one
// allows it. The same view object is asked throughout and its answer follows the stores, so it
// keeps no result from an earlier call.
TEST_F(PlayerFleetTest, ACommandedFleetListedInAPresetCannotBeDisbanded) {
    auto preset = std::make_shared<PlayerFleetPresetInfo>(0);
    preset->list[2] = 501;
    PlayerFleetPreset::Instance().AddInfo(preset);
    PlayerFleetInfoDto listed(Fleets().GetInfoOrNull(501));
    EXPECT_TRUE(listed.CanDisband());   // no commander
    AddHero(11, "F", 501);
    EXPECT_FALSE(listed.CanDisband());
    preset->ClearFleet(501);
    EXPECT_TRUE(listed.CanDisband());

    EXPECT_FALSE(listed.GetSpritePreset(nullptr, 501, 1).first);
    preset->list[0] = 501;
    // A null preset is accepted: the answer then comes from the stored presets, where 501 has just
    // been listed again.
    EXPECT_TRUE(listed.GetSpritePreset(nullptr, 501, 0).first);
    EXPECT_TRUE(listed.GetSpritePreset(preset.get(), 501, 1).first);
    EXPECT_FALSE(listed.GetSpritePreset(preset.get(), 502, 1).first);
}

// Three fleets with room for four give four cells, the blank one in front with uid 0. At a maximum
// of three, or with no empire, the blank cell is left out, so callers must not assume that index 0
// is a real fleet.
TEST_F(PlayerFleetTest, TheAddSlotCellAppearsWhileTheEmpireHasRoom) {
    PlayerEmpireInfo empire;
    empire.fleet_slot_max = 4;
    auto infos = Fleets().GetInfoListWithAddSlot(&empire);
    ASSERT_EQ(infos.size(), 4u);
    EXPECT_EQ(infos[0]->uid, 0);
    empire.fleet_slot_max = 3;
    EXPECT_EQ(Fleets().GetInfoListWithAddSlot(&empire).size(), 3u);
    EXPECT_EQ(Fleets().GetInfoListWithAddSlot(nullptr).size(), 3u);
}

TEST_F(PlayerFleetTest, APreviewTakesTheShipRowsStats) {
    ShipInfo row;
    row.id = 1402;
    row.name = "Armion";
    row.hp = 500;
    row.spd = 9;
    row.attack = 33.9f;
    row.rss_beam = 4;
    row.eva_railgun = 6;
    auto target = PlayerFleet::Empty();
    target->number = 2;
    auto preview = PlayerFleetUtil::ApplyToActivate(target, row);
    // The target is filled in place and handed back, so a caller's record changes too. The row has
    // no say in the number of ships, which stays 2, and the preview is not added to the store.
    EXPECT_EQ(preview, target);
    EXPECT_EQ(preview->uid, -1);
    EXPECT_EQ(preview->name, "Armion");
    EXPECT_EQ(preview->body_type, 1402);
    // Attack is cut from 33.9 to a whole 33, while resist and evade stay floating point.
    EXPECT_EQ(preview->attack, 33);
    EXPECT_FLOAT_EQ(preview->res_beam, 4.0f);
    EXPECT_FLOAT_EQ(preview->eva_railgun, 6.0f);
    EXPECT_EQ(preview->number, 2);
    EXPECT_EQ(Fleets().Count(), 3);
}
