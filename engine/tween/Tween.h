#pragma once
// A tween: a value moved over time, or a `Sequence` of tweens and callbacks. The world's `TweenManager`
// owns every tween (shared ownership), advances it once a frame in the tweens phase and drops it when it is
// killed (or completes, unless auto-kill is off). Game code keeps a `TweenHandle`, which reads dead after
// the kill; every control call on a dead tween does nothing.
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace engine {

class Sequence;
class TweenManager;

enum class LoopType : int { Restart = 0, Yoyo = 1, Incremental = 2 };

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    Tween();
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings; each returns the tween so they chain.
    Tween& SetEase(Ease ease);
    Tween& SetEase(EaseFunction ease);
    // The curve is read over [0, 1] of the tween's time.
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetDelay(float seconds);
    // `loops` -1 loops forever; Incremental adds the change once more each loop.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Unscaled tweens run on real frame time, so they go on while the time scale is 0.
    Tween& SetUpdate(bool unscaled);
    // The end value counts from the start value captured when the tween starts.
    Tween& SetRelative(bool relative = true);
    Tween& SetAutoKill(bool autoKill);
    // Swaps start and end: the target jumps to the end value now and tweens back to where it was.
    Tween& From(bool relative = false);
    Tween& SetTarget(const void* target);
    Tween& SetId(std::string id);
    // The tween is killed (without any callback) once `owner` has been destroyed.
    Tween& SetLink(const Object& owner);
    Tween& OnStart(Callback fn);
    Tween& OnUpdate(Callback fn);
    Tween& OnStepComplete(Callback fn);
    Tween& OnComplete(Callback fn);
    Tween& OnKill(Callback fn);

    // Control. `Kill(true)` first jumps to the end and runs OnComplete; `Kill(false)` never does.
    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();
    void TogglePause();
    void Restart(bool includeDelay = true);
    void Rewind();

    bool IsActive() const { return !m_killed; }
    bool IsPlaying() const { return !m_killed && m_playing && !m_complete; }
    bool IsComplete() const { return m_complete; }
    bool IsNested() const { return m_parent != nullptr; }
    // Seconds played since the delay ended (all loops, or only the current one).
    float Elapsed(bool includeLoops = true) const;
    // One loop, or all loops (infinity when looping forever); the delay is not included.
    float Duration(bool includeLoops = true) const;
    float Delay() const { return m_delay; }
    int Loops() const { return m_loops; }
    int CompletedLoops() const { return m_completedLoops; }
    bool IsUnscaled() const { return m_unscaled; }
    const void* target() const { return m_target; }
    const std::string& id() const { return m_id; }

    // `co_await tween.WaitForCompletion()` goes on once the tween has completed or was killed.
    Until WaitForCompletion();
    Until WaitForKill();

protected:
    // Called once, when the tween first plays (after its delay): capture start values here.
    virtual void Startup() {}
    // Shows the tween at `localTime` (0 .. one loop's duration, yoyo already mirrored) of loop `loop`.
    virtual void Render(float localTime, int loop, bool fireCallbacks) = 0;
    // Applies From(): end becomes the current value, start the set value; the target jumps to it.
    virtual void ApplyFrom(bool relative) {}
    // Drops getters, setters and children once killed, so nothing they hold stays alive.
    virtual void ReleaseTargets() {}
    virtual bool LinksAlive() const { return !m_link || m_link->alive; }
    virtual void MarkKilledSilently();
    float EasedFraction(float localTime) const;

    float m_duration = 0;
    int m_loops = 1;
    LoopType m_loopType = LoopType::Restart;
    bool m_relative = false;
    bool m_startupDone = false;
    Ease m_ease = kDefaultEase;
    EaseFunction m_customEase;

private:
    friend class Sequence;
    friend class TweenManager;
    void Advance(float dt);
    void GotoPosition(float position, bool fireCallbacks);
    void GotoAsChild(float sequenceLocal, bool fireCallbacks);
    void RenderLoop(float localTime, int loop, bool fireCallbacks);
    int LoopOf(float position) const;
    float Span() const;  // delay plus all loops, as a child of a sequence

    Sequence* m_parent = nullptr;
    const void* m_target = nullptr;
    std::string m_id;
    std::shared_ptr<LifeToken> m_link;
    float m_delay = 0;
    float m_delayElapsed = 0;
    float m_position = 0;
    int m_completedLoops = 0;
    bool m_unscaled = false;
    bool m_autoKill = true;
    bool m_playing = true;
    bool m_complete = false;
    bool m_killed = false;
    bool m_startFired = false;
    Callback m_onStart, m_onUpdate, m_onStepComplete, m_onComplete, m_onKill;
};

// A weak-reading, owning handle: it keeps the tween's memory, and reads false once the tween was killed.
template <class T = Tween>
class TweenRef {
public:
    TweenRef() = default;
    TweenRef(std::nullptr_t) {}
    TweenRef(T& tween) : m_ptr(std::static_pointer_cast<T>(tween.shared_from_this())) {}
    TweenRef(T* tween) : m_ptr(tween ? std::static_pointer_cast<T>(tween->shared_from_this()) : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    TweenRef(const TweenRef<U>& o) : m_ptr(o.Shared()) {}

    // The tween while it is active, null after its kill.
    T* Get() const { return m_ptr && m_ptr->IsActive() ? m_ptr.get() : nullptr; }
    T* operator->() const { return m_ptr.get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsActive() const { return Get() != nullptr; }
    bool IsPlaying() const { return m_ptr && m_ptr->IsPlaying(); }
    void Kill(bool complete = false) const {
        if (m_ptr) m_ptr->Kill(complete);
    }
    void Complete() const {
        if (m_ptr) m_ptr->Complete();
    }
    void Reset() { m_ptr.reset(); }
    const std::shared_ptr<T>& Shared() const { return m_ptr; }
    bool operator==(const TweenRef& o) const { return m_ptr == o.m_ptr; }

private:
    std::shared_ptr<T> m_ptr;
};

using TweenHandle = TweenRef<Tween>;
using SequenceHandle = TweenRef<Sequence>;

// `co_await tween;` waits for completion or kill.
Until operator co_await(Tween& tween);
Until operator co_await(const TweenHandle& tween);

} // namespace engine
