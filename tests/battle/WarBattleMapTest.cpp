#include "BattleFixture.h"

#include "battle/WarBattleMapBackground.h"

#include "engine/core/Random.h"

namespace battletest {
namespace {

TEST(WarBattleMapScale, TheRatioCountsToOneDecimal) {
    struct Case {
        int width, height;
        float scale;
    };
    const Case cases[] = {{1750, 1000, 1.0f}, {1690, 1000, 0.75f}, {1920, 1080, 1.0f}, {1920, 1200, 0.75f},
                          {1024, 768, 0.75f}, {2400, 1080, 1.0f}, {1650, 1000, 0.75f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_FLOAT_EQ(WarBattleMap::ScreenFitScale(c.width, c.height), c.scale);
    }
}

TEST(WarBattleMapTemplate, TheFleetGradeChoosesTheFleetKind) {
    using K = WarBattleMap::FleetTemplateKind;
    const std::pair<int, K> cases[] = {{9001, K::Raid}, {9000, K::Illumion}, {1401, K::Illumion}, {1400, K::Galleon}, {1301, K::Galleon},
                                       {1300, K::Caravel}, {1201, K::Caravel}, {1200, K::Cog},      {1101, K::Cog}};
    for (const auto& [grade, kind] : cases) {
        SCOPED_TRACE(grade);
        EXPECT_EQ(WarBattleMap::TemplateKindOf(grade), kind);
    }
}

TEST_F(BattleFixture, TheMapFitsTheScreenWhenItIsCreated) {
    world.Service<engine::Screen>().SetSize(1690, 1000);
    MakeMap();
    EXPECT_FLOAT_EQ(map->transform().localScale().x, 0.75f);
    EXPECT_FLOAT_EQ(map->transform().localScale().z, 1.0f);
}

// Position i stands on the slot the formation row names at i; a gap, a doubled position, a slot the
// formation lacks and a fleet without ships all behave as the record says.
TEST_F(BattleFixture, FleetsStandOnTheSlotsTheirFormationRowNames) {
    MakeMap();
    // Player: position 0 and 2 (a gap at 1). Enemy (row 23,22,21,29): two records at position 0, one at 3
    // whose slot 29 does not exist, a raid boss at position 1 and an empty fleet at position 2.
    ApplyRecord("[" + FleetJson(1, 1101, 5) + ",null," + FleetJson(2, 1401, 3) + "]",
                "[" + FleetJson(11, 1201, 4) + "," + FleetJson(12, 9001, 20) + "," + FleetJson(13, 1301, 0) + "," + FleetJson(14, 1101, 2) + "]",
                "[]");
    auto& battle = Player::PlayerWarBattle::Instance();
    // The reader numbers positions by list order; fleet 14 is moved onto fleet 11's position by hand.
    battle.EnemyRxFleetList()[3]->Value()->local_pos_index = 0;
    PlaceRecord();

    EXPECT_EQ(created, (std::vector<std::string>{"cog", "illumion", "caravel", "raid", "galleon"}));
    ASSERT_EQ(map->MyFleetList().size(), 2u);
    ASSERT_EQ(map->EnemyFleetList().size(), 3u);
    auto* first = map->GetMyFleet(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Fleet()->fleetId, 1);
    EXPECT_EQ(first->transform().position(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(map->GetMyFleet(1)->transform().position(), (engine::Vector3{0, 2, 0}));
    EXPECT_EQ(first->transform().localScale(), (engine::Vector3{0, 0, 0})) << "hidden until the introduction";
    EXPECT_EQ(first->MoveDir(), (engine::Vector3{1, 0, 0}));
    EXPECT_EQ(map->GetEnemyFleet(0)->MoveDir(), (engine::Vector3{-1, 0, 0}));
    // Enemy position 0 → slot 23 (third slot, y 2); fleet 14 at the same index got none.
    EXPECT_EQ(map->GetEnemyFleet(0)->Fleet()->fleetId, 11);
    EXPECT_EQ(map->GetEnemyFleet(0)->transform().position(), (engine::Vector3{10, 2, 0}));
    EXPECT_EQ(map->GetFleetOrNull(2, 14), nullptr);
    // The fleet without ships is placed but not handed out by index.
    EXPECT_EQ(map->GetEnemyFleet(2), nullptr);
    EXPECT_NE(map->GetFleetOrNull(2, 13), nullptr);
    EXPECT_EQ(map->GetEnemyFleet(3), nullptr);
    EXPECT_EQ(map->GetMyFleet(-1), nullptr);

    // Every slot of a position the row names is taken, with a fleet or without.
    int taken = 0;
    for (auto* s : world.FindObjectsOfType<WarBattleMapFormationSlot>()) taken += s->IsEmpty ? 0 : 1;
    EXPECT_EQ(taken, 6) << "the gap's slot 12 is taken too";
}

TEST_F(BattleFixture, LookupsBySideFindOwnFleetsFirstAndRefuseOtherSides) {
    MakeMap();
    ApplyRecord("[" + FleetJson(5, 1101, 5) + "]", "[" + FleetJson(5, 1201, 4) + "," + FleetJson(6, 1201, 4) + "]", "[]");
    PlaceRecord();
    struct Case {
        int side;
        long long id;
        WarBattleFleet* expected;
    };
    WarBattleFleet* mine = map->GetMyFleet(0);
    WarBattleFleet* theirs = map->GetEnemyFleet(0);
    WarBattleFleet* other = map->GetEnemyFleet(1);
    const Case cases[] = {{1, 5, mine}, {2, 5, theirs}, {3, 5, mine}, {3, 6, other}, {1, 6, nullptr}, {0, 5, nullptr}, {4, 5, nullptr}, {3, 99, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.side) + "/" + std::to_string(c.id));
        EXPECT_EQ(map->GetFleetOrNull(c.side, c.id), c.expected);
        WarBattleFleet* found = nullptr;
        EXPECT_EQ(map->TryFleet(c.side, c.id, found), c.expected != nullptr);
        EXPECT_EQ(found, c.expected);
    }
}

TEST_F(BattleFixture, AFormationTheTableLacksFallsBackToTheFirstRow) {
    MakeMap();
    ApplyRecord("[" + FleetJson(1, 1101, 5) + "," + FleetJson(2, 1101, 5) + "]", "[]", "[]");
    auto& b = Player::PlayerWarBattle::Instance();
    map->SetData(7777, b.MyRxFleetList(), 6004, b.EnemyRxFleetList());
    ASSERT_NE(map->GetMyFleet(1), nullptr);
    EXPECT_EQ(map->GetMyFleet(1)->transform().position(), (engine::Vector3{0, 1, 0}));
}

// Each move adds 2 s to the timer, which only runs down; dead fleets neither move nor idle.
TEST_F(BattleFixture, MovingLengthensTheTimerAndPassesOverDeadFleets) {
    MakeMap();
    ApplyRecord("[" + FleetJson(1, 1101, 5) + "," + FleetJson(2, 1101, 5) + "]", "[" + FleetJson(11, 1101, 5) + "]", "[]");
    PlaceRecord();
    auto& battle = Player::PlayerWarBattle::Instance();
    auto dead = battle.MyRxFleetList()[1]->Value();
    dead->local_trigger_destory_all = true;
    battle.MyRxFleetList()[1]->SetValueAndForceNotify(dead);
    ASSERT_TRUE(map->GetMyFleet(1)->IsDead());
    EXPECT_EQ(map->GetFleetOrNull(1, 2), map->GetMyFleet(1)) << "dead fleets are found like living ones";

    map->FleetMove(false);
    map->FleetMove(false);
    EXPECT_FLOAT_EQ(map->FleetMoveDuration, 4.0f);
    EXPECT_TRUE(map->GetMyFleet(0)->IsMoving());
    EXPECT_TRUE(map->GetEnemyFleet(0)->IsMoving());
    EXPECT_FALSE(map->GetMyFleet(1)->IsMoving());
    world.Advance(1.0);
    EXPECT_NEAR(map->FleetMoveDuration, 3.0f, 0.03f);
    EXPECT_GT(map->GetMyFleet(0)->transform().position().x, 0.04f);
    EXPECT_LT(map->GetEnemyFleet(0)->transform().position().x, 9.96f);
    world.Advance(3.5);
    EXPECT_FLOAT_EQ(map->FleetMoveDuration, 0.0f);
    EXPECT_FALSE(map->IsFleetMoving());
    EXPECT_TRUE(map->GetMyFleet(0)->IsMoving()) << "the timer never stops a fleet";
    map->FleetIdle();
    EXPECT_FALSE(map->GetMyFleet(0)->IsMoving());
    map->FleetMove(true);
    EXPECT_FALSE(map->GetMyFleet(0)->IsMoving()) << "only the animation";
    EXPECT_TRUE(map->IsFleetMoving());
}

// Clouds drift in their local space and wrap from the left edge to the right with a height in range.
TEST_F(BattleFixture, CloudsDriftAndWrapAroundWithANewHeight) {
    auto& a = scene->CreateObject("CloudA");
    auto& b = scene->CreateObject("CloudB");
    a.transform().SetLocalPosition({0, 0.5f, 3});
    b.transform().SetLocalPosition({-9.9f, 0.5f, 4});
    engine::Random::InitState(7);
    auto& bg = scene->CreateObject("Background").AddComponent<WarBattleMapBackground>();
    bg.SetUp({&a, &b}, {{-1, 0, 0}, 0.25f, -10, 10});
    world.Step(10);   // 0.2 s
    EXPECT_NEAR(a.transform().localPosition().x, -0.2f, 1e-4f);
    EXPECT_FLOAT_EQ(a.transform().localPosition().y, 0.5f);
    const auto wrapped = b.transform().localPosition();
    EXPECT_NEAR(wrapped.x, -9.9f - 0.2f + 20, 1e-3f);
    EXPECT_LE(std::abs(wrapped.y), 0.25f);
    EXPECT_FLOAT_EQ(wrapped.z, 4);
}

TEST_F(BattleFixture, WithoutFormationRowsNoFleetIsPlaced) {
    SingletonRegistry::ResetAllForTests();
    world.Service<engine::Screen>().SetSize(1920, 1080);
    MakeMap();
    ApplyRecord("[" + FleetJson(1, 1101, 5) + "]", "[" + FleetJson(11, 1101, 5) + "]", "[]");
    PlaceRecord();
    EXPECT_TRUE(map->MyFleetList().empty());
    EXPECT_TRUE(map->EnemyFleetList().empty());
    EXPECT_EQ(map->GetFleetOrNull(3, 1), nullptr);
    map->FleetMove(false);
    EXPECT_TRUE(map->IsFleetMoving());
}

} // namespace
} // namespace battletest
