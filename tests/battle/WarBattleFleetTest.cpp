/*
 * Exercises a battle fleet's ship count, destruction, buffs, shield, attacks and heals, and the
 * raid animator's event list. The fixture builds a map with one fleet a side and hangs two ships
 * with hand-operated callbacks under the first, while a recording effects object notes what was
 * shown and when. The tests call the fleet, advance the world's clock where time matters, and
 * compare the fleet's record, the recorded effects and the completion callbacks. The animator test
 * stands apart and builds a world of its own.
 */
#include "BattleFixture.h"
#include "BattleRecordingFx.h"

#include "battle/WarBattleBuff.h"
#include "battle/WarBattleFleetAnimator.h"
#include "player/PlayerSetting.h"

namespace battletest {
namespace {

// A ship figure that counts its deaths and holds its attack reports until told.
struct CountingShip : WarBattleFleetAnimator {
    int deaths = 0;
    // Begin and end reports go into one list in call order; a test runs an entry by hand to let
    // that ship report.
    std::vector<Callback> held;
    // Reports one explosion point at the origin at once and drops the completion callback, so a
    // death here never completes.
    void Death(OnExplosion onExplosion, Callback) override {
        ++deaths;
        onExplosion({0, 0, 0});
    }
    void AttackBegin(Callback completed) override { held.push_back(std::move(completed)); }
    void AttackEnd(Callback completed) override { held.push_back(std::move(completed)); }
};

struct WarBattleFleetTest : BattleFixture {
    RecordingFx fx;
    WarBattleFleet* fleet = nullptr;
    engine::GameObject* shield = nullptr;
    CountingShip* ships[2] = {};

    // The order matters: the record is applied to an existing map and placed before its fleet is
    // asked for. The first fleet starts with 5 ships and the enemy's with 4, the numbers the tests
    // below count from.
    WarBattleFleetTest() {
        MakeMap();
        ApplyRecord("[" + FleetJson(1, 1103, 5) + "]", "[" + FleetJson(11, 1201, 4) + "]", "[]");
        PlaceRecord();
        fleet = map->GetMyFleet(0);
        shield = &scene->CreateObject("Shield", &fleet->gameObject());
        WarBattleFleet::Parts parts;
        parts.fxShield = shield;
        fleet->SetUp(parts);
        for (int i = 0; i < 2; ++i) ships[i] = &scene->CreateObject("Ship" + std::to_string(i), &fleet->gameObject()).AddComponent<CountingShip>();
        world.Step();
    }
    // The time scale is global and one test sets it to 2; without this reset the next test would
    // run at double speed.
    ~WarBattleFleetTest() override { engine::Time::SetTimeScale(1); }

    // Dereferences the bound record unchecked, so it suits this fixture's fleet but not an unbound
    // one such as Loose below.
    Player::PlayerWarBattleFleet& Record() { return *fleet->RxFleet()->Value(); }
    // An object marked for destruction may still be found among the children, so it is left out of
    // the count.
    int BuffObjects(int type) {
        int n = 0;
        for (auto* b : fleet->gameObject().GetComponentsInChildren<WarBattleBuff>(false))
            if (b->BuffType == type && !b->gameObject().IsMarkedForDestroy()) ++n;
        return n;
    }
};

TEST_F(WarBattleFleetTest, LostAndRevivedShipsStayWithinZeroAndRaiseTheirTriggers) {
    // 5 - 2 = 3; the next loss of 9 stops at 0 instead of -6, and the revive of 4 then counts up
    // from 0.
    fleet->DestoryShip(2, false);
    EXPECT_EQ(Record().shipNumber, 3);
    EXPECT_TRUE(Record().local_trigger_destory);
    fleet->DestoryShip(9, false);
    EXPECT_EQ(Record().shipNumber, 0) << "never below 0";
    EXPECT_FALSE(fleet->IsDead()) << "only the all-destroyed report kills the fleet";
    fleet->ReviveShip(4);
    EXPECT_EQ(Record().shipNumber, 4);
    EXPECT_TRUE(Record().local_trigger_revive);
    // A negative count from the record counts as none.
    fleet->DestoryShip(-3, false);
    fleet->ReviveShip(-2);
    EXPECT_EQ(Record().shipNumber, 4);

    // Damage 0 is a miss and still shows its number.
    fleet->ApplyDamagePoint({0, 0, 0}, 0);
    EXPECT_TRUE(Record().local_trigger_miss);
    EXPECT_FALSE(Record().local_trigger_damage);
    fleet->ApplyDamagePoint({0, 0, 0}, 120);
    EXPECT_TRUE(Record().local_trigger_damage);
    EXPECT_EQ(fx.ValuesOf("damage"), (std::vector<std::int64_t>{0, 120}));

    // A fleet bound to nothing changes no record.
    auto& loose = scene->CreateObject("Loose").AddComponent<WarBattleFleet>();
    loose.DestoryShip(1, true);
    loose.ReviveShip(1);
    EXPECT_EQ(loose.FleetId(), 0);
    EXPECT_FALSE(loose.IsRaid());
}

TEST_F(WarBattleFleetTest, DestructionPlaysOnceAndItsShockBombFollowsOneRealSecondLater) {
    engine::Time::SetTimeScale(2);
    const double start = engine::Time::unscaledTime();
    fleet->DestoryShip(5, true);
    // A repeated all-destroyed report: the death counts below stay at 1, so the second call plays
    // nothing.
    fleet->DestoryShip(0, true);
    EXPECT_TRUE(fleet->IsDead());
    EXPECT_TRUE(Record().local_trigger_destory_all);
    EXPECT_EQ(Record().shipNumber, 0);
    EXPECT_EQ(ships[0]->deaths, 1);
    EXPECT_EQ(ships[1]->deaths, 1);
    EXPECT_EQ(fx.TimesOf("explosion").size(), 2u) << "one per explosion point the death reports";
    // Advance counts real seconds here: at scale 2 a timer on scaled time would have fired after
    // 0.5 of them. 0.9 + 0.2 = 1.1 then passes the one-second mark.
    world.Advance(0.9);
    EXPECT_TRUE(fx.TimesOf("shockbomb").empty()) << "double speed does not hurry it";
    world.Advance(0.2);
    const auto bombs = fx.TimesOf("shockbomb");
    ASSERT_EQ(bombs.size(), 1u);
    EXPECT_NEAR(bombs[0] - start, 1.0, 0.03);
    // Two further seconds leave room for a bomb from the repeated report; the count must stay at
    // 1.
    world.Advance(2);
    EXPECT_EQ(fx.TimesOf("shockbomb").size(), 1u);
}

TEST_F(WarBattleFleetTest, ABuffOffRemovesOneOccurrenceAndItsPulse) {
    bool done = false;
    fleet->Buff(5, true, 1, {}, [&] { done = true; });
    EXPECT_FALSE(done) << "the effect step without a template takes a frame";
    world.Step();
    EXPECT_TRUE(done);
    // The same type again adds a second occurrence: the list keeps duplicates, so ending one buff
    // leaves the other running.
    fleet->Buff(5, true, 1, {}, nullptr);
    world.Step();
    EXPECT_EQ(Record().local_buff_type_list, (std::vector<int>{5, 5}));
    EXPECT_TRUE(Record().local_trigger_buff);
    EXPECT_EQ(Record().local_buff_type, 5);
    EXPECT_EQ(BuffObjects(5), 2);
    EXPECT_EQ(fx.TimesOf("icon").size(), 2u);

    done = false;
    fleet->Buff(5, false, 1, {}, [&] { done = true; });
    EXPECT_TRUE(done) << "a buff ends at once";
    world.Step();
    EXPECT_EQ(Record().local_buff_type_list, (std::vector<int>{5}));
    EXPECT_EQ(BuffObjects(5), 1);

    // A buff never started removes nothing; the ships still go back to their own colours.
    ships[0]->SetColor({1, 0, 0, 1}, {0.5f, 0, 0, 1});
    fleet->Buff(9, false, 2, {}, nullptr);
    EXPECT_EQ(ships[0]->TintColor().g, 1.0f);
    EXPECT_EQ(ships[0]->BlackPoint().r, 0.0f);
    world.Step();
    EXPECT_EQ(Record().local_buff_type_list, (std::vector<int>{5}));
    EXPECT_EQ(BuffObjects(5), 1);
    // The type last asked for is recorded even though it removed nothing from the list.
    EXPECT_EQ(Record().local_buff_type, 9);

    // In the test mode a buff shows no icon.
    Player::PlayerSetting::IsTestMode = true;
    fleet->Buff(6, true, 1, {}, nullptr);
    world.Step();
    // The flag is static, so it is cleared before the check and cannot reach later tests. The two
    // icons counted are those of the type 5 buffs above.
    Player::PlayerSetting::IsTestMode = false;
    EXPECT_EQ(fx.TimesOf("icon").size(), 2u);
}

TEST_F(WarBattleFleetTest, TheShieldShowsEveryTwoSecondsWhileItsBuffRuns) {
    EXPECT_FALSE(shield->activeSelf()) << "inactive until a shield starts";
    fleet->Buff(WarBattleFleet::BUFF_TYPE_SHIELD, true, 1, {}, nullptr);
    world.Step();
    EXPECT_TRUE(shield->activeSelf());
    const double start = engine::Time::time();
    // Room for shows at 2, 4 and 6 seconds; the extra 0.05 covers the frame in which the third one
    // falls.
    world.Advance(6.05);
    const auto shows = fx.TimesOf("shield");
    ASSERT_EQ(shows.size(), 3u);
    for (size_t i = 0; i < shows.size(); ++i) EXPECT_NEAR(shows[i] - start, 2.0 * static_cast<double>(i + 1), 0.05);
    fleet->Buff(WarBattleFleet::BUFF_TYPE_SHIELD, false, 1, {}, nullptr);
    EXPECT_FALSE(shield->activeSelf());
    // Five seconds would fit two more shows if the repeat went on.
    world.Advance(5);
    EXPECT_EQ(fx.TimesOf("shield").size(), 3u) << "the repeat ends with the buff";
}

TEST_F(WarBattleFleetTest, AttacksCompleteOnceEveryShipReportedAndHealsReviveThenShowTheirNumber) {
    bool begun = false;
    fleet->FireBegin([&] { begun = true; });
    // held[0] is this ship's attack-begin report; the fleet completes on the second of the two
    // reports, not on the first.
    ships[0]->held[0]();
    EXPECT_FALSE(begun);
    ships[1]->held[0]();
    EXPECT_TRUE(begun);
    // Without figures, and with an empty mount, everything completes at once.
    auto* other = map->GetEnemyFleet(0);
    bool ended = false, fired = false;
    other->FireEnd([&] { ended = true; });
    fleet->Fire({WarBattleFireData{other, {}}}, nullptr, nullptr, [&] { fired = true; });
    EXPECT_TRUE(ended);
    EXPECT_TRUE(fired);
    EXPECT_FALSE(fleet->IsWeaponed());
    EXPECT_EQ(other->RxFleet()->Value()->shipNumber, 4) << "an empty mount applies no hit";

    // 5 - 3 leaves 2, so a heal of 2 gives the 4 checked below. Completion and count are there
    // after one frame, while the number follows half a second after the call.
    fleet->DestoryShip(3, false);
    const double start = engine::Time::unscaledTime();
    bool healed = false;
    fleet->Heal(2, {}, [&] { healed = true; });
    world.Step();
    EXPECT_TRUE(healed);
    EXPECT_EQ(Record().shipNumber, 4);
    EXPECT_TRUE(fx.TimesOf("heal").empty());
    world.Advance(0.6);
    ASSERT_EQ(fx.TimesOf("heal").size(), 1u);
    EXPECT_NEAR(fx.TimesOf("heal")[0] - start, 0.5, 0.03);
    EXPECT_EQ(fx.ValuesOf("heal"), (std::vector<std::int64_t>{2}));
}

TEST(WarBattleFleetAnimatorTest, RaidShockBombEventsAreTheFifthAndEighthEntriesWhenTheListHasThem) {
    engine::testing::TestWorld world{0.02f};
    engine::SceneRegistry::Register("AnimatorTest", [](engine::Scene&) {});
    auto* scene = world.Scenes().LoadScene("AnimatorTest");
    auto& raid = scene->CreateObject("Raid").AddComponent<WarBattleFleetRaidAnimator>();
    // Six entries put e5 at index 4 and leave index 7 past the end, where the lookup must answer
    // false instead of reading beyond the list.
    raid.SetUp(nullptr, {"e1", "e2", "e3", "e4", "e5", "e6"});
    EXPECT_TRUE(raid.IsShockBombEvent("e5"));
    EXPECT_FALSE(raid.IsShockBombEvent("e4"));
    EXPECT_FALSE(raid.IsShockBombEvent("e8")) << "the list has no eighth entry";
    // Starts at 1 so that the check can tell a position reset to 0 from one left untouched.
    engine::Vector3 position{1, 1, 1};
    EXPECT_FALSE(raid.TyrExplosion("e5", position)) << "no skeleton, no bone";
    EXPECT_EQ(position.x, 0.0f);
    // Without a skeleton the attack stance reports at once.
    bool begun = false, ended = false;
    raid.AttackBegin([&] { begun = true; });
    raid.AttackEnd([&] { ended = true; });
    EXPECT_TRUE(begun);
    EXPECT_TRUE(ended);
    engine::SceneRegistry::Unregister("AnimatorTest");
}

} // namespace
} // namespace battletest
