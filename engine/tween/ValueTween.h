/*
 * Two concrete tweens that turn a local time into something shown: one interpolates between two
 * end points through a getter and a setter, the other hands the eased fraction to a function.
 * Startup or a From call fixes the end points, and Render works each value out from them afresh
 * instead of from the value last shown, so rounding does not build up. The duration, loop type and
 * EasedFraction come from the base class. ReleaseTargets drops the stored functions together with
 * whatever they captured.
 */
#pragma once
// A tween of one value reached through a getter and a setter: float, Vector2, Vector3 or Color.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

#include <cmath>
#include <functional>

namespace engine {

namespace tweenvalue {
inline float Add(float a, float b) { return a + b; }
inline float Sub(float a, float b) { return a - b; }
inline float Mul(float a, float s) { return a * s; }
inline float Snap(float a) { return std::round(a); }
inline Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
inline Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
inline Vector2 Mul(Vector2 a, float s) { return a * s; }
inline Vector2 Snap(Vector2 a) { return {std::round(a.x), std::round(a.y)}; }
inline Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
inline Vector3 Sub(Vector3 a, Vector3 b) { return a - b; }
inline Vector3 Mul(Vector3 a, float s) { return a * s; }
inline Vector3 Snap(Vector3 a) { return {std::round(a.x), std::round(a.y), std::round(a.z)}; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline Color Mul(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
// Channels are left unrounded even when snapping is on: a channel of 0.4 would otherwise drop to
// 0.
inline Color Snap(Color a) { return a; }
} // namespace tweenvalue

// The constructor's end value stays in m_endSetting because its meaning is settled only later: a
// destination, an offset from the current value, or the start of a from-tween. m_start and m_end
// hold the resolved pair.
template <class T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter getter, Setter setter, T endValue, float duration)
        : m_getter(std::move(getter)), m_setter(std::move(setter)), m_endSetting(endValue) {
        // A negative duration becomes 0.
        m_duration = std::max(0.0f, duration);
    }

    // Rounds every shown value to whole numbers (pixel-exact UI moves).
    ValueTween& SetSnapping(bool snapping) {
        m_snapping = snapping;
        return *this;
    }
    // Tweens from `value` to the current value; the target jumps to `value` now.
    ValueTween& From(T value) {
        // Works only before the end points are fixed, so a second call changes nothing. The
        // constructor's end value is not used: with a current value of 5 and a constructor end of
        // 10, From(2) runs from 2 to 5.
        if (m_startupDone || !m_getter) return *this;
        m_end = m_getter();
        m_start = value;
        m_startupDone = true;
        if (m_setter) m_setter(m_start);
        return *this;
    }
    using Tween::From;

    T StartValue() const { return m_start; }
    T EndValue() const { return m_end; }

protected:
    void Startup() override {
        m_start = m_getter ? m_getter() : T{};
        // With a current value of 3 and a setting of 4, the tween ends at 7 when relative and at 4
        // when not.
        m_end = m_relative ? tweenvalue::Add(m_start, m_endSetting) : m_endSetting;
    }
    // Swaps the roles: the current value becomes the end and the setting gives the start. With a
    // current value of 3 and a setting of 4 it runs from 4 to 3, or from 7 to 3 when relative. The
    // setter is called at once, so the target shows the start before the first step.
    void ApplyFrom(bool relative) override {
        if (!m_getter) return;
        m_end = m_getter();
        m_start = relative ? tweenvalue::Add(m_end, m_endSetting) : m_endSetting;
        m_startupDone = true;
        if (m_setter) m_setter(m_start);
    }
    void Render(float localTime, int loop, bool) override {
        if (!m_setter) return;
        float e = EasedFraction(localTime);
        T change = tweenvalue::Sub(m_end, m_start);
        T from = m_start;
        // Each incremental loop begins where the one before ended: from 0 to 10, loop 2 at
        // fraction 0.5 starts at 20 and shows 25.
        if (m_loopType == LoopType::Incremental && loop > 0)
            from = tweenvalue::Add(from, tweenvalue::Mul(change, static_cast<float>(loop)));
        T value = tweenvalue::Add(from, tweenvalue::Mul(change, e));
        // Only the value handed out is rounded; the end points keep their fractions, so a slow
        // move still advances.
        m_setter(m_snapping ? tweenvalue::Snap(value) : value);
    }
    // Calling an empty std::function throws, which is why each use above tests it first; after
    // this, Render does nothing.
    void ReleaseTargets() override {
        m_getter = nullptr;
        m_setter = nullptr;
    }

private:
    Getter m_getter;
    Setter m_setter;
    T m_endSetting;
    T m_start{};
    T m_end{};
    bool m_snapping = false;
};

using FloatTween = ValueTween<float>;
using Vector2Tween = ValueTween<Vector2>;
using Vector3Tween = ValueTween<Vector3>;
using ColorTween = ValueTween<Color>;

} // namespace engine

namespace engine {

// A tween whose start and show steps are functions: shapes (shakes, paths) and text typing.
class FunctionTween final : public Tween {
public:
    using StartupFn = std::function<void()>;
    using ApplyFn = std::function<void(float easedFraction, int loop)>;

    FunctionTween(float duration, StartupFn startup, ApplyFn apply)
        : m_startup(std::move(startup)), m_apply(std::move(apply)) {
        m_duration = std::max(0.0f, duration);
    }

protected:
    void Startup() override {
        if (m_startup) m_startup();
    }
    void Render(float localTime, int loop, bool) override {
        // The loop type is not looked at here; the function gets the loop number and must work out
        // any build-up itself.
        if (m_apply) m_apply(EasedFraction(localTime), loop);
    }
    void ReleaseTargets() override {
        m_startup = nullptr;
        m_apply = nullptr;
    }

private:
    StartupFn m_startup;
    ApplyFn m_apply;
};

} // namespace engine
