/*
 * Moves a tween along a timeline of seconds played after its delay, turning each position into a
 * loop index and a local time that the derived class renders. Frame steps enter through Advance,
 * which uses up the delay, and a sequence places its children through GotoAsChild; both end in
 * GotoPosition, which runs Startup once, renders, updates the completion state and fires
 * callbacks. Callbacks may kill or move the tween they belong to, so the state is checked again
 * after most of them. A killed tween stays killed: its callbacks are dropped and its targets
 * released.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Frame times summed in float land a hair short of the end; this much counts as there.
constexpr float kEndSlack = 1e-5f;
// A huge frame on a short infinite loop would otherwise call OnStepComplete without end.
constexpr int kMaxLoopsPerStep = 10000;
const Log& TweenLog() {
    static const Log log("tween");
    return log;
}
// Runs a copy: a callback that kills its own tween (say, by deactivating the tween's target) clears the
// tween's callbacks while it still runs.
void Fire(const std::function<void()>& callback) {
    auto running = callback;
    running();
}
} // namespace

Tween::Tween() = default;
Tween::~Tween() = default;

Tween& Tween::SetEase(Ease ease) {
    m_ease = ease;
    // EasedFraction prefers a custom function, so a leftover one would hide the built-in ease.
    m_customEase = nullptr;
    return *this;
}

Tween& Tween::SetEase(EaseFunction ease) {
    m_customEase = std::move(ease);
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    // The lambda holds its own copy of the curve, so the caller's may go away.
    m_customEase = [curve](float t) { return curve.Evaluate(t); };
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    m_delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Any negative count becomes -1 (forever), and 0 becomes 1.
    m_loops = loops < 0 ? -1 : std::max(1, loops);
    m_loopType = type;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    m_unscaled = unscaled;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    m_relative = relative;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    m_autoKill = autoKill;
    return *this;
}

Tween& Tween::From(bool relative) {
    if (m_startupDone) {
        TweenLog().Warn("From() on a tween that already started is ignored");
        return *this;
    }
    ApplyFrom(relative);
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    m_target = target;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    m_id = std::move(id);
    return *this;
}

Tween& Tween::SetLink(const Object& owner) {
    m_link = owner.LifeHandle();
    return *this;
}

Tween& Tween::OnStart(Callback fn) {
    m_onStart = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(Callback fn) {
    m_onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnStepComplete(Callback fn) {
    m_onStepComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(Callback fn) {
    m_onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(Callback fn) {
    m_onKill = std::move(fn);
    return *this;
}

// Only the input is clamped to 0..1, so an ease may overshoot. A zero duration gives 1, the end
// value, and avoids the division.
float Tween::EasedFraction(float localTime) const {
    if (m_duration <= 0) return 1;
    float t = std::clamp(localTime / m_duration, 0.0f, 1.0f);
    if (m_customEase) return m_customEase(t);
    return EvaluateEase(m_ease, t);
}

float Tween::Elapsed(bool includeLoops) const {
    if (includeLoops || m_duration <= 0) return m_position;
    // With 3 loops of 2 s, position 5 gives 5 - 2 * 2 = 1. The finished position 6 gives 2, a full
    // loop, because LoopOf stays on the last one.
    return m_position - static_cast<float>(LoopOf(m_position)) * m_duration;
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return m_duration;
    if (m_loops < 0) return std::numeric_limits<float>::infinity();
    return m_duration * static_cast<float>(m_loops);
}

float Tween::Span() const {
    // A forever loop counts as one pass here, which keeps the span finite.
    int loops = m_loops < 0 ? 1 : m_loops;
    return m_delay + m_duration * static_cast<float>(loops);
}

int Tween::LoopOf(float position) const {
    if (m_duration <= 0) return 0;
    int k = static_cast<int>(std::floor(position / m_duration));
    if (m_loops >= 0 && k >= m_loops) k = m_loops - 1;
    return std::max(k, 0);
}

void Tween::RenderLoop(float localTime, int loop, bool fireCallbacks) {
    if (m_loopType == LoopType::Yoyo && (loop % 2) == 1) localTime = m_duration - localTime;
    Render(localTime, loop, fireCallbacks);
}

// Moves to an absolute position, delay excluded. With `fire` false the target is still rendered
// and the state updated, but none of this tween's callbacks run.
void Tween::GotoPosition(float position, bool fire) {
    if (m_killed) return;
    const bool infinite = m_loops < 0;
    const float full = infinite ? std::numeric_limits<float>::infinity() : Duration(true);
    position = std::max(0.0f, position);
    if (!infinite && position >= full - kEndSlack) position = full;
    if (!m_startupDone) {
        m_startupDone = true;
        Startup();
    }
    // Restart and Rewind leave this flag set, so OnStart runs at most once in the tween's life.
    if (fire && !m_startFired) {
        m_startFired = true;
        if (m_onStart) {
            Fire(m_onStart);
            if (m_killed) return;
        }
    }
    const float prev = m_position;
    m_position = position;

    if (m_duration <= 0) {
        // Nothing to interpolate: the end state shows at once and one pass completes it.
        RenderLoop(0, std::max(0, m_loops - 1), fire);
        if (m_killed) return;
        if (fire && m_onUpdate) m_onUpdate();
        if (!m_killed && !m_complete) {
            m_complete = true;
            m_completedLoops = std::max(1, m_loops);
            if (fire && m_onStepComplete) Fire(m_onStepComplete);
            if (fire && !m_killed && m_onComplete) Fire(m_onComplete);
        }
        return;
    }

    const int newLoop = LoopOf(position);
    if (position >= prev) {
        int prevLoop = LoopOf(prev);
        // Passes beyond the cap are neither rendered nor reported, yet m_completedLoops still ends
        // up right because it is set from k.
        if (newLoop - prevLoop > kMaxLoopsPerStep) prevLoop = newLoop - kMaxLoopsPerStep;
        // Each finished pass is shown at its end before its callback. With 1 s loops, going from
        // 0.75 to 2.25 renders the ends of loops 0 and 1, then loop 2 at 0.25.
        for (int k = prevLoop; k < newLoop; ++k) {
            RenderLoop(m_duration, k, fire);
            if (m_killed) return;
            m_completedLoops = k + 1;
            if (fire && m_onStepComplete) {
                Fire(m_onStepComplete);
                if (m_killed || m_position != position) return;  // killed or moved from its callback
            }
        }
        float local = std::clamp(position - static_cast<float>(newLoop) * m_duration, 0.0f, m_duration);
        RenderLoop(local, newLoop, fire);
        if (m_killed) return;
        if (fire && m_onUpdate) {
            m_onUpdate();
            if (m_killed || m_position != position) return;
        }
        // LoopOf never returns m_loops, so the loop above can't finish the last pass; its
        // OnStepComplete fires here, before OnComplete. The m_complete test stops both from
        // repeating.
        if (!infinite && position >= full && !m_complete) {
            m_completedLoops = m_loops;
            m_complete = true;
            if (fire && m_onStepComplete) {
                Fire(m_onStepComplete);
                if (m_killed) return;
            }
            if (fire && m_onComplete) Fire(m_onComplete);
        }
    } else {
        // Going backwards reports no passes and clears completion, so playing to the end again
        // completes again.
        m_complete = false;
        m_completedLoops = newLoop;
        float local = std::clamp(position - static_cast<float>(newLoop) * m_duration, 0.0f, m_duration);
        RenderLoop(local, newLoop, fire);
        if (!m_killed && fire && m_onUpdate) m_onUpdate();
    }
}

void Tween::GotoAsChild(float sequenceLocal, bool fire) {
    float position = sequenceLocal - m_delay;
    if (position < 0) {
        if (!m_startupDone) return;  // not reached yet: leave the target alone
        position = 0;
    }
    // A child already resting at this position is not rendered again, which would repeat its write
    // to the target and its OnUpdate.
    if (m_startupDone && position == m_position && (m_complete || position == 0)) return;
    GotoPosition(position, fire);
}

void Tween::Advance(float dt) {
    if (m_killed || !m_playing || m_complete) return;
    if (m_delayElapsed < m_delay) {
        m_delayElapsed += dt;
        if (m_delayElapsed < m_delay) return;
        // Time left over after the delay goes into playing: with a 0.5 s delay, 0.45 elapsed and a
        // 0.1 step, the tween moves 0.05.
        dt = m_delayElapsed - m_delay;
        m_delayElapsed = m_delay;
    }
    GotoPosition(m_position + dt, true);
    if (!m_killed && m_complete && m_autoKill) Kill(false);
}

void Tween::Kill(bool complete) {
    if (m_killed) return;
    if (m_parent) {
        TweenLog().Warn("a tween inside a sequence is killed with its sequence");
        return;
    }
    if (complete && !m_complete) {
        bool autoKill = m_autoKill;
        // Auto-kill is held off so that Complete doesn't kill the tween itself; the kill then
        // happens once, below.
        m_autoKill = false;
        Complete();
        m_autoKill = autoKill;
        if (m_killed) return;
    }
    // Set before OnKill runs, so a Kill call from inside that callback returns at once.
    m_killed = true;
    m_playing = false;
    if (auto fn = std::move(m_onKill)) fn();
    m_onStart = m_onUpdate = m_onStepComplete = m_onComplete = m_onKill = nullptr;
    ReleaseTargets();
}

// Unlike Kill, this runs no callback and also works on a tween that has a parent.
void Tween::MarkKilledSilently() {
    m_killed = true;
    m_playing = false;
    m_onStart = m_onUpdate = m_onStepComplete = m_onComplete = m_onKill = nullptr;
    ReleaseTargets();
}

void Tween::Complete() {
    if (m_killed || m_complete || m_parent) return;
    // With 2 passes done m_loops becomes 3, and it stays finite: a later Restart plays 3 passes.
    if (m_loops < 0) m_loops = m_completedLoops + 1;  // a forever loop completes at the end of this pass
    m_delayElapsed = m_delay;
    GotoPosition(Duration(true), true);
    if (!m_killed && m_complete && m_autoKill) Kill(false);
}

void Tween::Pause() {
    if (!m_killed && !m_parent) m_playing = false;
}

// A completed tween doesn't move again from this alone, since Advance skips it until Restart or
// Rewind clears m_complete.
void Tween::Play() {
    if (!m_killed && !m_parent) m_playing = true;
}

void Tween::TogglePause() {
    if (m_playing)
        Pause();
    else
        Play();
}

void Tween::Restart(bool includeDelay) {
    if (m_killed || m_parent) return;
    // A tween that never started has not touched its target, so there is nothing to put back.
    if (m_startupDone) GotoPosition(0, false);
    m_position = 0;
    m_completedLoops = 0;
    // Cleared after the jump because a zero-duration tween marks itself complete during it.
    m_complete = false;
    if (includeDelay) m_delayElapsed = 0;
    m_playing = true;
}

// Like Restart, but it always waits out the delay again and stays paused until Play.
void Tween::Rewind() {
    if (m_killed || m_parent) return;
    if (m_startupDone) GotoPosition(0, false);
    m_position = 0;
    m_completedLoops = 0;
    m_complete = false;
    m_delayElapsed = 0;
    m_playing = false;
}

Until Tween::WaitForCompletion() {
    // The condition shares ownership, so the flags stay readable after other owners have let go of
    // the tween.
    auto self = shared_from_this();
    return Until([self] { return self->m_killed || self->m_complete; });
}

Until Tween::WaitForKill() {
    auto self = shared_from_this();
    return Until([self] { return self->m_killed; });
}

Until operator co_await(Tween& tween) { return tween.WaitForCompletion(); }

Until operator co_await(const TweenHandle& tween) {
    auto ptr = tween.Shared();
    // An empty handle counts as already finished, so awaiting it doesn't hang.
    if (!ptr) return Until([] { return true; });
    return ptr->WaitForCompletion();
}

} // namespace engine
