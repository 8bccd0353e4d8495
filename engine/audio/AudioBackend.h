#pragma once
// Where sound goes. Sources ask the backend for voices (one clip playing once or looping) and read their
// play position back. The default backend is silent: it only counts time, so playback ends and loops
// exactly as a device would and "wait for the clip" works headless.
//
// Audio runs on real time: voices advance by the frame's unscaled time (times pitch) at the start of each
// frame (Input phase), never by scaled game time, so pausing the game (time scale 0) does not stop sound.
// A voice started during a frame begins advancing with the next frame.
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

class World;

using VoiceId = uint64_t;

struct VoiceParams {
    bool loop = false;
    float volume = 1;  // mute and volume scale applied
    float pitch = 1;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts `clip` at `startTime` seconds; 0 when it cannot play.
    virtual VoiceId StartVoice(const AudioClipPtr& clip, float startTime, const VoiceParams& params) = 0;
    virtual void StopVoice(VoiceId id) = 0;
    virtual void SetVoicePaused(VoiceId id, bool paused) = 0;
    virtual void SetVoiceParams(VoiceId id, const VoiceParams& params) = 0;
    virtual void SeekVoice(VoiceId id, float time) = 0;
    // False once the voice has ended (or was stopped).
    virtual bool IsVoicePlaying(VoiceId id) const = 0;
    virtual float VoiceTime(VoiceId id) const = 0;
    // Called once a frame with real seconds.
    virtual void Advance(float realSeconds) = 0;
};

class SilentAudioBackend final : public AudioBackend {
public:
    VoiceId StartVoice(const AudioClipPtr& clip, float startTime, const VoiceParams& params) override;
    void StopVoice(VoiceId id) override;
    void SetVoicePaused(VoiceId id, bool paused) override;
    void SetVoiceParams(VoiceId id, const VoiceParams& params) override;
    void SeekVoice(VoiceId id, float time) override;
    bool IsVoicePlaying(VoiceId id) const override;
    float VoiceTime(VoiceId id) const override;
    void Advance(float realSeconds) override;

    size_t VoiceCount() const { return m_voices.size(); }
    // The parameters a voice was last given (volume checks in tests); null when it has ended.
    const VoiceParams* FindVoiceParams(VoiceId id) const;

private:
    struct Voice {
        float length;
        float time;
        VoiceParams params;
        bool paused = false;
    };
    std::unordered_map<VoiceId, Voice> m_voices;
    VoiceId m_next = 1;
};

// The world's audio service: holds the backend and advances it once a frame.
class AudioSystem {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem& Current();

    AudioBackend& Backend() { return *m_backend; }
    // Replaces the backend; voices of the old one are lost, so do it before anything plays.
    void SetBackend(std::unique_ptr<AudioBackend> backend);

private:
    World& m_world;
    int m_hook = 0;
    std::unique_ptr<AudioBackend> m_backend;
};

} // namespace engine
