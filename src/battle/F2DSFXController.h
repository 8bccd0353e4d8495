#pragma once
// Plays the battle's one-shot sounds on audio objects from the effects pool. A component of the battle
// scene; the object registers itself as the live instance when it is created (a later one replaces it).
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace engine {
class AudioSource;
class Transform;
} // namespace engine

namespace Norvik::War {

class F2DSFXController : public engine::Behaviour {
public:
    std::string m_audioSource;  // the audio-source template's prefab address
    std::vector<engine::AudioClipPtr> m_explosion;
    float m_explosionDelay = 0;
    std::vector<engine::AudioClipPtr> m_heroSkill;
    std::vector<engine::AudioClipPtr> m_heroSkillBuffShield;

    static F2DSFXController* Instance() { return s_Instance.Get(); }

    // An audio object holding `clip` at `position` under `parent`, or null. `loop` is not applied: callers
    // set looping on the returned source themselves, and start it.
    engine::AudioSource* Spawn(engine::AudioClipPtr clip, engine::Vector3 position, bool loop, engine::Transform* parent);
    // One clip of the list at random, pitch 0.9-1 and volume 0.8-1, not looping. `Explosion` plays only
    // once `m_explosionDelay` has passed since the last one.
    void Explosion(engine::Vector3 position);
    void HeroSkill(engine::Vector3 position);
    void HeroSkillBuffShield(engine::Vector3 position);

    float TimerExplosion() const { return m_timerExplosion; }

protected:
    void Awake() override { s_Instance = this; }
    void Update() override;

private:
    engine::AudioSource* PlayRandom(const std::vector<engine::AudioClipPtr>& clips, engine::Vector3 position);
    static inline engine::Ref<F2DSFXController> s_Instance;
    float m_timerExplosion = 0;
};

} // namespace Norvik::War
