#pragma once
// A small design-table world for the fleet stat calculators: two hulls, four weapons (one of no known
// type), an engine, an armor, devices, hero jobs, reinforcement chains, a +20 % attack title and the
// breakdown terms in English.
#include "player/TableFixture.h"

#include "core/SingletonRegistry.h"
#include "data/HeroSkillTables.h"
#include "data/InfoTermTable.h"
#include "data/LevelTables.h"
#include "data/ScienceTables.h"
#include "data/ShipDeviceTable.h"
#include "data/ShipTables.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleet.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerHero.h"
#include "player/PlayerPendant.h"
#include "player/PlayerScienceReinforce.h"

#include "engine/core/Scene.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>

namespace fleettest {

using namespace Norvik;
using namespace Norvik::Player;

// Hulls: 1101 a Cog (hp 1000, spd 40, attack 81), 1201 a Caraval (attack 100), 1202 a Caraval (attack 50).
// Weapons: 2101 repeater (12.5 damage, 70 accuracy, range 750, reload 3), 2201 ballista, 2301 beam (1.0
// damage), 2901 of type 0 (no weapon flag). Engine 3101 (spd 15), armor 4101 (hp 10 %).
// Devices: 5101 repeater damage +10, 5102 repeater damage -5 and accuracy +8, 5103 speed +6, 5104
// durability +5 %, 5105 beam damage +57, 5106 repeater resistance +3 and evasion +4, 5107 every weapon's
// damage +20, 5108 beam damage +6.
// Jobs (ability at grade 3: min + delta x (level - 1)): 101 repeater damage, 102 ballista damage, 105
// every weapon's damage, 106 repeater accuracy, 215 Cog durability and evasion.
// Reinforcement chains: repeater damage 5 a level (2010..), repeater accuracy 4 a level (2020..), Cog
// durability 5 a level (3010..), Cog evasion 3 a level (3020..).
struct FleetCalculatorFixture : ::testing::Test {
    engine::testing::TestWorld world;

    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        PrepareScene();
        using Testing::LoadRows;
        LoadRows<ShipDataTable>(R"([
            {"id":1101,"name":"Cog","type":1,"eng":10,"hp":1000,"spd":40,"attack":81.0,
             "rss_repeater":5,"rss_ballista":6,"rss_beam":7,"rss_railgun":8,
             "eva_repeater":1,"eva_ballista":2,"eva_beam":3,"eva_railgun":4},
            {"id":1201,"name":"Caraval","type":2,"eng":20,"hp":500,"spd":30,"attack":100.0},
            {"id":1202,"name":"Caraval II","type":2,"eng":20,"hp":600,"spd":30,"attack":50.0}])");
        LoadRows<WeaponDataTable>(R"([
            {"id":2101,"name":"Repeater","type1":1,"type2":1,"lv":1,"dmg_c":12.5,"acc":70,"range":750,"time":3},
            {"id":2201,"name":"Ballista","type1":2,"type2":1,"lv":1,"dmg_c":10.0,"acc":60,"range":1500,"time":5},
            {"id":2301,"name":"Beam","type1":3,"type2":1,"lv":1,"dmg_c":1.0,"acc":50,"range":900,"time":4},
            {"id":2901,"name":"Prototype","type1":0,"type2":1,"lv":1,"dmg_c":2.0,"acc":40,"range":600,"time":2}])");
        LoadRows<ShipEngineTable>(R"([{"id":3101,"name":"Engine","type":1,"lv":1,"spd":15,
            "eva_repeater":10,"eva_ballista":20,"eva_beam":30,"eva_railgun":40}])");
        LoadRows<ShipArmorTable>(R"([{"id":4101,"name":"Armor","type":1,"lv":1,"hp":10,
            "rss_repeater":1,"rss_ballista":1,"rss_beam":1,"rss_railgun":1}])");
        LoadRows<ShipDeviceTable>(R"([
            {"id":5101,"type":1011,"value1":10},
            {"id":5102,"type":1041,"value1":5,"value2":8},
            {"id":5103,"type":2031,"value1":6},
            {"id":5104,"type":2001,"value1":5},
            {"id":5105,"type":1033,"value1":57},
            {"id":5106,"type":2051,"value1":3,"value2":4},
            {"id":5107,"type":1001,"value1":20},
            {"id":5108,"type":1033,"value1":6}])");
        LoadRows<HeroAbilityTable>(R"([
            {"jid":101,"name":"Gunner","abildatas":{"abildata":[{"grade":3,"min":4,"max":50,"delta":2}]}},
            {"jid":102,"name":"Archer","abildatas":{"abildata":[{"grade":3,"min":4,"max":50,"delta":2}]}},
            {"jid":105,"name":"Admiral","abildatas":{"abildata":[{"grade":3,"min":4,"max":50,"delta":2}]}},
            {"jid":106,"name":"Spotter","abildatas":{"abildata":[{"grade":3,"min":5,"max":50,"delta":1}]}},
            {"jid":215,"name":"Shipwright","abildatas":{"abildata":[{"grade":3,"min":8,"max":50,"delta":1}]}}])");
        LoadRows<TechReinforceTable>(R"([
            {"id":2010,"category":2,"sub_type":1,"effect_value1":5,"level_required":0},
            {"id":2013,"category":2,"sub_type":1,"effect_value1":5,"level_required":3},
            {"id":2020,"category":2,"sub_type":2,"effect_value2":4,"level_required":0},
            {"id":2022,"category":2,"sub_type":2,"effect_value2":4,"level_required":2},
            {"id":3010,"category":3,"sub_type":1,"effect_value1":5,"level_required":0},
            {"id":3012,"category":3,"sub_type":1,"effect_value1":5,"level_required":2},
            {"id":3020,"category":3,"sub_type":2,"effect_value1":3,"level_required":0},
            {"id":3023,"category":3,"sub_type":2,"effect_value1":3,"level_required":3}])");
        // The chains were built before their table was filled.
        PlayerScienceReinforce::Instance().Clear();
        ASSERT_TRUE(TitleTable::Instance().ApplyDocument(
            Testing::TableDoc(R"({"title_datas":{"title_data":[{"id":2005,"type":2,"use":1,"effect_type":"[131]","effect_value":20}]}})")));
        auto empire = std::make_shared<PlayerEmpire::Info>();
        empire->show_title = 2005;
        PlayerEmpire::Instance()->UpdateInfo(empire, true);
        InfoTermTable::SetTerms({{"popup_info_ship_attack", "Attack"},
                                 {"info_hero_sub_base", "Base"},
                                 {"info_hero_attack", "attack"},
                                 {"info_ship_sub_heroatk", "Hero attack"},
                                 {"info_ship_sub_reinforce", "Reinforcement"},
                                 {"info_ship_sub_device", "Devices"},
                                 {"info_ship_sub_heroability", "Hero ability"},
                                 {"info_ship_accuracy", "Accuracy"},
                                 {"info_ship_sub_wpnacc", "Weapon accuracy"},
                                 {"info_ship_reload", "Reload"},
                                 {"info_ship_sub_wpnreload", "Weapon reload"},
                                 {"info_ship_range", "Range"},
                                 {"info_ship_sub_wpnrange", "Weapon range"},
                                 {"info_ship_resist", "Durability"},
                                 {"info_ship_sub_shipres", "Hull durability"},
                                 {"info_ship_sub_herodef", "Hero defence"},
                                 {"info_ship_enchant", "Enchant"},
                                 {"info_ship_sub_armdevice", "Armor and devices"},
                                 {"info_ship_heroabil", "Ability"},
                                 {"popup_info_ship_evade", "Evasion"},
                                 {"info_ship_hullevade", "Hull evasion"},
                                 {"info_ship_sub_engdevice", "Engine and devices"}});
    }
    void TearDown() override { SingletonRegistry::ResetAllForTests(); }

    // Loads the scene the empire store lives in.
    virtual void PrepareScene() {
        engine::SceneRegistry::Register("Empty", [](engine::Scene&) {});
        world.Scenes().LoadScene("Empty");
    }

    static PlayerFleetInfo Fleet(std::int64_t uid, int body, int weapon, int engine = 0, int armor = 0,
                                 std::initializer_list<int> devices = {}) {
        PlayerFleetInfo f;
        f.uid = uid;
        f.body_type = body;
        f.weapon1 = weapon;
        f.engine = engine;
        f.armor = armor;
        int* slots[] = {&f.device1, &f.device2, &f.device3, &f.device4};
        std::size_t i = 0;
        for (int d : devices) *slots[i++] = d;
        return f;
    }

    // A grade-3 hero commanding `fleetUid`.
    static std::shared_ptr<PlayerHeroInfo> AddHero(std::int64_t uid, std::int64_t fleetUid, int job, int abilityLevel, int attack,
                                                   int defence) {
        auto h = std::make_shared<PlayerHeroInfo>();
        h->uid = uid;
        h->status = "F";
        h->assign_id = fleetUid;
        h->job = job;
        h->grade = 3;
        h->ability_lvl = abilityLevel;
        h->attack = attack;
        h->defence = defence;
        PlayerHero::Instance().AddInfo(h);
        return h;
    }

    static void AddGremlin(std::int64_t uid, std::int64_t heroUid, std::initializer_list<std::pair<int, int>> options) {
        auto g = std::make_shared<PlayerGremlinInfo>();
        g->uid = uid;
        g->assign_id = heroUid;
        int* slots[][2] = {{&g->option_type1, &g->option_val1}, {&g->option_type2, &g->option_val2},
                           {&g->option_type3, &g->option_val3}, {&g->option_type4, &g->option_val4}};
        std::size_t i = 0;
        for (const auto& [type, value] : options) {
            *slots[i][0] = type;
            *slots[i][1] = value;
            ++i;
        }
        PlayerGremlin::Instance().AddInfo(g);
    }

    static void AddPendant(std::int64_t uid, std::int64_t gremlinUid, int mainType, int mainValue, int optionType, int optionValue) {
        auto p = std::make_shared<PlayerPendantInfo>();
        p->uid = uid;
        p->assign_id = gremlinUid;
        p->main_type = mainType;
        p->main_value = mainValue;
        p->option_type = optionType;
        p->option_value = optionValue;
        PlayerPendant::Instance().AddInfo(p);
    }

    // Hero 77 on fleet `fleetUid` (job 101: repeater damage +6; attack 50, shown as 60 with the title;
    // defence 40) with three gremlins: ability 3 + attack 2 + defence 4; ability 1; none of its own.
    // Their pendants: ability 4 with repeater accuracy 7; attack 5 with repeater evasion 6; defence 3
    // with beam resistance 2. Gremlin totals: ability 8, attack 7, defence 7.
    static void AddHeroWithGremlins(std::int64_t fleetUid, int job = 101) {
        AddHero(77, fleetUid, job, 2, 50, 40);
        AddGremlin(1, 77, {{5, 3}, {2, 2}, {3, 4}});
        AddGremlin(2, 77, {{5, 1}});
        AddGremlin(3, 77, {});
        AddPendant(900, 2, 5, 4, 11, 7);
        AddPendant(901, 1, 2, 5, 21, 6);
        AddPendant(902, 3, 3, 3, 33, 2);
    }

    static void SetReinforceLevel(int category, int subType, int level) {
        PlayerScienceReinforce::InfoPtr line;
        ASSERT_TRUE(PlayerScienceReinforce::Instance().FindInfo(category, subType, line));
        line->level = level;
    }
};

} // namespace fleettest
