#pragma once
// A world on a manual clock for tests: step frames, advance time, run until a condition holds.
#include "engine/core/World.h"

#include <functional>

namespace engine::testing {

class TestWorld : public World {
public:
    explicit TestWorld(float frameTime = 1.0f / 60.0f) : World(&m_manualClock), m_frameTime(frameTime) {}

    ManualClock& clock() { return m_manualClock; }
    float FrameTime() const { return m_frameTime; }
    void SetFrameTime(float seconds) { m_frameTime = seconds; }

    // Runs `frames` frames of `FrameTime()` each, moving the clock with them.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) StepBy(m_frameTime);
    }
    // Runs one frame of `seconds`.
    void StepBy(float seconds) {
        m_manualClock.Advance(seconds);
        Tick(seconds);
    }
    // Runs frames until `seconds` of unscaled time have passed (the last frame may be shorter).
    void Advance(double seconds) {
        double left = seconds;
        while (left > 1e-9) {
            float dt = static_cast<float>(std::min<double>(left, m_frameTime));
            StepBy(dt);
            left -= dt;
        }
    }
    // Steps until `pred` holds; false when it still does not after `maxFrames` frames.
    bool RunUntil(const std::function<bool()>& pred, int maxFrames = 1000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            Step();
        }
        return pred();
    }

private:
    ManualClock m_manualClock;
    float m_frameTime;
};

} // namespace engine::testing
