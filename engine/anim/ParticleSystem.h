#pragma once
// State of a particle effect for logic: playing, paused or stopped, its time, and when it ends. A system
// plays for `main.duration` (repeating with `main.loop`) and stays alive `main.startLifetime` longer for
// its last particles; time advances with the world's frame time (unscaled with `main.useUnscaledTime`).
// Play, Stop, Pause and Clear reach child systems too unless told otherwise.
#include "engine/core/Component.h"

namespace engine {

class ParticleSystem : public Behaviour {
public:
    struct MainModule {
        float duration = 5;
        bool loop = true;
        float startDelay = 0;
        float startLifetime = 0;
        bool playOnAwake = true;
        bool useUnscaledTime = false;
    };
    enum class StopBehavior : int { StopEmitting = 0, StopEmittingAndClear = 1 };

    MainModule main;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Moves time on by `t` seconds (from the start when `restart`).
    void Simulate(float t, bool withChildren = true, bool restart = true);

    // Playing from Play until Stop, or for a one-time system until its last particle is gone.
    bool isPlaying() const { return m_state == State::Playing && !m_stopEmitting; }
    bool isPaused() const { return m_state == State::Paused; }
    bool isStopped() const { return m_state == State::Stopped || m_stopEmitting; }
    bool isEmitting() const { return m_state == State::Playing && !m_stopEmitting && m_time >= main.startDelay; }
    // Has particles or will make more.
    bool IsAlive() const { return m_state != State::Stopped; }
    float time() const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Paused };
    template <class F>
    void ForEach(bool withChildren, F&& f);
    void Advance(float dt);

    State m_state = State::Stopped;
    float m_time = 0;         // since Play, start delay included
    float m_stoppedAt = -1;   // time at which emission stopped; particles fade for startLifetime
    bool m_stopEmitting = false;
};

} // namespace engine
