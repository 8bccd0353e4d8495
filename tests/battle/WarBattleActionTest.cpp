/*
 * Plays battle actions through the skill players and checks their choice, timing, effects and
 * changes to the fleet records. An action is written as JSON, mapped to a
 * PlayerWarBattleTurnAction and handed to WarBattleActionFactory, whose player runs as a routine
 * on the battle while the test moves the world on. What happened is read from the recorded
 * effects, the casters' shared list, the reload listener and the live fleet records. The last two
 * tests load whole recorded battles instead, and must then place the fleets and make the battle
 * again.
 */
#include "BattleFixture.h"
#include "BattleRecordingFx.h"

#include "battle/WarBattleAction.h"
#include "battle/WarBattleEvent.h"
#include "battle/WarBattleFleetAnimator.h"
#include "player/PlayerSetting.h"

#include "engine/core/Log.h"
#include "engine/json/JsonMapping.h"

#include <fstream>
#include <sstream>
#include <typeinfo>

namespace battletest {
namespace {

// A ship figure that notes the time of its attack start and end.
struct TimedShip : WarBattleFleetAnimator {
    // Has to point at the test's list before the first attack, as both overrides write through it
    // unchecked.
    std::vector<std::pair<std::string, double>>* log = nullptr;
    // Calls back in the same frame, so the attack itself adds no game time and the measured gaps
    // come from the player.
    void AttackBegin(Callback completed) override {
        log->emplace_back("begin", engine::Time::time());
        completed();
    }
    void AttackEnd(Callback completed) override {
        log->emplace_back("end", engine::Time::time());
        completed();
    }
};

// The four flags decide the player. With actorSolo set, targetSolo gives one on one, and otherwise
// targetsSametime chooses between at once and in sequence: (true, false, false, true) is one to
// many at once. Without actorSolo only actorsSametime counts.
WarBattleSkillData Asset(int skillId, bool actorSolo, bool actorsSametime, bool targetSolo, bool targetsSametime,
                         WarBattleBuffProperty buffProp = WarBattleBuffProperty::None, std::string actorVfx = {},
                         std::string targetVfx = {}, bool targetLoop = false) {
    WarBattleSkillDataRow d;
    d.m_skillId = skillId;
    d.m_actorSolo = actorSolo;
    d.m_actorsSametime = actorsSametime;
    d.m_targetSolo = targetSolo;
    d.m_targetsSametime = targetsSametime;
    d.m_buffProp = buffProp;
    d.m_actorVfxTemplate = std::move(actorVfx);
    d.m_targetVfxTemplate = std::move(targetVfx);
    d.m_targetVfxLoop = targetLoop;
    return WarBattleSkillData(std::move(d));
}

// Sets up two own fleets, 1 and 2, against fleet 11 and raid boss 95. Tests change these records
// in place, so the ship counts they expect build on the numbers given in the constructor and on
// what was played before.
struct WarBattleActionTest : BattleFixture {
    RecordingFx fx;
    // Points at the battle made last; MakeBattle replaces it.
    WarBattle* battle = nullptr;
    CastReloadListener listener;
    std::vector<std::string> casts;
    // All three casters write to the same list, so its order is the order of calls across them.
    // Only the large one is given skill 10; the cut-in of skill 71 falls to the small one.
    FakeCaster small{"small", {}, &casts}, large{"large", {10}, &casts}, enemy{"enemy", {}, &casts};

    WarBattleActionTest() {
        MakeMap();
        // The third argument is the ship count: fleet 1 starts with 5 ships, fleet 2 with 3 and
        // fleet 11 with 4.
        ApplyRecord("[" + FleetJson(1, 1101, 5, 0, 3) + "," + FleetJson(2, 1101, 3, 0, 2) + "]",
                    "[" + FleetJson(11, 1201, 4, 0, 2) + "," + RaidBossJson() + "]", "[]");
        PlaceRecord();
        scene->CreateObject("Bus").AddComponent<WarBattleEvent>();
        WarBattleEvent::AddListener(&listener);
        // Comes last because the battle is set up with the map, on which the fleets are already
        // placed.
        MakeBattle();
    }
    // The listener is a member and goes away with the test, so it must leave the event bus first.
    // The test mode is static and would carry over into the next test, even when a failed
    // assertion ended this one early.
    ~WarBattleActionTest() override {
        WarBattleEvent::RemoveListener(&listener);
        Player::PlayerSetting::IsTestMode = false;
    }

    // May be called again after a new record is placed: it makes a further battle object and
    // points the tests at it. Skills 0, 45 and 171 are left without an asset, which the test of
    // the factory relies on.
    void MakeBattle() {
        battle = &scene->CreateObject("Battle").AddComponent<WarBattle>();
        battle->SetUp(map, nullptr);
        battle->SetCasters(&small, {&large}, &enemy);
        battle->SetSkillDatas({Asset(44, true, false, true, false), Asset(144, false, false, false, false), Asset(71, true, false, true, false),
                               Asset(10, true, false, true, false), Asset(11, true, false, false, true), Asset(12, true, false, false, false),
                               Asset(13, false, true, true, false), Asset(14, false, false, true, true),
                               Asset(20, true, false, true, false, WarBattleBuffProperty::Buff)});
        world.Step();
    }
    // Each fleet gets a turn and a target marker.
    void Markers() {
        for (auto* list : {&map->MyFleetList(), &map->EnemyFleetList()})
            for (const auto& ref : *list) {
                // A list entry may hold no fleet, so each is checked before use.
                auto* fleet = ref.Get();
                if (!fleet) continue;
                WarBattleFleet::Parts parts;
                parts.fxTurnAni = &scene->CreateObject("Turn", &fleet->gameObject()).AddComponent<engine::SkeletonAnimation>();
                parts.fxTargetAni = &scene->CreateObject("Target", &fleet->gameObject()).AddComponent<engine::SkeletonAnimation>();
                parts.fxShield = &scene->CreateObject("Shield", &fleet->gameObject());
                fleet->SetUp(parts);
                // Turns the markers off at the start, so that one found on later was left by a
                // player.
                fleet->Hide();
            }
        world.Step();
    }
    // Looks at the turn and target markers only; a shield that still shows does not count.
    bool AnyMarkerOn() const {
        for (auto* list : {&map->MyFleetList(), &map->EnemyFleetList()})
            for (const auto& ref : *list)
                if (auto* f = ref.Get(); f && (f->IsFxTurnEnabled() || f->IsFxTargetEnabled())) return true;
        return false;
    }
    // Returns the live record, not a copy, so tests can both read what a player changed and reset
    // it. The fleet must be on the map.
    Player::PlayerWarBattleFleet& Record(int side, std::int64_t id) { return *map->GetFleetOrNull(side, id)->RxFleet()->Value(); }
    static Player::PlayerWarBattleTurnAction ActionOf(const std::string& json) {
        Player::PlayerWarBattleTurnAction action;
        EXPECT_TRUE(engine::json::MapText(json, action).Ok()) << json;
        return action;
    }
    // Plays one action through the factory; the game time it took.
    double Play(const Player::PlayerWarBattleTurnAction& action) {
        // The player stays in this scope until its routine has ended, as DoPlay runs on the player
        // object. Game time is measured from after its creation, and the bound on RunUntil turns a
        // player that does not finish into a failure.
        auto player = WarBattleActionFactory::Create(*battle, *battle, action);
        const double start = engine::Time::time();
        auto handle = battle->StartRoutine(player->DoPlay());
        EXPECT_TRUE(world.RunUntil([&] { return !handle.IsRunning(); }, 1000));
        return engine::Time::time() - start;
    }
};

TEST_F(WarBattleActionTest, TheSkillAssetPicksThePlayer) {
    struct Case {
        int skillId;
        const std::type_info& player;
    };
    // Skill 144 has all four flags false, which by the flags alone would mean many to one in
    // sequence; getting the skill 44 player shows that the id is looked at first.
    const std::vector<Case> cases = {
        {0, typeid(WarBattleActionNoSkill)},          {45, typeid(WarBattleActionNoSkill)},   // no asset
        {44, typeid(WarBattleAction_1vs1_44)},        {144, typeid(WarBattleAction_1vs1_44)}, // by id, whatever the asset says
        {71, typeid(WarBattleAction_1vs1_71)},        {171, typeid(WarBattleActionNoSkill)},  // 171 has no asset of its own
        {10, typeid(WarBattleAction_1vs1)},           {11, typeid(WarBattleAction_1vsN_Sametime)},
        {12, typeid(WarBattleAction_1vsN_Sequence)},  {13, typeid(WarBattleAction_Nvs1_Sametime)},
        {14, typeid(WarBattleAction_Nvs1_Sequence)},  // several actors: the target flags do not count
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skillId);
        Player::PlayerWarBattleTurnAction action;
        action.skillId = c.skillId;
        auto player = WarBattleActionFactory::Create(*battle, *battle, action);
        ASSERT_TRUE(player);
        // Through a reference to a polymorphic object, typeid gives the class the factory really
        // made, not the declared one.
        const auto& made = *player;
        EXPECT_EQ(typeid(made), c.player);
    }
    const WarBattleSkillData* asset = nullptr;
    // An id without an asset gives false and leaves the pointer null.
    EXPECT_FALSE(WarBattleActionFactory::FindSkill(*battle, -44, asset));
    EXPECT_EQ(asset, nullptr);
    EXPECT_TRUE(WarBattleActionFactory::FindSkill(*battle, 12, asset));
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->SkillId(), 12);
    // Even an empty list of field buffs gets the field buff player.
    auto fieldBuffs = WarBattleActionFactory::Create(*battle, *battle, std::vector<Player::PlayerWarBattleFieldBuff>{});
    const auto& fieldPlayer = *fieldBuffs;
    EXPECT_EQ(typeid(fieldPlayer), typeid(WarBattleActionFieldBuff));
}

// A pause of 0.3 s follows each sub-action, none after a raid boss's and the full one after a missing
// fleet's; the action ends with 0.3 s and its fleet's reload. Without sub-actions nothing plays.
TEST_F(WarBattleActionTest, PlayersPauseAfterSubActionsAndReloadTheirFleet) {
    Markers();
    struct Case {
        const char* name;
        int side;
        std::int64_t fleetId;
        int skillId;
        std::vector<std::pair<int, std::int64_t>> subFleets;
        double seconds;   // the sub-actions' pauses and the end's
    };
    // The first case adds 0.3 s after each of two sub-actions and 0.3 s at the end: 0.9. The raid
    // boss keeps only the end's 0.3, and missing fleet 77 gives 0.3 + 0.3 = 0.6. One to many at
    // once and many to one in sequence expect 0.3 in all, although they have two sub-actions.
    const std::vector<Case> cases = {
        {"no skill", 1, 1, 0, {{1, 1}, {1, 1}}, 0.9},
        {"no skill, raid boss", 2, 95, 0, {{2, 95}, {2, 95}}, 0.3},
        {"no skill, missing fleet", 1, 2, 0, {{1, 77}}, 0.6},
        {"one on one, raid boss", 2, 95, 10, {{2, 95}}, 0.3},
        {"one to many in sequence", 1, 1, 12, {{1, 1}, {2, 95}}, 0.6},
        {"one to many at once", 1, 1, 11, {{1, 1}, {1, 2}}, 0.3},
        {"many to one in sequence", 1, 1, 14, {{1, 1}, {1, 2}}, 0.3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string subs;
        for (const auto& [side, id] : c.subFleets)
            subs += std::string(subs.empty() ? "" : ",") + R"({"side":)" + std::to_string(side) + R"(,"fleetId":)" + std::to_string(id) +
                    R"(,"target":[{"side":2,"fleetId":11}]})";
        // The listener keeps adding to its list, so it is emptied for each case.
        listener.reloads.clear();
        const double took = Play(ActionOf(R"({"side":)" + std::to_string(c.side) + R"(,"fleetId":)" + std::to_string(c.fleetId) +
                                          R"(,"skillId":)" + std::to_string(c.skillId) + R"(,"sub_actions":[)" + subs + "]}"));
        // The pauses, and a few frames of each player's own around them.
        EXPECT_GE(took, c.seconds);
        // The margin of 0.25 s is less than one pause, so a single pause too many fails the case.
        EXPECT_LT(took, c.seconds + 0.25);
        // Exactly one reload, for the action's fleet and not for those its sub-actions name: the
        // case with fleet 77 reloads fleet 2.
        EXPECT_EQ(listener.reloads, std::vector<std::int64_t>{c.fleetId});
        EXPECT_EQ(Record(c.side, c.fleetId).reloadCur, Record(c.side, c.fleetId).reloadMax);
        EXPECT_FALSE(AnyMarkerOn()) << "every marker is off at the end";
        // Several cases share a fleet. Without the reset, a full reload left by an earlier case
        // would let the check above pass on its own.
        Record(c.side, c.fleetId).reloadCur = 0;
    }

    listener.reloads.clear();
    casts.clear();
    const double took = Play(ActionOf(R"({"side":1,"fleetId":1,"skillId":10,"sub_actions":[]})"));
    EXPECT_LT(took, 0.05) << "an action without sub-actions shows nothing";
    EXPECT_TRUE(casts.empty()) << "and casts no cut-in";
    EXPECT_TRUE(listener.reloads.empty());
    // Still 0 from the reset at the end of the loop, so a reload by this action would show.
    EXPECT_EQ(Record(1, 1).reloadCur, 0);

    // Splash entries of skills other than 44 are logged and not shown.
    engine::LogCapture logs;
    Play(ActionOf(R"({"side":1,"fleetId":1,"skillId":10,"sub_actions":[{"side":1,"fleetId":1,"target":[{"side":2,"fleetId":11}],
                     "splash":[{"side":2,"fleetId":95,"destroy_count":1}]}]})"));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warn, "skill 10: 1 splash entries of fleet 1 are not shown"));
    // The splash entry asks for one ship destroyed, yet the raid boss keeps its one ship.
    EXPECT_EQ(Record(2, 95).shipNumber, 1);

    Player::PlayerSetting::IsTestMode = true;
    // Earlier actions with skill 10 may have recorded icons, which would spoil the check below.
    fx.entries.clear();
    listener.reloads.clear();
    Play(ActionOf(R"({"side":1,"fleetId":1,"skillId":10,"sub_actions":[{"side":1,"fleetId":1}]})"));
    EXPECT_TRUE(listener.reloads.empty()) << "the test mode reloads nothing";
    EXPECT_TRUE(fx.ValuesOf("icon").empty()) << "and shows no skill icon";
}

// The one-on-one player: cut-in, the fleet's cast effect waited for, the skill icon, attack start, the
// sub-actions with their target markers, attack end and the looping effects taken back.
TEST_F(WarBattleActionTest, OneOnOneCastsBeforeItAttacksAndCleansUpAfter) {
    Markers();
    std::vector<std::pair<std::string, double>> attacks;
    // The ship is a child of fleet 1's object, so that the player acting for that fleet uses it.
    auto& ship = scene->CreateObject("Ship", &map->GetFleetOrNull(1, 1)->gameObject()).AddComponent<TimedShip>();
    ship.log = &attacks;
    auto& effect = scene->CreateObject("Effect");
    fx.spawnObject = &effect;
    // Each effect now lasts 0.5 s, the gap the attack start is measured against.
    fx.despawnDelay = 0.5f;
    auto asset = Asset(10, true, false, true, false, WarBattleBuffProperty::None, "Effect", "Effect", true);
    battle->SetSkillDatas({asset});

    bool targetMarked = false;
    const auto action = ActionOf(R"({"side":1,"fleetId":1,"skillId":10,"sub_actions":[{"side":1,"fleetId":1,
                                    "target":[{"side":2,"fleetId":11,"heal":1}]}]})");
    // Played by hand instead of through Play, because the target marker is off again at the end
    // and must be watched while the action runs.
    auto player = WarBattleActionFactory::Create(*battle, *battle, action);
    auto handle = battle->StartRoutine(player->DoPlay());
    ASSERT_TRUE(world.RunUntil([&] {
        // Checked on each round of the loop and kept once true, so a marker that shows only
        // briefly is still noticed.
        targetMarked |= map->GetFleetOrNull(2, 11)->IsFxTargetEnabled();
        return !handle.IsRunning();
    }));
    EXPECT_EQ(casts, (std::vector<std::string>{"large.prepare 10", "large.play", "large.end"}));
    ASSERT_EQ(fx.TimesOf("spawn").size(), 1u) << "the cast effect";
    ASSERT_EQ(attacks.size(), 2u);
    // The 0.001 allows for rounding in the recorded times.
    EXPECT_GE(attacks[0].second - fx.TimesOf("spawn")[0], 0.5 - 0.001) << "the attack waits for the cast effect";
    EXPECT_EQ(fx.ValuesOf("icon"), std::vector<std::int64_t>{10});
    EXPECT_LE(fx.TimesOf("icon")[0], attacks[0].second);
    EXPECT_TRUE(targetMarked);
    EXPECT_EQ(fx.TimesOf("spawn-loop").size(), 1u) << "the heal effect on the target";
    // Fleet 11 starts with 4 ships and is healed by 1.
    EXPECT_EQ(Record(2, 11).shipNumber, 5);
    EXPECT_EQ(fx.TimesOf("despawn").size(), 0u) << "the loop belongs to the healed fleet";
    EXPECT_FALSE(AnyMarkerOn());

    // A buff skill shows no icon over its caster.
    Play(ActionOf(R"({"side":1,"fleetId":1,"skillId":20,"sub_actions":[{"side":1,"fleetId":1}]})"));
    EXPECT_EQ(fx.ValuesOf("icon"), std::vector<std::int64_t>{10});
}

// The one-to-many-at-once player plays every sub-action as the action's own fleet, whichever fleet the
// sub-action names; the one-after-another player as the sub-action's fleet.
TEST_F(WarBattleActionTest, OneToManyAtOnceActsWithTheActionsFleet) {
    auto& effect = scene->CreateObject("Effect");
    fx.spawnObject = &effect;
    std::vector<WarBattleSkillData> assets = {Asset(11, true, false, false, true, WarBattleBuffProperty::None, {}, "Effect"),
                                              Asset(12, true, false, false, false, WarBattleBuffProperty::None, {}, "Effect")};
    battle->SetSkillDatas(assets);
    // The sub-action names fleet 2 while both actions name fleet 1, so the recorded owner tells
    // which of the two a player acts with.
    const std::string subs = R"("sub_actions":[{"side":1,"fleetId":2,"target":[{"side":2,"fleetId":11,"heal":1},{"side":1,"fleetId":2,"heal":1}]}]})";
    Play(ActionOf(R"({"side":1,"fleetId":1,"skillId":11,)" + subs));
    EXPECT_EQ(fx.spawnOwners, (std::vector<std::int64_t>{1, 1})) << "both heals at once, as fleet 1";
    EXPECT_EQ(Record(2, 11).shipNumber, 5);
    // Emptied so that the second play is judged by its own owners only.
    fx.spawnOwners.clear();
    Play(ActionOf(R"({"side":1,"fleetId":1,"skillId":12,)" + subs));
    EXPECT_EQ(fx.spawnOwners, (std::vector<std::int64_t>{2, 2}));
    // Both plays heal fleet 2 by one ship: 3 + 1 + 1 = 5.
    EXPECT_EQ(Record(1, 2).shipNumber, 5);
}

// A confirmed skip stops the turn that owns the player while a many-to-one action's sub-actions run at
// once on the battle: they stop with it, so none goes on with the freed player once its heal ends (each
// would go on to its splash entries and log them).
TEST_F(WarBattleActionTest, ASkippedManyToOneAtOnceLeavesNoSubActionRunning) {
    Markers();
    auto& effect = scene->CreateObject("Effect");
    fx.spawnObject = &effect;
    // The heals last 2 s, long enough for the skip 0.5 s later to fall in the middle of them.
    fx.despawnDelay = 2.0f;
    battle->SetSkillDatas({Asset(13, false, true, true, false, WarBattleBuffProperty::None, {}, "Effect")});
    const auto action = ActionOf(R"({"side":1,"fleetId":1,"skillId":13,"sub_actions":[
        {"side":1,"fleetId":1,"target":[{"side":2,"fleetId":11,"heal":1}],"splash":[{"side":2,"fleetId":95}]},
        {"side":1,"fleetId":2,"target":[{"side":2,"fleetId":11,"heal":1}],"splash":[{"side":2,"fleetId":95}]}]})");
    engine::LogCapture logs;
    // The turn owns its player, as the battle's turn loop does.
    auto turn = battle->StartRoutine([](WarBattle* b, const Player::PlayerWarBattleTurnAction* a) -> engine::Routine {
        // The player lives in this routine's frame, so stopping the turn frees it. The battle and
        // the action come in as arguments because a coroutine copies its parameters into its
        // frame, whereas captures would go with the lambda object.
        auto player = WarBattleActionFactory::Create(*b, *b, *a);
        co_await player->DoPlay();
    }(battle, &action));
    ASSERT_TRUE(world.RunUntil([&] { return fx.TimesOf("spawn").size() == 2; }, 1000)) << "both heals under way";
    world.Advance(0.5);
    ASSERT_TRUE(turn.IsRunning()) << "the heals go on";
    turn.Stop();
    // The heals' effects end after the skip; nothing of the freed player may run then.
    world.Advance(3);
    // The 3 s after the skip outlast the 1.5 s or so the heals had left. A sub-action still
    // running would by then have reached its splash entry and logged it.
    EXPECT_FALSE(logs.Contains(engine::LogLevel::Warn, "splash entries")) << "a sub-action went on after its player was freed";
}

// The recorded battle 1100: the field buff of skill 71 shields two fleets; in turn 3 skill 44 splashes a
// second enemy fleet, skill 71 passes over its sub-action aimed at its own fleet and heals the fleet beside
// it, turn 5 ends the shields.
TEST_F(WarBattleActionTest, TheRecordedRaceBattlePlaysItsFieldBuffSplashAndShield) {
    std::ifstream in(std::string(NORVIK_BATTLE_RECORDS) + "/1100.json");
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = engine::json::Parse(text.str());
    ASSERT_TRUE(parsed);
    ASSERT_TRUE(Player::PlayerWarBattle::Instance().ApplyBattleReply(*parsed));
    // The reply changed the shared record, so its fleets are placed first, the battle is made on
    // them, and the markers are added to the fleets now on the map.
    PlaceRecord();
    MakeBattle();
    Markers();

    // Capturing starts before the field buff and goes on through the turns, whose warning is
    // checked below.
    engine::LogCapture logs;
    auto fieldBuff = battle->StartRoutine(battle->DoFieldBuff());
    ASSERT_TRUE(world.RunUntil([&] { return !fieldBuff.IsRunning(); }));
    EXPECT_EQ(Record(1, 8001).local_buff_type_list, std::vector<int>{71});
    EXPECT_EQ(Record(1, 8002).local_buff_type_list, std::vector<int>{71});
    EXPECT_EQ(casts.front(), "small.prepare 71") << "the field buff's cut-in";
    EXPECT_FALSE(AnyMarkerOn());
    // Just over the 2 s after which a shield shows again, so each of the two shields is counted
    // once.
    world.Advance(2.1);
    EXPECT_EQ(fx.TimesOf("shield").size(), 2u) << "both shields show again after 2 s";

    // Taken after the field buff and before the turns, so the difference is what the turns did.
    const int shipsBefore = Record(2, 71002).shipNumber;
    bool done = false;
    battle->StartRoutine([](WarBattle* b, bool* flag) -> engine::Routine {
        engine::Routine turning = b->DoTurning(nullptr);
        // The flag is set only after this wait, so the turns have ended when RunUntil sees it.
        co_await std::move(turning);
        *flag = true;
    }(battle, &done));
    ASSERT_TRUE(world.RunUntil([&] { return done; }, 2000));
    EXPECT_EQ(Record(2, 71002).shipNumber, shipsBefore - 1) << "skill 44's splash";
    EXPECT_EQ(fx.ValuesOf("damage").front(), 40);
    EXPECT_EQ(Record(1, 8002).shipNumber, 8) << "skill 71's heal aimed at its own fleet is passed over";
    EXPECT_EQ(Record(1, 8001).shipNumber, 15) << "its heal of the fleet beside it (this field's weapons cause no losses)";
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warn, "skill 71: the sub-action of fleet 8002 aimed at the acting fleet itself is not shown"));
    EXPECT_TRUE(Record(1, 8001).local_buff_type_list.empty()) << "turn 5 ends both shields";
    EXPECT_TRUE(Record(1, 8002).local_buff_type_list.empty());
    EXPECT_FALSE(AnyMarkerOn());
    const auto shields = fx.TimesOf("shield").size();
    // Two of the shields' 2 s periods pass; an unchanged count shows that their repeating has
    // stopped.
    world.Advance(4);
    EXPECT_EQ(fx.TimesOf("shield").size(), shields);
}

} // namespace
} // namespace battletest

namespace battletest {
namespace {

// Every recorded battle plays to its end with the skill players; ship numbers stay within 0 and the
// markers end off.
TEST_F(WarBattleActionTest, EveryRecordedBattlePlaysToItsEnd) {
    for (int type : {1100, 1200, 1300, 1400, 1500, 1600}) {
        SCOPED_TRACE(type);
        std::ifstream in(std::string(NORVIK_BATTLE_RECORDS) + "/" + std::to_string(type) + ".json");
        ASSERT_TRUE(in);
        std::stringstream text;
        text << in.rdbuf();
        auto parsed = engine::json::Parse(text.str());
        ASSERT_TRUE(parsed);
        // Each pass loads its record into the same shared instance, then places the fleets and
        // makes a new battle, so one record's fleets are not played with another's turns.
        ASSERT_TRUE(Player::PlayerWarBattle::Instance().ApplyBattleReply(*parsed));
        PlaceRecord();
        MakeBattle();
        bool done = false;
        battle->StartRoutine([](WarBattle* b, bool* flag) -> engine::Routine {
            // Field buffs are played to their end before the first turn, the same order as in the
            // test of battle 1100.
            co_await b->DoFieldBuff();
            engine::Routine turning = b->DoTurning(nullptr);
            co_await std::move(turning);
            *flag = true;
        }(battle, &done));
        // The bound is far higher than for a single action, since a whole battle has to fit in it.
        ASSERT_TRUE(world.RunUntil([&] { return done; }, 20000));
        auto& record = Player::PlayerWarBattle::Instance();
        for (const auto* list : {&record.MyRxFleetList(), &record.EnemyRxFleetList()})
            for (const auto& rx : *list)
                if (rx && rx->Value()) {
                    // Zero is allowed, as a fleet may lose all its ships; a count below it would
                    // mean more losses were taken off than there were ships.
                    EXPECT_GE(rx->Value()->shipNumber, 0);
                }
        EXPECT_FALSE(AnyMarkerOn());
    }
}

} // namespace
} // namespace battletest
