#pragma once
// The device's clocks: UTC wall time and a monotonic clock for ages and time-outs. The world holds one;
// tests use `ManualClock` and move it by hand.
#include <chrono>

namespace engine {

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    virtual ~Clock() = default;
    virtual TimePoint UtcNow() const = 0;
    // Seconds on a clock that never jumps; only differences are meaningful.
    virtual double MonotonicSeconds() const = 0;
};

class SystemClock final : public Clock {
public:
    TimePoint UtcNow() const override { return std::chrono::system_clock::now(); }
    double MonotonicSeconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

class ManualClock final : public Clock {
public:
    ManualClock() : m_utc(std::chrono::sys_days{std::chrono::year{2026} / 1 / 1} + std::chrono::hours{12}) {}
    TimePoint UtcNow() const override { return m_utc; }
    double MonotonicSeconds() const override { return m_monotonic; }
    void SetUtc(TimePoint t) { m_utc = t; }
    // Moves both clocks forward.
    void Advance(double seconds) {
        m_monotonic += seconds;
        m_utc += std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
    }

private:
    TimePoint m_utc;
    double m_monotonic = 1000.0;
};

// The current world's clock, or the system clock when no world exists.
Clock& GetClock();

} // namespace engine
