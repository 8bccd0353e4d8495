/*
 * Steps the top-level tweens once a frame from a phase hook and offers bulk kill, complete and
 * query calls over them. Update walks m_tweens while m_updating sends new tweens to m_added; only
 * after the walk are dead or nested entries erased and the new ones appended. The bulk calls and
 * queries read both lists, so a tween made in a callback is found before it has joined.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/World.h"

#include <algorithm>
#include <cassert>

namespace engine {

TweenManager::TweenManager(World& world) : m_world(world) {
    m_hook = world.AddPhaseHook(FramePhase::Tweens, [this] { Update(); });
}

TweenManager::~TweenManager() {
    // The hook's lambda captures this, so it must be gone before the manager is.
    m_world.RemovePhaseHook(m_hook);
    // Handles kept elsewhere read dead; no callback runs while the world is torn down.
    for (auto& t : m_tweens) t->MarkKilledSilently();
    for (auto& t : m_added) t->MarkKilledSilently();
}

TweenManager& TweenManager::Current() {
    World* world = World::Current();
    assert(world && "tweens need a world");
    return world->Service<TweenManager>();
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    // Update rereads size() on every pass, so a tween appended to m_tweens during the walk would
    // already be advanced this frame.
    if (m_updating)
        m_added.push_back(std::move(tween));
    else
        m_tweens.push_back(std::move(tween));
}

void TweenManager::Update() {
    const TimeState& time = m_world.Time();
    const float scaled = time.deltaTime;
    const float unscaled = time.unscaledDeltaTime;
    m_updating = true;
    bool dropped = false;
    for (size_t i = 0; i < m_tweens.size(); ++i) {
        Tween& t = *m_tweens[i];
        // A tween with a parent is not stepped from this list; the sweep after the loop drops its
        // entry.
        if (t.m_killed || t.m_parent) {
            dropped = true;
            continue;
        }
        if (!t.LinksAlive()) {
            // Its object is gone: stop without touching it or calling back into code that owned it.
            t.MarkKilledSilently();
            dropped = true;
            continue;
        }
        t.Advance(t.m_unscaled ? unscaled : scaled);
        // Catches a tween that ended in its own step. One killed by the callback of a later entry
        // is caught by the check at the top of the loop next frame.
        dropped |= t.m_killed;
    }
    m_updating = false;
    if (dropped) std::erase_if(m_tweens, [](const std::shared_ptr<Tween>& t) { return t->m_killed || t->m_parent; });
    if (!m_added.empty()) {
        for (auto& t : m_added) m_tweens.push_back(std::move(t));
        m_added.clear();
    }
}

template <class Pred, class Fn>
int TweenManager::ForEachMatching(Pred pred, Fn fn) {
    // A copy: callbacks of a kill may make or kill other tweens.
    std::vector<std::shared_ptr<Tween>> matching;
    for (auto* list : {&m_tweens, &m_added}) {
        for (auto& t : *list) {
            if (!t->m_killed && !t->m_parent && pred(*t)) matching.push_back(t);
        }
    }
    // The copied pointers share ownership, so each tween outlives its own call even if a callback
    // removes it from the lists. The result counts the matches found before the first call.
    for (auto& t : matching) fn(*t);
    return static_cast<int>(matching.size());
}

int TweenManager::KillTweensOf(const void* target, bool complete) {
    // A null target would otherwise match each tween whose m_target is null.
    if (!target) return 0;
    return ForEachMatching([target](Tween& t) { return t.m_target == target; }, [complete](Tween& t) { t.Kill(complete); });
}

int TweenManager::CompleteTweensOf(const void* target) {
    if (!target) return 0;
    return ForEachMatching([target](Tween& t) { return t.m_target == target && !t.m_complete; },
                           [](Tween& t) { t.Complete(); });
}

int TweenManager::KillById(std::string_view id, bool complete) {
    if (id.empty()) return 0;
    return ForEachMatching([id](Tween& t) { return t.m_id == id; }, [complete](Tween& t) { t.Kill(complete); });
}

int TweenManager::KillAll(bool complete) {
    return ForEachMatching([](Tween&) { return true; }, [complete](Tween& t) { t.Kill(complete); });
}

bool TweenManager::IsTweening(const void* target, bool alsoCheckIfPlaying) const {
    if (!target) return false;
    for (auto* list : {&m_tweens, &m_added}) {
        for (auto& t : *list) {
            // A tween whose linked object is gone reads as stopped here even before Update has
            // marked it killed.
            if (t->m_killed || t->m_parent || t->m_target != target || !t->LinksAlive()) continue;
            if (!alsoCheckIfPlaying || t->IsPlaying()) return true;
        }
    }
    return false;
}

size_t TweenManager::ActiveCount() const {
    size_t n = 0;
    for (auto* list : {&m_tweens, &m_added}) {
        for (auto& t : *list) n += (!t->m_killed && !t->m_parent) ? 1 : 0;
    }
    return n;
}

} // namespace engine
