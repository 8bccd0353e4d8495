#pragma once
// The small part of the battle's effect components that the fleet weapons drive: the effects object pool
// "GeneratedPool" (prefab addresses in, pooled objects out), the effect and sound controllers' spawns,
// the timed return, the projectile with its flight and the laser. The effect components' own classes
// replace this file when they land; the calls below are the ones the weapons make.
#include "core/FleetFlags.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>

namespace engine {
class AudioSource;
class Transform;
}

namespace Norvik::War {

// The effects object pool: a returned object waits inactive for the next spawn of its prefab address.
class GeneratedPool {
public:
    static constexpr const char* kName = "GeneratedPool";
    // Null for an empty address or one without a prefab.
    static engine::Transform* Spawn(const std::string& address, engine::Vector3 position, engine::Vector3 eulerAngles,
                                    engine::Transform* parent);
    static void Despawn(engine::Transform* transform);
};

// Remembers the prefab address a pooled object came from.
class GeneratedPoolItem : public engine::Behaviour {
public:
    std::string address;
    bool spawned = false;
};

class F2DVFXController : public engine::Behaviour {
public:
    F2DVFXController() { s_Instance = this; }
    ~F2DVFXController() override;
    static F2DVFXController* Instance() { return s_Instance; }

    engine::Transform* Spawn(const std::string& templ, engine::Transform* parent, engine::Vector3 position, engine::Vector3 rotation);

private:
    static inline F2DVFXController* s_Instance = nullptr;
};

class F2DSFXController : public engine::Behaviour {
public:
    // The pooled audio object every sound plays on.
    static constexpr const char* kAudioSourceAddress = "fx/audio_source";

    F2DSFXController() { s_Instance = this; }
    ~F2DSFXController() override;
    static F2DSFXController* Instance() { return s_Instance; }

    // An audio source from the pool carrying the clip, not started; null without a clip or source.
    engine::AudioSource* Spawn(const engine::AudioClipPtr& clip, engine::Vector3 position, bool loop, engine::Transform* parent);

    // The pooled audio object's prefab; registered once per process.
    static void RegisterPrefab();

private:
    static inline F2DSFXController* s_Instance = nullptr;
};

// Returns its object to the pool after `m_despawnDelay` seconds unless `m_loop` is set or its own audio
// source loops.
class F2DDespawn : public engine::Behaviour {
public:
    bool m_loop = false;
    float m_despawnDelay = 1;

    void Despawn();
    float Delay() const { return m_despawnDelay; }
    // Called by the pool when it hands the object out.
    void OnSpawned();

private:
    int m_generation = 0;
};

class F2DProjectile : public engine::Behaviour {
public:
    void PlayParticles();
    void OnProjectileDestroy();
};

// The flight of one projectile, by weapon kind; a tween of the object's position.
class F2DProjectileMover : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    void SetCallbackPlay(Callback fn) { m_onPlay = std::move(fn); }
    void SetCallbackHit(Callback fn) { m_onHit = std::move(fn); }
    void SetCallbackCompleted(Callback fn) { m_onCompleted = std::move(fn); }
    void LookAt(engine::Vector3 position);
    void Play();

    bool IsPlaying = false;
    FleetWeaponFlag WeaponKind = FleetWeaponFlag::None;
    engine::Vector3 TargetPosition{};
    float Duration = 1;

private:
    Callback m_onPlay, m_onHit, m_onCompleted;
};

// A laser from its object to an end point, switched on and off.
class F2DLaser : public engine::Behaviour {
public:
    void SetData(engine::Vector3 target);
    void EnablePrepare();
    void DisablePrepare();
    bool IsEnabled() const { return m_enabled; }
    engine::Vector3 EndPosition() const { return m_endPosition; }

private:
    engine::Vector3 m_endPosition{};
    bool m_enabled = false;
};

// Turns a transform about z toward a point in the x-y plane.
void LookAtPoint(engine::Transform& transform, engine::Vector3 position);

} // namespace Norvik::War
