/*
 * Checks how the backend tracks voices: their time, their end and how many count as audible. Time
 * is passed in through Advance, so no test waits for real playback. Each test opens a fresh
 * backend.
 */
#include "engine/window/MixerAudioBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace engine;
using namespace engine::window;

namespace {

struct MixerAudioBackendTest : ::testing::Test {
    void SetUp() override {
        // The dummy driver is a device that always opens and plays nowhere.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Must follow setenv, since SDL reads the driver name when audio is initialised.
        backend = MixerAudioBackend::Open();
        ASSERT_NE(backend, nullptr);
    }
    static AudioClipPtr Tone(float seconds) {
        const int rate = 22050;
        // The sample count is cut to a whole number: 0.25 s gives 5512 samples, not 5512.5, so
        // that clip is slightly shorter than asked.
        std::vector<float> samples(static_cast<size_t>(seconds * rate));
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.2f * std::sin(static_cast<float>(i) * 0.1f);
        return std::make_shared<AudioClip>("tone", std::move(samples), rate, 1);
    }
    std::unique_ptr<MixerAudioBackend> backend;
};

TEST_F(MixerAudioBackendTest, VoicesKeepTheirTimeAndOnlyClipsWithSamplesAreHeard) {
    struct Case {
        const char* name;
        AudioClipPtr clip;
        size_t audible;
    };
    // A clip without samples still runs its full time as a voice; it just never counts as audible.
    const Case cases[] = {
        {"clip with samples", Tone(0.5f), 1},
        {"clip with a length only", AudioClip::Create("silent", 0.5f), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const VoiceId id = backend->StartVoice(c.clip, 0, {});
        ASSERT_NE(id, 0u);
        EXPECT_EQ(backend->AudibleVoiceCount(), c.audible);
        backend->Advance(0.3f);
        EXPECT_TRUE(backend->IsVoicePlaying(id));
        EXPECT_NEAR(backend->VoiceTime(id), 0.3f, 1e-4);
        // 0.6 s in total passes the 0.5 s length, so the voice ends by itself and leaves the
        // audible count at zero for the next case.
        backend->Advance(0.3f);
        EXPECT_FALSE(backend->IsVoicePlaying(id));
        EXPECT_EQ(backend->AudibleVoiceCount(), 0u);
    }
}

TEST_F(MixerAudioBackendTest, StoppedPausedAndLoopingVoices) {
    const VoiceId stopped = backend->StartVoice(Tone(1), 0, {});
    backend->StopVoice(stopped);
    EXPECT_FALSE(backend->IsVoicePlaying(stopped));
    EXPECT_EQ(backend->AudibleVoiceCount(), 0u);

    VoiceParams loop;
    loop.loop = true;
    const VoiceId looping = backend->StartVoice(Tone(0.25f), 0, loop);
    const VoiceId paused = backend->StartVoice(Tone(0.25f), 0, {});
    // Paused before any time passes, so it stays at 0 and does not end, though 0.6 s exceeds its
    // length.
    backend->SetVoicePaused(paused, true);
    backend->Advance(0.6f);
    EXPECT_TRUE(backend->IsVoicePlaying(looping));
    // Two full rounds of about 0.25 s leave 0.1 s of the 0.6 s; the tolerance covers the clip's
    // cut-off half sample, counted twice.
    EXPECT_NEAR(backend->VoiceTime(looping), 0.1f, 1e-3);
    EXPECT_TRUE(backend->IsVoicePlaying(paused));
    EXPECT_NEAR(backend->VoiceTime(paused), 0, 1e-6);
    // The looping and the paused voice: pausing does not take a voice out of the count, stopping
    // does.
    EXPECT_EQ(backend->AudibleVoiceCount(), 2u);
}

} // namespace
