#pragma once
// Plays the sound players' voices on the audio device through SDL_mixer. Play positions, ends and loops
// are kept by a silent backend inside, so "wait for the clip" behaves exactly as headless; clips that
// carry samples are also heard. Made by the window front end when a device opens.
#include "engine/audio/AudioBackend.h"

#include <map>
#include <memory>
#include <unordered_map>

struct Mix_Chunk;

namespace engine::window {

class MixerAudioBackend final : public AudioBackend {
public:
    // Opens the device; null (with the reason logged) when there is none, and the caller keeps silence.
    static std::unique_ptr<MixerAudioBackend> Open();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    VoiceId StartVoice(const AudioClipPtr& clip, float startTime, const VoiceParams& params) override;
    void StopVoice(VoiceId id) override;
    void SetVoicePaused(VoiceId id, bool paused) override;
    void SetVoiceParams(VoiceId id, const VoiceParams& params) override;
    void SeekVoice(VoiceId id, float time) override;
    bool IsVoicePlaying(VoiceId id) const override;
    float VoiceTime(VoiceId id) const override;
    void Advance(float realSeconds) override;

    // Voices heard on a mixer channel right now.
    size_t AudibleVoiceCount() const { return m_channels.size(); }

private:
    MixerAudioBackend(int frequency, int channels);
    Mix_Chunk* ChunkOf(const AudioClipPtr& clip);
    void Halt(VoiceId id);

    struct Cached {
        std::weak_ptr<AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
    };

    int m_frequency;
    int m_deviceChannels;
    SilentAudioBackend m_clock;
    std::unordered_map<VoiceId, int> m_channels;  // voice -> mixer channel
    std::map<const AudioClip*, Cached> m_chunks;
};

} // namespace engine::window
