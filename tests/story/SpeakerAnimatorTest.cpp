// The animated speaker portrait: shown and hidden by its layout, and switched between its idle and talking
// loops through the triggers its animator reads.
#include "tutorial/SpeakerAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using Norvik::SpeakerAnimator;

TEST(SpeakerAnimator, ShowsClosesAndFiresTheTriggerOfEachLoop) {
    engine::testing::TestWorld world{0.1f};
    engine::SceneRegistry::Register("Speaker", [](engine::Scene&) {});
    auto* scene = world.Scenes().LoadScene("Speaker");
    auto& go = scene->CreateObject("Speaker");
    auto& speaker = go.AddComponent<SpeakerAnimator>();
    auto& animator = go.AddComponent<engine::Animator>();
    speaker.m_animator = &animator;

    speaker.Close();
    EXPECT_FALSE(go.activeSelf());
    speaker.Close();
    EXPECT_FALSE(go.activeSelf());
    speaker.Show();
    EXPECT_TRUE(go.activeSelf());
    speaker.Show();
    EXPECT_TRUE(go.activeSelf());

    struct Case {
        const char* name;
        void (SpeakerAnimator::*play)();
        const char* fired;
        const char* notFired;
    };
    const Case cases[] = {
        {"talk", &SpeakerAnimator::PlayTalk, "talk", "idle"},
        {"idle", &SpeakerAnimator::PlayIdle, "idle", "talk"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        animator.ResetTrigger("idle");
        animator.ResetTrigger("talk");
        (speaker.*c.play)();
        EXPECT_TRUE(animator.ConsumeTrigger(c.fired));
        EXPECT_FALSE(animator.GetTrigger(c.notFired));
    }

    // Without an animator the portrait only shows and hides.
    speaker.m_animator = nullptr;
    speaker.PlayTalk();
    speaker.PlayIdle();
    EXPECT_FALSE(animator.GetTrigger("talk"));
    EXPECT_FALSE(animator.GetTrigger("idle"));
}

} // namespace
