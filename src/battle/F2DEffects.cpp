#include "battle/F2DEffects.h"

#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/AssetSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace Norvik::War {

namespace {

engine::Log s_log("battle");

// Returned objects by prefab address; a destroyed one reads as null and is skipped.
std::map<std::string, std::vector<engine::Ref<engine::GameObject>>>& FreeLists() {
    static std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> lists;
    return lists;
}

engine::GameObject* TakeFree(const std::string& address) {
    auto it = FreeLists().find(address);
    if (it == FreeLists().end()) return nullptr;
    auto& list = it->second;
    while (!list.empty()) {
        auto* go = list.back().Get();
        list.pop_back();
        if (go) return go;
    }
    return nullptr;
}

} // namespace

void LookAtPoint(engine::Transform& transform, engine::Vector3 position) {
    const auto from = transform.position();
    const float dx = position.x - from.x, dy = position.y - from.y;
    if (dx == 0 && dy == 0) return;
    transform.SetLocalEulerAngles({0, 0, std::atan2(dy, dx) * 57.29578f});
}

// ---- GeneratedPool ----

engine::Transform* GeneratedPool::Spawn(const std::string& address, engine::Vector3 position, engine::Vector3 eulerAngles,
                                        engine::Transform* parent) {
    if (address.empty()) return nullptr;
    engine::GameObject* go = TakeFree(address);
    if (go) {
        go->transform().SetParent(parent, false);
    } else {
        auto& assets = engine::AssetSystem::Get();
        if (!assets.HasPrefab(address) && !engine::PrefabRegistry::Find(address)) return nullptr;
        go = assets.Instantiate(address, parent ? &parent->gameObject() : nullptr);
        if (!go) return nullptr;
        go->AddComponent<GeneratedPoolItem>().address = address;
    }
    auto* item = go->GetComponent<GeneratedPoolItem>();
    if (!item) item = &go->AddComponent<GeneratedPoolItem>();
    item->address = address;
    item->spawned = true;
    go->transform().SetPosition(position);
    // All-zero angles are no rotation, which is what every spawn of the battle asks for.
    go->transform().SetLocalEulerAngles(eulerAngles);
    go->SetActive(true);
    if (auto* despawn = go->GetComponent<F2DDespawn>()) despawn->OnSpawned();
    return &go->transform();
}

void GeneratedPool::Despawn(engine::Transform* transform) {
    if (!transform) return;
    auto& go = transform->gameObject();
    auto* item = go.GetComponent<GeneratedPoolItem>();
    if (!item || !item->spawned) return;
    item->spawned = false;
    engine::KillTweensOf(transform);
    if (auto* source = go.GetComponent<engine::AudioSource>()) source->Stop();
    go.SetActive(false);
    go.transform().SetParent(nullptr, false);
    FreeLists()[item->address].emplace_back(&go);
}

// ---- controllers ----

F2DVFXController::~F2DVFXController() {
    if (s_Instance == this) s_Instance = nullptr;
}

engine::Transform* F2DVFXController::Spawn(const std::string& templ, engine::Transform* parent, engine::Vector3 position,
                                           engine::Vector3 rotation) {
    return GeneratedPool::Spawn(templ, position, rotation, parent);
}

F2DSFXController::~F2DSFXController() {
    if (s_Instance == this) s_Instance = nullptr;
}

void F2DSFXController::RegisterPrefab() {
    if (engine::PrefabRegistry::Find(kAudioSourceAddress)) return;
    engine::PrefabRegistry::Register(kAudioSourceAddress, [](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
        auto& go = scene.CreateObject("AudioSource", parent);
        go.AddComponent<engine::AudioSource>();
        auto& despawn = go.AddComponent<F2DDespawn>();
        despawn.m_despawnDelay = 3;
        return go;
    });
}

engine::AudioSource* F2DSFXController::Spawn(const engine::AudioClipPtr& clip, engine::Vector3 position, bool, engine::Transform* parent) {
    if (!clip) return nullptr;
    RegisterPrefab();
    auto* t = GeneratedPool::Spawn(kAudioSourceAddress, position, {}, parent);
    auto* source = t ? t->gameObject().GetComponent<engine::AudioSource>() : nullptr;
    if (!source) return nullptr;
    source->SetLoop(false);
    source->SetClip(clip);
    return source;
}

// ---- F2DDespawn ----

void F2DDespawn::OnSpawned() {
    ++m_generation;
    if (m_loop) return;
    engine::Ref<F2DDespawn> self(this);
    const int generation = m_generation;
    engine::World::Current()->StartRoutine([](engine::Ref<F2DDespawn> me, int gen, float delay) -> engine::Routine {
        co_await engine::Seconds(delay);
        auto* d = me.Get();
        if (!d || d->m_generation != gen) co_return;
        auto* item = d->GetComponent<GeneratedPoolItem>();
        if (!item || !item->spawned) co_return;
        if (auto* source = d->GetComponent<engine::AudioSource>(); source && source->loop()) co_return;
        GeneratedPool::Despawn(&d->transform());
    }(self, generation, m_despawnDelay));
}

void F2DDespawn::Despawn() {
    ++m_generation;
    GeneratedPool::Despawn(&transform());
}

// ---- projectile ----

void F2DProjectile::PlayParticles() {
    for (auto* ps : gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Play(false);
}

void F2DProjectile::OnProjectileDestroy() { GeneratedPool::Despawn(&transform()); }

void F2DProjectileMover::LookAt(engine::Vector3 position) { LookAtPoint(transform(), position); }

void F2DProjectileMover::Play() {
    auto& t = transform();
    const engine::Vector3 start = t.position();
    const engine::Vector3 target = TargetPosition;
    const float d = Duration;
    IsPlaying = true;
    if (m_onPlay) m_onPlay();
    engine::Ref<F2DProjectileMover> self(this);
    auto finish = [self](bool hit) {
        auto* me = self.Get();
        if (!me) return;
        if (hit && me->m_onHit) me->m_onHit();
        if (me->m_onCompleted) me->m_onCompleted();
        me->IsPlaying = false;
    };
    switch (WeaponKind) {
    case FleetWeaponFlag::Repeater: {
        // Through the target and as far again; the hit counts when the path passes the target.
        auto& tween = engine::DOPath(t, {target, target + (target - start)}, 2 * d, engine::PathType::Linear);
        tween.SetEase(engine::Ease::Linear).SetTarget(&t);
        auto hitDone = std::make_shared<bool>(false);
        engine::Tween* raw = &tween;
        tween.OnUpdate([self, hitDone, raw, d] {
            auto* me = self.Get();
            if (!me || *hitDone || raw->Elapsed() < d) return;
            *hitDone = true;
            if (me->m_onHit) me->m_onHit();
        });
        tween.OnComplete([finish, hitDone, self] {
            auto* me = self.Get();
            if (me && !*hitDone && me->m_onHit) me->m_onHit();
            *hitDone = true;
            finish(false);
        });
        break;
    }
    case FleetWeaponFlag::Ballista: {
        const engine::Vector3 control = start * 0.65f + target * 0.35f + engine::Vector3{0, 1.5f, 0};
        auto& tween = engine::DOPath(t, {control, target}, d, engine::PathType::CatmullRom);
        tween.SetEase(engine::Ease::InQuad).SetTarget(&t);
        auto last = std::make_shared<engine::Vector3>(start);
        tween.OnUpdate([self, last] {
            auto* me = self.Get();
            if (!me) return;
            const auto pos = me->transform().position();
            LookAtPoint(me->transform(), pos + (pos - *last) * 10.0f);
            *last = pos;
        });
        tween.OnComplete([finish] { finish(true); });
        break;
    }
    case FleetWeaponFlag::Railgun: {
        auto& tween = engine::DOMove(t, target, d);
        tween.SetEase(engine::Ease::Linear);
        tween.OnComplete([finish] { finish(true); });
        break;
    }
    default: IsPlaying = false; break;
    }
}

// ---- laser ----

void F2DLaser::SetData(engine::Vector3 target) {
    m_endPosition = target;
    LookAtPoint(transform(), target);
    if (auto* line = GetComponent<engine::LineRenderer>()) line->SetPositions({transform().position(), target});
}

void F2DLaser::EnablePrepare() {
    m_enabled = true;
    if (auto* line = GetComponent<engine::LineRenderer>()) line->SetEnabled(true);
    for (auto* ps : gameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
        if (!ps->isPlaying()) ps->Play(false);
}

void F2DLaser::DisablePrepare() {
    m_enabled = false;
    if (auto* line = GetComponent<engine::LineRenderer>()) line->SetEnabled(false);
    for (auto* ps : gameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
        if (ps->isPlaying()) ps->Stop(false);
}

} // namespace Norvik::War
