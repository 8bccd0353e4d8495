#pragma once
// A headless battle field on a manual clock: 20 ms frames, a 1920x1080 screen, a formation table of our
// own, both sides' formations with slots 11..13 (player) and 21..23 (enemy) and fleet roots 10 apart, and
// a battle record read from JSON through the client's own reader. Singletons are reset around each test.
#include "battle/WarBattle.h"
#include "battle/WarBattleCamera.h"
#include "battle/WarBattleMap.h"
#include "core/SingletonRegistry.h"
#include "data/ShipFormationTable.h"
#include "data/ResourceText.h"
#include "player/PlayerWarBattle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/json/Json.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace battletest {

using namespace Norvik;
using namespace Norvik::War;

// One fleet of a record: id, grade, ships, position in the list (a null entry keeps a gap), reload.
inline std::string FleetJson(long long id, int grade, int ships, int reloadCur = 0, int reloadMax = 2) {
    return "{\"fleetId\":" + std::to_string(id) + ",\"fleetGrade\":" + std::to_string(grade) + ",\"shipNumber\":" + std::to_string(ships) +
           ",\"reloadCur\":" + std::to_string(reloadCur) + ",\"reloadMax\":" + std::to_string(reloadMax) + "}";
}

struct BattleFixture : ::testing::Test {
    engine::testing::TestWorld world{0.02f};
    engine::Scene* scene = nullptr;
    WarBattleMap* map = nullptr;
    engine::GameObject* myRoot = nullptr;
    engine::GameObject* enemyRoot = nullptr;
    std::vector<std::string> created;   // the fleet kinds the templates made, in order

    BattleFixture() {
        SingletonRegistry::ResetAllForTests();
        engine::SceneRegistry::Register("BattleTest", [](engine::Scene&) {});
        scene = world.Scenes().LoadScene("BattleTest");
        world.Service<engine::Screen>().SetSize(1920, 1080);
        LoadFormations(R"({"id":6001,"positiondata":{"position":[11,12,13]}},{"id":6004,"positiondata":{"position":[23,22,21,29]}})");
    }
    ~BattleFixture() override {
        SingletonRegistry::ResetAllForTests();
        engine::SceneRegistry::Unregister("BattleTest");
    }

    static void LoadFormations(const std::string& rows) {
        JsonDocumentResult doc;
        doc.address = "fixture";
        doc.value = engine::json::Parse("{\"formation_data\":{\"formation_info\":[" + rows + "]}}").value();
        ASSERT_TRUE(ShipFormationTable::Instance().ApplyDocument(doc));
    }

    WarBattleMapFormation& Formation(const std::string& name, int side, int firstNumber, float x) {
        auto& go = scene->CreateObject(name);
        std::vector<engine::Ref<WarBattleMapFormationSlot>> slots;
        for (int i = 0; i < 3; ++i) {
            auto& s = scene->CreateObject(name + "Slot" + std::to_string(i), &go);
            s.transform().SetLocalPosition({x, static_cast<float>(i), 0});
            auto& slot = s.AddComponent<WarBattleMapFormationSlot>();
            slot.SetUp(firstNumber + i, nullptr);
            slots.emplace_back(&slot);
        }
        auto& formation = go.AddComponent<WarBattleMapFormation>();
        formation.SetUp(side, std::move(slots));
        return formation;
    }

    WarBattleMap::Side MakeSide(const std::string& name, int side, int firstNumber, float x, engine::GameObject*& root) {
        WarBattleMap::Side s;
        s.formation = &Formation(name, side, firstNumber, x);
        root = &scene->CreateObject(name + "Fleets");
        root->transform().SetLocalPosition({x, 0, 0});
        static const char* kinds[] = {"illumion", "galleon", "caravel", "cog", "raid"};
        for (int k = 0; k < 5; ++k) {
            s.templates[k] = [this, k](engine::GameObject& parent) {
                created.push_back(kinds[k]);
                return &scene->CreateObject(kinds[k], &parent).AddComponent<WarBattleFleet>();
            };
        }
        s.fleetsRoot = root;
        return s;
    }

    // The map with both sides, before any fleet is placed.
    void MakeMap() {
        auto my = MakeSide("My", 1, 11, 0, myRoot);
        auto enemy = MakeSide("Enemy", 2, 21, 10, enemyRoot);
        map = &scene->CreateObject("Map").AddComponent<WarBattleMap>();
        map->SetUp(std::move(my), std::move(enemy));
        world.Step();
    }

    // Reads a whole battle reply into the battle record; `body` holds the members after the head.
    static void ApplyRecord(const std::string& myFleets, const std::string& enemyFleets, const std::string& turns,
                            const std::string& fieldBuff = "[]", int type = 1100) {
        const std::string text = "{\"battle_type\":" + std::to_string(type) +
                                 ",\"my_empire_name\":\"Me\",\"my_empire_hero\":0,\"enemy_empire_name\":\"Them\",\"enemy_empire_hero\":0,\"my_formation\":6001,\"enemy_formation\":6004,\"my_fleets\":" + myFleets + ",\"enemy_fleets\":" + enemyFleets +
                                 ",\"turn_info\":{\"distance\":1200,\"max\":50,\"current\":0},\"field_buff\":" + fieldBuff +
                                 ",\"turn_datas\":" + turns + ",\"result\":{\"win\":1}}";
        const auto parsed = engine::json::Parse(text);
        ASSERT_TRUE(parsed) << text;
        ASSERT_TRUE(Player::PlayerWarBattle::Instance().ApplyBattleReply(*parsed)) << text;
    }

    void PlaceRecord() {
        auto& b = Player::PlayerWarBattle::Instance();
        map->Clear();
        map->SetData(b.my_formation, b.MyRxFleetList(), b.enemy_formation, b.EnemyRxFleetList());
    }
};

} // namespace battletest
