#pragma once
// Small components of the battle's pooled effect templates: the timed return to the effects pool
// (`F2DDespawn`), the skill effect (`F2DSkill`), the random size and turn of a spawned effect
// (`F2DRandomize`) and the effect volume of battle sounds (`F2DSound`). Each lives on its template's
// objects and cycles with them between the pool and the field.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/pool/SpawnPool.h"

#include <string_view>
#include <vector>

namespace engine {
class AudioSource;
class ParticleSystem;
class Transform;
} // namespace engine

namespace Norvik::War {

// The effects pool of the battle and the way back into it.
struct F2DPool {
    static constexpr std::string_view NAME = "GeneratedPool";
    // The live pool, or null (logged) when the scene has none.
    static engine::SpawnPool* Get();
    // Returns the object to the pool (one held already stays held); an object the pool did not make is
    // destroyed instead, so it never stays on the field.
    static void Despawn(engine::Transform& transform);
};

class F2DDespawn : public engine::Behaviour, public engine::IPoolListener {
public:
    bool m_loop = false;
    float m_despawnDelay = 0;

    float Delay() const { return m_despawnDelay; }
    // Back to the pool at once.
    void Despawn();
    // The armed return timer, or 0.
    int TimerId() const { return m_timerId; }

    void OnSpawned() override;
    // Cancels the armed return, so a timer of an earlier use never returns the object's next use.
    void OnDespawned() override;

protected:
    void Awake() override;

private:
    void DespawnOnTimer();
    void CancelTimer();

    engine::Ref<engine::AudioSource> m_audioSource;
    int m_timerId = 0;
};

class F2DSkill : public engine::Behaviour {
public:
    enum class Kind : int { Particle = 0, Fantasy = 1 };

    Kind m_kind = Kind::Particle;

    void Play();
    // Back to the pool through its own `F2DDespawn`, when it has one.
    void Despawn();

    const std::vector<engine::Ref<engine::ParticleSystem>>& ParticleList() const { return m_psList; }

private:
    std::vector<engine::Ref<engine::ParticleSystem>> m_psList;
};

// The colour-change component of the effects package that the fantasy skill effects carry; the battle
// only sets its value and its change flag.
class FxColorChange : public engine::Behaviour {
public:
    float colorValue = 0;
    bool isChange = false;
};

class F2DRandomize : public engine::Behaviour {
public:
    bool m_randomScale = false;
    bool m_randomRotation = false;
    float m_minScale = 1;
    float m_maxScale = 1;
    float m_minRotation = 0;
    float m_maxRotaion = 0;

    engine::Vector3 DefaultScale() const { return m_defaultScale; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Vector3 m_defaultScale{1, 1, 1};
};

class F2DSound : public engine::Behaviour {
public:
    // Every enabled battle effect sound; the audio mixer controller reaches them through these two.
    static void SetVolume(float value);
    static void SetMute(bool value);
    static size_t LiveCount();

    float Volume() const;
    void SetOwnVolume(float value);
    bool Mute() const;
    void SetOwnMute(bool value);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<engine::Ref<F2DSound>>& Pool();
    engine::Ref<engine::AudioSource> m_audioSource;
};

} // namespace Norvik::War
