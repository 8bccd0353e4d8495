/*
 * Runs the clock of an effect and works out from it when the effect ends; no single particles are
 * tracked. The public controls go through ForEach, which applies one action to this system or to
 * those found by the child query, each with its own state and time. Update feeds frame time to
 * Advance, where a running system expires by itself.
 */
#include "engine/anim/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <cmath>

namespace engine {

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>(true)) f(*ps);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        if (ps.m_state == State::Paused) {
            ps.m_state = State::Playing;
            return;
        }
        // Already emitting: leave the time alone. A system that is fading out does restart.
        if (ps.m_state == State::Playing && !ps.m_stopEmitting) return;
        ps.m_state = State::Playing;
        ps.m_time = 0;
        ps.m_stoppedAt = -1;
        ps.m_stopEmitting = false;
    });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& ps) {
        if (ps.m_state == State::Stopped) return;
        // Without a lifetime no particle outlasts the emission, so there is nothing to fade and
        // the system ends now.
        if (behavior == StopBehavior::StopEmittingAndClear || ps.main.startLifetime <= 0) {
            ps.m_state = State::Stopped;
            ps.m_time = 0;
            return;
        }
        // A second Stop must not move m_stoppedAt, which would prolong the fade.
        if (!ps.m_stopEmitting) {
            ps.m_stopEmitting = true;
            ps.m_stoppedAt = ps.m_time;
        }
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        if (ps.m_state == State::Playing) ps.m_state = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    // Clearing drops the particles; a stopped-emitting system then has nothing left.
    ForEach(withChildren, [](ParticleSystem& ps) {
        if (ps.m_stopEmitting) {
            ps.m_state = State::Stopped;
            ps.m_time = 0;
        }
    });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    ForEach(withChildren, [t, restart](ParticleSystem& ps) {
        if (restart) {
            ps.m_time = 0;
            ps.m_stopEmitting = false;
            ps.m_stoppedAt = -1;
        }
        ps.m_state = State::Playing;
        ps.Advance(t);
        // Left paused so that Update adds no frame time; a system that ended in Advance stays
        // stopped.
        if (ps.m_state == State::Playing) ps.m_state = State::Paused;
    });
}

float ParticleSystem::time() const {
    float t = m_time - main.startDelay;
    if (t <= 0) return 0;
    // With a delay of 1 and a duration of 5, a clock of 13 gives 2.
    if (main.loop && main.duration > 0) return std::fmod(t, main.duration);
    return std::min(t, main.duration);
}

void ParticleSystem::Advance(float dt) {
    if (m_state != State::Playing || dt <= 0) return;
    m_time += dt;
    // With delay 1, duration 5 and lifetime 2, a one-time system ends at 8; stopped at 3, it ends
    // at 5. A loop has no end until it is stopped.
    float end;
    if (m_stopEmitting)
        end = m_stoppedAt + main.startLifetime;
    else if (main.loop)
        return;
    else
        end = main.startDelay + main.duration + main.startLifetime;
    if (m_time >= end) {
        m_state = State::Stopped;
        m_time = 0;
        m_stopEmitting = false;
    }
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::Update() {
    const TimeState& t = World::Current()->Time();
    Advance(main.useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

} // namespace engine
