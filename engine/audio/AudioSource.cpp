/*
 * Playback is one main voice plus a list of one-shots, started on the current world's audio
 * backend and remembered by voice id, with 0 for no main voice. An id can outlast its sound, so
 * questions about playback also ask the backend. A position set while nothing plays is kept in
 * `m_startTime` and used up by the next `Play`. Changes of volume, mute and pitch go at once to
 * the voices already running.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/World.h"

#include <algorithm>

namespace engine {

AudioSource::~AudioSource() = default;

AudioBackend& AudioSource::Backend() const { return AudioSystem::Current().Backend(); }

// Muting sends volume 0 instead of stopping the voice, so its play position goes on and unmuting
// brings back `m_volume`.
VoiceParams AudioSource::MainParams() const { return VoiceParams{m_loop, m_mute ? 0.0f : m_volume, m_pitch}; }

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == m_clip) return;
    if (m_voice) Backend().StopVoice(m_voice);
    m_voice = 0;
    m_paused = false;
    m_startTime = 0;
    m_clip = std::move(clip);
}

void AudioSource::Play() {
    auto& backend = Backend();
    if (m_voice) backend.StopVoice(m_voice);
    m_voice = 0;
    m_paused = false;
    if (!m_clip) return;
    m_voice = backend.StartVoice(m_clip, m_startTime, MainParams());
    m_startTime = 0;
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip) return;
    // Finished ids are dropped before a new one is added, so repeated one-shots do not pile up.
    PruneOneShots();
    volumeScale = std::max(0.0f, volumeScale);
    VoiceParams params{false, m_mute ? 0.0f : m_volume * volumeScale, m_pitch};
    // The scale is kept beside the id so that `RefreshVoices` can redo the product: scale 0.4 at
    // source volume 0.5 gives 0.2, and 0.4 once the volume is 1.
    if (VoiceId id = Backend().StartVoice(clip, 0, params)) m_oneShots.emplace_back(id, volumeScale);
}

void AudioSource::Stop() {
    // Looked up without creating: with no audio service nothing can be playing.
    World* world = World::Current();
    if (auto* audio = world ? world->FindService<AudioSystem>() : nullptr) {
        auto& backend = audio->Backend();
        if (m_voice) backend.StopVoice(m_voice);
        for (auto& [id, scale] : m_oneShots) backend.StopVoice(id);
    }
    // The source's own state is reset even when no audio service was found.
    m_oneShots.clear();
    m_voice = 0;
    m_paused = false;
    m_startTime = 0;
}

void AudioSource::Pause() {
    if (!m_voice || m_paused) return;
    m_paused = true;
    Backend().SetVoicePaused(m_voice, true);
}

void AudioSource::UnPause() {
    if (!m_voice || !m_paused) return;
    m_paused = false;
    Backend().SetVoicePaused(m_voice, false);
}

void AudioSource::PruneOneShots() const {
    auto& backend = Backend();
    std::erase_if(m_oneShots, [&backend](const auto& v) { return !backend.IsVoicePlaying(v.first); });
}

bool AudioSource::isPlaying() const {
    auto& backend = Backend();
    if (m_voice && !m_paused && backend.IsVoicePlaying(m_voice)) return true;
    PruneOneShots();
    return !m_oneShots.empty();
}

float AudioSource::time() const {
    if (m_voice && Backend().IsVoicePlaying(m_voice)) return Backend().VoiceTime(m_voice);
    return m_startTime;
}

// A running voice is moved directly; otherwise the position is held to the clip's length, or to 0
// without a clip.
void AudioSource::SetTime(float seconds) {
    seconds = std::max(0.0f, seconds);
    if (m_voice && Backend().IsVoicePlaying(m_voice))
        Backend().SeekVoice(m_voice, seconds);
    else
        m_startTime = m_clip ? std::min(seconds, m_clip->length()) : 0;
}

void AudioSource::RefreshVoices() {
    auto& backend = Backend();
    if (m_voice) backend.SetVoiceParams(m_voice, MainParams());
    for (auto& [id, scale] : m_oneShots) backend.SetVoiceParams(id, VoiceParams{false, m_mute ? 0.0f : m_volume * scale, m_pitch});
}

void AudioSource::SetLoop(bool loop) {
    m_loop = loop;
    if (m_voice) Backend().SetVoiceParams(m_voice, MainParams());
}

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    RefreshVoices();
}

void AudioSource::SetMute(bool mute) {
    m_mute = mute;
    RefreshVoices();
}

void AudioSource::SetPitch(float pitch) {
    m_pitch = std::max(0.0f, pitch);
    RefreshVoices();
}

void AudioSource::OnEnable() {
    if (playOnAwake && m_clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

} // namespace engine
