/*
 * Flies projectiles and draws lasers and beams on the manual clock, checking positions, callback
 * order and timing. A mover is built by Projectile, gets its callbacks from Flight, and is then
 * played and stepped until it stops; Flight holds what was called and when. The laser and beam
 * tests feed end points through SetData and read the line renderer back, with frames stepped in
 * between where the component updates itself per frame. Time tolerances are a little over one 0.02
 * s frame, because a callback can only come on a frame.
 */
#include "EffectsFixture.h"

#include "battle/F2DLaser.h"
#include "battle/F2DProjectile.h"

#include "engine/anim/LineRenderer.h"
#include "engine/assets/AssetSystem.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Quaternion.h"

#include <string>
#include <vector>

namespace battletest {
namespace {

using F2DProjectileTest = EffectsFixture;

// Names and times are pushed together, so times[1] is the moment of events[1]. The callbacks hold
// this object's address, so it must stay in place until the mover has stopped calling.
struct Flight {
    std::vector<std::string> events;
    std::vector<double> times;
    void Record(F2DMoverBase& mover, engine::testing::TestWorld& world) {
        mover.SetCallbackPlay([this, &world] { Add("play", world); });
        mover.SetCallbackHit([this, &world] { Add("hit", world); });
        mover.SetCallbackCompleted([this, &world] { Add("completed", world); });
    }
    void Add(const char* what, engine::testing::TestWorld& world) {
        events.emplace_back(what);
        times.push_back(world.Time().time);
    }
};

// Sets up a flight of 10 units in 0.4 s, which is 25 units a second for a shot at constant speed.
// Callbacks and Play are left to the caller, who must register before playing to catch the play
// event.
F2DProjectileMover& Projectile(engine::Scene& scene, FleetWeaponFlag kind) {
    auto& go = scene.CreateObject("projectile");
    auto& mover = go.AddComponent<F2DProjectileMover>();
    mover.WeaponKind = kind;
    mover.TargetPosition = {10, 0, 0};
    mover.Duration = 0.4f;
    return mover;
}

TEST_F(F2DProjectileTest, RepeaterHitsAtTheTargetAndFliesAsFarAgainBeforeItCompletes) {
    auto& mover = Projectile(*scene, FleetWeaponFlag::Repeater);
    Flight flight;
    flight.Record(mover, world);
    const double start = world.Time().time;
    mover.Play();
    EXPECT_TRUE(mover.IsPlaying);
    world.Advance(0.2);
    EXPECT_EQ(flight.events, (std::vector<std::string>{"play"}));
    // 0.42 s in all, one frame past the arrival at 0.4 s, so the hit is in but the flight goes on.
    world.Advance(0.22);
    ASSERT_EQ(flight.events, (std::vector<std::string>{"play", "hit"}));
    EXPECT_NEAR(flight.times[1] - start, 0.4, 0.021);
    EXPECT_TRUE(mover.IsPlaying);
    world.Advance(0.4);
    ASSERT_EQ(flight.events, (std::vector<std::string>{"play", "hit", "completed"}));
    // The second leg takes another 0.4 s at the same speed, ending at 0.8 s and x = 20.
    EXPECT_NEAR(flight.times[2] - start, 0.8, 0.021);
    EXPECT_FALSE(mover.IsPlaying);
    EXPECT_NEAR(mover.transform().position().x, 20, 1e-3f) << "as far past the target as the start lay before it";
}

TEST_F(F2DProjectileTest, BallistaAndRailgunHitAndCompleteTogetherAtTheEnd) {
    for (auto kind : {FleetWeaponFlag::Ballista, FleetWeaponFlag::Railgun}) {
        SCOPED_TRACE(static_cast<int>(kind));
        auto& mover = Projectile(*scene, kind);
        Flight flight;
        flight.Record(mover, world);
        const double start = world.Time().time;
        mover.Play();
        bool rose = false;
        // The one-second limit ends the loop even if a mover never clears IsPlaying.
        while (mover.IsPlaying && world.Time().time - start < 1.0) {
            world.Step();
            // Latched on every frame, since the height lies in mid-flight and is not there to read
            // at the end.
            rose = rose || mover.transform().position().y > 0.1f;
            // IsPlaying is tested again because the step just made may have ended the flight; the
            // first half unit is skipped as well.
            if (kind == FleetWeaponFlag::Ballista && mover.IsPlaying && mover.transform().position().x > 0.5f) {
                // Points along its arc: forward leans up on the way out.
                const auto forward = engine::Quaternion::Euler(mover.transform().localEulerAngles()) * engine::Vector3{0, 0, 1};
                // Only the x part is compared: the target lies along +x.
                EXPECT_GT(forward.x, 0.0f);
            }
        }
        EXPECT_EQ(flight.events, (std::vector<std::string>{"play", "hit", "completed"}));
        EXPECT_NEAR(flight.times[1] - start, 0.4, 0.021);
        // Exact equality holds because both callbacks read the clock within one frame.
        EXPECT_EQ(flight.times[1], flight.times[2]);
        EXPECT_EQ(rose, kind == FleetWeaponFlag::Ballista) << "only the ballista arcs";
        EXPECT_NEAR(mover.transform().position().x, 10, 1e-3f);
    }
    auto& beam = Projectile(*scene, FleetWeaponFlag::Beam);
    Flight flight;
    flight.Record(beam, world);
    // Set by hand so that Play clearing it can be seen.
    beam.IsPlaying = true;
    beam.Play();
    EXPECT_FALSE(beam.IsPlaying);
    EXPECT_TRUE(flight.events.empty()) << "a kind without a flight only clears IsPlaying";
}

TEST_F(F2DProjectileTest, LaserDrawsToItsEndPointAndSwitchesWithItsEffects) {
    auto& go = scene->CreateObject("laser");
    auto& line = go.AddComponent<engine::LineRenderer>();
    auto& effect = scene->CreateObject("glow", &go).AddComponent<engine::ParticleSystem>();
    // Kept from starting by itself, so a playing glow shows that the laser started it.
    effect.main.playOnAwake = false;
    auto& hit = scene->CreateObject("hit");
    auto& laser = go.AddComponent<F2DLaser>();
    laser.HitEffect = &hit;
    laser.MainTextureLength = 0.5f;
    world.Step();
    laser.SetData({0, 0, 8});
    world.Step();
    ASSERT_EQ(line.positionCount(), 2);
    EXPECT_EQ(line.GetPosition(1), (engine::Vector3{0, 0, 8}));
    EXPECT_EQ(hit.transform().position(), (engine::Vector3{0, 0, 8}));
    // Texture length 0.5 times the distance 8 gives 4.
    EXPECT_FLOAT_EQ(laser.Length.x, 4);
    EXPECT_TRUE(effect.isPlaying());
    // The texture scale is read one frame after the length it is taken from.
    world.Step();
    EXPECT_EQ(line.material.GetTextureScale("_MainTex"), (engine::Vector2{4, 1}));

    laser.DisablePrepare();
    EXPECT_FALSE(line.enabled());
    EXPECT_FALSE(effect.isPlaying());
    // The new end point is kept while the laser is off, but the line still shows 8. After
    // EnablePrepare the next frame draws to 2 without a second SetData.
    laser.SetData({0, 0, 2});
    world.Step();
    EXPECT_EQ(line.GetPosition(1), (engine::Vector3{0, 0, 8})) << "switched off: not updated";
    laser.EnablePrepare();
    world.Step();
    EXPECT_TRUE(line.enabled());
    EXPECT_EQ(line.GetPosition(1), (engine::Vector3{0, 0, 2}));
}

TEST_F(F2DProjectileTest, BeamAnimatesItsFramesWhileOutAndStopsWhenReturned) {
    // Registers a prefab under a path so that the pool can build the beam by name, with three
    // frames 0.1 s apart.
    engine::AssetSystem::Get().RegisterPrefab("Battle/Test/Beam", [](engine::Scene& s, engine::GameObject* p) -> engine::GameObject& {
        auto& go = s.CreateObject("beam", p);
        go.AddComponent<engine::LineRenderer>();
        auto& beam = go.AddComponent<F2DBeam>();
        beam.m_beamFrames = {"f0", "f1", "f2"};
        beam.m_frameStep = 0.1f;
        return go;
    });
    auto* t = Pool().Spawn("Battle/Test/Beam", {}, {}, nullptr);
    ASSERT_NE(t, nullptr);
    auto* beam = t->gameObject().GetComponent<F2DBeam>();
    EXPECT_EQ(beam->Line()->material.mainTexture, "f0");
    // Spawning already shows f0, so the counter stands at the frame to show next.
    EXPECT_EQ(beam->FrameNo(), 1);
    const int timer = beam->FrameTimerId();
    ASSERT_NE(timer, -1);
    std::vector<std::string> shown;
    // 15 frames make 0.3 s, enough for the two timer calls that show f1 and f2. Only changes are
    // noted, so a texture held over several frames appears once.
    for (int i = 0; i < 15; ++i) {
        world.Step();
        if (shown.empty() || shown.back() != beam->Line()->material.mainTexture) shown.push_back(beam->Line()->material.mainTexture);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"f0", "f1", "f2"})) << "frames minus one calls";
    Pool().Despawn(*t);
    // Returning resets the counter and drops the timer id, so the next use starts from f0.
    EXPECT_EQ(beam->FrameNo(), 0);
    EXPECT_EQ(beam->FrameTimerId(), -1);

    bool heard = false;
    // The pool reuses the same object, so the beam pointer from the first spawn is valid here.
    t = Pool().Spawn("Battle/Test/Beam", {}, {}, nullptr);
    // The callback runs inside SetData with the end point, hence the check without a step.
    beam->SetData({0, 0, 5}, [&](engine::Vector3 at) { heard = at == engine::Vector3{0, 0, 5}; });
    EXPECT_TRUE(heard);
    EXPECT_FLOAT_EQ(beam->BeamLength(), 5);
    EXPECT_EQ(beam->Line()->GetPosition(1), (engine::Vector3{0, 0, 5}));
}

} // namespace
} // namespace battletest
