/*
 * Steps particle systems and an animator through a test world and checks their clocks and states.
 * An empty scene is registered and loaded before each test, and time passes only when a test calls
 * Advance or Step, so the expected times can be worked out by hand.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct ParticleSystemTest : ::testing::Test {
    engine::testing::TestWorld world{0.1f};
    Scene* scene = nullptr;
    void SetUp() override {
        SceneRegistry::Register("Particles", [](Scene&) {});
        scene = world.Scenes().LoadScene("Particles");
    }
};

TEST_F(ParticleSystemTest, OneTimeSystemEndsAfterDurationAndLifetimeLoopingOneDoesNot) {
    auto& go = scene->CreateObject("fx");
    auto& once = go.AddComponent<ParticleSystem>();
    once.main.loop = false;
    once.main.duration = 0.5f;
    once.main.startLifetime = 0.3f;
    once.Play(false);
    auto& child = scene->CreateObject("child", &go).AddComponent<ParticleSystem>();
    child.main.loop = true;
    child.main.duration = 0.2f;
    EXPECT_TRUE(once.isPlaying());
    // The system emits for 0.5 s and its last particle lives 0.3 s longer, so it ends at 0.8 s. At
    // 0.75 s it still plays with its time held at 0.5; at 0.85 s it is over. The looping child is
    // then 0.05 s into a round of 0.2 s.
    world.Advance(0.75);
    EXPECT_TRUE(once.isPlaying());
    EXPECT_NEAR(once.time(), 0.5f, 1e-4);
    world.Advance(0.1);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(child.isPlaying());
    EXPECT_NEAR(child.time(), 0.05f, 0.011);

    // Stopping lets the last particles live out; clearing drops them.
    child.main.startLifetime = 1;
    go.GetComponent<ParticleSystem>()->Play();
    // Stop is called on the parent only, and the child has to stop with it.
    go.GetComponent<ParticleSystem>()->Stop();
    EXPECT_FALSE(child.isPlaying());
    EXPECT_TRUE(child.IsAlive());
    world.Advance(0.5);
    EXPECT_TRUE(child.IsAlive());
    child.Clear();
    EXPECT_FALSE(child.IsAlive());
}

TEST_F(ParticleSystemTest, AnimatorKeepsParametersAndStateTime) {
    auto& animator = scene->CreateObject("anim").AddComponent<Animator>();
    animator.SetInteger("tier", 3);
    animator.SetBool("open", true);
    animator.SetTrigger("hit");
    EXPECT_EQ(animator.GetInteger("tier"), 3);
    EXPECT_TRUE(animator.GetBool("open"));
    EXPECT_FALSE(animator.GetBool("unknown"));
    EXPECT_TRUE(animator.ConsumeTrigger("hit"));
    EXPECT_FALSE(animator.GetTrigger("hit"));
    animator.stateLength = 2;
    animator.speed = 0.5f;
    // Starting halfway into a state of 2 s gives 1.0 s. Four steps of 0.1 s at half speed add 0.2
    // s, which makes 1.2 s, or 0.6 of the length.
    animator.Play("Open", -1, 0.5f);
    world.Step(4);
    EXPECT_EQ(animator.CurrentStateName(), "Open");
    EXPECT_NEAR(animator.StateTime(), 1.2f, 1e-4);
    EXPECT_NEAR(animator.NormalizedTime(), 0.6f, 1e-4);
}

} // namespace
