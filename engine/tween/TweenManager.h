#pragma once
// The world's tween service: owns every running tween and advances them in the frame's tweens phase
// (after routines, before LateUpdate), on scaled or unscaled frame time. A tween made before that phase
// plays this frame's time; one made during it (from a callback) starts with the next frame.
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTween.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class World;

class TweenManager {
public:
    explicit TweenManager(World& world);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The current world's manager.
    static TweenManager& Current();

    template <class T, class... A>
    T& Make(A&&... args) {
        auto tween = std::make_shared<T>(std::forward<A>(args)...);
        T& ref = *tween;
        Add(std::move(tween));
        return ref;
    }

    // Kills (or completes) the top-level tweens whose target is `target`; returns how many.
    int KillTweensOf(const void* target, bool complete = false);
    int CompleteTweensOf(const void* target);
    int KillById(std::string_view id, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const void* target, bool alsoCheckIfPlaying = false) const;
    // Tweens that are alive at the top level (nested ones count with their sequence).
    size_t ActiveCount() const;

    // One frame's step; called by the tweens phase hook.
    void Update();

private:
    void Add(std::shared_ptr<Tween> tween);
    template <class Pred, class Fn>
    int ForEachMatching(Pred pred, Fn fn);

    World& m_world;
    int m_hook = 0;
    std::vector<std::shared_ptr<Tween>> m_tweens;
    std::vector<std::shared_ptr<Tween>> m_added;  // made while updating; joined after the step
    bool m_updating = false;
};

// The usual static entry points, over the current world's manager.
struct DOTween {
    template <class T>
    static ValueTween<T>& To(typename ValueTween<T>::Getter getter, typename ValueTween<T>::Setter setter, T to,
                             float duration);
    static engine::Sequence& Sequence();
    static int Kill(const void* target, bool complete = false) { return TweenManager::Current().KillTweensOf(target, complete); }
    static int Kill(std::string_view id, bool complete = false) { return TweenManager::Current().KillById(id, complete); }
    static int Complete(const void* target) { return TweenManager::Current().CompleteTweensOf(target); }
    static int KillAll(bool complete = false) { return TweenManager::Current().KillAll(complete); }
    static bool IsTweening(const void* target, bool alsoCheckIfPlaying = false) {
        return TweenManager::Current().IsTweening(target, alsoCheckIfPlaying);
    }
};

inline Sequence& NewSequence() { return TweenManager::Current().Make<Sequence>(); }
inline Sequence& DOTween::Sequence() { return NewSequence(); }

inline int KillTweensOf(const void* target, bool complete = false) { return TweenManager::Current().KillTweensOf(target, complete); }
inline int CompleteTweensOf(const void* target) { return TweenManager::Current().CompleteTweensOf(target); }
inline bool IsTweening(const void* target, bool alsoCheckIfPlaying = false) {
    return TweenManager::Current().IsTweening(target, alsoCheckIfPlaying);
}

template <class T>
ValueTween<T>& DOTween::To(typename ValueTween<T>::Getter getter, typename ValueTween<T>::Setter setter, T to,
                           float duration) {
    return TweenManager::Current().Make<ValueTween<T>>(std::move(getter), std::move(setter), to, duration);
}
} // namespace engine
