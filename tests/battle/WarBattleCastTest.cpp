/*
 * Runs the battle's cast, target, buff and splash routines on a small map and checks the fleet
 * records, the order of calls and the effects they leave behind. The fixture applies the record
 * first, places the fleets, then wires camera, event listener and fake cut-ins into the battle.
 * The fakes write to one shared log, to which the test's own trigger callback also adds, so one
 * vector comparison proves both who acted and in what order. Each routine is started on the battle
 * and stepped until its handle stops running.
 */
#include "BattleFixture.h"
#include "BattleRecordingFx.h"

#include "battle/WarBattleEvent.h"
#include "data/HeroSkillTables.h"

#include "engine/input/Camera.h"
#include "engine/json/JsonMapping.h"

namespace battletest {
namespace {

struct WarBattleCastTest : BattleFixture {
    RecordingFx fx;
    WarBattle* battle = nullptr;
    engine::Camera* cam = nullptr;
    WarBattleCamera* battleCamera = nullptr;
    std::vector<std::string> log;
    // Both large cut-ins list 44 and only largeB lists 71: 44 shows that the first match wins, 71
    // that the search goes on past largeA.
    FakeCaster small{"small", {}, &log}, largeA{"largeA", {44}, &log}, largeB{"largeB", {44, 71}, &log}, enemy{"enemy", {}, &log};
    CastReloadListener listener;

    WarBattleCastTest() {
        JsonDocumentResult doc;
        doc.address = "fixture";
        // 71 has rarity 1 and is the one prepared as "rare" in the expected logs; 44 with rarity 2
        // is not, and 31 has no row at all.
        doc.value = engine::json::Parse(R"({"hero_skilldatas":{"hero_skilldata":[{"id":71,"rarity":1},{"id":44,"rarity":2}]}})").value();
        HeroSkillTable::Instance().ApplyDocument(doc);
        MakeMap();
        // The last number of each fleet is its ship count, the start of the sums below: 5 and 3 on
        // side 1, 4 for fleet 11.
        ApplyRecord("[" + FleetJson(1, 1101, 5) + "," + FleetJson(2, 1101, 3) + "]", "[" + FleetJson(11, 1201, 4) + "," + RaidBossJson() + "]",
                    "[]");
        PlaceRecord();
        auto& go = scene->CreateObject("BattleCamera");
        cam = &go.AddComponent<engine::Camera>();
        cam->SetOrthographic(true);
        // The resting size. The zoom checks are relative to it: below 4.9 the camera has begun to
        // zoom, below 4.1 it is close in.
        cam->SetOrthographicSize(5);
        battleCamera = &go.AddComponent<WarBattleCamera>();
        battleCamera->SetUp(cam, nullptr, {0.2f, 0.8f});
        scene->CreateObject("Bus").AddComponent<WarBattleEvent>();
        WarBattleEvent::AddListener(&listener);
        battle = &scene->CreateObject("Battle").AddComponent<WarBattle>();
        battle->SetUp(map, battleCamera);
        battle->SetCasters(&small, {&largeA, &largeB}, &enemy);
        world.Step();
    }
    // The bus is reached through static calls and holds a pointer to a member of this fixture, so
    // the listener must leave before the members are destroyed.
    ~WarBattleCastTest() override { WarBattleEvent::RemoveListener(&listener); }

    // Gives the live record, so tests can also reset its flags through it. The fleet must be on
    // the map, as the lookup's result is not checked for null.
    Player::PlayerWarBattleFleet& Record(int side, std::int64_t id) { return *map->GetFleetOrNull(side, id)->RxFleet()->Value(); }

    // Runs a routine to its end; false when it does not end within `frames`.
    bool RunToEnd(engine::Routine routine, int frames = 500) {
        auto handle = battle->StartRoutine(std::move(routine));
        return world.RunUntil([&] { return !handle.IsRunning(); }, frames);
    }
    static std::vector<Player::PlayerWarBattleTurnTarget> Targets(const std::string& json) {
        std::vector<Player::PlayerWarBattleTurnTarget> out;
        EXPECT_TRUE(engine::json::MapText(json, out).Ok()) << json;
        return out;
    }
};

// Which cut-in plays a cast, whether the camera zooms around it and whether the fleet's own cast effect
// is called for.
TEST_F(WarBattleCastTest, TheCasterChoosesTheCutInAndOnlyALargeOneZoomsAndTriggersTheCast) {
    struct Case {
        int side;
        std::int64_t fleetId;
        int skillId;
        std::vector<std::string> log;
        // `zooms` is whether the camera left its resting size at some frame, `announced` whether
        // the event bus reported the cast and the record got its skill trigger.
        bool zooms;
        bool announced;
    };
    const std::vector<Case> cases = {
        {2, 95, 44, {}, false, false},                                                                   // raid boss: nothing
        {2, 11, 44, {"enemy.prepare 44", "enemy.play", "enemy.end"}, false, true},                       // enemy: its small one
        {1, 1, 44, {"largeA.prepare 44", "largeA.play@zoomed", "largeA.end", "trigger"}, true, true},    // first large listing 44
        {1, 1, 71, {"largeB.prepare 71 rare", "largeB.play@zoomed", "largeB.end", "trigger"}, true, true},
        {1, 2, 31, {"small.prepare 31", "small.play", "small.end"}, false, true},                        // no large: the small one
    };
    for (const auto& c : cases) {
        // Fleet and skill in one number for the failure output: fleet 95 with skill 44 shows as
        // 95044.
        SCOPED_TRACE(c.skillId + 1000 * c.fleetId);
        log.clear();
        listener.casts.clear();
        // The fakes are shared by all cases, so a flag left from the case before would make a
        // cut-in look ready too early.
        for (auto* caster : {&small, &largeA, &largeB, &enemy}) caster->prepared = false;
        // Each play notes whether the camera is zoomed in at that moment.
        auto note = [this](FakeCaster& caster) {
            // Only lines logged after this point count. Once "@zoomed" is appended the last line
            // no longer equals the plain name, so a play is marked at most once however many
            // frames it stays last.
            const auto plays = log.size();
            return [this, &caster, plays] {
                if (log.size() > plays && log.back() == caster.name + ".play" && cam->orthographicSize() < 4.1f && !battleCamera->IsZooming())
                    log.back() += "@zoomed";
            };
        };
        bool zoomedOnce = false, completed = false;
        auto* fleet = map->GetFleetOrNull(c.side, c.fleetId);
        const int frameBefore = engine::Time::frameCount();
        auto handle = battle->StartRoutine(battle->DoHeroCastSkill(c.side, fleet, c.skillId, 3, false, [this] { log.push_back("trigger"); },
                                                                   [&] { completed = true; }));
        std::vector<std::function<void()>> notes;
        for (auto* caster : {&small, &largeA, &largeB, &enemy}) notes.push_back(note(*caster));
        ASSERT_TRUE(world.RunUntil([&] {
            for (auto& n : notes) n();
            // Latched over the frames, because the camera is back at 5 by the time the routine has
            // ended.
            zoomedOnce |= cam->orthographicSize() < 4.9f;
            return !handle.IsRunning();
        }));
        EXPECT_TRUE(completed);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(zoomedOnce, c.zooms);
        EXPECT_NEAR(cam->orthographicSize(), 5.0f, 0.01f) << "zoomed out again";
        EXPECT_EQ(listener.casts, c.announced ? std::vector<std::int64_t>{c.fleetId} : std::vector<std::int64_t>{});
        EXPECT_EQ(fleet->RxFleet()->Value()->local_trigger_skill, c.announced);
        if (!c.announced) {
            EXPECT_LE(engine::Time::frameCount() - frameBefore, 2) << "a raid boss casts within a frame";
        } else {
            EXPECT_EQ(fleet->RxFleet()->Value()->local_skill_id, c.skillId);
        }
        // Fleet 1 casts in two cases; without the reset the second would find the flag already set
        // and pass without a trigger.
        fleet->RxFleet()->Value()->local_trigger_skill = false;
    }
}

// A same-time hit mixing heals and damage heals the healed targets and gives the others their recorded
// losses; one after another, each target is fired at or healed and then buffed before the next.
TEST_F(WarBattleCastTest, HealsAndHitsKeepEveryRecordedNumberAndBuffsFollowTheirTarget) {
    // The ship counts carry on from the first half to the second. Fleet 2 goes 3 + 2 = 5, then 5 +
    // 1 = 6; fleet 11 goes 4 - 1 = 3 and stays there. Fleet 77 is not on the map, so its heal must
    // be passed over without holding up the end of the routine.
    auto* attacker = map->GetFleetOrNull(1, 1);
    const auto mixed = Targets(R"([{"side":1,"fleetId":2,"heal":2},{"side":2,"fleetId":11,"damage":50,"destroy_count":1},
                                  {"side":2,"fleetId":77,"heal":1}])");
    bool completed = false;
    ASSERT_TRUE(RunToEnd(battle->DoSubActionTarget(true, attacker, mixed, 0, {}, [&] { completed = true; })));
    EXPECT_TRUE(completed);
    EXPECT_EQ(Record(1, 2).shipNumber, 5);
    EXPECT_EQ(Record(2, 11).shipNumber, 3);
    EXPECT_TRUE(Record(2, 11).local_trigger_damage);
    EXPECT_FALSE(Record(2, 11).local_trigger_revive) << "the damaged target is not healed";

    const auto sequence = Targets(R"([{"side":2,"fleetId":11,"damage":10,"destroy_count":1,"buff":[{"side":2,"fleetId":11,"buff_on":true,"type":3}]},
                                     {"side":1,"fleetId":2,"heal":1,"buff":[{"side":1,"fleetId":2,"buff_on":true,"type":4}]}])");
    ASSERT_TRUE(RunToEnd(battle->DoSubActionTarget(false, attacker, sequence, 1, {}, nullptr)));
    EXPECT_EQ(Record(2, 11).shipNumber, 3) << "fired at through an empty mount: the hits come with the weapons";
    EXPECT_EQ(Record(2, 11).local_buff_type_list, (std::vector<int>{3}));
    EXPECT_EQ(Record(1, 2).shipNumber, 6);
    EXPECT_EQ(Record(1, 2).local_buff_type_list, (std::vector<int>{4}));
}

TEST_F(WarBattleCastTest, BuffsStartOnlyWhenNotShowingAndEndOnlyWhenShowing) {
    // Fields are side, fleet, on or off, and buff type. The third ends a buff that fleet 11 does
    // not show and the fourth names a fleet that is not on the map; both must leave the others'
    // buffs alone.
    std::vector<Player::PlayerWarBattleTurnBuff> buffs = {{1, 1, true, 7}, {1, 2, true, 8}, {2, 11, false, 7}, {2, 99, true, 7}};
    ASSERT_TRUE(RunToEnd(battle->DoSubActionBuff(nullptr, buffs, 1, {}, nullptr)));
    EXPECT_EQ(Record(1, 1).local_buff_type_list, (std::vector<int>{7}));
    EXPECT_EQ(Record(1, 2).local_buff_type_list, (std::vector<int>{8}));
    EXPECT_TRUE(Record(2, 11).local_buff_type_list.empty());
    // Cleared so that the check after the next run can only see a trigger raised by that run.
    Record(2, 11).local_trigger_buff = false;

    ASSERT_TRUE(RunToEnd(battle->DoSubActionBuff(nullptr, {{1, 1, true, 7}, {2, 11, false, 7}}, 1, {}, nullptr)));
    EXPECT_EQ(Record(1, 1).local_buff_type_list, (std::vector<int>{7})) << "already showing: not started twice";
    EXPECT_FALSE(Record(2, 11).local_trigger_buff) << "not showing: not ended";
    ASSERT_TRUE(RunToEnd(battle->DoSubActionBuff(nullptr, {{1, 1, false, 7}}, 1, {}, nullptr)));
    EXPECT_TRUE(Record(1, 1).local_buff_type_list.empty());
}

TEST_F(WarBattleCastTest, ASplashHitsEverySplashedFleetAfterItsEffect) {
    // Fleet 88 is not on the map, so its damage of 5 must not show: the recorded values hold just
    // the 40 of fleet 95, with one explosion.
    const auto splashes = Targets(R"([{"side":2,"fleetId":95,"damage":40,"destroy_count":1,"all_destroy":true},{"side":2,"fleetId":88,"damage":5}])");
    const double start = engine::Time::time();
    ASSERT_TRUE(RunToEnd(battle->DoSubActionSplash(map->GetFleetOrNull(2, 11), splashes, {})));
    // The wait is measured in game time around the whole routine, so it is a lower bound and not
    // an exact length.
    EXPECT_GE(engine::Time::time() - start, WarBattle::SPLASH_WAIT_SEC);
    EXPECT_EQ(Record(2, 95).shipNumber, 0);
    EXPECT_TRUE(map->GetFleetOrNull(2, 95)->IsDead());
    EXPECT_EQ(fx.ValuesOf("damage"), (std::vector<std::int64_t>{40}));
    EXPECT_EQ(fx.TimesOf("explosion").size(), 1u);
    EXPECT_EQ(battle->GetFleetsInSubActions(nullptr).size(), 0u);
}

} // namespace
} // namespace battletest
