/*
 * Computes clip lengths, keeps time for voices without producing sound, and ties an audio backend
 * to its world. The audio system starts with the silent backend and advances the current one from
 * a hook in the input phase, using unscaled time. Voices live in a map by id until they are
 * stopped or run past their end.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency, int channels)
    : m_name(std::move(name)), m_frequency(frequency), m_channels(channels), m_samples(std::move(samples)) {
    // Samples are interleaved across channels: 88200 samples in 2 channels at 44100 Hz last 1
    // second. The check avoids dividing by zero.
    if (m_frequency > 0 && m_channels > 0)
        m_length = static_cast<float>(m_samples.size()) / static_cast<float>(m_channels) / static_cast<float>(m_frequency);
}

VoiceId SilentAudioBackend::StartVoice(const AudioClipPtr& clip, float startTime, const VoiceParams& params) {
    if (!clip) return 0;
    float length = clip->length();
    // Also keeps every stored length above zero, which the fmod in Advance relies on.
    if (length <= 0) return 0;  // nothing to hear: ended at once
    VoiceId id = m_next++;
    m_voices[id] = Voice{length, std::clamp(startTime, 0.0f, length), params};
    return id;
}

void SilentAudioBackend::StopVoice(VoiceId id) { m_voices.erase(id); }

void SilentAudioBackend::SetVoicePaused(VoiceId id, bool paused) {
    if (auto it = m_voices.find(id); it != m_voices.end()) it->second.paused = paused;
}

void SilentAudioBackend::SetVoiceParams(VoiceId id, const VoiceParams& params) {
    if (auto it = m_voices.find(id); it != m_voices.end()) it->second.params = params;
}

void SilentAudioBackend::SeekVoice(VoiceId id, float time) {
    if (auto it = m_voices.find(id); it != m_voices.end()) it->second.time = std::clamp(time, 0.0f, it->second.length);
}

// A paused voice still counts as playing, since it stays in the map.
bool SilentAudioBackend::IsVoicePlaying(VoiceId id) const { return m_voices.count(id) != 0; }

float SilentAudioBackend::VoiceTime(VoiceId id) const {
    auto it = m_voices.find(id);
    return it == m_voices.end() ? 0.0f : it->second.time;
}

// The pointer leads into the stored voice, so it must not be kept after the voice stops or ends.
const VoiceParams* SilentAudioBackend::FindVoiceParams(VoiceId id) const {
    auto it = m_voices.find(id);
    return it == m_voices.end() ? nullptr : &it->second.params;
}

void SilentAudioBackend::Advance(float realSeconds) {
    for (auto it = m_voices.begin(); it != m_voices.end();) {
        Voice& v = it->second;
        // A negative pitch holds the voice still instead of running it backwards.
        if (!v.paused) v.time += realSeconds * std::max(0.0f, v.params.pitch);
        // Checked for paused voices too: one sought to its end is removed, or wrapped if it loops.
        if (v.time >= v.length) {
            if (v.params.loop) {
                // Keeps the overshoot: a 2 second loop that reaches 2.25 goes on from 0.25.
                v.time = std::fmod(v.time, v.length);
            } else {
                it = m_voices.erase(it);
                continue;
            }
        }
        ++it;
    }
}

AudioSystem::AudioSystem(World& world) : m_world(world), m_backend(std::make_unique<SilentAudioBackend>()) {
    // The hook looks up m_backend on each run, so a backend set later is advanced without a new
    // hook.
    m_hook = world.AddPhaseHook(FramePhase::Input, [this] { m_backend->Advance(m_world.Time().unscaledDeltaTime); });
}

// The hook captures this, so it must not outlive the system.
AudioSystem::~AudioSystem() { m_world.RemovePhaseHook(m_hook); }

AudioSystem& AudioSystem::Current() {
    World* world = World::Current();
    assert(world && "audio needs a world");
    return world->Service<AudioSystem>();
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // Null brings back the silent backend, so the hook can use m_backend unchecked.
    if (!backend) backend = std::make_unique<SilentAudioBackend>();
    m_backend = std::move(backend);
}

} // namespace engine
