/*
 * Checks playback timing, volume and looping of an audio source with no sound device, through a
 * silent backend that only keeps track of voices. The world advances 0.1 s a step, so each
 * expected time is a number of steps times 0.1. The fixture's clips have a length and no samples,
 * which is enough for voices to start, wrap and end.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/routine/Routine.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Shortcuts.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct AudioSourceTest : ::testing::Test {
    engine::testing::TestWorld world{0.1f};
    Scene* scene = nullptr;
    AudioSource* source = nullptr;
    // Lasts 0.35 s, between two frame ends, so it is still playing after three steps and over
    // after four.
    AudioClipPtr click = AudioClip::Create("click", 0.35f);
    AudioClipPtr music = AudioClip::Create("music", 1.0f);

    void SetUp() override {
        SceneRegistry::Register("Audio", [](Scene&) {});
        scene = world.Scenes().LoadScene("Audio");
        source = &scene->CreateObject("speaker").AddComponent<AudioSource>();
    }
    // The cast is unchecked and holds only while the test world runs on the silent backend.
    SilentAudioBackend& Silent() { return static_cast<SilentAudioBackend&>(AudioSystem::Current().Backend()); }
};

TEST_F(AudioSourceTest, OneShotEndsOnTimeOnRealTime) {
    source->PlayOneShot(click, 0.5f);
    EXPECT_TRUE(source->isPlaying());
    Time::SetTimeScale(0);  // audio runs on real time
    world.Step(3);
    EXPECT_TRUE(source->isPlaying());
    world.Step(1);  // 0.4 s >= 0.35 s
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Silent().VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, PlayRunsTheClipOnceOrLoopsWrappingTime) {
    source->SetClip(music);
    source->Play();
    world.Step(5);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4);
    // Ten steps reach the clip's full 1.0 s; without looping the source stops and its time returns
    // to 0.
    world.Step(5);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0);

    source->SetLoop(true);
    source->Play();
    // 1.3 s into a clip of 1.0 s, so the looping time wraps to 0.3.
    world.Step(13);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.3f, 1e-4);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    world.Step(4);
    source->UnPause();
    EXPECT_NEAR(source->time(), 0.3f, 1e-4);
    world.Step(1);
    EXPECT_NEAR(source->time(), 0.4f, 1e-4);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

// The clip is held by value, but the source and the result are references, so both must outlive
// the routine.
Routine WaitForClip(AudioSource& source, AudioClipPtr clip, double& endedAt) {
    source.SetClip(clip);
    source.Play();
    auto ended = Until([&source] { return !source.isPlaying(); });
    co_await ended;
    endedAt = World::Current()->Time().unscaledTime;
}

TEST_F(AudioSourceTest, RoutineWaitsForTheClipHeadless) {
    auto& host = scene->CreateObject("host").AddComponent<AudioSource>();
    // The value -1 remains if the routine never gets past its wait.
    double endedAt = -1;
    host.StartRoutine(WaitForClip(*source, music, endedAt));
    world.Step(12);
    EXPECT_NEAR(endedAt, 1.0, 1e-4);
}

TEST_F(AudioSourceTest, VolumeMuteAndFadeReachTheVoiceAndDisableStops) {
    source->SetClip(music);
    source->SetLoop(true);
    source->SetVolume(0.8f);
    source->Play();
    source->PlayOneShot(click, 0.5f);
    // Voice ids count up from 1 in a fresh backend, so these rely on Play coming before
    // PlayOneShot.
    VoiceId main = 1, shot = 2;
    ASSERT_NE(Silent().FindVoiceParams(main), nullptr);
    EXPECT_FLOAT_EQ(Silent().FindVoiceParams(main)->volume, 0.8f);
    // The shot's own volume is multiplied by the source's: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(Silent().FindVoiceParams(shot)->volume, 0.4f);
    source->SetMute(true);
    EXPECT_FLOAT_EQ(Silent().FindVoiceParams(main)->volume, 0);
    source->SetMute(false);
    // Linear easing makes the halfway value predictable: 0.8 falls to 0.4 after 0.5 s of the
    // one-second fade.
    DOFade(*source, 0, 1).SetEase(Ease::Linear);
    world.Step(5);
    EXPECT_NEAR(source->volume(), 0.4f, 1e-4);
    EXPECT_NEAR(Silent().FindVoiceParams(main)->volume, 0.4f, 1e-4);
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Silent().VoiceCount(), 0u);
    // Enabled again with play-on-awake, it starts over.
    source->gameObject().SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0);
}

TEST_F(AudioSourceTest, PitchSpeedsPlaybackAndSamplesGiveTheLength) {
    // The sample count covers both channels: 44100 / 2 = 22050 frames, which is 1.0 s at 22050 Hz.
    AudioClip pcm("pcm", std::vector<float>(44100, 0.0f), 22050, 2);
    EXPECT_FLOAT_EQ(pcm.length(), 1.0f);
    source->SetClip(music);
    source->SetPitch(2);
    source->Play();
    // At pitch 2 the one-second clip is through after 0.5 s, which is five steps.
    world.Step(5);
    EXPECT_FALSE(source->isPlaying());
    source->SetClip(nullptr);
    // Without a clip, Play starts nothing and the source stays stopped.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

} // namespace
