// What one empire changes through the game calls, kept in the stand-in's database: each call keeps all of
// its changes or none, rewards reach the empire, and the refusals of what the empire cannot do or pay.
#include "StandinHero.h"
#include "StandinService.h"
#include "StandinTutorial.h"

#include "player/PlayerMonthlyAttendance.h"

#include "engine/fs/Files.h"
#include "engine/json/Json.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <boost/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace json = boost::json;
using engine::json::GetInt;
using engine::json::GetInt64;
using engine::json::GetString;
using standin::StandinFleet;
using standin::StandinHero;

// One signed-in empire on the service of a copy of the sample world, the calls as the client writes them.
class StandinEmpireStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        m_dir = fs::temp_directory_path() / ("norvik_standin_state_" + std::to_string(rd()) + std::to_string(rd()));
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
    // Starts the service with `replies` over the sample replies and signs in a new empire.
    void Start(const json::object& replies = {}) {
        engine::fs::WriteAll(m_dir / "world" / "replies" / "zz-test.json", json::serialize(replies));
        service = std::make_unique<standin::StandinService>(config);
        auto login = Call("/v1/register", "os=linux&language_code=en");
        token = GetString(login, "data.login.data.accessToken");
        ASSERT_FALSE(token.empty());
        Query(R"(mutation{Empire_Create(UserName : "Keeper" SideID : "1" ServerNumber : "1")})");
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
    // The method's entry of the reply: {"status": n, "data": ...}; null when the call failed as a whole.
    engine::json::Value Method(const std::string& type, const std::string& name, const std::string& args = "") {
        auto reply = Query(type + "{" + name + (args.empty() ? " " : "(" + args + ")") + "}");
        const auto* entry = engine::json::Find(reply, "data." + name);
        return entry ? *entry : engine::json::Value();
    }
    int Status(const std::string& type, const std::string& name, const std::string& args = "") {
        const auto entry = Method(type, name, args);
        return entry.is_null() ? last.status : GetInt(entry, "status");
    }
    int64_t EmpireValue(const char* key) { return GetInt64(Method("query", "EmpireInfo"), std::string("data.empire.") + key); }
    int64_t Items(int64_t id) {
        const auto list = Method("query", "InventoryItemList");
        if (const auto* items = engine::json::FindArray(list, "data.item"))
            for (const auto& item : *items)
                if (GetInt64(item, "item_id") == id) return GetInt64(item, "item_cnt");
        return 0;
    }
    bool HasUid(const char* list, const char* member, int64_t uid) {
        const auto reply = Method("query", list);
        if (const auto* entries = engine::json::FindArray(reply, std::string("data.") + member))
            for (const auto& entry : *entries)
                if (GetInt64(entry, "uid") == uid) return true;
        return false;
    }
    engine::json::Value Gremlin(int64_t uid) {
        const auto reply = Method("query", "GremlinInfoList");
        if (const auto* entries = engine::json::FindArray(reply, "data.gremlin"))
            for (const auto& entry : *entries)
                if (GetInt64(entry, "uid") == uid) return entry;
        return nullptr;
    }
    // Runs SQL on the service's database beside its own connection.
    void Exec(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((config.dataFolder / "standin.db").c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    // The sample world's reply of `method` as the service reads it (player.json, then the replies in
    // name order), for a test to change.
    json::object PlayerSample(const char* method) {
        const fs::path world = standin::SampleWorldFolder();
        std::vector<fs::path> files{world / "player.json"};
        std::vector<fs::path> replies;
        for (const auto& entry : fs::directory_iterator(world / "replies")) replies.push_back(entry.path());
        std::sort(replies.begin(), replies.end());
        files.insert(files.end(), replies.begin(), replies.end());
        json::object found;
        for (const auto& file : files) {
            auto parsed = engine::json::Parse(engine::fs::ReadAll(file).value_or("{}"));
            if (const auto* reply = parsed && parsed->is_object() ? parsed->as_object().if_contains(method) : nullptr; reply && reply->is_object())
                found = reply->as_object();
        }
        return found;
    }

    fs::path m_dir;
    standin::StandinConfig config;
    std::unique_ptr<standin::StandinService> service;
    standin::StandinReply last;
    std::string token;
};

// A claim or purchase whose second document cannot be written answers failure and keeps nothing: not the
// items or resources, not the medals, and the mail or mission can still be claimed, also after a restart.
TEST_F(StandinEmpireStateTest, AClaimWhoseSecondWriteFailsKeepsNothing) {
    json::object replies;
    replies["BuyShopItemByMedal"] = json::object{{"price", 200}, {"offers", {{"1", {{"status", 5002}, {"item", json::array{json::object{{"item_id", 101}, {"item_cnt", 1}}}}}}}}};
    replies["Mission_GetDailyReward"] = json::object{{"item", json::array{json::object{{"item_id", 103}, {"item_cnt", 20}}}},
                                                     {"resources", {{"gold", 700}, {"mineral", 0}, {"credit", 3}}}};
    Start(replies);
    struct Case {
        const char* name;
        const char* refused;   // the document the database refuses
        const char* type;
        const char* method;
        const char* args;
    };
    const Case cases[] = {
        {"gift claim", "mail", "mutation", "Gift_Open", R"(GiftID : "1002")"},
        {"medal purchase by mail", "mail", "mutation", "BuyShopItemByMedal", R"(eExcahangeType : "1")"},
        {"mission reward", "missions", "mutation", "Mission_GetDailyReward", R"(MissionID : "91")"},
    };
    const int64_t gold = EmpireValue("gold"), medal = EmpireValue("medal"), credit = EmpireValue("credit"), items = Items(103);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Exec(std::string("CREATE TRIGGER refuse BEFORE INSERT ON empire_documents WHEN NEW.name = '") + c.refused +
             "' BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        EXPECT_TRUE(Method(c.type, c.method, c.args).is_null());
        EXPECT_EQ(last.status, 500);
        Exec("DROP TRIGGER refuse");
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run == 0 ? "running" : "restarted");
            EXPECT_EQ(EmpireValue("gold"), gold);
            EXPECT_EQ(EmpireValue("medal"), medal);
            EXPECT_EQ(EmpireValue("credit"), credit);
            EXPECT_EQ(Items(103), items);
            EXPECT_TRUE(HasUid("GiftInfoList", "gift", 1002));
            Restart();
        }
    }
    // With the database writing again each of them is granted once.
    EXPECT_EQ(Status("mutation", "Gift_Open", R"(GiftID : "1002")"), 100);
    EXPECT_EQ(Status("mutation", "BuyShopItemByMedal", R"(eExcahangeType : "1")"), 100);
    EXPECT_EQ(Status("mutation", "Mission_GetDailyReward", R"(MissionID : "91")"), 100);
    EXPECT_EQ(Status("mutation", "Gift_Open", R"(GiftID : "1002")"), standin::StandinMail::kNoMail);
    EXPECT_EQ(Status("mutation", "Mission_GetDailyReward", R"(MissionID : "91")"), standin::StandinMission::kAlreadyRewarded);
    Restart();
    EXPECT_EQ(EmpireValue("medal"), medal - 200);
    // The welcome mail's 1000 gold and the mission's 700; its 500 mineral; the mission's 20 items and 3 diamonds.
    EXPECT_EQ(EmpireValue("gold"), gold + 1000 + 700);
    EXPECT_EQ(EmpireValue("credit"), credit + 3);
    EXPECT_EQ(Items(103), items + 20);
    EXPECT_FALSE(HasUid("GiftInfoList", "gift", 1002));
}

// Islands, the race-war entry and sent friend requests are the empire's after a restart.
TEST_F(StandinEmpireStateTest, IslandsWarEntryAndFriendRequestsOutliveARestart) {
    Start();
    const auto explored = Method("mutation", "Island_StartExploration", R"(eExploreType : "2")");
    ASSERT_EQ(GetInt(explored, "status"), 100);
    const int64_t found = GetInt64(explored, "data.island[0].uid");
    ASSERT_GT(found, 0);
    ASSERT_EQ(Status("mutation", "Island_ChoiceFind", "ChoiceIslandID : \"" + std::to_string(found) + "\""), 100);
    ASSERT_EQ(Status("mutation", "Island_StartDevelopment", "IslandID : \"" + std::to_string(found) + "\""), 100);
    ASSERT_EQ(Status("mutation", "Island_AssignHero", "IslandID : \"" + std::to_string(found) + "\" HeroID : \"9003\""), 100);
    ASSERT_EQ(Status("mutation", "War_Enter"), 100);
    Restart();
    const auto islands = Method("query", "IslandInfoList");
    bool kept = false;
    for (const auto& island : *engine::json::FindArray(islands, "data.island"))
        if (GetInt64(island, "uid") == found) kept = GetString(island, "status") == "O";
    EXPECT_TRUE(kept);
    EXPECT_EQ(Status("mutation", "War_Enter"), standin::StandinWarRace::kAlreadyEntered);
    // A second exploration hands out the next find under a new number.
    const auto again = Method("mutation", "Island_StartExploration", R"(eExploreType : "2")");
    EXPECT_GT(GetInt64(again, "data.island[0].uid"), found);
    // Selling the governed island frees its governor, in the same write.
    ASSERT_EQ(Status("mutation", "Island_Sell", "IslandID : \"" + std::to_string(found) + "\""), 100);
    Restart();
    EXPECT_FALSE(HasUid("IslandInfoList", "island", found));
    const auto heroes = Method("query", "HeroInfoList");
    for (const auto& hero : *engine::json::FindArray(heroes, "data.hero")) {
        if (GetInt64(hero, "uid") == 9003) { EXPECT_EQ(GetString(hero, "status"), "N"); }
    }
}

// The monthly calendar gives today's reward (5,000 gold in the sample world) with the first list of the
// day, once: every later list, also after a restart, says today was given and gives nothing.
TEST_F(StandinEmpireStateTest, TodaysMonthlyRewardIsGivenOnceAndStaysGivenAfterARestart) {
    Start();
    const int64_t gold = EmpireValue("gold");
    const auto first = Method("query", "Event_MonthlyAttendanceList");
    ASSERT_EQ(GetInt(first, "status"), 100);
    EXPECT_FALSE(engine::json::GetBool(first, "data.monthly_attendance.already"));
    EXPECT_EQ(GetInt(first, "data.reward.status"), Norvik::Player::kTodayRewardGranted);
    EXPECT_EQ(EmpireValue("gold"), gold + 5000);
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "after a restart" : "a second list");
        if (restart) Restart();
        const auto later = Method("query", "Event_MonthlyAttendanceList");
        ASSERT_EQ(GetInt(later, "status"), 100);
        EXPECT_TRUE(engine::json::GetBool(later, "data.monthly_attendance.already"));
        EXPECT_EQ(GetInt(later, "data.monthly_attendance.count_day"), GetInt(first, "data.monthly_attendance.count_day"));
        EXPECT_NE(GetInt(later, "data.reward.status"), Norvik::Player::kTodayRewardGranted);
        EXPECT_EQ(EmpireValue("gold"), gold + 5000);
    }
}

// An egg counts down on the server's clock from when it was laid; its quick finish costs what is left.
TEST_F(StandinEmpireStateTest, AnEggCountsDownFromWhenItWasLaidAndItsQuickFinishCostsTheTimeLeft) {
    auto items = PlayerSample("InventoryItemList");
    for (int64_t part : {1031, 1131, 1231}) items["item"].as_array().push_back(json::object{{"item_id", part}, {"item_cnt", 1}});
    Start(json::object{{"InventoryItemList", items}});
    const auto laid = Method("mutation", "Gremlin_Incubation", R"(ItemID1 : "1031" ItemID2 : "1131" ItemID3 : "1231")");
    ASSERT_EQ(GetInt(laid, "status"), 100) << engine::json::Serialize(laid);
    const int64_t uid = GetInt64(laid, "data.gremlin[0].uid");
    EXPECT_LE(GetInt64(Gremlin(uid), "remain_time"), 43200000);
    EXPECT_GT(GetInt64(Gremlin(uid), "remain_time"), 43200000 - 60000);
    // Two hours and a bit pass: the document's hatch time is moved back by that much.
    const int64_t passed = 2 * 3600 * 1000 + 1000;
    Restart();
    Exec("UPDATE empire_documents SET body = json_replace(body, '$.gremlins[' || (SELECT key FROM json_each(body, '$.gremlins') WHERE "
         "json_extract(value, '$.uid') = " + std::to_string(uid) + ") || '].hatch_at', (SELECT json_extract(value, '$.hatch_at') FROM "
         "json_each(body, '$.gremlins') WHERE json_extract(value, '$.uid') = " + std::to_string(uid) + ") - " + std::to_string(passed) +
         ") WHERE name = 'fleets'");
    Restart();
    const int64_t left = GetInt64(Gremlin(uid), "remain_time");
    EXPECT_LE(left, 43200000 - passed);
    EXPECT_GT(left, 43200000 - passed - 60000);
    // 9 h 59 m 59 s left: 84 diamonds of 432 s each, begun.
    const int64_t credit = EmpireValue("credit");
    const auto born = Method("mutation", "Gremlin_Born", "GremlinID : \"" + std::to_string(uid) + "\" eBornType : \"102\"");
    ASSERT_EQ(GetInt(born, "status"), 100);
    EXPECT_EQ(GetInt64(born, "data.empire.credit"), credit - 84);
    EXPECT_EQ(EmpireValue("credit"), credit - 84);
    EXPECT_EQ(GetString(Gremlin(uid), "status"), "N");
}

// What the empire cannot do is refused with the status the client shows for it, and nothing changes. The
// power is a budget per preset: the ready preset's fleets take 52 of 62 (a ship of the second fleet takes
// 5), while the fourth fleet, outside it and without a commander, takes 200 more, which does not count.
TEST_F(StandinEmpireStateTest, ProductionBeyondThePowerAndDisbandingACommandedPresetFleetAreRefused) {
    auto fleets = PlayerSample("FleetInfoList");
    for (auto& fleet : fleets["fleet"].as_array())
        if (GetInt64(fleet, "uid") == 8002) fleet.as_object()["destory_cost_ap"] = 2;
    auto empire = PlayerSample("EmpireInfo");
    empire["empire"].as_object()["max_energy"] = 62;
    auto heroes = PlayerSample("HeroInfoList");
    for (auto& hero : heroes["hero"].as_array()) {
        if (GetInt64(hero, "uid") != 9005) continue;
        hero.as_object()["status"] = "N";
        hero.as_object()["assign_id"] = 0;
    }
    Start(json::object{{"FleetInfoList", fleets}, {"EmpireInfo", empire}, {"HeroInfoList", heroes}});
    ASSERT_EQ(EmpireValue("used_energy"), 252);
    ASSERT_EQ(GetInt64(Method("query", "PresetCost_CreateShipToMax", R"(Slot : "0")"), "data.empire.used_energy"), 52);
    const int64_t ap = EmpireValue("a_point");
    struct Case {
        const char* name;
        const char* type;
        const char* method;
        const char* args;
        int status;
    };
    const Case cases[] = {
        {"one ship beyond the power", "mutation", "Preset_CreateAndDisbandShip", R"(Slot : "0" FleetNumList : "[0,3,0,0,0]")", StandinFleet::kNoPower},
        {"to its maximum beyond the power", "mutation", "Preset_CreateShipToMax", R"(Slot : "0")", StandinFleet::kNoPower},
        {"the tutorial's beyond the power", "mutation", "Tutorial_Preset_CreateAndDisbandShip",
         R"(Slot : "0" TutorialID : "1041" FleetNumList : "[8,16,0,0,0]")", StandinFleet::kNoPower},
        {"a commander's preset fleet", "mutation", "Fleet_Disband", R"(FleetID : "8001")", StandinFleet::kFleetSet},
        {"the power used up exactly", "mutation", "Preset_CreateAndDisbandShip", R"(Slot : "0" FleetNumList : "[0,2,0,0,0]")", 100},
        {"a preset fleet without commander", "mutation", "Fleet_Disband", R"(FleetID : "8004")", 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Status(c.type, c.method, c.args), c.status);
    }
    EXPECT_EQ(EmpireValue("used_energy"), 252 + 2 * 5 - 5 * 40);
    EXPECT_TRUE(HasUid("FleetInfoList", "fleet", 8001));
    // Disbanding ships gives back their AP as the quote names it; the quote's power is the preset's, now
    // all in use.
    const auto quote = Method("query", "PresetCost_CreateShipToMax", R"(Slot : "0")");
    EXPECT_EQ(GetInt64(quote, "data.fleet_gain[1].a_point"), 2 * 10);
    EXPECT_EQ(GetInt64(quote, "data.empire.used_energy"), 62);
    EXPECT_EQ(GetInt64(quote, "data.empire.max_energy"), 62);
    EXPECT_EQ(Status("mutation", "Preset_CreateAndDisbandShip", R"(Slot : "0" FleetNumList : "[1,0,0,0,0]")"), StandinFleet::kNoPower);
    const int64_t before = EmpireValue("a_point");
    ASSERT_EQ(Status("mutation", "Preset_CreateAndDisbandShip", R"(Slot : "0" FleetNumList : "[0,-5,0,0,0]")"), 100);
    EXPECT_EQ(EmpireValue("a_point"), before + 2 * 5);
    EXPECT_LE(before, ap);
    // Ships that leave room in one fleet make room for another of the same preset.
    EXPECT_EQ(Status("mutation", "Preset_CreateAndDisbandShip", R"(Slot : "0" FleetNumList : "[8,0,0,0,0]")"), 100);
}

// The shared world lets a new empire fill its ready preset: the fill-to-maximum quote fits in the power
// left over for the preset, and the plan that fills every fleet, as the production window and its
// tutorial send it, is made.
TEST_F(StandinEmpireStateTest, TheReadyPresetOfTheSampleWorldFillsWithinThePower) {
    Start();
    const int64_t used = EmpireValue("used_energy");
    const int64_t max = EmpireValue("max_energy");
    const auto quote = Method("query", "PresetCost_CreateShipToMax", R"(Slot : "0")");
    ASSERT_EQ(GetInt(quote, "status"), 100);
    const int64_t presetUsed = GetInt64(quote, "data.empire.used_energy");
    EXPECT_EQ(presetUsed, 12 * 1 + 8 * 5) << "the ready preset's own fleets";
    EXPECT_EQ(GetInt64(quote, "data.empire.max_energy"), max);
    const auto* costs = engine::json::FindArray(quote, "data.fleet_cost");
    ASSERT_TRUE(costs);
    ASSERT_EQ(costs->size(), 2u);
    int64_t energy = 0;
    for (const auto& cost : *costs) {
        energy += GetInt64(cost, "energy");
        EXPECT_GT(GetInt64(cost, "energy"), 0) << "a fleet of the ready preset is full already";
    }
    EXPECT_LE(presetUsed + energy, max);
    // Every fleet to its maximum, as the window plans it when the quote fits.
    std::map<int64_t, int64_t> room;
    const auto fleets = Method("query", "FleetInfoList");
    for (const auto& fleet : *engine::json::FindArray(fleets, "data.fleet"))
        room[GetInt64(fleet, "uid")] = GetInt64(fleet, "max_output") - GetInt64(fleet, "number");
    const std::string plan = "[" + std::to_string(room[8001]) + "," + std::to_string(room[8002]) + ",0,0,0]";
    EXPECT_EQ(Status("mutation", "Tutorial_Preset_CreateAndDisbandShip", R"(Slot : "0" TutorialID : "1041" FleetNumList : ")" + plan + "\""), 100);
    EXPECT_EQ(EmpireValue("used_energy"), used + energy);
}

// A tutorial's reward and what the island calls give (a sale's price, a harvest) reach the stored empire
// in the call's own write, and the replies' empire records are that empire.
TEST_F(StandinEmpireStateTest, TutorialRewardsAndIslandGainsAreTheEmpiresAfterARestart) {
    config.newTutorials = true;
    Start();
    const int64_t gold = EmpireValue("gold"), mineral = EmpireValue("mineral"), items = Items(601);
    ASSERT_EQ(Status("mutation", "Tutorial_End", R"(TutorialID : "1001")"), 100);
    ASSERT_EQ(Status("mutation", "Tutorial_GetReward", R"(TutorialID : "1001")"), 100);
    // A second claim is refused and gives nothing.
    EXPECT_EQ(Status("mutation", "Tutorial_GetReward", R"(TutorialID : "1001")"), standin::StandinTutorial::kNotComplete);
    ASSERT_EQ(Status("mutation", "Island_TakeResourceAll"), 100);
    const auto sold = Method("mutation", "Island_Sell", R"(IslandID : "6101")");
    ASSERT_EQ(GetInt(sold, "status"), 100);
    // 500 of the tutorial, 1,500 of the harvest, 12,000 and 8,000 of the sale.
    EXPECT_EQ(GetInt64(sold, "data.empire.gold"), gold + 500 + 1500 + 12000);
    EXPECT_EQ(GetInt64(sold, "data.empire.mineral"), mineral + 8000);
    Restart();
    EXPECT_EQ(EmpireValue("gold"), gold + 500 + 1500 + 12000);
    EXPECT_EQ(EmpireValue("mineral"), mineral + 8000);
    EXPECT_EQ(Items(601), items + 2);
}

// A recruit takes its price (a ticket per hero, or diamonds by pool) and needs a free hero slot for each
// hero: with too few it is refused as slots needed, and nothing is taken.
TEST_F(StandinEmpireStateTest, ARecruitTakesItsPriceAndNeedsAFreeHeroSlotPerHero) {
    auto items = PlayerSample("InventoryItemList");
    for (auto& item : items["item"].as_array())
        if (GetInt64(item, "item_id") == StandinHero::kNormalTicket) item.as_object()["item_cnt"] = 12;
    Start(json::object{{"InventoryItemList", items}});
    const int64_t credit = EmpireValue("credit");
    struct Case {
        const char* name;
        const char* args;
        int status;
        int64_t tickets;   // left after the call
        int64_t diamonds;  // spent so far
    };
    // 8 heroes on 30 slots.
    const Case cases[] = {
        {"ten for ten tickets", R"(eInviteType : "1" ePaymentType : "15" eNumType : "30")", 100, 2, 0},
        {"one advanced for 20 diamonds", R"(eInviteType : "3" ePaymentType : "11" eNumType : "21")", 100, 2, 20},
        {"ten without the tickets", R"(eInviteType : "1" ePaymentType : "15" eNumType : "30")", StandinHero::kNoTicket, 2, 20},
        {"ten special beyond the diamonds", R"(eInviteType : "5" ePaymentType : "11" eNumType : "30")", StandinHero::kNoDiamonds, 2, 20},
        {"friendship points not there", R"(eInviteType : "2" ePaymentType : "12" eNumType : "21")", StandinHero::kNotEnough, 2, 20},
        {"ten normal for 20 diamonds", R"(eInviteType : "1" ePaymentType : "11" eNumType : "30")", 100, 2, 40},
        {"ten more than the 30 slots", R"(eInviteType : "1" ePaymentType : "11" eNumType : "30")", StandinHero::kNeedSlots, 2, 40},
        {"the last slot", R"(eInviteType : "1" ePaymentType : "15" eNumType : "21")", 100, 1, 40},
        {"none left", R"(eInviteType : "1" ePaymentType : "15" eNumType : "21")", StandinHero::kNeedSlots, 1, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Status("mutation", "Hero_Scout", c.args), c.status);
        EXPECT_EQ(Items(StandinHero::kNormalTicket), c.tickets);
        EXPECT_EQ(EmpireValue("credit"), credit - c.diamonds);
    }
    EXPECT_EQ(engine::json::FindArray(Method("query", "HeroInfoList"), "data.hero")->size(), 30u);
}

// The server grants today's calendar reward when it answers the calendar: the day's first answer says it is
// still to be taken (so the lobby opens the daily hub), every later one that day, also after a restart,
// says taken. A calendar the samples show taken stays so.
TEST_F(StandinEmpireStateTest, TodaysCalendarRewardIsGrantedByTheDaysFirstAnswerOnly) {
    const auto text = engine::fs::ReadAll(standin::SampleWorldFolder() / "replies" / "missions.json");
    ASSERT_TRUE(text);
    json::object samples = json::parse(*text).as_object();
    json::object replies;
    for (const char* method : {"Event_MonthlyAttendanceList", "SubscriptionInfoList", "NewAttendance_InfoList"}) replies[method] = samples[method];
    replies["Event_MonthlyAttendanceList"].as_object()["monthly_attendance"].as_object()["already"] = false;
    replies["SubscriptionInfoList"].as_object()["sub_normal"].as_object()["subscription"].as_object()["already"] = false;
    replies["SubscriptionInfoList"].as_object()["sub_adv"].as_object()["subscription"].as_object()["already"] = true;
    replies["NewAttendance_InfoList"].as_object()["new_attendance"].as_object()["already"] = true;
    Start(replies);
    struct Case {
        const char* name;
        const char* method;
        const char* today;   // the record of the answer that says whether today is taken
        bool firstTaken;
    };
    const Case cases[] = {
        {"monthly attendance", "Event_MonthlyAttendanceList", "data.monthly_attendance.already", false},
        {"normal contract", "SubscriptionInfoList", "data.sub_normal.subscription.already", false},
        {"premium contract, taken in the samples", "SubscriptionInfoList", "data.sub_adv.subscription.already", true},
        {"new-player attendance, taken in the samples", "NewAttendance_InfoList", "data.new_attendance.already", true},
    };
    auto taken = [&](const Case& c) {
        const auto reply = Method("query", c.method);
        const auto* already = engine::json::Find(reply, c.today);
        EXPECT_TRUE(already && already->is_bool()) << c.today;
        return already && already->is_bool() && already->as_bool();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(taken(c), c.firstTaken) << "the day's first answer";
    }
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "running" : "restarted");
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_TRUE(taken(c)) << "a later answer the same day";
        }
        Restart();
    }
}

} // namespace
