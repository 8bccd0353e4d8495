/*
 * Checks the calls for fleet presets and the older formation calls: the text each one sends, and
 * what its reply changes in the presets, fleets and empire record. The fixture fills the shared
 * stores with two fleets, three presets and an empire. A test usually takes a change counter for a
 * record, runs a call with a scripted status and reply, and then compares both the stored values
 * and the number of notifications. The counters matter as much as the values, because observers
 * redraw only when a record is published.
 */
#include "network/actions/HttpActionFleetPreset.h"

#include "StoreCallFixture.h"

#include "player/PlayerFleet.h"
#include "player/PlayerResponse.h"
#include "player/PlayerSelect.h"

#include <gtest/gtest.h>

namespace nettest {

using namespace Norvik::Network;
using Norvik::Player::PlayerFleet;
using Norvik::Player::PlayerFleetFormation;
using Norvik::Player::PlayerFleetPreset;
using Norvik::Player::PlayerFleetPresetInfo;
using Norvik::Player::PlayerResponse;
using Norvik::Player::PlayerSelect;

// Preset indexes start at 0 and the names at 1, so index 0 is "Preset1". The counter helpers
// return references that keep following the count, so a test takes them before the call and reads
// them after it.
class FleetPresetCalls : public StoreCallTest {
protected:
    void SetUp() override {
        StoreCallTest::SetUp();
        // Fleet 31 has 10 of 20 ships and fleet 32 has 15 of 20. Neither is full, so production
        // can raise a count as well as lower it.
        for (auto [uid, number] : {std::pair<int64_t, int>{31, 10}, {32, 15}}) {
            auto fleet = std::make_shared<PlayerFleet::Info>();
            fleet->uid = uid;
            fleet->number = number;
            fleet->max_output = 20;
            PlayerFleet::Instance().AddInfo(fleet);
        }
        for (int index : {0, 1, 2}) {
            auto preset = std::make_shared<PlayerFleetPresetInfo>(index);
            preset->name = "Preset" + std::to_string(index + 1);
            PlayerFleetPreset::Instance().AddInfo(preset);
        }
        // Preset 0 names only fleets that are stored, and it is also the ready preset through
        // preset_slot. Presets 1 and 2 keep the positions they were built with.
        Preset(0)->list = {31, 32};
        Empire().preset_slot = 0;
        Empire().preset_max = 3;
        Empire().credit = 500;
        Empire().gold = 1000;
    }
    static PlayerFleetPreset::InfoPtr Preset(int64_t index) { return PlayerFleetPreset::Instance().GetInfoOrNull(index); }
    // The lookup result is dereferenced at once, so the preset has to be in the store before a
    // counter is taken for it.
    const int& CountPreset(int64_t index) { return Count(*PlayerFleetPreset::Instance().GetRxInfoById(index)); }
    const int& CountFleet(int64_t uid) { return Count(*PlayerFleet::Instance().GetRxInfoById(uid)); }
    const int& CountEmpire() { return Count(Norvik::Player::PlayerEmpire::Instance()->RxInfo()); }
};

TEST_F(FleetPresetCalls, EveryCallSendsItsKindAndText) {
    auto s = screen;
    PlayerFleetPresetInfo edited(2);
    edited.formation = 6003;
    // Only three positions are set here, one of them empty. The expected text still lists five,
    // with -1 in each position that holds no fleet.
    edited.list = {31, -1, 32};
    CheckRequests({
        {"list", [s] { return std::make_shared<HttpAction_FleetPreset_InfoList>(s); }, HttpRequestKind::Fleet_Preset_List,
         "query{PresetInfoList }", false},
        {"update", [s, edited] { return std::make_shared<HttpAction_FleetPreset_Update>(s, edited); }, HttpRequestKind::Fleet_Preset_Update,
         R"(mutation{Preset_Update(Slot : "2" Formation : "6003" ShipIDList : "[31,-1,32,-1,-1]")})", true, 1051,
         R"(mutation{Preset_Update(Slot : "2" Formation : "6003" ShipIDList : "[31,-1,32,-1,-1]" Tutorial : "1051")})"},
        {"ready preset", [s] { return std::make_shared<HttpAction_FleetPreset_DefaultSlot>(s, 1); }, HttpRequestKind::Fleet_Preset_DefaultSlot,
         R"(mutation{Preset_SetDefaultSlot(Slot : "1")})", true},
        {"rename with quotes", [s] { return std::make_shared<HttpAction_FleetPreset_ChangeName>(s, 1, "Red \"A\"\\"); },
         HttpRequestKind::Fleet_Preset_ChangeName, R"(mutation{Preset_ChangeName(Slot : "1" Name : "Red \"A\"\\")})", false},
        {"slot", [s] { return std::make_shared<HttpAction_FleetPreset_IncreaseLimit>(s); }, HttpRequestKind::Fleet_Preset_IncreaseLimit,
         "mutation{Preset_AddSlot }", false},
        {"quotation", [s] { return std::make_shared<HttpAction_FleetPreset_Cost_CreateShipToMax>(s, 0); },
         HttpRequestKind::Fleet_Preset_Cost_CreateShipToMax, R"(query{PresetCost_CreateShipToMax(Slot : "0")})", false},
        {"fill", [s] { return std::make_shared<HttpAction_FleetPreset_CreateShipToMax>(s, 0); },
         HttpRequestKind::Fleet_Preset_CreateShipToMax, R"(mutation{Preset_CreateShipToMax(Slot : "0")})", true},
        {"produce and disband", [s] { return std::make_shared<HttpAction_FleetPreset_CreateAndDisbandShip>(s, 0, std::vector<int>{10, -10, 0, 0, 0}); },
         HttpRequestKind::Fleet_Preset_CreateAndDisbandShip,
         R"(mutation{Preset_CreateAndDisbandShip(Slot : "0" FleetNumList : "[10,-10,0,0,0]")})", true},
        {"tutorial production",
         [s] { return std::make_shared<HttpAction_Tutorial_Preset_CreateAndDisbandShip>(s, 0, std::vector<int>{5, 0, 0, 0, 0}); },
         HttpRequestKind::Fleet_Preset_CreateAndDisbandShip,
         R"(mutation{Tutorial_Preset_CreateAndDisbandShip(Slot : "0" TutorialID : "1041" FleetNumList : "[5,0,0,0,0]")})", false},
        {"formation save", [s] { return std::make_shared<HttpAction_Fleet_Formation_Save>(s, 6002); }, HttpRequestKind::Fleet_Formation_Save,
         R"({(formation : "1" formation_id : "6002")})", false},
        {"formation info", [s] { return std::make_shared<HttpAction_Fleet_Formation_Info>(s); }, HttpRequestKind::Fleet_Formation_Info,
         "{ }", false},
        {"formation arrange", [s] { return std::make_shared<HttpAction_Fleet_Formation_Arrange>(s, 6002, "1,2"); },
         HttpRequestKind::Fleet_Formation_Arrange, R"({(formation_id : "6002" fleet_pos : "1,2")})", false},
    });
}

TEST_F(FleetPresetCalls, ShipCountChangesPerPosition) {
    // Fleets of 10/20 and 15/20 ships with targets 20 and 5, three empty positions.
    EXPECT_EQ(HttpAction_FleetPreset_CreateAndDisbandShip::FleetNumChanges(*Preset(0), {20, 5, 7, 7, 7}),
              (std::vector<int>{10, -10, 0, 0, 0}));
    // Fleet 99 is not in the store, so there is no ship count to compare with the target of 5 and
    // its change is 0. The empty positions above give 0 for the same target-minus-count rule,
    // whatever their target of 7 says.
    PlayerFleetPresetInfo unknown(1);
    unknown.list = {99};
    EXPECT_EQ(HttpAction_FleetPreset_CreateAndDisbandShip::FleetNumChanges(unknown, {5, 0, 0, 0, 0}), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST_F(FleetPresetCalls, UpdateAndRenameReplaceOnlyStoredPresets) {
    const int& preset1 = CountPreset(1);
    // The action is built from the preset as it stands, and the new name, formation and list come
    // from the reply. The stored preset therefore ends up with what the server confirmed.
    Run(std::make_shared<HttpAction_FleetPreset_Update>(screen, *Preset(1)), 100,
        R"({"preset":{"index":1,"name":"Raiders","formation":6002,"list":[32,-1,-1,-1,-1]}})");
    EXPECT_EQ(Preset(1)->formation, 6002);
    EXPECT_EQ(Preset(1)->list[0], 32);
    EXPECT_EQ(preset1, 1);

    Run(std::make_shared<HttpAction_FleetPreset_ChangeName>(screen, 1, "Hunters"), 100, R"({"preset":{"index":1,"name":"Hunters"}})");
    EXPECT_EQ(Preset(1)->name, "Hunters");
    // The counter goes from 1 to 2: each accepted reply publishes the preset once.
    EXPECT_EQ(preset1, 2);

    Run(std::make_shared<HttpAction_FleetPreset_Update>(screen, PlayerFleetPresetInfo(7)), 100, R"({"preset":{"index":7,"name":"x"}})");
    EXPECT_FALSE(Preset(7)) << "an index the store does not hold changes nothing";
    // A success without a "preset" member leaves the stored one alone, so the name from the rename
    // is still there.
    Run(std::make_shared<HttpAction_FleetPreset_Update>(screen, *Preset(1)), 100, R"({"other":{}})");
    EXPECT_EQ(Preset(1)->name, "Hunters");
}

TEST_F(FleetPresetCalls, ChangingTheReadyPresetRedrawsTheOldAndTheNew) {
    const int& old = CountPreset(0);
    const int& next = CountPreset(2);
    const int& empire = CountEmpire();
    // Which preset is ready is kept in the empire record and not in the presets. Both the old one,
    // 0, and the new one, 2, have to be published, or the old one would go on being shown as
    // ready.
    Run(std::make_shared<HttpAction_FleetPreset_DefaultSlot>(screen, 2), 100, R"({"empire":{"preset_slot":2}})");
    EXPECT_EQ(Empire().preset_slot, 2);
    EXPECT_EQ(old, 1);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(empire, 0) << "the empire record is written in place only";

    // An old ready index without a preset still sets the new one.
    Empire().preset_slot = 9;
    const int& first = CountPreset(1);
    Run(std::make_shared<HttpAction_FleetPreset_DefaultSlot>(screen, 1), 100, R"({"empire":{"preset_slot":1}})");
    EXPECT_EQ(Empire().preset_slot, 1);
    EXPECT_EQ(first, 1);

    // The call asked for slot 0, but the reply names none. The slot stays at 1, which shows that
    // the value is taken from the reply and not from the request.
    Run(std::make_shared<HttpAction_FleetPreset_DefaultSlot>(screen, 0), 100, R"({"empire":{}})");
    EXPECT_EQ(Empire().preset_slot, 1) << "no slot in the reply, no change";
}

TEST_F(FleetPresetCalls, BuyingAPresetSlotAddsTheNamedEmptyPreset) {
    // The new limit of 4 gives the new preset index 3, the last one below the limit, and the name
    // "Preset4". It starts with formation 6001 and no fleet in its first position.
    Run(std::make_shared<HttpAction_FleetPreset_IncreaseLimit>(screen), 100, R"({"empire":{"credit":400,"preset_max":4}})");
    EXPECT_EQ(Empire().credit, 400);
    EXPECT_EQ(Empire().preset_max, 4);
    ASSERT_TRUE(Preset(3));
    EXPECT_EQ(Preset(3)->name, "Preset4");
    EXPECT_EQ(Preset(3)->formation, 6001);
    EXPECT_EQ(Preset(3)->list[0], -1);

    Preset(2)->name = "Mine";
    // The credit is still copied when preset_max is missing, so the two parts of the reply are
    // handled independently.
    Run(std::make_shared<HttpAction_FleetPreset_IncreaseLimit>(screen), 100, R"({"empire":{"credit":300}})");
    EXPECT_EQ(Empire().credit, 300);
    EXPECT_EQ(PlayerFleetPreset::Instance().Count(), 4) << "without a new limit no preset is made";
}

TEST_F(FleetPresetCalls, TheQuotationIsKeptForTheProductionWindow) {
    Run(std::make_shared<HttpAction_FleetPreset_Cost_CreateShipToMax>(screen, 0), 100,
        R"({"empire":{"max_energy":120,"used_energy":40},"fleet_cost":[{"uid":31,"gold":100,"a_point":2}],"fleet_gain":[]})");
    // The quotation goes into the shared PlayerResponse and not into the empire record, as it only
    // tells what filling the fleets would cost.
    const auto& quote = PlayerResponse::Instance().presetResourceShipMax;
    EXPECT_EQ(quote.empire.max_energy, 120);
    ASSERT_EQ(quote.fleet_cost.size(), 1u);
    EXPECT_EQ(quote.fleet_cost[0].gold, 100);
    // Here "empire" is a string. The earlier quotation with max_energy 120 has to survive, not be
    // replaced by an empty one.
    Run(std::make_shared<HttpAction_FleetPreset_Cost_CreateShipToMax>(screen, 0), 100, R"({"empire":"broken"})");
    EXPECT_EQ(PlayerResponse::Instance().presetResourceShipMax.empire.max_energy, 120) << "a quotation that does not map is not kept";
}

TEST_F(FleetPresetCalls, FillingNeedsBothEmpireAndFleets) {
    const int& fleet31 = CountFleet(31);
    // The reply has fleets but no empire, so none of it is applied: fleet 31 keeps its 10 ships
    // and is not published.
    Run(std::make_shared<HttpAction_FleetPreset_CreateShipToMax>(screen, 0), 100, R"({"fleet":[{"uid":31,"number":20}]})");
    EXPECT_EQ(PlayerFleet::Instance().GetInfoOrNull(31)->number, 10);
    EXPECT_EQ(fleet31, 0);

    // Now both parts are present. Fleet 31 is replaced and published once, fleet 77 is not added
    // because the store does not hold it, and the credit stays at 500 since the reply does not
    // name it.
    Run(std::make_shared<HttpAction_FleetPreset_CreateShipToMax>(screen, 0), 100,
        R"({"empire":{"a_point":5,"gold":200,"mineral":3},"fleet":[{"uid":31,"number":20,"max_output":20},{"uid":77,"number":20}]})");
    EXPECT_EQ(PlayerFleet::Instance().GetInfoOrNull(31)->number, 20);
    EXPECT_EQ(fleet31, 1);
    EXPECT_FALSE(PlayerFleet::Instance().GetInfoOrNull(77));
    EXPECT_EQ(Empire().gold, 200);
    EXPECT_EQ(Empire().credit, 500);
}

TEST_F(FleetPresetCalls, ProductionSetsShipCountsOfStoredFleets) {
    const int& fleet32 = CountFleet(32);
    const int& empire = CountEmpire();
    // The request carries differences and the reply carries totals: 10 + 10 gives 20 and 15 - 10
    // gives 5. The totals are stored as they come, so adding the differences again would count
    // them twice.
    Run(std::make_shared<HttpAction_FleetPreset_CreateAndDisbandShip>(screen, 0, std::vector<int>{10, -10, 0, 0, 0}), 100,
        R"({"empire":{"a_point":30,"gold":900,"mineral":100},"fleet":[{"uid":31,"number":20},{"uid":32,"number":5},{"uid":88,"number":1}]})");
    EXPECT_EQ(PlayerFleet::Instance().GetInfoOrNull(31)->number, 20);
    EXPECT_EQ(PlayerFleet::Instance().GetInfoOrNull(32)->number, 5);
    EXPECT_EQ(fleet32, 1);
    EXPECT_EQ(Empire().gold, 900);
    EXPECT_EQ(empire, 1);

    Run(std::make_shared<HttpAction_FleetPreset_CreateAndDisbandShip>(screen, 0, std::vector<int>{1, 0, 0, 0, 0}), 100, "{}");
    // The counter still stands at 1 from the first reply; an empty reply is a success that
    // publishes nothing.
    EXPECT_EQ(empire, 1) << "nothing in the reply, nothing republished";
    EXPECT_EQ(PlayerFleet::Instance().GetInfoOrNull(31)->number, 20);
}

TEST_F(FleetPresetCalls, ListAndLegacyFormationCalls) {
    // The limit is raised before the list is loaded. The fixture made presets 0 to 2 and the reply
    // names only 0, so preset 3 can come only from the padding.
    Empire().preset_max = 4;
    Run(std::make_shared<HttpAction_FleetPreset_InfoList>(screen), 100, R"({"preset_list":[{"index":0,"name":"Main","list":[31]}]})");
    EXPECT_EQ(Preset(0)->name, "Main");
    EXPECT_TRUE(Preset(3)) << "the store is padded to the empire's preset count";

    // The reply is empty, so the selected formation 6004 is the one the call was built with.
    Run(std::make_shared<HttpAction_Fleet_Formation_Save>(screen, 6004), 100, "{}");
    EXPECT_EQ(PlayerSelect::Instance().FleetFormationId.Value(), 6004);
    Run(std::make_shared<HttpAction_Fleet_Formation_Info>(screen), 100, R"({"formation_info":{"id":6002,"row1":[1,2]},"id_list":[6001,6002]})");
    const auto& formation = PlayerFleetFormation::Instance().RxInfo.Value();
    EXPECT_EQ(formation->formation_info.id, 6002);
    EXPECT_EQ(formation->id_list.size(), 2u);
}

TEST_F(FleetPresetCalls, ARefusalLeavesPresetsAndEmpire) {
    const int& preset = CountPreset(0);
    // The refused reply names slot 2 as a successful one would, so a slot still at 0 and a counter
    // still at 0 show that nothing was read from it.
    auto out = Run(std::make_shared<HttpAction_FleetPreset_DefaultSlot>(screen, 2), 921, R"({"empire":{"preset_slot":2}})");
    EXPECT_EQ(out.status, 921);
    EXPECT_EQ(Empire().preset_slot, 0);
    EXPECT_EQ(preset, 0);
}

} // namespace nettest
