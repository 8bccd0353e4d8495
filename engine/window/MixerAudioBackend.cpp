/*
 * Keeps two records of every voice: the silent clock decides its id, time and end, while a mixer
 * channel makes it heard where possible. StartVoice asks the clock first, then ChunkOf for
 * converted samples, and notes the channel in m_channels. Later calls go to the clock and, if the
 * voice still has a channel, to the mixer as well. Advance moves the clock on and silences
 * channels whose voices have ended, so it must be called regularly.
 */
#include "engine/window/MixerAudioBackend.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::window {

namespace {
const Log s_log("audio");
constexpr int kMixChannels = 32;
// Clamped before scaling to the mixer's 0 to 128 range: 0.5 gives 64, and 1.7 gives 128.
int Volume(const VoiceParams& p) { return static_cast<int>(std::lround(std::clamp(p.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
} // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        s_log.Info("no audio device ({}); sound stays silent", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(48000, AUDIO_F32SYS, 2, 1024) != 0) {
        s_log.Info("no audio device ({}); sound stays silent", Mix_GetError());
        // Undoes the init above, since no object exists yet whose destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may open with another rate or channel count than asked for; clips are converted
    // to what it really has.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kMixChannels);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(frequency, channels));
}

MixerAudioBackend::MixerAudioBackend(int frequency, int channels) : m_frequency(frequency), m_deviceChannels(channels) {}

// Channels stop before their chunks are freed, and chunks go while the mixer is still open.
MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
    for (auto& [clip, cached] : m_chunks) Mix_FreeChunk(cached.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns the cached chunk or converts the clip on first use. Null means the voice runs unheard.
// Failures are not cached, so the next start tries again.
Mix_Chunk* MixerAudioBackend::ChunkOf(const AudioClipPtr& clip) {
    if (!clip || !clip->HasSamples() || clip->frequency() <= 0 || clip->channels() <= 0) return nullptr;
    if (auto it = m_chunks.find(clip.get()); it != m_chunks.end()) {
        // The map is keyed by address and holds the clip weakly, so a live weak pointer proves
        // that the entry belongs to this clip.
        if (!it->second.clip.expired()) return it->second.chunk;
        // Another clip now lives at the freed one's address.
        Mix_FreeChunk(it->second.chunk);
        m_chunks.erase(it);
    }
    // The clip's float samples converted once to the device's rate and layout.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(clip->channels()), clip->frequency(), AUDIO_F32SYS,
                          static_cast<Uint8>(m_deviceChannels), m_frequency) < 0) {
        s_log.Warn("cannot convert the clip {}: {}", clip->name(), SDL_GetError());
        return nullptr;
    }
    const int bytes = static_cast<int>(clip->samples().size() * sizeof(float));
    cvt.len = bytes;
    // SDL converts in place, so the buffer needs room for the largest stage. Mono to stereo at the
    // same rate turns 4000 bytes into 8000.
    auto* buffer = static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(bytes) * std::max(1, cvt.len_mult)));
    if (!buffer) return nullptr;
    std::memcpy(buffer, clip->samples().data(), static_cast<size_t>(bytes));
    cvt.buf = buffer;
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        SDL_free(buffer);
        return nullptr;
    }
    // The chunk takes over this buffer without copying it, so it is freed here only when no chunk
    // was made.
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(buffer, static_cast<Uint32>(cvt.needed ? cvt.len_cvt : bytes));
    if (!chunk) {
        SDL_free(buffer);
        return nullptr;
    }
    chunk->allocated = 1;  // the mixer frees the converted buffer with the chunk
    m_chunks[clip.get()] = {clip, chunk};
    return chunk;
}

VoiceId MixerAudioBackend::StartVoice(const AudioClipPtr& clip, float startTime, const VoiceParams& params) {
    const VoiceId id = m_clock.StartVoice(clip, startTime, params);
    if (id == 0) return 0;
    // A voice that starts part-way through is kept in time but not heard: chunks play from their start.
    if (Mix_Chunk* chunk = startTime <= 0 ? ChunkOf(clip) : nullptr) {
        // Channel -1 picks a free one, and a loop count of -1 repeats without end. With all
        // channels busy the result is -1, and the voice keeps only its time.
        const int channel = Mix_PlayChannel(-1, chunk, params.loop ? -1 : 0);
        if (channel >= 0) {
            Mix_Volume(channel, Volume(params));
            m_channels[id] = channel;
        }
    }
    return id;
}

// Silences the voice but leaves the clock alone, so SeekVoice can use it and let the voice go on.
// Does nothing for an unheard voice.
void MixerAudioBackend::Halt(VoiceId id) {
    if (auto it = m_channels.find(id); it != m_channels.end()) {
        Mix_HaltChannel(it->second);
        m_channels.erase(it);
    }
}

void MixerAudioBackend::StopVoice(VoiceId id) {
    Halt(id);
    m_clock.StopVoice(id);
}

void MixerAudioBackend::SetVoicePaused(VoiceId id, bool paused) {
    m_clock.SetVoicePaused(id, paused);
    if (auto it = m_channels.find(id); it != m_channels.end()) {
        if (paused) Mix_Pause(it->second);
        else Mix_Resume(it->second);
    }
}

void MixerAudioBackend::SetVoiceParams(VoiceId id, const VoiceParams& params) {
    m_clock.SetVoiceParams(id, params);
    if (auto it = m_channels.find(id); it != m_channels.end()) Mix_Volume(it->second, Volume(params));
}

void MixerAudioBackend::SeekVoice(VoiceId id, float time) {
    // The mixer cannot seek inside a chunk; the voice goes on in time, unheard.
    Halt(id);
    m_clock.SeekVoice(id, time);
}

// Answered by the clock alone, so unheard voices report the same way as heard ones.
bool MixerAudioBackend::IsVoicePlaying(VoiceId id) const { return m_clock.IsVoicePlaying(id); }
float MixerAudioBackend::VoiceTime(VoiceId id) const { return m_clock.VoiceTime(id); }

void MixerAudioBackend::Advance(float realSeconds) {
    m_clock.Advance(realSeconds);
    for (auto it = m_channels.begin(); it != m_channels.end();) {
        // The clock, not the mixer, decides when a voice is over; dropping the entry also lowers
        // AudibleVoiceCount.
        if (!m_clock.IsVoicePlaying(it->first)) {
            Mix_HaltChannel(it->second);
            it = m_channels.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine::window
