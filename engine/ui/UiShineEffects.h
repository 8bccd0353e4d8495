#pragma once
// Two UI effect players of the usual effects package: a shine that sweeps across a graphic once per
// play, and a dissolve that plays its appearing loop until stopped. State and timing only; a renderer
// reads `effectFactor`.
#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {

class UIShiny : public Behaviour {
public:
    float duration = 1;
    float effectFactor = 0;   // 0..1 across the sweep

    // From the start.
    void Play() {
        m_playing = true;
        m_time = 0;
        effectFactor = 0;
        ++m_plays;
    }
    void Stop() { m_playing = false; }
    bool IsPlaying() const { return m_playing; }
    int PlayCount() const { return m_plays; }

protected:
    void Update() override {
        if (!m_playing) return;
        m_time += World::Current()->Time().deltaTime;
        effectFactor = duration > 0 ? m_time / duration : 1;
        if (effectFactor >= 1) {
            effectFactor = 1;
            m_playing = false;
        }
    }

private:
    float m_time = 0;
    bool m_playing = false;
    int m_plays = 0;
};

class UIDissolve : public Behaviour {
public:
    float duration = 1;
    float effectFactor = 0;

    // From the start, looping.
    void Play() {
        m_playing = true;
        m_time = 0;
        effectFactor = 0;
    }
    // With `reset`, back to the undissolved look.
    void Stop(bool reset) {
        m_playing = false;
        if (reset) {
            m_time = 0;
            effectFactor = 0;
        }
    }
    bool IsPlaying() const { return m_playing; }

protected:
    void Update() override {
        if (!m_playing || duration <= 0) return;
        m_time += World::Current()->Time().deltaTime;
        while (m_time > duration) m_time -= duration;
        effectFactor = m_time / duration;
    }

private:
    float m_time = 0;
    bool m_playing = false;
};

} // namespace engine
