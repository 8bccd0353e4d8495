// Fleet weapons on the manual clock: the hit split, the shot order of normal and raid weapons, the
// projectile and beam volleys with their reports and sounds, and the factory.
#include "BattleFixture.h"

#include "battle/F2DEffects.h"
#include "battle/F2DProjectile.h"
#include "battle/F2DSFXController.h"
#include "battle/F2DVFXController.h"
#include "battle/FleetWeaponBase.h"
#include "battle/WarBattleHud.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"

#include "engine/anim/SkeletonData.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/AssetTypes.h"
#include "support/SourceTree.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>
#include <limits>
#include <numeric>

namespace battletest {
namespace {

// Each test picks its effects by weapon id: 1001 has the full set, 1002 only a muzzle, and 9001 is
// the raid entry. An id found in no entry falls back to the first one, so 1001 has to stay at the
// head of the repeater list. The railgun's empty list leaves nothing to fall back to. The beam's
// clips are in the order open, loop, close.
constexpr const char* kSettings = R"({
 "repeater": {"projectileDuration": 0.4, "playFireDelay": 0.2, "clips": ["repeater_shot", "raid_shot"], "hits": ["repeater_hit"],
              "vfx": [{"weaponIds": [1001], "muzzle": "fx/weapon/muzzle_test", "projectile": "fx/weapon/projectile_test",
                       "impact": "fx/weapon/impact_test"},
                      {"weaponIds": [1002], "muzzle": "fx/weapon/muzzle_test"},
                      {"weaponIds": [9001], "projectile": "fx/weapon/projectile_test", "isRaid": true}]},
 "ballista": {"vfx": [{"weaponIds": [2001], "projectile": "fx/weapon/projectile_test"}]},
 "beam": {"clips": ["beam_open", "beam_loop", "beam_close"], "vfx": [{"weaponIds": [4001], "laser": "fx/weapon/laser_test"}]},
 "railgun": {"vfx": []}
})";

// One shape for all three callbacks: an impact fills the damage, a destroy report fills count and
// all, and a completion has no target. Fields that do not apply keep their defaults.
struct Report {
    std::string kind;
    WarBattleFleet* target = nullptr;
    std::int64_t damage = 0;
    int count = 0;
    bool all = false;
    double time = 0;
};

// Builds what a weapon needs around the battle scene: settings, a sound template, the effects
// pool, both controllers and the factory. Tests take a weapon with Weapon, fire through
// FireRecorded, advance the clock, and then read the reports by kind with Of.
struct FleetWeaponTest : BattleFixture {
    static constexpr const char* kAudio = "test/weapon_sound";
    FleetWeaponFactory* factory = nullptr;
    std::vector<Report> reports;

    FleetWeaponTest() {
        // These are class statics and outlive a test, so a cool-down or a playing flag left by an
        // earlier one would silence sounds counted here.
        FleetWeaponRepeater::s_sfxShotDelay = FleetWeaponRepeater::s_sfxHitDelay = 0;
        FleetWeaponBeam::s_playingSfxOpen = FleetWeaponBeam::s_playingSfxClose = false;
        FleetWeaponFactory::ApplySettings(engine::json::Parse(kSettings).value());
        engine::PrefabRegistry::Register(kAudio, [](engine::Scene& s, engine::GameObject* parent) -> engine::GameObject& {
            auto& go = s.CreateObject("Sound", parent);
            go.AddComponent<engine::AudioSource>();
            // Sounds stay out for 3 s, longer than the volleys here are run, so a shot sound can
            // still be counted at the end of the test.
            go.AddComponent<F2DDespawn>().m_despawnDelay = 3;
            return go;
        });
        scene->CreateObject("Pool").AddComponent<engine::SpawnPool>(std::string(F2DPool::NAME));
        auto& fx = scene->CreateObject("Fx");
        fx.AddComponent<F2DVFXController>();
        fx.AddComponent<F2DSFXController>().m_audioSource = kAudio;
        factory = &fx.AddComponent<FleetWeaponFactory>();
        // One frame lets the new components start before a test uses them.
        world.Step();
    }
    ~FleetWeaponTest() override { engine::PrefabRegistry::Unregister(kAudio); }

    WarBattleFleet& Target(const std::string& name, float x) {
        auto& go = scene->CreateObject(name);
        go.transform().SetLocalPosition({x, 0, 0});
        return go.AddComponent<WarBattleFleet>();
    }

    // The type parameter gives a test the concrete class where it needs more than the base offers,
    // such as the beam's LoopSound. Each call takes another weapon from the factory, so two calls
    // with the same kind give two weapons firing side by side.
    template <class T = FleetWeaponBase>
    T& Weapon(FleetWeaponFlag kind, int weaponId) {
        auto* t = factory->Get(kind);
        EXPECT_NE(t, nullptr);
        auto* w = t->gameObject().GetComponent<T>();
        EXPECT_NE(w, nullptr);
        w->SetWeaponId(weaponId);
        return *w;
    }

    // By default a target takes damage and loses nothing; destroyCount and all are the losses that
    // the volley reports apart from the damage.
    static WarBattleFireData Fire(WarBattleFleet& target, std::int64_t damage, int destroyCount = 0, bool all = false) {
        WarBattleFireData d;
        d.target = engine::Ref<WarBattleFleet>(&target);
        d.turn.damage = damage;
        d.turn.destroy_count = destroyCount;
        d.turn.all_destroy = all;
        return d;
    }

    // Fires with callbacks that log into reports. They run frames later, so they capture pointers
    // to fixture members and a copy of the tag, never this function's locals by reference. The tag
    // is put before the kind, so "first " turns an impact into "first impact" and overlapping
    // volleys can be told apart.
    void FireRecorded(FleetWeaponBase& weapon, std::vector<WarBattleFireData> data, const std::string& tag = {}) {
        auto* w = &world;
        auto* r = &reports;
        weapon.Fire(
            std::move(data),
            [w, r, tag](WarBattleFleet* t, engine::Vector3, std::int64_t dmg) { r->push_back({tag + "impact", t, dmg, 0, false, w->Time().time}); },
            [w, r, tag](WarBattleFleet* t, int c, bool a) { r->push_back({tag + "destroy", t, 0, c, a, w->Time().time}); },
            [w, r, tag] { r->push_back({tag + "completed", nullptr, 0, 0, false, w->Time().time}); });
    }

    std::vector<Report> Of(const std::string& kind) const {
        std::vector<Report> out;
        std::copy_if(reports.begin(), reports.end(), std::back_inserter(out), [&](const Report& r) { return r.kind == kind; });
        return out;
    }

    // Sound objects handed out by the pool for a clip (a second's sounds are still out).
    int Sources(const std::string& clip) {
        int n = 0;
        // Counts a source by its clip whether or not it is still sounding, so short clips that
        // have already ended are included.
        for (auto* s : world.FindObjectsOfType<engine::AudioSource>())
            if (s->clip() && s->clip()->name() == clip) ++n;
        return n;
    }

    int PlayingSources(const std::string& clip) {
        int n = 0;
        // Also asks for isPlaying, for tests where it matters that a loop was stopped.
        for (auto* s : world.FindObjectsOfType<engine::AudioSource>())
            if (s->clip() && s->clip()->name() == clip && s->isPlaying()) ++n;
        return n;
    }
};

TEST(FleetWeaponHitSplit, ZeroOrNegativeTotalsGiveZeros) {
    // The smallest 64-bit value is included because it has no positive counterpart, so negating it
    // would overflow.
    for (auto [total, n] : {std::pair<std::int64_t, int>{0, 3}, {-5, 3}, {-1, 6}, {std::numeric_limits<std::int64_t>::min(), 3}}) {
        SCOPED_TRACE(total);
        EXPECT_EQ(FleetWeaponBase::CreateHitPointList(total, n), std::vector<std::int64_t>(static_cast<size_t>(n), 0));
    }
}

TEST(FleetWeaponHitSplit, SmallTotalsLandOnTheFirstHit) {
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        engine::Random::InitState(seed);
        // With fewer points than hits the whole share is 1 / 3 = 0, and the point left over goes
        // to the first hit.
        EXPECT_EQ(FleetWeaponBase::CreateHitPointList(1, 3), (std::vector<std::int64_t>{1, 0, 0}));
        const auto two = FleetWeaponBase::CreateHitPointList(2, 3);
        // Two points are both left over. Either both stay on the first hit or one moves to the
        // last; the middle stays at 0 in both cases, and many seeds are tried because the draw
        // decides.
        EXPECT_TRUE(two == (std::vector<std::int64_t>{2, 0, 0}) || two == (std::vector<std::int64_t>{1, 0, 1})) << two[0] << two[1] << two[2];
    }
}

TEST(FleetWeaponHitSplit, HitsAlwaysAddUpAndNeverGoNegative) {
    const std::int64_t top = std::numeric_limits<std::int64_t>::max();
    // The totals at the top of the range catch any step that multiplies or adds before dividing,
    // since that would overflow.
    const std::vector<std::int64_t> totals{1, 2, 7, 100, 12345, 999999937, 4611686018427387904LL, top - 1, top};
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        // Seeding makes a failing split repeatable from the seed in its message.
        engine::Random::InitState(seed);
        for (auto total : totals)
            for (int n : {1, 2, 3, 6}) {
                const auto hits = FleetWeaponBase::CreateHitPointList(total, n);
                ASSERT_EQ(hits.size(), static_cast<size_t>(n));
                std::int64_t sum = 0;
                for (auto h : hits) {
                    ASSERT_GE(h, 0) << total << "/" << n << " seed " << seed;
                    // Compared with what is left of the total before adding, so the sum in this
                    // test cannot overflow even for the largest total.
                    ASSERT_LE(h, total - sum);
                    sum += h;
                }
                ASSERT_EQ(sum, total) << total << "/" << n << " seed " << seed;
            }
        // The middle of three keeps its share; the first keeps at least half of the first share.
        const auto hundred = FleetWeaponBase::CreateHitPointList(100, 3);
        // 100 / 3 = 33 for the middle hit, which leaves 67 for the first and last together,
        // however the draw divides them.
        EXPECT_EQ(hundred[1], 33);
        EXPECT_GE(hundred[0] + hundred[2], 67);
    }
}

TEST_F(FleetWeaponTest, ShotsGoTargetByTargetWithLossesOnTheLastHit) {
    auto& a = Target("A", 10);
    auto& b = Target("B", 12);
    auto& weapon = Weapon(FleetWeaponFlag::Repeater, 1001);
    // CreateShotDatas splits the data of the volley last fired, so the weapon has to fire first.
    FireRecorded(weapon, {Fire(a, 90, 2), Fire(b, 30, 0, true)});
    const auto shots = weapon.CreateShotDatas(3);
    ASSERT_EQ(shots.size(), 6u);
    std::int64_t sumA = 0, sumB = 0;
    for (size_t i = 0; i < shots.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shots[i].targetFleet.Get(), i < 3 ? &a : &b);
        (i < 3 ? sumA : sumB) += shots[i].damage;
        // The targets stand at y = 0; shots aim 0.3 above that.
        EXPECT_FLOAT_EQ(shots[i].targetPosition.y, 0.3f);
    }
    EXPECT_EQ(sumA, 90);
    EXPECT_EQ(sumB, 30);
    // Three shots per target put A's last hit at index 2 and B's at index 5. The losses ride on
    // those alone, so a fleet does not lose ships before its final hit.
    EXPECT_EQ(shots[2].destroy_count, 2);
    EXPECT_FALSE(shots[2].all_destroy);
    EXPECT_TRUE(shots[5].all_destroy);
    for (size_t i : {0u, 1u, 3u, 4u}) EXPECT_TRUE(shots[i].destroy_count == 0 && !shots[i].all_destroy);
}

TEST_F(FleetWeaponTest, RaidShotsAreShuffledWithTheLossShotsLastInTargetOrder) {
    auto& a = Target("A", 10);
    auto& b = Target("B", 12);
    auto& c = Target("C", 14);
    auto& weapon = Weapon(FleetWeaponFlag::Repeater, 9001);
    // Being a raid weapon comes from the entry of id 9001, not from the weapon kind; the same
    // repeater with id 1001 would not shuffle.
    ASSERT_TRUE(weapon.IsRaid());
    FireRecorded(weapon, {Fire(a, 300, 1), Fire(b, 300, 2), Fire(c, 300, 3, true)});
    bool reordered = false;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        const auto shots = weapon.CreateShotDatas(3);
        ASSERT_EQ(shots.size(), 9u);
        const WarBattleFleet* order[] = {&a, &b, &c};
        // Three targets with three hits each make nine shots. The last three carry the losses, in
        // the order the targets were given, and only the six before them are mixed.
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(shots[6 + k].targetFleet.Get(), order[k]);
            EXPECT_EQ(shots[6 + k].destroy_count, k + 1);
        }
        std::map<const WarBattleFleet*, int> hitsPer;
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(shots[k].destroy_count, 0);
            ++hitsPer[shots[k].targetFleet.Get()];
            // Unshuffled, the six would run A A B B C C, which is order[k / 2]. A shuffle can land
            // on that order by chance, so it is enough that one of the 20 seeds differs.
            if (shots[k].targetFleet.Get() != order[k / 2]) reordered = true;
        }
        // Mixing changes the order only: each target still has two shots here and its third among
        // the loss shots.
        EXPECT_EQ(hitsPer[&a], 2);
        EXPECT_EQ(hitsPer[&b], 2);
        EXPECT_EQ(hitsPer[&c], 2);
    }
    EXPECT_TRUE(reordered);
}

TEST(FleetWeaponMover, RepeaterHitsAtItsDurationAndCompletesAtTwice) {
    // Uses a bare world and scene of its own, because the mover needs neither the pool nor the
    // factory.
    engine::testing::TestWorld world{0.02f};
    engine::SceneRegistry::Register("MoverTest", [](engine::Scene&) {});
    auto* scene = world.Scenes().LoadScene("MoverTest");
    auto& mover = scene->CreateObject("Bullet").AddComponent<F2DProjectileMover>();
    world.Step();
    double hitAt = -1, doneAt = -1;
    mover.WeaponKind = FleetWeaponFlag::Repeater;
    mover.TargetPosition = {4, 0, 0};
    mover.Duration = 0.5f;
    mover.SetCallbackHit([&] { hitAt = world.Time().time; });
    mover.SetCallbackCompleted([&] { doneAt = world.Time().time; });
    const double start = world.Time().time;
    mover.Play();
    EXPECT_TRUE(mover.IsPlaying);
    // Completion is due at 1.0 s, so 1.2 s covers it with room for frame rounding.
    world.Advance(1.2f);
    EXPECT_NEAR(hitAt - start, 0.5, 0.03);
    EXPECT_NEAR(doneAt - start, 1.0, 0.03);
    EXPECT_FALSE(mover.IsPlaying);
    // 4 units in 0.5 s is 8 units a second, and the flight lasts 1.0 s, so it ends at x = 8, twice
    // the target's distance.
    EXPECT_NEAR(mover.transform().position().x, 8, 0.01);
    engine::SceneRegistry::Unregister("MoverTest");
}

TEST_F(FleetWeaponTest, RepeaterVolleyReportsHitsOnArrivalAndLossesOnTheLaunchRhythm) {
    auto& a = Target("A", 10);
    auto& weapon = Weapon(FleetWeaponFlag::Repeater, 1001);
    const double start = world.Time().time;
    FireRecorded(weapon, {Fire(a, 90, 4)});
    // Long enough for the last impact, yet under the 3 s after which the sounds would go back to
    // the pool and no longer be counted.
    world.Advance(2.0f);
    const auto impacts = Of("impact");
    ASSERT_EQ(impacts.size(), 3u);
    std::int64_t sum = 0;
    for (const auto& r : impacts) {
        EXPECT_EQ(r.target, &a);
        sum += r.damage;
    }
    EXPECT_EQ(sum, 90);
    // Each shot flies 0.4 s to its target; shots leave 0.2 s apart (plus the frame each waits to launch).
    EXPECT_NEAR(impacts[0].time - start, 0.4 + 0.04, 0.05);
    // Each launch waits 0.2 s plus a frame, so impacts come at about 0.44, 0.66 and 0.88 s.
    EXPECT_NEAR(impacts[1].time - impacts[0].time, 0.2 + 0.02, 0.03);
    const auto destroys = Of("destroy");
    // Three shots but one report: a repeater shot without losses sends no destroy report.
    ASSERT_EQ(destroys.size(), 1u);
    EXPECT_EQ(destroys[0].count, 4);
    const auto completed = Of("completed");
    ASSERT_EQ(completed.size(), 1u);
    // Losses and completion follow the launches, so they come while the last shot is still in flight.
    EXPECT_LT(completed[0].time, impacts[2].time);
    // Both may fall in the same frame, hence less or equal.
    EXPECT_LE(destroys[0].time, completed[0].time);
    // Three launches 0.2 s apart each play a shot sound; the hit sounds play at the impacts.
    EXPECT_EQ(Sources("repeater_shot"), 3);
    EXPECT_EQ(Sources("repeater_hit"), 3);
}

TEST_F(FleetWeaponTest, TwoRepeatersFiringTogetherShareTheShotSoundCoolDown) {
    auto& a = Target("A", 10);
    auto& first = Weapon(FleetWeaponFlag::Repeater, 1002);
    // Both weapons use the entry without a projectile, so only muzzle and shot sound are involved.
    auto& second = Weapon(FleetWeaponFlag::Repeater, 1002);
    FireRecorded(first, {Fire(a, 10)});
    FireRecorded(second, {Fire(a, 10)});
    world.Step();
    // The cool-down is a static of the repeater class: the first shot starts it, and the second
    // weapon's shot in the same frame stays silent.
    EXPECT_EQ(Sources("repeater_shot"), 1);
}

TEST_F(FleetWeaponTest, WithoutAProjectileNoImpactIsReportedButTheLossStillIs) {
    auto& a = Target("A", 10);
    auto& weapon = Weapon(FleetWeaponFlag::Repeater, 1002);
    EXPECT_EQ(weapon.ProjectileTemplate(), "");
    // Impacts are reported by a projectile on arrival, so without one the 90 damage is never
    // reported. Losses follow the launches and still come through, as does the completion, which
    // the battle can therefore wait for with any entry.
    FireRecorded(weapon, {Fire(a, 90, 0, true)});
    world.Advance(1.5f);
    EXPECT_TRUE(Of("impact").empty());
    ASSERT_EQ(Of("destroy").size(), 1u);
    EXPECT_TRUE(Of("destroy")[0].all);
    EXPECT_EQ(Of("completed").size(), 1u);
}

TEST_F(FleetWeaponTest, AnUnknownWeaponIdUsesTheFirstEntryAndAnEmptyListHasNoEffects) {
    // 7777 is in no entry, so the effects are those of 1001.
    auto& repeater = Weapon(FleetWeaponFlag::Repeater, 7777);
    EXPECT_EQ(repeater.MuzzleTemplate(), "fx/weapon/muzzle_test");
    EXPECT_EQ(repeater.ImpactTemplate(), "fx/weapon/impact_test");
    auto& railgun = Weapon(FleetWeaponFlag::Railgun, 8001);
    EXPECT_EQ(railgun.ProjectileTemplate(), "");
    auto& a = Target("A", 10);
    // With no effects at all the volley still has to report its loss and finish.
    FireRecorded(railgun, {Fire(a, 50, 1)});
    world.Advance(1.5f);
    EXPECT_TRUE(Of("impact").empty());
    EXPECT_EQ(Of("destroy").size(), 1u);
    EXPECT_EQ(Of("completed").size(), 1u);
}

TEST_F(FleetWeaponTest, SettingsThatArriveLateReachTheMountedWeapons) {
    // Starts from an empty list, so the weapon is mounted with no effects before the real settings
    // come.
    FleetWeaponFactory::ApplySettings(engine::json::Parse(R"({"repeater": {"vfx": []}})").value());
    auto& weapon = Weapon(FleetWeaponFlag::Repeater, 1002);
    EXPECT_EQ(weapon.MuzzleTemplate(), "");
    FleetWeaponFactory::ApplySettings(engine::json::Parse(kSettings).value());
    // The weapon is not fetched again. It keeps its id and looks its entry up anew when settings
    // are applied, and plain values such as the flight time are refreshed too.
    EXPECT_EQ(weapon.MuzzleTemplate(), "fx/weapon/muzzle_test");
    EXPECT_EQ(weapon.ProjectileTemplate(), "");   // still the entry of weapon 1002
    EXPECT_FLOAT_EQ(static_cast<FleetWeaponRepeater&>(weapon).m_projectileDuration, 0.4f);
}

TEST_F(FleetWeaponTest, AnEmptyVolleyOnlyCompletes) {
    auto& weapon = Weapon(FleetWeaponFlag::Ballista, 2001);
    FireRecorded(weapon, {});
    // A few frames are allowed because completion may come later than the call to Fire; a single
    // report shows that neither an impact nor a loss was made up.
    world.Step(3);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, "completed");
}

TEST_F(FleetWeaponTest, BallistaCompletesBeforeItsLastShotLands) {
    auto& a = Target("A", 10);
    auto& weapon = Weapon(FleetWeaponFlag::Ballista, 2001);
    FireRecorded(weapon, {Fire(a, 9, 1)});
    // At 0.85 s all shots have been launched and the volley has completed, while at least one is
    // still in the air. Code that waits for completion must therefore expect impacts after it.
    world.Advance(0.85f);
    ASSERT_EQ(Of("completed").size(), 1u);
    EXPECT_LT(Of("impact").size(), 3u);
    world.Advance(1.0f);
    EXPECT_EQ(Of("impact").size(), 3u);
}

TEST_F(FleetWeaponTest, EachVolleyReportsThroughItsOwnCallbacks) {
    auto& a = Target("A", 10);
    auto& b = Target("B", 12);
    auto& weapon = Weapon(FleetWeaponFlag::Repeater, 1001);
    FireRecorded(weapon, {Fire(a, 30, 1)}, "first ");
    // The second volley starts while the first is still running on the same weapon. Were the
    // callbacks kept once per weapon, the first volley's later shots would be logged under the
    // second tag.
    FireRecorded(weapon, {Fire(b, 60, 2)}, "second ");
    world.Advance(2.0f);
    for (const auto& r : Of("first impact")) EXPECT_EQ(r.target, &a);
    for (const auto& r : Of("second impact")) EXPECT_EQ(r.target, &b);
    // The loops above pass on empty lists, so the counts are what proves that the reports arrived.
    EXPECT_EQ(Of("first impact").size(), 3u);
    EXPECT_EQ(Of("second impact").size(), 3u);
    EXPECT_EQ(Of("first completed").size(), 1u);
    EXPECT_EQ(Of("second completed").size(), 1u);
}

TEST_F(FleetWeaponTest, BeamsHitSixTimesAndAlwaysReportLossesWithOneOpenSound) {
    auto& a = Target("A", 10);
    auto& b = Target("B", 12);
    auto& first = Weapon<FleetWeaponBeam>(FleetWeaponFlag::Beam, 4001);
    auto& second = Weapon<FleetWeaponBeam>(FleetWeaponFlag::Beam, 4001);
    FireRecorded(first, {Fire(a, 60), Fire(b, 0)}, "first ");
    // Fired without any callbacks, which a weapon has to accept; this beam is here for the shared
    // sounds.
    second.Fire({Fire(a, 60), Fire(b, 0)}, {}, {}, {});
    world.Step(2);
    EXPECT_EQ(PlayingSources("beam_open"), 1);
    EXPECT_EQ(PlayingSources("beam_loop"), 1);
    ASSERT_NE(first.LoopSound(), nullptr);
    // Only the beam that found no open sound playing starts the sounds, and it alone holds the
    // loop to stop later.
    EXPECT_EQ(second.LoopSound(), nullptr);
    world.Advance(1.5f);
    const auto impacts = Of("first impact");
    // Six hits on each of two targets; the target with no damage is still hit, with 0 each time.
    ASSERT_EQ(impacts.size(), 12u);
    std::int64_t onA = 0;
    for (const auto& r : impacts) {
        if (r.target == &a) onA += r.damage;
        else EXPECT_EQ(r.damage, 0);
    }
    EXPECT_EQ(onA, 60);
    const auto destroys = Of("first destroy");
    // Unlike the repeater, a beam reports each target's losses even when there are none, so both
    // reports are empty here.
    ASSERT_EQ(destroys.size(), 2u);
    for (const auto& d : destroys) EXPECT_TRUE(d.count == 0 && !d.all);
    ASSERT_EQ(Of("first completed").size(), 1u);
    EXPECT_GE(Of("first completed")[0].time, destroys.back().time);
    EXPECT_EQ(first.LoopSound(), nullptr);
    EXPECT_EQ(PlayingSources("beam_loop"), 0);
    // The flag has to be cleared at the end, or no later beam would sound.
    EXPECT_FALSE(FleetWeaponBeam::s_playingSfxOpen);
}

TEST_F(FleetWeaponTest, TheFactoryGivesNothingForOtherKindsAndTakesWeaponsBack) {
    // None and All are values of the flag type but not single weapon kinds, and 16 stands for a
    // number outside those the factory builds.
    EXPECT_EQ(factory->Get(FleetWeaponFlag::None), nullptr);
    EXPECT_EQ(factory->Get(FleetWeaponFlag::All), nullptr);
    EXPECT_EQ(factory->Get(static_cast<FleetWeaponFlag>(16)), nullptr);
    auto* t = factory->Get(FleetWeaponFlag::Beam);
    ASSERT_NE(t, nullptr);
    EXPECT_NE(t->gameObject().GetComponent<FleetWeaponBeam>(), nullptr);
    auto& bone = scene->CreateObject("Bone");
    bone.transform().SetLocalPosition({3, 2, 0});
    t->gameObject().GetComponent<FleetWeaponBeam>()->AttachTo(&bone.transform());
    EXPECT_EQ(t->parent(), &bone.transform());
    // The weapon sits on the bone without an offset, so its world x is the bone's 3.
    EXPECT_NEAR(t->position().x, 3, 1e-5);
    // Returning switches the object off and makes it available again, even though it was parented
    // to a bone.
    factory->Despawn(t);
    EXPECT_FALSE(t->gameObject().activeSelf());
    EXPECT_EQ(factory->Get(FleetWeaponFlag::Beam), t);   // the pool hands the same object out again
}

std::string ReadContent(const std::string& file) {
    std::ifstream in(::testsupport::SourceDir() / "content" / file);
    // A file that cannot be opened gives an empty string and no error, so callers have to check
    // the parsed result.
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The sample pack as the client loads it: every weapon kind mounts its effects for the sample weapons, a
// raid entry exists for each, the banner skeleton carries its events and its caption is in both languages.
TEST_F(FleetWeaponTest, TheSampleContentEquipsEveryWeaponKindAndTheBanner) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's cache.
    const fs::path cache = fs::temp_directory_path() / ("norvik_weapon_cache_" + std::to_string(::getpid()));
    auto& assets = world.Service<engine::AssetSystem>();
    engine::AssetSettings settings;
    settings.contentFolder = ::testsupport::SourceDir() / "content";
    settings.cacheFolder = cache;
    ASSERT_TRUE(assets.Configure(settings));
    // Emptied first, so that a projectile appearing on the probe can only come from the content
    // pack's own settings.
    FleetWeaponFactory::ApplySettings(engine::json::Parse(R"({"repeater": {"vfx": []}})").value());
    factory = &scene->CreateObject("SampleFactory").AddComponent<FleetWeaponFactory>();
    // The new factory must have replaced the fixture's as the instance before weapons are taken
    // from it.
    ASSERT_EQ(FleetWeaponFactory::Instance(), factory);
    auto& probe = Weapon(FleetWeaponFlag::Repeater, 2101);
    // The settings load over several frames, so the world is run until the probe has its
    // projectile.
    ASSERT_TRUE(world.RunUntil([&] { return !probe.ProjectileTemplate().empty(); }, 10));
    struct Case {
        FleetWeaponFlag kind;
        int weaponId;
        bool beam;
    };
    for (const Case& c : {Case{FleetWeaponFlag::Repeater, 2101, false}, Case{FleetWeaponFlag::Ballista, 2201, false},
                          Case{FleetWeaponFlag::Beam, 2301, true}, Case{FleetWeaponFlag::Railgun, 2402, false}}) {
        SCOPED_TRACE(c.weaponId);
        auto& weapon = Weapon(c.kind, c.weaponId);
        EXPECT_FALSE(weapon.IsRaid());
        // A beam has to have a laser, the other kinds a projectile.
        EXPECT_EQ(c.beam ? weapon.LaserTemplate().empty() : weapon.ProjectileTemplate().empty(), false);
        // Raid ids are 9000 plus the flag's number, so the entries in the content have to follow
        // that scheme.
        auto& raid = Weapon(c.kind, 9000 + static_cast<int>(c.kind));
        EXPECT_TRUE(raid.IsRaid());
    }
    auto& a = Target("A", 10);
    auto& beam = Weapon(FleetWeaponFlag::Beam, 2301);
    FireRecorded(beam, {Fire(a, 12)});
    world.Advance(1.5f);
    // One target at six hits, as with the test settings.
    EXPECT_EQ(Of("impact").size(), 6u);
    EXPECT_EQ(Sources("sfx_beam_close"), 1);

    auto descriptor = assets.LoadAssetAsync<engine::SkeletonDescriptor>(WarBattleHUD::kBannerSkeleton);
    // Loading is asynchronous; the result may only be read once the handle is done and has
    // succeeded.
    ASSERT_TRUE(world.RunUntil([&] { return descriptor.IsDone(); }, 10));
    ASSERT_TRUE(descriptor.Succeeded());
    const auto banner = engine::SkeletonData::FromJson(descriptor.Result()->json);
    ASSERT_TRUE(banner);
    const auto* msgOn = banner->FindAnimation(WarBattleHUD::kBannerAnimation);
    ASSERT_NE(msgOn, nullptr);
    // The banner's text is switched by these two events, so a skeleton without them would parse
    // but fail here.
    EXPECT_NE(banner->FindEvent("text_on"), nullptr);
    EXPECT_NE(banner->FindEvent("text_off"), nullptr);
    for (const char* lang : {"en", "ko"}) {
        const auto terms = engine::json::Parse(ReadContent(std::string("Table/") + lang + "/info_term.json"));
        ASSERT_TRUE(terms);
        EXPECT_FALSE(engine::json::GetString(*terms, "term.msg_battle_start").empty()) << lang;
    }
    // Released only after the last use of the loaded descriptor.
    assets.Release(descriptor);
    std::error_code ec;
    // The error code form does not throw, so a cache folder that cannot be deleted does not fail
    // the test.
    fs::remove_all(cache, ec);
}

} // namespace
} // namespace battletest
