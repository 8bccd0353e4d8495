/*
 * Checks fleet presets: five fleet positions and a formation, parsed from JSON, totalled, tested
 * for battle readiness and shown as badges. The fixture fills the fleet, empire and message data,
 * and its helpers add heroes, power and presets to the same singletons that the views and utility
 * functions read. A preset holds fleet ids only, so a listed fleet may no longer exist, and
 * several tests use id 42 for that case. The later tests cover the formation catalogue, the cost
 * and gain lookup for one fleet, and the sprites for badges and formations.
 */
#include "player/PlayerFleetPreset.h"

#include "AtlasFixture.h"
#include "TableFixture.h"

#include "core/SingletonRegistry.h"
#include "data/InfoTermTable.h"
#include "data/ShipFormationTable.h"
#include "data/ShipTables.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerHero.h"
#include "player/PlayerImageUtil.h"

#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

using namespace Norvik;
using namespace Norvik::Player;
using Norvik::Testing::LoadRows;
using Norvik::Testing::ParseJson;

namespace {

class PlayerFleetPresetTest : public ::testing::Test {
protected:
    engine::testing::TestWorld world;

    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        engine::SceneRegistry::Register("Empty", [](engine::Scene&) {});
        world.Scenes().LoadScene("Empty");
        // The fixed terms let a test recognise a readiness message by its text.
        InfoTermTable::SetTerms({{"toast_fleet_no_hero", "No hero"}, {"toast_fleet_no_ship", "No ships"},
                                 {"toast_power_notenough", "No power"}});
        LoadRows<ShipDataTable>(R"([{"id":1101,"eng":5},{"id":1201,"eng":15},{"id":1301,"eng":40}])");
        // Fleets 1..3 of the three bodies; 4 has no ships.
        const int bodies[] = {1101, 1201, 1301, 1101};
        for (int i = 0; i < 4; ++i) {
            auto fleet = std::make_shared<PlayerFleetInfo>();
            fleet->uid = i + 1;
            fleet->body_type = bodies[i];
            // Fleets 1, 2 and 3 get 2, 3 and 4 ships; fleet 4 gets none. The expected totals below
            // are built from these numbers.
            fleet->number = i == 3 ? 0 : 2 + i;
            fleet->max_output = 10;
            PlayerFleet::Instance().AddInfo(fleet);
        }
        SetPower(59);
    }
    void TearDown() override { SingletonRegistry::ResetAllForTests(); }

    // Replaces the whole empire record, so a value not passed returns to its default: a later
    // SetPower without a slot puts preset_slot back to 0.
    static void SetPower(int maxEnergy, int presetSlot = 0) {
        auto empire = std::make_shared<PlayerEmpireInfo>();
        empire->max_energy = maxEnergy;
        empire->preset_slot = presetSlot;
        PlayerEmpire::Instance()->UpdateInfo(empire, true);
    }
    // Status "F" together with assign_id is what ties the hero to the fleet. The uid is offset by
    // 100 so that each commanded fleet gets its own hero.
    static void Command(std::int64_t fleet) {
        auto hero = std::make_shared<PlayerHeroInfo>();
        hero->uid = 100 + fleet;
        hero->status = "F";
        hero->assign_id = fleet;
        PlayerHero::Instance().AddInfo(hero);
    }
    // Takes at most five fleets, one for each position of the list. Positions not given keep their
    // -1.
    static std::shared_ptr<PlayerFleetPresetInfo> AddPreset(int index, std::initializer_list<std::int64_t> fleets) {
        auto preset = std::make_shared<PlayerFleetPresetInfo>(index);
        std::size_t i = 0;
        for (auto f : fleets) preset->list[i++] = f;
        PlayerFleetPreset::Instance().AddInfo(preset);
        return preset;
    }
};

} // namespace

TEST_F(PlayerFleetPresetTest, ANewPresetIsEmptyWithTheDefaultFormation) {
    PlayerFleetPresetInfo preset(2);
    EXPECT_EQ(preset.GetId(), 2);
    EXPECT_EQ(preset.formation, 6001);
    EXPECT_EQ(preset.name, "");
    EXPECT_EQ(preset.GetFleets(), std::vector<std::int64_t>(5, -1));
    // The view gets its own copy, so the edits to the preset below do not reach it.
    PlayerFleetPresetInfoDto dto(std::make_shared<PlayerFleetPresetInfo>(preset));
    EXPECT_EQ(dto.GetFleetCount(), 0);
    EXPECT_EQ(dto.GetFleetIdsJson(), "[-1,-1,-1,-1,-1]");
    // Positions run from 0 to 4; an index past the end reads as an empty position.
    EXPECT_EQ(dto.GetFleetIdByIndex(5), -1);

    preset.list = {7, 3, 7, -1, 9};
    // Both 7s are cleared, not just the first, and the other fleets keep their positions because
    // nothing moves up.
    preset.ClearFleet(7);
    EXPECT_EQ(preset.GetFleets(), (std::vector<std::int64_t>{-1, 3, -1, -1, 9}));
    auto copy = preset.DeepCopy();
    copy.list[1] = 4;
    copy.name = "B";
    EXPECT_EQ(preset.list[1], 3);
    EXPECT_FALSE(PlayerFleetPresetUtil::IsEqual(preset, copy));
    copy.list[1] = 3;
    EXPECT_TRUE(PlayerFleetPresetUtil::IsEqual(preset, copy));   // names do not count
    copy.formation = 6002;
    EXPECT_FALSE(PlayerFleetPresetUtil::IsEqual(preset, copy));
    preset.ClearFleets();
    EXPECT_EQ(preset.GetFleets(), std::vector<std::int64_t>(5, -1));
}

TEST_F(PlayerFleetPresetTest, FleetListsArePaddedOrCutToFivePositions) {
    // The fourth case shows the rule for single entries: null, "x" and 2.5 each become -1 in
    // place, while the numeric string "6" is read as 6. A missing or null formation falls back to
    // 6001.
    struct Case {
        const char* name;
        const char* json;
        std::vector<std::int64_t> list;
        int formation;
    } cases[] = {
        {"five", R"({"index":1,"list":[1,2,3,4,5],"formation":6003})", {1, 2, 3, 4, 5}, 6003},
        {"short", R"({"index":1,"list":[8,-1]})", {8, -1, -1, -1, -1}, 6001},
        {"long", R"({"index":1,"list":[1,2,3,4,5,6,7]})", {1, 2, 3, 4, 5}, 6001},
        {"null entries", R"({"index":1,"list":[null,4,"x",2.5,"6"],"formation":null})", {-1, 4, -1, -1, 6}, 6001},
        {"null list", R"({"index":1,"list":null})", {-1, -1, -1, -1, -1}, 6001},
        {"no list", R"({"index":1,"name":"Raid"})", {-1, -1, -1, -1, -1}, 6001},
        {"not a list", R"({"index":1,"list":17})", {-1, -1, -1, -1, -1}, 6001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto info = PlayerFleetPreset::Instance().MakeInfo(ParseJson(c.json));
        ASSERT_TRUE(info);
        EXPECT_EQ(info->index, 1);
        EXPECT_EQ(info->GetFleets(), c.list);
        EXPECT_EQ(info->formation, c.formation);
    }
    // A stored preset writes back the five positions in the form the server sends.
    auto info = PlayerFleetPreset::Instance().MakeInfo(ParseJson(R"({"index":3,"list":[5]})"));
    // The padding becomes part of the record, so a list that came in with one entry goes out with
    // five.
    EXPECT_EQ(engine::json::Serialize(JsonWrite(info->list)), "[5,-1,-1,-1,-1]");
}

TEST_F(PlayerFleetPresetTest, TotalsCountOnlyListedFleetsThatExist) {
    auto preset = AddPreset(0, {1, 3, 42, -1, 4});   // 42 is gone
    PlayerFleetPresetInfoDto dto(preset);
    // Counts the filled positions, so the vanished fleet 42 is included: 1, 3, 42 and 4. The ship
    // totals leave it out.
    EXPECT_EQ(dto.GetFleetCount(), 4);
    EXPECT_EQ(dto.GetShipCur(), 2 + 4 + 0);
    // Three existing fleets with max_output 10 each; fleet 4 adds its 10 although it has no ships.
    EXPECT_EQ(dto.GetShipMax(), 30);
    // Upkeep is ships times the body's energy: 10 for fleet 1 and 160 for fleet 3.
    EXPECT_EQ(dto.GetUpkeep(), 2 * 5 + 4 * 40);
    EXPECT_FALSE(dto.IsFullShip());
    // Ready at a power of 59 although the upkeep above is 170 and no hero has been assigned, so
    // readiness here rests on neither of them.
    EXPECT_TRUE(dto.IsReady(PlayerEmpire::Instance()->GetInfo().get()));
    EXPECT_FALSE(dto.IsReady(nullptr));
    // Searches the stored ids without asking whether the fleet still exists.
    EXPECT_TRUE(PlayerFleetPreset::Instance().ExistsFleetIdInAnyPreset(42));
    EXPECT_FALSE(PlayerFleetPreset::Instance().ExistsFleetIdInAnyPreset(2));
}

TEST_F(PlayerFleetPresetTest, ReadinessReportsNoHeroBeforeNoShipsBeforePower) {
    Command(1);
    Command(2);
    Command(3);
    // Fleet 4 gets a hero too, which leaves 42 as the one fleet without a commander in the cases
    // below.
    Command(4);
    struct Case {
        const char* name;
        std::vector<std::int64_t> fleets;
        int maxEnergy;
        bool ready;
        const char* text;
    } cases[] = {
        {"no hero before no ships", {4, 42}, 1000, false, "No hero"},
        {"no ships only warns", {1, 4}, 1000, true, "No ships"},
        {"60 over 59", {1, 2, 3}, 59, false, "No power"},
        {"60 within 60", {1, 2, 3}, 60, true, ""},
        {"empty positions are skipped", {-1, 1, -1}, 5, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetPower(c.maxEnergy);
        auto [ready, text] = PlayerFleetPresetUtil::CheckErrorBatteReadyWithFleets(c.fleets);
        EXPECT_EQ(ready, c.ready);
        EXPECT_EQ(text, c.text);
    }
    EXPECT_TRUE(PlayerFleetPresetUtil::IsSomeFleetInFleetList({4, 1}));
    // Fleet 4 exists but has no ships and 42 does not exist, so neither counts. Adding fleet 1, as
    // in the line before, is enough.
    EXPECT_FALSE(PlayerFleetPresetUtil::IsSomeFleetInFleetList({4, 42}));
    EXPECT_FALSE(PlayerFleetPresetUtil::IsSomeFleetInFleetList({}));
    // A fleet that does not exist is not reported as one without ships.
    EXPECT_FALSE(PlayerFleetPresetUtil::IsSomeFleetWithNoShip({42}));
}

TEST_F(PlayerFleetPresetTest, BadgesTellWhichPresetHoldsAFleet) {
    AddPreset(0, {2});
    AddPreset(1, {1, 2});
    AddPreset(2, {3});
    AddPreset(3, {1});
    // Slot 1 becomes the empire's current preset, which decides the gold badge in the
    // MemberOfPreset cases below.
    SetPower(100, 1);
    auto fleet1 = PlayerFleet::Instance().GetInfoOrNull(1);
    const auto white = engine::Color::White();
    const auto gold = HelperColor::Make("#ffd857", 1.0f);
    const auto grey = HelperColor::Make("#808080", 1.0f);

    // Preset 0 does not hold fleet 1, so the answer is preset 1, the first that does, in white.
    // When the preset asked about holds the fleet, as 3 does, it is returned itself in gold.
    auto cell = PlayerFleetPresetUtil::FindReadyPreset(*fleet1, 0);
    EXPECT_EQ(cell.index, 1);
    EXPECT_EQ(cell.color, white);
    cell = PlayerFleetPresetUtil::FindReadyPreset(*fleet1, 3);
    EXPECT_EQ(cell.index, 3);
    EXPECT_EQ(cell.color, gold);
    // No preset 9 exists, and the result is -1 in grey instead of another preset that holds the
    // fleet.
    cell = PlayerFleetPresetUtil::FindReadyPreset(*fleet1, 9);
    EXPECT_EQ(cell.index, -1);
    EXPECT_EQ(cell.color, grey);
    cell = PlayerFleetPresetUtil::FindReadyPreset(*PlayerFleet::Instance().GetInfoOrNull(4), 0);
    EXPECT_EQ(cell.index, -1);

    struct Case {
        int index;
        engine::Color color;
    } details[] = {{0, grey}, {1, gold}, {3, white}, {7, grey}};
    for (const auto& c : details) {
        SCOPED_TRACE(c.index);
        auto badge = PlayerFleetPresetUtil::MemberOfPreset(*fleet1, c.index);
        EXPECT_EQ(badge.index, c.index);
        EXPECT_EQ(badge.color, c.color);
    }
    // The sprite number is the slot plus 7, written with two digits: 0 gives 07 and 4 gives 11.
    EXPECT_EQ(PlayerFleetPresetUtil::SlotToSpriteName(0), "icon_status_07");
    EXPECT_EQ(PlayerFleetPresetUtil::SlotToSpriteName(4), "icon_status_11");
    EXPECT_TRUE(PlayerFleetPresetUtil::FIndFleetInPreset(PlayerFleetPreset::Instance().GetInfoOrNull(3).get(), *fleet1));
    EXPECT_FALSE(PlayerFleetPresetUtil::FIndFleetInPreset(nullptr, *fleet1));
}

TEST_F(PlayerFleetPresetTest, FormationCatalogueOffersTheBestResearchedFormationPerFamily) {
    LoadRows<ShipFormationTable>(R"([{"id":6001,"type":1,"desc_spec1":"Front","desc_spec2":"Back"},{"id":6002,"type":1},
                                     {"id":6011,"type":2},{"id":6012,"type":2},{"id":6003,"type":1}])");
    auto& catalogue = PlayerFormation::Instance();
    ASSERT_EQ(catalogue.Count(), 5);
    EXPECT_TRUE(catalogue.GetUnlockedRxInfoList().empty());
    // 6003 and 6012 stay locked, so the best of family 1 is 6002 and the best of family 2 is 6011.
    for (int id : {6001, 6002, 6011}) catalogue.GetInfoOrNull(id)->unlocked = true;
    std::vector<int> ids;
    for (const auto& e : catalogue.GetUnlockedRxInfoList()) ids.push_back(e->Value()->id);
    EXPECT_EQ(ids, (std::vector<int>{6002, 6011}));

    PlayerFleetPresetInfoDto dto(AddPreset(0, {}));
    // The preset has the default formation 6001, whose two descriptions are joined by a line
    // break. A formation without a row, such as 7000 below, gives an empty note.
    EXPECT_EQ(dto.GetEffectNote(), "Front\nBack");
    auto other = std::make_shared<PlayerFleetPresetInfo>(1);
    other->formation = 7000;
    EXPECT_EQ(PlayerFleetPresetInfoDto(other).GetEffectNote(), "");
}

TEST(ResponsePresetResourceShipMax, TheLastEntryOfAFleetWins) {
    ResponsePreset::ResourceShipMax quote;
    // Fleet 5 appears twice, with gold 10 and then 30, and the later entry is the one returned.
    // Cost and gain are looked up independently, so a fleet may have one without the other.
    quote.fleet_cost = {{5, 1, 10, 0, 0}, {6, 2, 20, 0, 0}, {5, 3, 30, 0, 0}};
    quote.fleet_gain = {{6, 0, 7, 0, 0}};
    auto [cost, gain] = quote.GetDataByFleetId(5);
    ASSERT_TRUE(cost);
    EXPECT_EQ(cost->gold, 30);
    EXPECT_FALSE(gain);
    EXPECT_EQ(quote.GetDataByFleetId(6).second->gold, 7);
    EXPECT_FALSE(quote.GetDataByFleetId(9).first);
}

TEST_F(PlayerFleetPresetTest, BadgesAndFormationsUseTheirPictures) {
    Norvik::Testing::AtlasPack pack;
    pack.Load(world, {{"common", {"icon_status_08"}}, {"tech_formation", {"form_6001", "form_6008"}},
                      {"tech_formation_small", {"form_6011"}}});
    AddPreset(0, {});
    // Preset 1 holds the fleet, so the badge uses icon 1 + 7 = 08, the one badge sprite in the
    // pack.
    AddPreset(1, {1});
    auto badge = PlayerFleetPresetUtil::FindReadyPreset(*PlayerFleet::Instance().GetInfoOrNull(1), 0);
    EXPECT_EQ(Norvik::Testing::AtlasPack::NameOf(badge.sprite), "icon_status_08");

    // Formation 6011 borrows the picture of 6001 and is tinted to stand apart from it, while 6008
    // has its own picture and stays white.
    auto [upgraded, tint] = PlayerScienceUtil::LoadTechFormationSprite(6011);
    EXPECT_EQ(Norvik::Testing::AtlasPack::NameOf(upgraded), "form_6001");
    EXPECT_EQ(tint, HelperColor::Make("#FFD961", 1.0f));
    auto [plain, white] = PlayerScienceUtil::LoadTechFormationSprite(6008);
    EXPECT_EQ(Norvik::Testing::AtlasPack::NameOf(plain), "form_6008");
    EXPECT_EQ(white, engine::Color::White());

    auto preset = std::make_shared<PlayerFleetPresetInfo>(2);
    preset->formation = 6011;
    PlayerFleetPresetInfoDto dto(preset);
    // The small atlas is asked for the formation's own id, whereas the large picture goes through
    // the borrowing rule and ends at form_6001.
    EXPECT_EQ(Norvik::Testing::AtlasPack::NameOf(dto.GetSpriteSmall()), "form_6011");
    EXPECT_EQ(Norvik::Testing::AtlasPack::NameOf(dto.GetSprite()), "form_6001");
}
