#include "BattleFixture.h"
#include "BattleRecordingFx.h"

#include "battle/WarBattleEvent.h"
#include "battle/WarBattleHud.h"
#include "battle/WarBattleFleetAnimator.h"
#include "core/SoundPlayers.h"
#include "player/PlayerWarSituation.h"

#include "engine/audio/AudioClip.h"
#include "engine/prefs/Prefs.h"

#include <filesystem>
#include <random>

namespace battletest {
namespace {

struct ReloadListener : IWarBattleEvent {
    std::vector<std::int64_t> reloads;
    void OnBattleEvent_DestroyShips(std::int64_t, int) override {}
    void OnBattleEvent_DestroyAllShips(std::int64_t) override {}
    void OnBattleEvent_ReviveShips(std::int64_t, int) override {}
    void OnBattleEvent_Damage(std::int64_t, std::int64_t) override {}
    void OnBattleEvent_Miss(std::int64_t) override {}
    void OnBattleEvent_Buff(std::int64_t, std::int64_t, int) override {}
    void OnBattleEvent_Debuff(std::int64_t, std::int64_t, int) override {}
    void OnBattleEvent_CastSkill(std::int64_t, int, int) override {}
    void OnBattleEvent_Reload(std::int64_t id) override { reloads.push_back(id); }
};

const char* kSub = R"({"side":1,"fleetId":1,"target":[{"side":2,"fleetId":11,"destroy_count":1}]})";

// Turn 1 at the starting distance and turn 2 closer both move (turn 2's action without sub-actions is
// dropped); turn 3 keeps the distance and plays its two actions; turn 4 moves again and ends the record.
std::string FourTurns() {
    return std::string(R"([{"turnCur":1,"distance":1200,"actions":[]},)") +
           R"({"turnCur":2,"distance":1175,"actions":[{"side":2,"fleetId":11}]},)" +
           R"({"turnCur":3,"distance":1175,"actions":[{"side":1,"fleetId":1,"skillId":0,"sub_actions":[)" + kSub +
           R"(]},{"side":2,"fleetId":11,"sub_actions":[]}]},)" + R"({"turnCur":4,"distance":1150})" + "]";
}

struct WarBattleTest : BattleFixture {
    WarBattle* battle = nullptr;
    std::filesystem::path dir;
    std::vector<std::pair<int, double>> turnsAt;   // each turn's number and the game time it began
    std::vector<int> reloadsOf1;                   // fleet 1's reload after each notification

    WarBattleTest() {
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("norvik_battle_" + std::to_string(rd()) + std::to_string(rd()));
        engine::Prefs::InstallDefault(std::make_unique<engine::Prefs>(dir / "prefs.sqlite"));
        MakeMap();
        ApplyRecord("[" + FleetJson(1, 1101, 5, 2, 3) + "," + FleetJson(2, 1101, 5, 0, 3) + "]", "[" + FleetJson(11, 1201, 4, 1, 2) + "]",
                    FourTurns());
        PlaceRecord();
        battle = &scene->CreateObject("Battle").AddComponent<WarBattle>();
        battle->SetUp(map, nullptr);
        world.Step();
    }
    ~WarBattleTest() override {
        engine::Time::SetTimeScale(1);
        SingletonRegistry::ResetAllForTests();
        engine::Prefs::InstallDefault(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    void Sounds() {
        SfxManager::Instance()->Setup({engine::AudioClip::Create("move_fleet", 1), engine::AudioClip::Create("raid_move", 1),
                                       engine::AudioClip::Create("raid_attack", 1), engine::AudioClip::Create("raid_to_attack", 1),
                                       engine::AudioClip::Create("raid_to_normal", 1)},
                                      4);
    }
    void Run() {
        replayDone = false;
        battle->StartRoutine([](WarBattle* b, std::vector<std::pair<int, double>>* out, bool* done) -> engine::Routine {
            std::function<void(int)> onTurn = [out](int turn) { out->emplace_back(turn, engine::Time::time()); };
            co_await b->DoFieldBuff();
            engine::Routine turning = b->DoTurning(std::move(onTurn));
            co_await std::move(turning);
            *done = true;
        }(battle, &turnsAt, &replayDone));
    }
    bool replayDone = false;
    Player::PlayerWarBattleFleet& Record(int side, int index) {
        auto& b = Player::PlayerWarBattle::Instance();
        return *(side == 1 ? b.MyRxFleetList() : b.EnemyRxFleetList())[index]->Value();
    }
};

TEST_F(WarBattleTest, TurnsMoveOrPlayTheirActionsOnTheirTimesAndCountReloadsDown) {
    scene->CreateObject("Bus").AddComponent<WarBattleEvent>();
    ReloadListener listener;
    WarBattleEvent::AddListener(&listener);
    auto& info = Player::PlayerWarBattle::Instance().RxTurnInfo();
    std::vector<std::pair<int, int>> shown;
    auto sub = info.SubscribeChanges([&](const auto& v) { shown.emplace_back(v->current, v->distance); });
    auto reloadSub = Player::PlayerWarBattle::Instance().MyRxFleetList()[0]->SubscribeChanges([&](const auto& v) { reloadsOf1.push_back(v->reloadCur); });
    const double start = engine::Time::time();
    Run();

    // Turn 1: the fleets close in.
    world.Step(3);
    ASSERT_EQ(turnsAt.size(), 1u);
    EXPECT_TRUE(map->GetMyFleet(0)->IsMoving());
    EXPECT_TRUE(map->GetEnemyFleet(0)->IsMoving());
    // Turn 2 moves on without a stop; turn 3 idles the fleets before it plays.
    ASSERT_TRUE(world.RunUntil([&] { return turnsAt.size() == 2; }));
    EXPECT_TRUE(map->GetMyFleet(0)->IsMoving());
    ASSERT_TRUE(world.RunUntil([&] { return turnsAt.size() == 3; }));
    EXPECT_FALSE(map->GetMyFleet(0)->IsMoving());
    EXPECT_NEAR(map->FleetMoveDuration, 4.0 - 0.7, 0.1) << "two moves put 4 s on the timer";
    ASSERT_TRUE(world.RunUntil([&] { return turnsAt.size() == 4; }, 400));
    world.Step(30);
    EXPECT_TRUE(map->GetMyFleet(0)->IsMoving()) << "the last turn moves and is not idled";

    // Moving turns take 0.3 s, the turn of two actions 1 s + 2 x (its playback + 1 s); the action with a
    // sub-action plays through the no-skill player: 0.3 s after its sub-action and 0.3 s at its end.
    const std::vector<double> expected = {0.02, 0.36, 0.70, 4.54};
    ASSERT_EQ(turnsAt.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(turnsAt[i].first, static_cast<int>(i) + 1);
        EXPECT_NEAR(turnsAt[i].second - start, expected[i], 0.1);
    }
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{1, 1200}, {2, 1175}, {3, 1175}, {4, 1150}}));
    // Fleet 1: 2 → 1 → 0, reloaded to 3 by its action, then 2 and 1; fleet 2 stays at 0, fleet 11 drops to 0
    // and its action without sub-actions reloads nothing.
    EXPECT_EQ(reloadsOf1, (std::vector<int>{1, 0, 3, 2, 1}));
    EXPECT_EQ(Record(1, 1).reloadCur, 0);
    EXPECT_FALSE(Record(1, 1).local_trigger_reload);
    EXPECT_EQ(Record(2, 0).reloadCur, 0);
    EXPECT_EQ(listener.reloads, (std::vector<std::int64_t>{1}));
    WarBattleEvent::RemoveListener(&listener);
}

TEST_F(WarBattleTest, DoubleSpeedHalvesTheWaitsAndPauseFreezesTheReplay) {
    engine::Time::SetTimeScale(2);
    const double start = engine::Time::unscaledTime();
    Run();
    ASSERT_TRUE(world.RunUntil([&] { return turnsAt.size() == 4; }, 400));
    const double fast = engine::Time::unscaledTime() - start;
    EXPECT_NEAR(fast, 2.38, 0.15);
    // The driver replays one record at a time: the second run starts once the first has ended.
    ASSERT_TRUE(world.RunUntil([&] { return replayDone; }, 400));

    turnsAt.clear();
    engine::Time::SetTimeScale(1);
    Run();
    ASSERT_TRUE(world.RunUntil([&] { return turnsAt.size() == 3; }, 400));
    engine::Time::SetTimeScale(0);
    world.Advance(10);
    EXPECT_EQ(turnsAt.size(), 3u) << "paused";
    engine::Time::SetTimeScale(1);
    ASSERT_TRUE(world.RunUntil([&] { return turnsAt.size() == 4; }, 400));
}

TEST_F(WarBattleTest, RaidMovesAddTheRaidSoundAndIdleOrTheEndStopsBoth) {
    Sounds();
    Player::PlayerWarSituation::Instance().SetHeader(Player::PlayerWarSituationHeader::CreateForRaid(7001));
    Run();
    world.Step(3);
    EXPECT_TRUE(SfxManager::IsPlaying(SfxKind::move_fleet));
    EXPECT_TRUE(SfxManager::IsPlaying(SfxKind::raid_move));
    ASSERT_TRUE(world.RunUntil([&] { return turnsAt.size() == 3; }));
    EXPECT_FALSE(SfxManager::IsPlaying(SfxKind::move_fleet));
    EXPECT_FALSE(SfxManager::IsPlaying(SfxKind::raid_move));
    ASSERT_TRUE(world.RunUntil([&] { return turnsAt.size() == 4; }, 400));
    world.Step(2);
    EXPECT_TRUE(SfxManager::IsPlaying(SfxKind::raid_move));

    // The raid boss's attack loop runs from its attack stance to its end.
    auto& raid = scene->CreateObject("Raid").AddComponent<WarBattleFleetRaidAnimator>();
    raid.AttackBegin(nullptr);
    EXPECT_TRUE(SfxManager::IsPlaying(SfxKind::raid_attack));
    raid.AttackEnd(nullptr);
    EXPECT_FALSE(SfxManager::IsPlaying(SfxKind::raid_attack));
    raid.AttackBegin(nullptr);

    // The scene's skip idles moving fleets; the end stops the sounds (the raid's attack loop too) and sets
    // the normal speed, once.
    battle->Stop();
    EXPECT_FALSE(map->GetMyFleet(0)->IsMoving());
    SfxManager::Play(SfxKind::move_fleet, true, true);
    engine::Time::SetTimeScale(2);
    battle->StartRoutine(battle->DoEnd());
    world.Step();
    EXPECT_FALSE(SfxManager::IsPlaying(SfxKind::move_fleet));
    EXPECT_FALSE(SfxManager::IsPlaying(SfxKind::raid_attack));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(battle->IsEnded());
    engine::Time::SetTimeScale(2);
    battle->StartRoutine(battle->DoEnd());
    world.Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f) << "the end runs once";
}

TEST_F(WarBattleTest, ARaceMoveOnlyLoopsTheMoveSoundAndNoTurnsEndAtOnce) {
    Sounds();
    Player::PlayerWarSituation::Instance().SetHeader(Player::PlayerWarSituationHeader::CreateForRace(Player::PlayerWarKind::RaceTile, 5, 3));
    Run();
    world.Step(3);
    EXPECT_TRUE(SfxManager::IsPlaying(SfxKind::move_fleet));
    EXPECT_FALSE(SfxManager::IsPlaying(SfxKind::raid_move));

    // A record without turns: the field buffs' frame, then done.
    battle->StopAllRoutines();
    ApplyRecord("[" + FleetJson(1, 1101, 5) + "]", "[]", "[]");
    bool done = false;
    battle->StartRoutine([](WarBattle* b, bool* flag) -> engine::Routine {
        co_await b->DoRun();
        *flag = true;
    }(battle, &done));
    world.Step(2);
    EXPECT_TRUE(done);
}

// Actions naming a side other than 1 to 3 or a fleet that is not on the field play without a reload.
TEST_F(WarBattleTest, ActionsOfUnknownFleetsOrSidesReloadNothing) {
    scene->CreateObject("Bus").AddComponent<WarBattleEvent>();
    ReloadListener listener;
    WarBattleEvent::AddListener(&listener);
    ApplyRecord("[" + FleetJson(1, 1101, 5, 2, 3) + "]", "[" + FleetJson(11, 1201, 4, 0, 2) + "]",
                std::string(R"([{"turnCur":1,"distance":1100,"actions":[{"side":5,"fleetId":1,"sub_actions":[)") + kSub +
                    R"(]},{"side":1,"fleetId":99,"sub_actions":[)" + kSub + "]}]}]");
    PlaceRecord();
    Run();
    ASSERT_TRUE(world.RunUntil([&] { return turnsAt.size() == 1; }));
    world.Advance(6);
    EXPECT_EQ(Record(1, 0).reloadCur, 1) << "only the turn's countdown";
    EXPECT_TRUE(listener.reloads.empty());
    EXPECT_FALSE(map->GetMyFleet(0)->IsMoving());
    WarBattleEvent::RemoveListener(&listener);
}

} // namespace
} // namespace battletest

namespace battletest {
namespace {

struct ReleasingCaster : FakeCaster {
    using FakeCaster::FakeCaster;
    int released = 0;
    void ReleaseHeroSingle() override { ++released; }
};

// The end turns the HUD's control panel off and has every large cut-in hand back the figure it holds.
TEST_F(WarBattleTest, TheEndClosesTheControlsAndReleasesTheLargeCutIns) {
    std::vector<std::string> casts;
    ReleasingCaster first{"first", {44}, &casts}, second{"second", {71}, &casts};
    FakeCaster small{"small", {}, &casts};
    battle->SetCasters(&small, {&first, &second}, &small);
    auto& hud = scene->CreateObject("Hud").AddComponent<WarBattleHUD>();
    auto& control = scene->CreateObject("Control");
    hud.m_control = &control;
    battle->SetHud(&hud);
    battle->StartRoutine(battle->DoEnd());
    world.Step();
    EXPECT_FALSE(control.activeSelf());
    EXPECT_EQ(first.released, 1);
    EXPECT_EQ(second.released, 1);
}

// The replay hides the distance read-out before anything else, the field buffs included.
TEST_F(WarBattleTest, TheReplayHidesTheDistanceBeforeTheFieldBuffs) {
    auto& hud = scene->CreateObject("Hud").AddComponent<WarBattleHUD>();
    battle->SetHud(&hud);
    world.Step();
    hud.SetDistanceActive(true);
    battle->StartRoutine(battle->DoRun());
    EXPECT_FALSE(hud.DistanceActive()) << "hidden in the replay's first step, before the field buffs' frame";
}

} // namespace
} // namespace battletest
