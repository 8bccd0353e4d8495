/*
 * Checks the fleet calls: the text each one sends, and how its reply changes fleets, commanders,
 * the empire record, the selection and the new-arrival badges. The fixture stores fleets 31 and 32
 * and a commander assigned to 31, so that disbanding that fleet touches several stores at once.
 * Tests run a call with a scripted status and reply and then read the stores back. Calls that only
 * ask for a price hand the result over in the extra value of their outcome, and tests that watch a
 * popup create the shared dialog first.
 */
#include "network/actions/HttpActionFleet.h"

#include "StoreCallFixture.h"

#include "core/GameCommon.h"
#include "data/ShipTables.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerHero.h"
#include "player/PlayerSelect.h"
#include "player/TableFixture.h"
#include "ui/DialogConfirm.h"
#include "ui/UiBasePrefabs.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace nettest {

using namespace Norvik::Network;
using Norvik::FleetPartKind;
using Norvik::Player::PlayerAlertFleetOwn;
using Norvik::Player::PlayerAlertItemKind;
using Norvik::Player::PlayerFleet;
using Norvik::Player::PlayerHero;
using Norvik::Player::PlayerSelect;

// Stored() gives the record for a uid or an empty pointer, which is how the tests tell a removed
// fleet from a changed one. Fleet() only builds a record and does not put it into the store.
class FleetCalls : public StoreCallTest {
protected:
    void SetUp() override {
        StoreCallTest::SetUp();
        // The ship rows come first, as the fleets below refer to body types 1101 and 1201. The
        // name Frigate shows up again in the text of the disband dialog.
        Norvik::Testing::LoadRows<Norvik::ShipDataTable>(R"([{"id":1101,"name":"Frigate","eng":2},{"id":1201,"name":"Cruiser"}])");
        PlayerFleet::Instance().AddInfo(Fleet(31, 1101, 12));
        PlayerFleet::Instance().AddInfo(Fleet(32, 1201, 5));
        auto commander = std::make_shared<PlayerHero::Info>();
        commander->uid = 501;
        // Status "F" and assign_id 31 tie the commander to fleet 31. Disbanding has to turn them
        // into "N" and 0, or the commander would stay bound to a fleet that is gone.
        commander->status = "F";
        commander->assign_id = 31;
        PlayerHero::Instance().AddInfo(commander);
        // Each resource starts with a known amount, so a test can tell the ones a call copies from
        // the ones it has to leave alone.
        Empire().gold = 1000;
        Empire().mineral = 400;
        Empire().a_point = 50;
        Empire().credit = 70;
        Empire().fleet_slot_max = 4;
    }
    static std::shared_ptr<PlayerFleet::Info> Fleet(int64_t uid, int body, int number) {
        auto info = std::make_shared<PlayerFleet::Info>();
        info->uid = uid;
        info->body_type = body;
        info->number = number;
        return info;
    }
    static PlayerFleet::InfoPtr Stored(int64_t uid) { return PlayerFleet::Instance().GetInfoOrNull(uid); }
    const int& CountFleet(int64_t uid) { return Count(*PlayerFleet::Instance().GetRxInfoById(uid)); }
    const int& CountEmpire() { return Count(Norvik::Player::PlayerEmpire::Instance()->RxInfo()); }

    // The shared popups with their confirmation dialog, as the persistent scene holds them.
    Norvik::DialogConfirm& SharedDialog() {
        Norvik::RegisterUiBasePrefabs();
        auto& holder = scene->CreateUIObject("Common");
        auto& common = holder.AddComponent<Norvik::GameCommon>();
        auto& dialog = Norvik::DialogConfirm::Create(holder);
        common.SetPopup(Norvik::GameCommon::PopupKind::DialogConfirm, dialog);
        world.Step();
        return dialog;
    }
};

TEST_F(FleetCalls, EveryCallSendsItsKindAndText) {
    auto s = screen;
    // device2 is left unset on purpose: the activation text still sends it, as "0", so the list of
    // arguments keeps the same shape for every design.
    Norvik::Player::PlayerFleetInfo designed;
    designed.body_type = 1101;
    designed.weapon1 = 2101;
    designed.armor = 4001;
    designed.engine = 3001;
    designed.device1 = 5001;
    designed.device3 = 5003;
    // Only the activation case also gives a text for an active tutorial step, with Tutorial :
    // "1042" as the last argument. Taking the armor off uses the same call as fitting a part, with
    // TechID "0" and the slot number of the armor. The call for all fleets sends its uids as one
    // list inside a quoted argument.
    CheckRequests({
        {"activate", [s, designed] { return std::make_shared<HttpAction_Fleet_Activate>(s, designed); }, HttpRequestKind::Fleet_Activate,
         R"(mutation{Fleet_Activate(ShipTypeID : "1101" WeaponID : "2101" ArmorID : "4001" EngineID : "3001" Device1 : "5001" Device2 : "0" Device3 : "5003")})",
         true, 1042,
         R"(mutation{Fleet_Activate(ShipTypeID : "1101" WeaponID : "2101" ArmorID : "4001" EngineID : "3001" Device1 : "5001" Device2 : "0" Device3 : "5003" Tutorial : "1042")})"},
        {"disband", [s] { return std::make_shared<HttpAction_Fleet_Disband>(s, *Fleet(31, 1101, 12)); }, HttpRequestKind::Fleet_Disband,
         R"(mutation{Fleet_Disband(FleetID : "31")})", true},
        {"produce", [s] { return std::make_shared<HttpAction_Fleet_ProduceShips>(s, 31, 8); }, HttpRequestKind::Fleet_ProduceShips,
         R"(mutation{Fleet_CreateShip(FleetID : "31" CreateCount : "8")})", true},
        {"equip device slot 3",
         [s] { return std::make_shared<HttpAction_Fleet_EquipDevice>(s, 31, 5003, HttpAction_Fleet_EquipDevice::EquipmentType(FleetPartKind::Device, 3)); },
         HttpRequestKind::Fleet_EquipDevice, R"(mutation{Fleet_EquipDevice(FleetID : "31" TechID : "5003" eEquipmentType : "6")})", true},
        {"armor off", [s] { return std::make_shared<HttpAction_Fleet_EquipDevice>(s, 31, 0, HttpAction_Fleet_EquipDevice::EquipmentType(FleetPartKind::Armor)); },
         HttpRequestKind::Fleet_EquipDevice, R"(mutation{Fleet_EquipDevice(FleetID : "31" TechID : "0" eEquipmentType : "3")})", true},
        {"upgrade body", [s] { return std::make_shared<HttpAction_Fleet_UpgradeBody>(s, 31); }, HttpRequestKind::Fleet_UpgradeBody,
         R"(mutation{Fleet_UpgradeBody(FleetID : "31")})", true},
        {"cost upgrade body", [s] { return std::make_shared<HttpAction_Fleet_CostUpgradeBody>(s, 31); }, HttpRequestKind::Fleet_Cost_UpgradeBody,
         R"(query{FleetCost_UpgradeBody(FleetID : "31")})", false},
        {"slot", [s] { return std::make_shared<HttpAction_Fleet_IncreaseLimit>(s); }, HttpRequestKind::Fleet_IncreaseLimit,
         "mutation{Fleet_AddSlot }", false},
        {"list", [s] { return std::make_shared<HttpAction_Fleet_InfoList>(s); }, HttpRequestKind::Fleet_List, "query{FleetInfoList }", false},
        {"cost produce", [s] { return std::make_shared<HttpAction_Fleet_CostProduceShip>(s, 31); }, HttpRequestKind::Fleet_Cost_ProduceShip,
         R"(query{FleetCost_CreateShip(FleetID : "31")})", false},
        {"produce all", [s] { return std::make_shared<HttpAction_Fleet_ProduceFullShips>(s, std::vector<int64_t>{31, 32}); },
         HttpRequestKind::Fleet_ProduceFullFleets, R"(mutation{Fleet_CreateShip_All(ShipIDList : "[31,32]")})", true},
    });
}

TEST_F(FleetCalls, EquipmentSlotNumbers) {
    struct Case {
        FleetPartKind kind;
        int slot;
        int expected;
    };
    // Weapon, engine and armor have the fixed numbers 1, 2 and 3. Devices follow them as 3 plus
    // their slot, so device slot 1 gives 4 and slot 4 gives 7.
    for (const auto& c : std::vector<Case>{{FleetPartKind::Weapon, 0, 1}, {FleetPartKind::Engine, 0, 2}, {FleetPartKind::Armor, 0, 3},
                                           {FleetPartKind::Device, 1, 4}, {FleetPartKind::Device, 4, 7}}) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(HttpAction_Fleet_EquipDevice::EquipmentType(c.kind, c.slot), c.expected);
    }
}

TEST_F(FleetCalls, ActivationStoresSelectsAndBadgesTheNewFleet) {
    Norvik::Player::PlayerFleetInfo designed;
    designed.body_type = 1101;
    // The new fleet comes under "ship" and its uid 33 is not in the store yet. This call adds it,
    // where the equipment call ignores a uid it does not find.
    auto out = Run(std::make_shared<HttpAction_Fleet_Activate>(screen, designed), 100,
                   R"({"ship":{"uid":33,"status":"N","body_type":1101,"number":0,"max_output":20,"attack":55}})");
    EXPECT_EQ(out.status, 100);
    ASSERT_TRUE(Stored(33));
    EXPECT_EQ(Stored(33)->attack, 55);
    // The selection has to point at the stored record itself and not at an equal copy, so later
    // changes to the fleet show in both places.
    EXPECT_EQ(PlayerSelect::Instance().Fleet.Value(), Stored(33));
    EXPECT_TRUE(PlayerAlertFleetOwn::Instance().IsOn(33, PlayerAlertItemKind::NewArrival));

    // The reply is a success but has the fleet under "fleet", a member this call does not read.
    out = Run(std::make_shared<HttpAction_Fleet_Activate>(screen, designed), 100, R"({"fleet":{"uid":34}})");
    EXPECT_FALSE(Stored(34)) << "without \"ship\" nothing is stored";
}

TEST_F(FleetCalls, DisbandingShowsTheReclaimAndFreesTheCommander) {
    auto& dialog = SharedDialog();
    // The badge is switched on first, so that the check after the call proves it was removed along
    // with the fleet.
    PlayerAlertFleetOwn::Instance().SetOn(31, PlayerAlertItemKind::NewArrival, false);
    const int& empire = CountEmpire();
    // The reply carries new totals, not the amounts returned: 1360 - 1000 gives 360 gold and 400 -
    // 400 gives 0 mineral. The old totals have to be read before they are overwritten, or the
    // difference for the dialog would be lost.
    Run(std::make_shared<HttpAction_Fleet_Disband>(screen, *Stored(31)), 100, R"({"empire":{"gold":1360,"mineral":400,"a_point":1}})");
    EXPECT_FALSE(Stored(31));
    EXPECT_EQ(Empire().gold, 1360);
    EXPECT_EQ(Empire().a_point, 50) << "only gold and mineral come back";
    EXPECT_EQ(empire, 1);
    auto hero = PlayerHero::Instance().GetInfoOrNull(501);
    EXPECT_EQ(hero->status, "N");
    EXPECT_EQ(hero->assign_id, 0);
    EXPECT_FALSE(PlayerAlertFleetOwn::Instance().IsOn(31));
    EXPECT_TRUE(dialog.IsShow());
    EXPECT_EQ(dialog.GetViewMode(), Norvik::ViewMode::ConfirmReclaim);
    auto tiles = dialog.TilesUnder(dialog.Content());
    // Inactive tiles also lie under the content, so only the active ones are counted.
    EXPECT_EQ(std::count_if(tiles.begin(), tiles.end(), [](auto* t) { return t->gameObject().activeSelf(); }), 2);

    // The dialog's text is checked on its own, with the amounts from above. The ship count 12
    // comes from the fleet and the name from the row for body type 1101.
    auto reclaim = HttpAction_Fleet_Disband::MakeReclaim(*Fleet(31, 1101, 12), 360, 0);
    EXPECT_EQ(reclaim.title, "popup_title_ship_disband");
    EXPECT_EQ(reclaim.subTitle, "popup_msg_ship_disband_num : 12(Frigate)");
    EXPECT_EQ(reclaim.gold, 360);
    EXPECT_EQ(reclaim.mineral, 0);
}

TEST_F(FleetCalls, DisbandingWithoutEmpireShowsNoDialogButStillRemovesTheFleet) {
    auto& dialog = SharedDialog();
    PlayerAlertFleetOwn::Instance().SetOn(31, PlayerAlertItemKind::NewArrival, false);
    // Without "empire" there are no totals to compare, so the dialog stays closed and the gold
    // stays at 1000. Removing the fleet, freeing the commander and clearing the badge do not
    // depend on that part.
    Run(std::make_shared<HttpAction_Fleet_Disband>(screen, *Stored(31)), 100, "{}");
    EXPECT_FALSE(Stored(31));
    EXPECT_FALSE(dialog.IsShow());
    EXPECT_EQ(PlayerHero::Instance().GetInfoOrNull(501)->status, "N");
    EXPECT_FALSE(PlayerAlertFleetOwn::Instance().IsOn(31));
    EXPECT_EQ(Empire().gold, 1000);
}

TEST_F(FleetCalls, ProductionCopiesCostsAndShipCount) {
    const int& fleet = CountFleet(31);
    // The ship count is the new total: 12 + 8 gives 20. Of the empire, a_point, gold and mineral
    // are costs of this call; the credit of 1 in the reply is ignored and stays at 70.
    Run(std::make_shared<HttpAction_Fleet_ProduceShips>(screen, 31, 8), 100,
        R"({"empire":{"a_point":40,"gold":700,"mineral":300,"credit":1},"fleet":{"uid":31,"number":20}})");
    EXPECT_EQ(Stored(31)->number, 20);
    EXPECT_EQ(fleet, 1);
    EXPECT_EQ(Empire().a_point, 40);
    EXPECT_EQ(Empire().gold, 700);
    EXPECT_EQ(Empire().credit, 70);

    // A missing count must not be read as 0, which would empty the fleet. Nothing is published
    // either, so the counter stays at 1.
    Run(std::make_shared<HttpAction_Fleet_ProduceShips>(screen, 31, 8), 100, R"({"fleet":{"uid":31}})");
    EXPECT_EQ(Stored(31)->number, 20) << "a fleet entry without a count changes nothing";
    EXPECT_EQ(fleet, 1);
}

TEST_F(FleetCalls, EquippingReplacesTheFleetRecordOnlyWhenStored) {
    const int& fleet = CountFleet(31);
    // The slot number 3 is the armor's, as in the table of slot numbers. The reply gives the whole
    // fleet under "ship", including its ship count.
    Run(std::make_shared<HttpAction_Fleet_EquipDevice>(screen, 31, 4001, 3), 100,
        R"({"ship":{"uid":31,"body_type":1101,"number":12,"armor":4001}})");
    EXPECT_EQ(Stored(31)->armor, 4001);
    EXPECT_EQ(fleet, 1);
    // Fleet 99 is unknown to the store, and equipping must not create it even though the reply
    // describes it.
    Run(std::make_shared<HttpAction_Fleet_EquipDevice>(screen, 99, 4001, 3), 100, R"({"ship":{"uid":99,"armor":4001}})");
    EXPECT_FALSE(Stored(99));
}

TEST_F(FleetCalls, BodyUpgradeSetsTheBodyAndTheEmpireCosts) {
    const int& fleet = CountFleet(32);
    // The reply names no uid, so the fleet to change is the one the call was built with. Only the
    // body type is written, and the 5 ships stay.
    Run(std::make_shared<HttpAction_Fleet_UpgradeBody>(screen, 32), 100,
        R"({"fleet":{"body_type":1202},"empire":{"a_point":45,"gold":600,"mineral":350}})");
    EXPECT_EQ(Stored(32)->body_type, 1202);
    EXPECT_EQ(Stored(32)->number, 5);
    EXPECT_EQ(fleet, 1);
    EXPECT_EQ(Empire().gold, 600);

    // The fleet part is handled first and its absence ends the step, so the gold of 1 is never
    // copied.
    Run(std::make_shared<HttpAction_Fleet_UpgradeBody>(screen, 32), 100, R"({"empire":{"gold":1}})");
    EXPECT_EQ(Empire().gold, 600) << "without \"fleet\" the step ends";
}

TEST_F(FleetCalls, QuotationsAndSlotPurchase) {
    auto out = Run(std::make_shared<HttpAction_Fleet_CostUpgradeBody>(screen, 32), 100,
                   R"({"cost":{"a_point":2,"gold":300,"mineral":150,"energy":4}})");
    // Each price call has an Extra type of its own, and the any_cast has to name the one that
    // belongs to the action that ran; another type would throw.
    auto cost = std::any_cast<HttpAction_Fleet_CostUpgradeBody::Extra>(out.extra).cost;
    EXPECT_EQ(cost.gold, 300);
    EXPECT_EQ(cost.energy, 4);
    out = Run(std::make_shared<HttpAction_Fleet_CostProduceShip>(screen, 32), 100, R"({"cost":{"gold":12.5}})");
    // The production price can have a fraction: 12.5 is kept and not cut to 12.
    EXPECT_FLOAT_EQ(std::any_cast<HttpAction_Fleet_CostProduceShip::Extra>(out.extra).cost.gold, 12.5f);
    out = Run(std::make_shared<HttpAction_Fleet_CostUpgradeBody>(screen, 32), 100, "{}");
    // Without "cost" the outcome has no extra value at all. Code that reads a price has to test
    // has_value() first, as a cast of an empty value throws.
    EXPECT_FALSE(out.extra.has_value());

    Run(std::make_shared<HttpAction_Fleet_IncreaseLimit>(screen), 100, R"({"empire":{"fleet_slot_max":5,"credit":20}})");
    EXPECT_EQ(Empire().fleet_slot_max, 5);
    EXPECT_EQ(Empire().credit, 20);
}

TEST_F(FleetCalls, TheListCallMergesFleets) {
    // Fleet 32 is updated, 40 is added and 31 stays although the list omits it. A fleet therefore
    // leaves the store by being disbanded, not by missing from this list.
    Run(std::make_shared<HttpAction_Fleet_InfoList>(screen), 100, R"({"fleet":[{"uid":32,"number":9},{"uid":40,"body_type":1101}]})");
    EXPECT_EQ(Stored(32)->number, 9);
    EXPECT_TRUE(Stored(40));
    EXPECT_TRUE(Stored(31)) << "fleets the list omits stay";
}

TEST_F(FleetCalls, ARefusedDisbandLeavesEverything) {
    // The refused reply offers 5000 gold, so an unchanged 1000 shows that it was not read. The
    // fleet and its commander also stay tied together, with the status still "F".
    auto out = Run(std::make_shared<HttpAction_Fleet_Disband>(screen, *Stored(31)), 831, R"({"empire":{"gold":5000}})");
    EXPECT_EQ(out.status, 831);
    EXPECT_TRUE(Stored(31));
    EXPECT_EQ(PlayerHero::Instance().GetInfoOrNull(501)->status, "F");
    EXPECT_EQ(Empire().gold, 1000);
}

} // namespace nettest
