#pragma once
// A component that plays clips through the world's audio backend: one main voice (`Play`, with loop,
// time and pause) plus any number of overlapping one-shots. Playback runs on real time (see
// AudioBackend.h); disabling or destroying the source stops everything it plays.
#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

#include <vector>

namespace engine {

class AudioSource : public Behaviour {
public:
    ~AudioSource() override;

    const AudioClipPtr& clip() const { return m_clip; }
    // A new clip stops what the main voice plays.
    void SetClip(AudioClipPtr clip);

    // Starts the clip from `time()` (0 unless set); restarts it when it already plays.
    void Play();
    // Plays `clip` once over whatever plays, at `volumeScale` of the source's volume.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();

    // True while the main voice plays (not paused) or a one-shot is still sounding.
    bool isPlaying() const;
    // Play position of the main voice in seconds; wraps on looping clips, 0 once stopped or ended.
    float time() const;
    void SetTime(float seconds);

    bool loop() const { return m_loop; }
    void SetLoop(bool loop);
    float volume() const { return m_volume; }
    void SetVolume(float volume);
    bool mute() const { return m_mute; }
    void SetMute(bool mute);
    float pitch() const { return m_pitch; }
    void SetPitch(float pitch);

    // Plays the clip whenever the source becomes enabled and active.
    bool playOnAwake = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    VoiceParams MainParams() const;
    void RefreshVoices();
    void PruneOneShots() const;
    AudioBackend& Backend() const;

    AudioClipPtr m_clip;
    VoiceId m_voice = 0;
    mutable std::vector<std::pair<VoiceId, float>> m_oneShots;  // voice, volume scale
    float m_startTime = 0;
    float m_volume = 1;
    float m_pitch = 1;
    bool m_loop = false;
    bool m_mute = false;
    bool m_paused = false;
};

} // namespace engine
