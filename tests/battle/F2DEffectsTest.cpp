/*
 * Runs the effect and sound controllers on the fixture's manual clock and checks when pooled
 * objects go back, what they carry over between uses and which settings reach them. Objects are
 * spawned through a controller, time is moved by Step or Advance, and the pool's spawned count or
 * the component's own state is read afterwards. Timers and the pool are shared by everything in a
 * test, so the counts are totals over all effects still out, and each test has to account for its
 * earlier spawns.
 */
#include "EffectsFixture.h"

#include "battle/FxDamagePoint.h"
#include "battle/FxIntro.h"
#include "core/SoundPlayers.h"
#include "player/PlayerSetting.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"

namespace battletest {
namespace {

using F2DEffectsTest = EffectsFixture;

TEST_F(F2DEffectsTest, SpawnedEffectsGoBackOnTheirTimerAndAnExplicitReturnCancelsIt) {
    auto* number = Vfx().FxDamagePoint({1, 2, 0});
    ASSERT_NE(number, nullptr);
    auto& t = number->transform();
    EXPECT_TRUE(Pool().IsSpawned(t));
    EXPECT_EQ(t.position(), (engine::Vector3{1, 2, 0}));
    EXPECT_EQ(t.localEulerAngles(), engine::Vector3::Zero()) << "pool spawns are not turned";
    // Brackets the return time: 0.1 s before it the number is still out, and 0.15 s later, 0.05 s
    // past it, it is back. Both margins are wider than the 0.02 s frame, so frame rounding cannot
    // decide the result.
    world.Advance(WarBattleEffects::NUMBER_SECONDS - 0.1);
    EXPECT_TRUE(Pool().IsSpawned(t));
    world.Advance(0.15);
    EXPECT_FALSE(Pool().IsSpawned(t));
    EXPECT_FALSE(t.gameObject().activeSelf());

    // Returned early and taken again: the first use's timer must not return the second use.
    Vfx().Explosion({0, 0, 0});
    // The number above has already returned, so the explosion is the only object out.
    ASSERT_EQ(Pool().SpawnedCount(), 1u);
    auto* first = Vfx().Spawn(std::string(WarBattleEffects::SHOCK_BOMB), nullptr, {}, {});
    ASSERT_NE(first, nullptr);
    // The bomb has to outlast these 1.5 s, or its timer would be gone before the early return is
    // tried.
    world.Advance(1.5);
    auto* despawn = first->gameObject().GetComponent<F2DDespawn>();
    // The id is saved before the return so that this very timer can still be looked up afterwards.
    const int armed = despawn->TimerId();
    ASSERT_NE(Timer().FindTimer(armed), nullptr);
    despawn->Despawn();
    EXPECT_FALSE(Pool().IsSpawned(*first));
    // Removing a timer takes effect when the next frame begins, so the lookup needs one step
    // first.
    world.Step();
    EXPECT_EQ(Timer().FindTimer(armed), nullptr) << "returning cancels the armed timer";
    // The pool hands back the same object, which is what makes a leftover timer from the first use
    // dangerous to the second.
    auto* again = Vfx().Spawn(std::string(WarBattleEffects::SHOCK_BOMB), nullptr, {}, {});
    EXPECT_EQ(again, first);
    world.Advance(1.0);  // past the first use's return time
    EXPECT_TRUE(Pool().IsSpawned(*again));
    // Now 2.1 s into the second use, so its own timer has returned it.
    world.Advance(1.1);
    EXPECT_FALSE(Pool().IsSpawned(*again));
    // The explosion returned on its own meanwhile.
    EXPECT_EQ(Pool().SpawnedCount(), 0u);
}

TEST_F(F2DEffectsTest, LoopingSoundStaysOutAndOneShotsFollowTheExplosionDelay) {
    auto clip = engine::AudioClip::Create("boom", 0.5f);
    auto* looping = Sfx().Spawn(clip, {3, 0, 0}, true, nullptr);
    ASSERT_NE(looping, nullptr);
    EXPECT_EQ(looping->clip(), clip);
    EXPECT_FALSE(looping->loop()) << "the loop argument is the caller's to apply";
    looping->SetLoop(true);
    looping->Play();
    // A one-shot would have been returned after SOUND_SECONDS; the looping source must still be
    // out half a second later.
    world.Advance(WarBattleEffects::SOUND_SECONDS + 0.5);
    EXPECT_TRUE(Pool().IsSpawned(looping->transform()));

    Sfx().m_explosion = {clip};
    Sfx().m_explosionDelay = 0.5f;
    // 0.6 s is longer than the 0.5 s delay, so the next explosion may sound. Playing it puts the
    // timer back to 0, and the second call in the same frame is therefore dropped. The count of 2
    // is the looping sound plus that one explosion.
    world.Advance(0.6);
    Sfx().Explosion({});
    EXPECT_EQ(Pool().SpawnedCount(), 2u);
    EXPECT_FLOAT_EQ(Sfx().TimerExplosion(), 0);
    Sfx().Explosion({});  // too soon after the last
    EXPECT_EQ(Pool().SpawnedCount(), 2u);
    Sfx().m_heroSkill.clear();
    Sfx().HeroSkill({});  // no clips: nothing
    EXPECT_EQ(Pool().SpawnedCount(), 2u);
}

TEST_F(F2DEffectsTest, BattleSoundsTakeTheEffectSettingsAndFollowTheMixer) {
    auto& mixerObject = scene->CreateObject("Mixer");
    auto& mixer = mixerObject.AddComponent<AudioMixerController>();
    // Both settings are stored before the spawns because a sound reads them when it is enabled.
    Player::PlayerSetting::SetIsEffectMute(true);
    Player::PlayerSetting::SetEffectVolume(0.4f);
    auto* a = Sfx().Spawn(engine::AudioClip::Create("a", 1), {}, false, nullptr);
    auto* b = Sfx().Spawn(engine::AudioClip::Create("b", 1), {}, false, nullptr);
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->mute()) << "enabled while the effect mute is on";
    EXPECT_FLOAT_EQ(a->volume(), 0.4f);
    EXPECT_EQ(F2DSound::LiveCount(), 2u);

    // The mixer passes changes on to sounds that are already out, through the live list.
    mixer.SetEffectVolume(0.7f);
    mixer.SetEffectMute(false);
    EXPECT_FLOAT_EQ(a->volume(), 0.7f);
    EXPECT_FLOAT_EQ(b->volume(), 0.7f);
    EXPECT_FALSE(b->mute());

    Pool().Despawn(b->transform());
    EXPECT_EQ(F2DSound::LiveCount(), 1u) << "a returned sound leaves the list";
    // With b off the list it keeps the 0.7 it had, while a moves to 0.2.
    mixer.SetEffectVolume(0.2f);
    EXPECT_FLOAT_EQ(b->volume(), 0.7f);
    EXPECT_FLOAT_EQ(a->volume(), 0.2f);
}

// Counts how often each of its systems was started.
int Playing(const std::vector<engine::Ref<engine::ParticleSystem>>& list) {
    int n = 0;
    // An entry adds 1 only if it is playing at this moment; a reference whose object is gone adds
    // 0.
    for (auto& ref : list) n += ref && ref->isPlaying() ? 1 : 0;
    return n;
}

TEST_F(F2DEffectsTest, SkillEffectsAndEntrancesRebuildTheirParticleListsOnEveryUse) {
    auto* hit = Vfx().Spawn(std::string(WarBattleEffects::SKILL_HIT), nullptr, {}, {});
    ASSERT_NE(hit, nullptr);
    auto* skill = hit->gameObject().GetComponent<F2DSkill>();
    ASSERT_NE(skill, nullptr);
    skill->Play();
    // Appending instead of rebuilding would leave two entries for the one particle system.
    skill->Play();
    EXPECT_EQ(skill->ParticleList().size(), 1u) << "the list is not grown by a second play";
    EXPECT_EQ(Playing(skill->ParticleList()), 1);
    skill->Despawn();
    EXPECT_FALSE(Pool().IsSpawned(*hit));

    // A fantasy effect sets its colour change instead.
    auto& fantasy = scene->CreateObject("fantasy");
    // The colour change sits on a child object, so Play has to find it below the effect.
    auto& change = scene->CreateObject("change", &fantasy).AddComponent<FxColorChange>();
    auto& fx = fantasy.AddComponent<F2DSkill>();
    fx.m_kind = F2DSkill::Kind::Fantasy;
    fx.Play();
    EXPECT_FLOAT_EQ(change.colorValue, 1);
    EXPECT_TRUE(change.isChange);

    // Both kinds switch the child on, but only the fleet intro gathers and starts particle
    // systems; for a raid the list stays empty.
    for (bool raid : {false, true}) {
        SCOPED_TRACE(raid ? "raid" : "fleet");
        auto& fleet = scene->CreateObject("fleet");
        auto& child = scene->CreateObject("intro", &fleet);
        child.SetActive(false);
        // With playOnAwake off, a playing system can only have been started by Play, not by the
        // child becoming active.
        child.AddComponent<engine::ParticleSystem>().main.playOnAwake = false;
        auto& intro = fleet.AddComponent<FxIntro>();
        intro.m_isRaid = raid;
        intro.m_child = &child;
        intro.Play();
        intro.Play();
        EXPECT_TRUE(child.activeSelf());
        EXPECT_EQ(intro.ParticleList().size(), raid ? 0u : 1u);
        EXPECT_EQ(Playing(intro.ParticleList()), raid ? 0 : 1);
    }
}

TEST_F(F2DEffectsTest, RandomVariationScalesFromTheCreatedSizeAndTurnsAboutZ) {
    auto& go = scene->CreateObject("random");
    // Kept inactive while it is set up, so the first draw happens at the enable below with the
    // ranges in place.
    go.SetActive(false);
    go.transform().SetLocalScale({2, 2, 2});
    auto& r = go.AddComponent<F2DRandomize>();
    r.m_randomScale = r.m_randomRotation = true;
    r.m_minScale = 0.5f;
    r.m_maxScale = 1.0f;
    r.m_minRotation = 10;
    r.m_maxRotaion = 20;
    go.SetActive(true);
    // The created size 2 times 0.5..1.0 gives 1..2 on every enable. Scaling the last drawn size
    // instead would shrink it step by step: 2, then 1.4, then 0.98, below the lower bound.
    for (int i = 0; i < 3; ++i) {
        const auto s = go.transform().localScale().x;
        EXPECT_GE(s, 1.0f);
        EXPECT_LE(s, 2.0f) << "from the size at creation, not the last drawn one";
        go.SetActive(false);
        go.SetActive(true);
    }
    // Unlike the scale, turns build on the previous angle, so draws of 15 degrees would end at 60.
    const float z = go.transform().localEulerAngles().z;
    EXPECT_GE(z, 40.0f);  // four enables, each adding 10..20 degrees
    EXPECT_LE(z, 80.0f);
}

} // namespace
} // namespace battletest
