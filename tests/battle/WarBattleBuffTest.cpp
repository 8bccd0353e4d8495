/*
 * Drives a fleet buff's colour pulse frame by frame and reads the result off the two ships below
 * the same fleet object. The fixture binds the buff to the fleet through its Fleet field, and the
 * tests then only move time, so Factor() and the ships' colours must follow from the frame loop.
 */
#include "BattleFixture.h"

#include "battle/WarBattleBuff.h"
#include "battle/WarBattleFleetAnimator.h"

namespace battletest {
namespace {

// A fleet of two ships bound to a record, with a shield pulse on it.
struct WarBattleBuffTest : BattleFixture {
    WarBattleFleet* fleet = nullptr;
    WarBattleFleetAnimator* ships[2] = {};
    WarBattleBuff* buff = nullptr;
    // Blue is already 1, so it must stay put while red moves; at factor 0.5 red is 0.2 + 0.8 * 0.5
    // = 0.6 and the black point's red 0.4 * 0.5 = 0.2.
    const engine::Color tint{0.2f, 0.6f, 1.0f, 1};
    const engine::Color black{0.4f, 0.2f, 0.0f, 1};

    WarBattleBuffTest() {
        auto& go = scene->CreateObject("Fleet");
        fleet = &go.AddComponent<WarBattleFleet>();
        Player::PlayerWarBattleFleet record;
        record.fleetId = 3;
        record.shipNumber = 4;
        fleet->SetRxFleet(Player::PlayerWarBattle::CreateRxFleet(record));
        for (int i = 0; i < 2; ++i) ships[i] = &scene->CreateObject("Ship" + std::to_string(i), &go).AddComponent<WarBattleFleetAnimator>();
        buff = &scene->CreateObject("Buff71", &go).AddComponent<WarBattleBuff>();
        buff->BuffType = 71;
        buff->Fleet = fleet;
        buff->TintColor = tint;
        buff->BlackPoint = black;
    }
};

TEST_F(WarBattleBuffTest, TheShipsFadeFromTheBuffColoursToNormalOverTwoSecondsAndSnapBack) {
    world.Step();   // starts at 0; the first frame moves it on by 0.02 / 2
    EXPECT_NEAR(buff->Factor(), 0.01f, 1e-5f);
    world.Advance(0.98);   // 1 s in: half way
    EXPECT_NEAR(buff->Factor(), 0.5f, 1e-4f);
    for (auto* ship : ships) {
        EXPECT_NEAR(ship->TintColor().r, 0.6f, 1e-3f);
        EXPECT_NEAR(ship->TintColor().b, 1.0f, 1e-3f);
        EXPECT_NEAR(ship->BlackPoint().r, 0.2f, 1e-3f);
    }
    // Past 2 s the pulse has restarted at 0 once: the ships went back to the full buff colour.
    world.Advance(1.1);
    EXPECT_GT(buff->Factor(), 0.0f);
    EXPECT_LT(buff->Factor(), 0.07f);
    EXPECT_NEAR(ships[0]->TintColor().r, tint.r + (1 - tint.r) * buff->Factor(), 1e-3f);
}

TEST_F(WarBattleBuffTest, PauseStopsThePulseDoubleSpeedDoublesItAndADeadFleetKeepsItsTint) {
    world.Step();
    engine::Time::SetTimeScale(0);
    world.Advance(1.0);
    EXPECT_NEAR(buff->Factor(), 0.01f, 1e-5f);
    engine::Time::SetTimeScale(2);
    // Half a second at double speed is 1 s of game time, half of the 2 s pulse: 0.01 + 0.5 = 0.51.
    world.Advance(0.5);
    EXPECT_NEAR(buff->Factor(), 0.51f, 1e-4f);
    engine::Time::SetTimeScale(1);

    const auto held = ships[1]->TintColor();
    auto record = fleet->Fleet();
    record->local_trigger_destory_all = true;
    fleet->RxFleet()->SetValueAndForceNotify(record);
    ASSERT_TRUE(fleet->IsDead());
    // On a living fleet this would add 0.5 / 2 = 0.25, so an unchanged factor shows that death
    // stopped the pulse.
    world.Advance(0.5);
    EXPECT_NEAR(buff->Factor(), 0.51f, 1e-4f);
    EXPECT_EQ(ships[1]->TintColor(), held);

    buff->Clear();
    for (auto* ship : ships) {
        EXPECT_EQ(ship->TintColor(), engine::Color::White());
        EXPECT_EQ(ship->BlackPoint(), engine::Color::Black());
    }
}

} // namespace
} // namespace battletest
