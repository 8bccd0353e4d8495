#include "StandinService.h"

#include "engine/fs/Files.h"
#include "engine/json/Json.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::json::GetInt;
using engine::json::GetInt64;
using engine::json::GetString;
using standin::StandinFleet;

// One signed-in empire on the service of a copy of the sample world, the calls as the client writes them.
class StandinFleetTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        m_dir = fs::temp_directory_path() / ("norvik_standin_fleet_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(m_dir);
        fs::copy(standin::SampleWorldFolder(), m_dir / "world", fs::copy_options::recursive);
        config.worldFolder = m_dir / "world";
        config.dataFolder = m_dir / "data";
        config.passwordCost = standin::StandinPasswordCost::Minimum();
    }
    void TearDown() override {
        service.reset();
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    // Starts the service, with `replies` (a JSON object text) over the sample replies, and signs in.
    void Start(const std::string& replies = "{}") {
        engine::fs::WriteAll(m_dir / "world" / "replies" / "zz-test.json", replies);
        service = std::make_unique<standin::StandinService>(config);
        auto login = Call("/v1/register", "os=linux&language_code=en");
        token = GetString(login, "data.login.data.accessToken");
        ASSERT_FALSE(token.empty());
        Query(R"(mutation{Empire_Create(UserName : "Fleets" SideID : "1" ServerNumber : "1")})");
    }
    // The service again over the same data folder, as after a restart of the program.
    void Restart() {
        service = std::make_unique<standin::StandinService>(config);
        Query(R"(mutation{Empire_SelectChannel(ChannelNum : "1")})");
    }

    engine::json::Value Call(const std::string& target, const std::string& body) {
        standin::StandinRequest request{"POST", target, {}, body};
        if (!token.empty()) request.headers.Add("access-token", token);
        last = service->Handle(request);
        auto parsed = engine::json::Parse(last.body);
        return parsed ? *parsed : engine::json::Value();
    }
    engine::json::Value Query(const std::string& document) { return Call("/graphql", document); }
    // The method's entry of the reply: {"status": n, "data": ...}.
    engine::json::Value Method(const std::string& type, const std::string& name, const std::string& args = "") {
        auto reply = Query(type + "{" + name + (args.empty() ? " " : "(" + args + ")") + "}");
        const auto* entry = engine::json::Find(reply, "data." + name);
        return entry ? *entry : engine::json::Value();
    }

    std::vector<int64_t> FleetUids() {
        std::vector<int64_t> out;
        const auto list = Method("query", "FleetInfoList");
        if (const auto* fleets = engine::json::FindArray(list, "data.fleet"))
            for (const auto& f : *fleets) out.push_back(GetInt64(f, "uid"));
        return out;
    }
    engine::json::Value Fleet(int64_t uid) {
        const auto list = Method("query", "FleetInfoList");
        if (const auto* fleets = engine::json::FindArray(list, "data.fleet"))
            for (const auto& f : *fleets)
                if (GetInt64(f, "uid") == uid) return f;
        return nullptr;
    }
    engine::json::Value Empire() { return *engine::json::Find(Method("query", "EmpireInfo"), "data.empire"); }
    engine::json::Value Preset() { return *engine::json::Find(Method("query", "PresetInfoList"), "data.preset_list[0]"); }
    std::string Positions() { return engine::json::Serialize(*engine::json::Find(Preset(), "list")); }
    // Runs SQL on the service's database beside its own connection.
    void Exec(const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((config.dataFolder / "standin.db").c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    fs::path m_dir;
    standin::StandinConfig config;
    std::unique_ptr<standin::StandinService> service;
    standin::StandinReply last;
    std::string token;
};

TEST_F(StandinFleetTest, TheSampleWorldHasFourFleetsAHeroInCommandAndAPreset) {
    Start();
    EXPECT_EQ(FleetUids(), (std::vector<int64_t>{8001, 8002, 8003, 8004}));
    const auto cog = Fleet(8001);
    EXPECT_EQ(GetInt(cog, "body_type"), 1101);
    EXPECT_EQ(GetInt(cog, "weapon1"), 2101);
    EXPECT_EQ(GetInt(cog, "armor"), 4001);
    EXPECT_EQ(GetInt(cog, "engine"), 3001);
    EXPECT_EQ(GetInt(cog, "device1"), 5001);
    const auto heroes = Method("query", "HeroInfoList");
    EXPECT_EQ(GetString(heroes, "data.hero[0].status"), "F");
    EXPECT_EQ(GetInt64(heroes, "data.hero[0].assign_id"), 8001);
    EXPECT_EQ(Positions(), "[8001,8002,-1,-1,-1]");
    EXPECT_EQ(GetInt(Preset(), "upkeep"), 12 * 1 + 8 * 5);
    const auto empire = Empire();
    EXPECT_EQ(GetInt(empire, "fleet_slot_max"), 12);
    EXPECT_EQ(GetInt(empire, "used_energy"), 12 * 1 + 8 * 5 + 5 * 40);
    EXPECT_EQ(GetString(empire, "name"), "Fleets");
    // The next hull of the Cog is researched, so its upgrade can be offered.
    const auto techs = Method("query", "TechnologyInfoAllList");
    bool next = false;
    for (const auto& t : *engine::json::FindArray(techs, "data.technology")) next = next || GetInt(t, "item_id") == 1102;
    EXPECT_TRUE(next);
}

TEST_F(StandinFleetTest, AnActivatedFleetIsTheDesignSentOnTheHullsSampleUnderANewUid) {
    Start();
    const std::string design = R"(ShipTypeID : "1201" WeaponID : "2201" ArmorID : "4002" EngineID : "3002" Device1 : "5004" Device2 : "0" Device3 : "5001")";
    const auto made = Method("mutation", "Fleet_Activate", design);
    ASSERT_EQ(GetInt(made, "status"), 100);
    const int64_t uid = GetInt64(made, "data.ship.uid");
    EXPECT_GT(uid, 8004);
    EXPECT_EQ(GetInt(made, "data.ship.body_type"), 1201);
    EXPECT_EQ(GetInt(made, "data.ship.weapon1"), 2201);
    EXPECT_EQ(GetInt(made, "data.ship.device3"), 5001);
    EXPECT_EQ(GetInt(made, "data.ship.number"), 0);
    EXPECT_EQ(GetInt(made, "data.ship.max_output"), 24);        // the Caraval's sample
    EXPECT_EQ(GetInt(made, "data.ship.ship_cost_power"), 9);
    EXPECT_EQ(GetInt(Fleet(uid), "engine"), 3002);
    const auto again = Method("mutation", "Fleet_Activate", design);
    EXPECT_EQ(GetInt64(again, "data.ship.uid"), uid + 1);
    EXPECT_EQ(FleetUids().size(), 6u);

    // Kept across a restart, and the next uid does not come again.
    Restart();
    EXPECT_EQ(FleetUids().size(), 6u);
    EXPECT_EQ(GetInt64(Method("mutation", "Fleet_Activate", design), "data.ship.uid"), uid + 2);
}

TEST_F(StandinFleetTest, AnActivationWithoutAPartOrAFreeSlotIsRefusedAndChangesNothing) {
    Start();
    struct Case {
        const char* name;
        std::string args;
        int status;
    };
    const std::vector<Case> cases = {
        {"no hull", R"(WeaponID : "2101" ArmorID : "4001" EngineID : "3001")", StandinFleet::kNoHull},
        {"hull 0", R"(ShipTypeID : "0" WeaponID : "2101" ArmorID : "4001" EngineID : "3001")", StandinFleet::kNoHull},
        {"no weapon", R"(ShipTypeID : "1101" WeaponID : "0" ArmorID : "4001" EngineID : "3001")", StandinFleet::kNoHull + 1},
        {"no armour", R"(ShipTypeID : "1101" WeaponID : "2101" EngineID : "3001")", StandinFleet::kNoHull + 2},
        {"engine not a number", R"(ShipTypeID : "1101" WeaponID : "2101" ArmorID : "4001" EngineID : "sail")", StandinFleet::kNoHull + 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reply = Method("mutation", "Fleet_Activate", c.args);
        EXPECT_EQ(GetInt(reply, "status"), c.status);
        EXPECT_FALSE(engine::json::Find(reply, "data"));
    }
    EXPECT_EQ(FleetUids().size(), 4u);
    // Twelve slots: eight more fleets fill them, the ninth is refused.
    const std::string design = R"(ShipTypeID : "1101" WeaponID : "2101" ArmorID : "4001" EngineID : "3001")";
    for (int i = 0; i < 8; ++i) ASSERT_EQ(GetInt(Method("mutation", "Fleet_Activate", design), "status"), 100);
    EXPECT_EQ(GetInt(Method("mutation", "Fleet_Activate", design), "status"), StandinFleet::kFleetsFull);
    EXPECT_EQ(FleetUids().size(), 12u);
}

TEST_F(StandinFleetTest, ADisbandedFleetLeavesTheListsFreesItsHeroAndRefundsTheSample) {
    Start();
    // A commander's fleet that stands in a preset stays; out of the preset it can go.
    EXPECT_EQ(GetInt(Method("mutation", "Fleet_Disband", R"(FleetID : "8001")"), "status"), StandinFleet::kFleetSet);
    ASSERT_EQ(GetInt(Method("mutation", "Preset_Update", R"(Slot : "0" Formation : "1" ShipIDList : "[-1,8002,-1,-1,-1]")"), "status"), 100);
    const auto gone = Method("mutation", "Fleet_Disband", R"(FleetID : "8001")");
    ASSERT_EQ(GetInt(gone, "status"), 100);
    EXPECT_EQ(GetInt(gone, "data.empire.gold"), 25000 + 1200);
    EXPECT_EQ(GetInt(gone, "data.empire.mineral"), 18000 + 600);
    EXPECT_EQ(FleetUids(), (std::vector<int64_t>{8002, 8003, 8004}));
    for (const auto& hero : {*engine::json::Find(Method("query", "HeroInfoList"), "data.hero[0]"),
                             *engine::json::Find(Method("query", "HeroInfo", R"(HeroID : "9001")"), "data.hero")}) {
        EXPECT_EQ(GetString(hero, "status"), "N");
        EXPECT_EQ(GetInt64(hero, "assign_id"), 0);
    }
    EXPECT_EQ(Positions(), "[-1,8002,-1,-1,-1]");
    EXPECT_EQ(GetInt(Preset(), "upkeep"), 8 * 5);
    EXPECT_EQ(GetInt(Empire(), "gold"), 26200);
    EXPECT_EQ(GetInt(Empire(), "used_energy"), 8 * 5 + 5 * 40);
    // The game timer's record carries the refund too.
    EXPECT_EQ(GetInt(Method("query", "Empire_RawInfo"), "data.empire.mineral"), 18600);

    // Fleets it does not hold are refused with the no-ship status; nothing changes.
    for (const char* args : {R"(FleetID : "8001")", R"(FleetID : "0")", R"(FleetID : "-1")", R"(FleetID : "eight")", ""}) {
        SCOPED_TRACE(args);
        EXPECT_EQ(GetInt(Method("mutation", "Fleet_Disband", args), "status"), StandinFleet::kNoFleet);
    }
    EXPECT_EQ(FleetUids().size(), 3u);
    EXPECT_EQ(GetInt(Empire(), "gold"), 26200);
    EXPECT_EQ(GetInt(Method("query", "HeroInfo", R"(HeroID : "4242")"), "status"), StandinFleet::kNoHero);
}

TEST_F(StandinFleetTest, ASlotPurchaseRaisesTheLimitAtTheSamplePriceUntilTheDiamondsRunOut) {
    Start(R"({"Fleet_AddSlot": {"price": {"12": 200, "13": 250, "other": 300}}})");
    struct Step {
        int status, limit, credit;
    };
    // 1500 diamonds: 200, 250, 300, 300, 300 leave 150, too few for the next slot.
    const std::vector<Step> steps = {{100, 13, 1300}, {100, 14, 1050}, {100, 15, 750}, {100, 16, 450}, {100, 17, 150},
                                     {StandinFleet::kNotEnough, 17, 150}};
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        const auto bought = Method("mutation", "Fleet_AddSlot");
        EXPECT_EQ(GetInt(bought, "status"), steps[i].status);
        if (steps[i].status == 100) {
            EXPECT_EQ(GetInt(bought, "data.empire.fleet_slot_max"), steps[i].limit);
            EXPECT_EQ(GetInt(bought, "data.empire.credit"), steps[i].credit);
        }
        EXPECT_EQ(GetInt(Empire(), "fleet_slot_max"), steps[i].limit);
        EXPECT_EQ(GetInt(Empire(), "credit"), steps[i].credit);
    }
    Restart();
    EXPECT_EQ(GetInt(Empire(), "fleet_slot_max"), 17);
}

TEST_F(StandinFleetTest, TheQuoteFillsEachFleetOfThePresetAtItsShipPrices) {
    Start();
    const auto quote = Method("query", "PresetCost_CreateShipToMax", R"(Slot : "0")");
    ASSERT_EQ(GetInt(quote, "status"), 100);
    EXPECT_EQ(GetInt(quote, "data.empire.max_energy"), 400);
    EXPECT_EQ(GetInt(quote, "data.empire.used_energy"), 12 * 1 + 8 * 5) << "the power the preset's own fleets take";
    EXPECT_EQ(GetInt(quote, "data.empire.productivity"), 100);
    // 8001: 12 of 20 ships at 1 AP, 100 gold, 50 mineral and 1 power each, 40 gold back per ship.
    EXPECT_EQ(engine::json::Serialize(*engine::json::Find(quote, "data.fleet_cost[0]")),
              R"({"uid":8001,"a_point":8,"gold":800,"mineral":400,"energy":8})");
    EXPECT_EQ(engine::json::Serialize(*engine::json::Find(quote, "data.fleet_gain[0]")),
              R"({"uid":8001,"a_point":0,"gold":480,"mineral":0,"energy":12})");
    EXPECT_EQ(GetInt64(quote, "data.fleet_cost[1].uid"), 8002);
    EXPECT_EQ(engine::json::FindArray(quote, "data.fleet_cost")->size(), 2u);
    // An owned slot without fleets quotes nothing; slots it does not own are refused.
    EXPECT_TRUE(engine::json::FindArray(Method("query", "PresetCost_CreateShipToMax", R"(Slot : "2")"), "data.fleet_cost")->empty());
    for (const char* slot : {"3", "-1", "x"}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(GetInt(Method("query", "PresetCost_CreateShipToMax", std::string("Slot : \"") + slot + "\""), "status"), StandinFleet::kNoPreset);
    }
}

TEST_F(StandinFleetTest, ProductionKeepsEachCountWithinItsMaximumAndChargesWhatWasMade) {
    Start();
    struct Case {
        const char* name;
        const char* method;
        std::string list;
        int cog, caraval;   // ship counts after (of 20 and 24)
        int gold, mineral, ap;
    };
    // From 12 and 8 ships; per ship the Cog costs 1 AP, 100 gold, 50 mineral and gives back 40 gold, the
    // Caraval 1 AP, 160, 80 and 60.
    const std::vector<Case> cases = {
        {"make and disband", "Preset_CreateAndDisbandShip", "[5,-3,0,0,0]", 17, 5, 25000 - 500 + 180, 18000 - 250, 75},
        {"beyond the maximum", "Preset_CreateAndDisbandShip", "[100,0]", 20, 5, 24680 - 300, 17750 - 150, 72},
        {"below none", "Tutorial_Preset_CreateAndDisbandShip", "[-50,-9999999999999]", 0, 0, 24380 + 800 + 300, 17600, 72},
        {"empty positions count nothing", "Preset_CreateAndDisbandShip", "[0,0,7,7,7,7]", 0, 0, 25480, 17600, 72},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto made = Method("mutation", c.method, R"(Slot : "0" FleetNumList : ")" + c.list + R"(")");
        ASSERT_EQ(GetInt(made, "status"), 100);
        EXPECT_EQ(GetInt(made, "data.fleet[0].number"), c.cog);
        EXPECT_EQ(GetInt(made, "data.fleet[1].number"), c.caraval);
        EXPECT_EQ(GetInt(made, "data.empire.gold"), c.gold);
        EXPECT_EQ(GetInt(made, "data.empire.mineral"), c.mineral);
        EXPECT_EQ(GetInt(made, "data.empire.a_point"), c.ap);
        EXPECT_EQ(GetInt(Fleet(8001), "number"), c.cog);
        EXPECT_EQ(GetInt(Fleet(8002), "number"), c.caraval);
        EXPECT_EQ(GetInt(Empire(), "gold"), c.gold);
        EXPECT_EQ(GetInt(Empire(), "a_point"), c.ap);
    }
    EXPECT_EQ(GetInt(Preset(), "upkeep"), 0);
}

TEST_F(StandinFleetTest, ProductionRefusalsLeaveCountsAndResourcesAlone) {
    // An empire with 300 gold.
    Start(R"({"EmpireInfo": {"empire": {"gold": 300, "mineral": 18000, "a_point": 80, "preset_max": 3, "fleet_slot_max": 12, "max_energy": 300}}})");
    auto produce = [&](const std::string& args) { return GetInt(Method("mutation", "Preset_CreateAndDisbandShip", args), "status"); };
    EXPECT_EQ(produce(R"(Slot : "0" FleetNumList : "[1,0,0,0,0]")"), 100);
    struct Case {
        const char* name;
        std::string args;
        int status;
    };
    const std::vector<Case> cases = {
        {"more than the gold pays", R"(Slot : "0" FleetNumList : "[0,2,0,0,0]")", StandinFleet::kNotEnough},
        {"not a list", R"(Slot : "0" FleetNumList : "5")", StandinFleet::kWrongNumber},
        {"not numbers", R"(Slot : "0" FleetNumList : "[1,\"two\"]")", StandinFleet::kWrongNumber},
        {"broken text", R"(Slot : "0" FleetNumList : "[1,")", StandinFleet::kWrongNumber},
        {"no list", R"(Slot : "0")", StandinFleet::kWrongNumber},
        {"no such slot", R"(Slot : "7" FleetNumList : "[1,0,0,0,0]")", StandinFleet::kNoPreset},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(produce(c.args), c.status);
    }
    EXPECT_EQ(GetInt(Fleet(8001), "number"), 13);
    EXPECT_EQ(GetInt(Fleet(8002), "number"), 8);
    EXPECT_EQ(GetInt(Empire(), "gold"), 200);
}

TEST_F(StandinFleetTest, AFittedPartLandsInTheSlotOfItsTypeAndPartZeroEmptiesIt) {
    Start();
    struct Case {
        const char* name;
        int type;
        int techId;
        const char* slot;
    };
    // 8001 carries weapon 2101, armour 4001, engine 3001 and devices 5001 and 5002.
    const Case cases[] = {{"weapon", 1, 2402, "weapon1"}, {"engine", 2, 3002, "engine"},  {"armour", 3, 4002, "armor"},
                          {"device 1 emptied", 4, 0, "device1"}, {"device 2", 5, 5004, "device2"}, {"device 3", 6, 5003, "device3"},
                          {"device 4", 7, 5001, "device4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reply = Method("mutation", "Fleet_EquipDevice",
                                  "FleetID : \"8001\" TechID : \"" + std::to_string(c.techId) + "\" eEquipmentType : \"" + std::to_string(c.type) + "\"");
        ASSERT_EQ(GetInt(reply, "status"), 100);
        EXPECT_EQ(GetInt(reply, std::string("data.ship.") + c.slot), c.techId);
        EXPECT_EQ(GetInt64(reply, "data.ship.uid"), 8001);
    }
    // Kept across a restart; the other fleets are untouched.
    Restart();
    const auto fleet = Fleet(8001);
    EXPECT_EQ(GetInt(fleet, "weapon1"), 2402);
    EXPECT_EQ(GetInt(fleet, "device1"), 0);
    EXPECT_EQ(GetInt(fleet, "device4"), 5001);
    EXPECT_EQ(GetInt(Fleet(8002), "weapon1"), 2201);

    // A type outside 1..7, a negative part or an unknown fleet is refused and changes nothing.
    EXPECT_EQ(GetInt(Method("mutation", "Fleet_EquipDevice", R"(FleetID : "8001" TechID : "2101" eEquipmentType : "8")"), "status"),
              StandinFleet::kWrongNumber);
    EXPECT_EQ(GetInt(Method("mutation", "Fleet_EquipDevice", R"(FleetID : "8001" TechID : "-1" eEquipmentType : "1")"), "status"),
              StandinFleet::kWrongNumber);
    EXPECT_EQ(GetInt(Method("mutation", "Fleet_EquipDevice", R"(FleetID : "9999" TechID : "2101" eEquipmentType : "1")"), "status"),
              StandinFleet::kNoFleet);
    EXPECT_EQ(GetInt(Fleet(8001), "weapon1"), 2402);
}

TEST_F(StandinFleetTest, AHullUpgradeChargesTheQuotedPriceAndMovesToTheNextBody) {
    Start(R"({"FleetCost_UpgradeBody": {"cost": {"a_point": 30, "gold": 10000, "mineral": 4000, "energy": 2}}})");
    const auto quote = Method("query", "FleetCost_UpgradeBody", R"(FleetID : "8001")");
    ASSERT_EQ(GetInt(quote, "status"), 100);
    EXPECT_EQ(GetInt(quote, "data.cost.gold"), 10000);
    EXPECT_EQ(GetInt(quote, "data.cost.energy"), 2);
    EXPECT_EQ(GetInt(Method("query", "FleetCost_UpgradeBody", R"(FleetID : "9999")"), "status"), StandinFleet::kNoFleet);

    // 25,000 gold, 18,000 mineral and 80 action points pay for two upgrades; the third is refused.
    for (int body : {1102, 1103}) {
        SCOPED_TRACE(body);
        const auto reply = Method("mutation", "Fleet_UpgradeBody", R"(FleetID : "8001")");
        ASSERT_EQ(GetInt(reply, "status"), 100);
        EXPECT_EQ(GetInt(reply, "data.fleet.body_type"), body);
        EXPECT_EQ(GetInt64(reply, "data.fleet.uid"), 8001);
    }
    const auto refused = Method("mutation", "Fleet_UpgradeBody", R"(FleetID : "8001")");
    EXPECT_EQ(GetInt(refused, "status"), StandinFleet::kNotEnough);
    EXPECT_EQ(GetInt(Fleet(8001), "body_type"), 1103);
    const auto empire = Empire();
    EXPECT_EQ(GetInt(empire, "gold"), 5000);
    EXPECT_EQ(GetInt(empire, "mineral"), 10000);
    EXPECT_EQ(GetInt(empire, "a_point"), 20);
}

TEST_F(StandinFleetTest, ASampleStatusRefusesEachCallAndChangesNothing) {
    Start(R"({"Fleet_Activate": {"status": 9801}, "Fleet_Disband": {"status": 9802}, "Fleet_AddSlot": {"status": 9803},
              "PresetCost_CreateShipToMax": {"status": 9804}, "Preset_CreateAndDisbandShip": {"status": 9805},
              "Tutorial_Preset_CreateAndDisbandShip": {"status": 9806}, "PresetInfoList": {"status": 9807},
              "Fleet_EquipDevice": {"status": 9808}, "FleetCost_UpgradeBody": {"status": 9809}, "Fleet_UpgradeBody": {"status": 9810}})");
    struct Case {
        const char* type;
        const char* name;
        std::string args;
        int status;
    };
    const std::vector<Case> cases = {
        {"mutation", "Fleet_Activate", R"(ShipTypeID : "1101" WeaponID : "2101" ArmorID : "4001" EngineID : "3001")", 9801},
        {"mutation", "Fleet_Disband", R"(FleetID : "8003")", 9802},
        {"mutation", "Fleet_AddSlot", "", 9803},
        {"query", "PresetCost_CreateShipToMax", R"(Slot : "0")", 9804},
        {"mutation", "Preset_CreateAndDisbandShip", R"(Slot : "0" FleetNumList : "[1,1,0,0,0]")", 9805},
        {"mutation", "Tutorial_Preset_CreateAndDisbandShip", R"(Slot : "0" TutorialID : "1041" FleetNumList : "[1,1,0,0,0]")", 9806},
        {"query", "PresetInfoList", "", 9807},
        {"mutation", "Fleet_EquipDevice", R"(FleetID : "8001" TechID : "0" eEquipmentType : "4")", 9808},
        {"query", "FleetCost_UpgradeBody", R"(FleetID : "8001")", 9809},
        {"mutation", "Fleet_UpgradeBody", R"(FleetID : "8001")", 9810},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reply = Method(c.type, c.name, c.args);
        EXPECT_EQ(GetInt(reply, "status"), c.status);
        EXPECT_FALSE(engine::json::Find(reply, "data"));
    }
    EXPECT_EQ(FleetUids(), (std::vector<int64_t>{8001, 8002, 8003, 8004}));
    EXPECT_EQ(GetInt(Fleet(8001), "number"), 12);
    EXPECT_EQ(GetInt(Fleet(8001), "device1"), 5001);
    EXPECT_EQ(GetInt(Fleet(8001), "body_type"), 1101);
    const auto empire = Empire();
    EXPECT_EQ(GetInt(empire, "fleet_slot_max"), 12);
    EXPECT_EQ(GetInt(empire, "credit"), 1500);
    EXPECT_EQ(GetInt(empire, "gold"), 25000);
}

TEST_F(StandinFleetTest, EachEmpireHasItsOwnFleetsAndAStoreThatCannotSaveChangesNothing) {
    Start();
    ASSERT_EQ(GetInt(Method("mutation", "Fleet_Disband", R"(FleetID : "8003")"), "status"), 100);
    // A second empire of the same account starts from the sample world.
    Query(R"(mutation{Empire_Create(UserName : "Second" SideID : "2" ServerNumber : "2")})");
    EXPECT_EQ(FleetUids().size(), 4u);
    Query(R"(mutation{Empire_SelectChannel(ChannelNum : "1")})");
    EXPECT_EQ(FleetUids().size(), 3u);

    // A write the database refuses is not saved: the reply says so and the lists stay as they were.
    Exec("CREATE TRIGGER refuse BEFORE INSERT ON empire_documents BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    Method("mutation", "Fleet_AddSlot");
    EXPECT_EQ(last.status, 500);
    Exec("DROP TRIGGER refuse");
    EXPECT_EQ(FleetUids(), (std::vector<int64_t>{8001, 8002, 8004}));
    EXPECT_EQ(GetInt(Empire(), "fleet_slot_max"), 12);
    Restart();
    EXPECT_EQ(FleetUids(), (std::vector<int64_t>{8001, 8002, 8004}));
    EXPECT_EQ(GetInt(Empire(), "fleet_slot_max"), 12);
}

} // namespace
