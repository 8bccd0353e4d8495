/*
 * Runs the battle's pooled effects: playing them, varying their look, sending them back and
 * keeping their sound at the player's settings. A spawned effect starts a timer in F2DDespawn, and
 * when it fires the object goes to F2DPool, which returns it to the pool or destroys it if the
 * pool does not own it. Enabled F2DSound components share one static list, through which the
 * mixer's hooks reach them all. Objects are used again, so state left from the last use has to be
 * reset or replaced.
 */
#include "battle/F2DEffects.h"

#include "battle/F2DTime.h"
#include "core/SoundPlayers.h"
#include "player/PlayerSetting.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Norvik::War {

namespace {
const engine::Log s_log("battle");

// The object's own particle systems, then those of its children, in hierarchy order.
void AppendParticles(engine::GameObject& go, std::vector<engine::Ref<engine::ParticleSystem>>& out) {
    for (auto* ps : go.GetComponentsInChildren<engine::ParticleSystem>(true)) out.emplace_back(ps);
}
} // namespace

// ---- F2DPool ----

engine::SpawnPool* F2DPool::Get() {
    auto* pool = engine::SpawnPool::Find(NAME);
    if (!pool) s_log.Warn("no effects pool {}", NAME);
    return pool;
}

void F2DPool::Despawn(engine::Transform& transform) {
    auto* pool = Get();
    if (pool && pool->Owns(transform)) {
        pool->Despawn(transform);  // an object held already stays held
        return;
    }
    // Reached when there is no pool or the object was not made by it, so effects placed by hand go
    // away too.
    engine::Destroy(&transform.gameObject());
}

// ---- F2DDespawn ----

void F2DDespawn::Awake() { m_audioSource = GetComponent<engine::AudioSource>(); }

void F2DDespawn::OnSpawned() {
    // A timer left from an earlier use would otherwise send the object back in the middle of this
    // one.
    CancelTimer();
    if (m_loop) return;
    auto* time = F2DTime::Instance();
    if (!time) {
        s_log.Warn("F2DDespawn: no frame timer, {} stays out", GetName());
        return;
    }
    m_timerId = time->AddTimer(m_despawnDelay, 1, [this] { DespawnOnTimer(); }, this);
}

void F2DDespawn::OnDespawned() { CancelTimer(); }

void F2DDespawn::CancelTimer() {
    // Zero stands for no timer, so cancelling twice does no harm.
    if (m_timerId == 0) return;
    if (auto* time = F2DTime::Instance()) time->RemoveTimer(m_timerId);
    m_timerId = 0;
}

void F2DDespawn::DespawnOnTimer() {
    s_log.Debug("F2DDespawn.DespawnOnTimer");
    // Cleared first because this timer has already fired; a CancelTimer during the despawn then
    // has nothing to remove.
    m_timerId = 0;
    // An effect whose sound loops stays out, and no new timer is started; it then takes a call to
    // Despawn to send it back.
    if (auto* source = m_audioSource.Get(); source && source->loop()) return;
    F2DPool::Despawn(transform());
}

void F2DDespawn::Despawn() {
    s_log.Debug("F2DDespawn.Despawn");
    F2DPool::Despawn(transform());
}

// ---- F2DSkill ----

void F2DSkill::Play() {
    switch (m_kind) {
    case Kind::Particle:
        // A pooled effect plays again on every use: the list is built afresh each time, not grown.
        m_psList.clear();
        AppendParticles(gameObject(), m_psList);
        for (auto& ref : m_psList) {
            if (auto* ps = ref.Get()) ps->Play();
        }
        break;
    case Kind::Fantasy:
        if (auto* change = GetComponentInChildren<FxColorChange>(true)) {
            change->colorValue = 1;
            change->isChange = true;
        }
        break;
    }
}

void F2DSkill::Despawn() {
    if (auto* despawn = GetComponent<F2DDespawn>()) despawn->Despawn();
}

// ---- F2DRandomize ----

void F2DRandomize::Awake() { m_defaultScale = transform().localScale(); }

void F2DRandomize::OnEnable() {
    auto& t = transform();
    // Scaled from the size saved in Awake, not the current one: a default of 2 drawn at 0.5 gives
    // 1, and at 1.5 next time gives 3.
    if (m_randomScale) t.SetLocalScale(m_defaultScale * engine::Random::Range(m_minScale, m_maxScale));
    if (m_randomRotation) {
        auto euler = t.localEulerAngles();
        euler.z += engine::Random::Range(m_minRotation, m_maxRotaion);
        t.SetLocalEulerAngles(euler);
    }
}

// ---- F2DSound ----

std::vector<engine::Ref<F2DSound>>& F2DSound::Pool() {
    static std::vector<engine::Ref<F2DSound>> pool;
    // Dead references are dropped on each access, which is why SetVolume and SetMute can use the
    // entries unchecked.
    std::erase_if(pool, [](const engine::Ref<F2DSound>& r) { return !r; });
    return pool;
}

size_t F2DSound::LiveCount() { return Pool().size(); }

void F2DSound::SetVolume(float value) {
    for (auto& ref : Pool()) ref->SetOwnVolume(value);
}

void F2DSound::SetMute(bool value) {
    for (auto& ref : Pool()) ref->SetOwnMute(value);
}

float F2DSound::Volume() const {
    auto* source = m_audioSource.Get();
    return source ? source->volume() : 0.0f;
}

void F2DSound::SetOwnVolume(float value) {
    if (auto* source = m_audioSource.Get()) source->SetVolume(value);
}

bool F2DSound::Mute() const {
    auto* source = m_audioSource.Get();
    return source && source->mute();
}

void F2DSound::SetOwnMute(bool value) {
    if (auto* source = m_audioSource.Get()) source->SetMute(value);
}

void F2DSound::Awake() { m_audioSource = GetComponent<engine::AudioSource>(); }

void F2DSound::OnEnable() {
    // The mixer's battle hooks are cleared with the singletons; joining sets them again.
    AudioMixerController::s_battleSetVolume = &F2DSound::SetVolume;
    AudioMixerController::s_battleSetMute = &F2DSound::SetMute;
    auto& pool = Pool();
    // Joins only if not listed yet, so a component counts once in LiveCount.
    if (std::none_of(pool.begin(), pool.end(), [this](const engine::Ref<F2DSound>& r) { return r.Get() == this; })) pool.emplace_back(this);
    // Changes made while it was disabled passed it by, so the current settings are read on
    // joining.
    SetOwnMute(Player::PlayerSetting::IsEffectMute());
    SetOwnVolume(Player::PlayerSetting::EffectVolume());
}

void F2DSound::OnDisable() {
    auto& pool = Pool();
    std::erase_if(pool, [this](const engine::Ref<F2DSound>& r) { return r.Get() == this; });
}

} // namespace Norvik::War
