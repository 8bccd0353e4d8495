/*
 * Moves a behaviour in and out of the world's frame steps, and passes its routines and delayed
 * calls to the world's scheduler with the behaviour as their owner. Enabling runs `OnEnable`
 * first, then rejoins the updates, or queues `Start` if that has not run yet. Disabling leaves the
 * updates before `OnDisable` runs.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return m_gameObject->transform(); }
const std::string& Component::GetName() const { return m_gameObject->GetName(); }

Behaviour::~Behaviour() {
    if (auto* w = World::Current()) {
        if (m_updating) w->RemoveUpdatable(*this);
        w->Routines().StopAllOf(this);
        w->Routines().CancelAllOf(this);
    }
}

bool Behaviour::isActiveAndEnabled() const { return m_enabled && gameObject().activeInHierarchy(); }

void Behaviour::SetEnabled(bool value) {
    if (value == m_enabled) return;
    m_enabled = value;
    // On an inactive object only the flag changes; the object's next activation reads it.
    if (!gameObject().activeInHierarchy() || m_destroyMarked) return;
    if (value)
        EnableNow();
    else
        DisableNow(false);
}

void Behaviour::EnableNow() {
    if (m_enabledCalled) return;
    m_enabledCalled = true;
    OnEnable();
    auto* w = World::Current();
    // `OnEnable` may have disabled the behaviour again, which clears `m_enabledCalled`; it must
    // then not join the updates or be queued for `Start`.
    if (!w || !m_enabledCalled) return;
    if (m_started) {
        if (!m_updating) w->AddUpdatable(*this);
    } else if (!m_startQueued) {
        w->QueueStart(*this);
    }
}

void Behaviour::DisableNow(bool deactivating) {
    if (!m_enabledCalled) return;
    m_enabledCalled = false;
    auto* w = World::Current();
    if (w && m_updating) w->RemoveUpdatable(*this);
    OnDisable();
    // Deactivating the object ends its routines; disabling the behaviour alone does not.
    if (deactivating && w) w->Routines().StopAllOf(this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // An inactive object gets an empty handle and a warning. `Invoke` and `InvokeRepeating` make
    // no such check.
    if (!gameObject().activeInHierarchy()) {
        Log("engine").Warn("routine not started: object '{}' is inactive", GetName());
        return {};
    }
    return World::Current()->Routines().Start(std::move(routine), this, LifeHandle());
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    RoutineHandle h = handle;
    h.Stop();
}

void Behaviour::StopAllRoutines() { World::Current()->Routines().StopAllOf(this); }

void Behaviour::Invoke(std::string name, std::function<void()> fn, float delay) {
    World::Current()->Routines().Schedule(this, LifeHandle(), std::move(name), std::move(fn), delay, 0);
}

// `Invoke` passes period 0 for a single call, so a period of 0 or less is raised to 0.0001 here to
// keep the call repeating.
void Behaviour::InvokeRepeating(std::string name, std::function<void()> fn, float firstDelay, float period) {
    World::Current()->Routines().Schedule(this, LifeHandle(), std::move(name), std::move(fn), firstDelay,
                                          period > 0 ? period : 1e-4);
}

void Behaviour::CancelInvoke() { World::Current()->Routines().CancelAllOf(this); }
void Behaviour::CancelInvoke(std::string_view name) { World::Current()->Routines().CancelAllOf(this, name, false); }
bool Behaviour::IsInvoking(std::string_view name) const { return World::Current()->Routines().IsScheduled(this, name); }

void Subscription::AddTo(Behaviour& owner) { owner.Subscriptions().Add(std::move(*this)); }

} // namespace engine
