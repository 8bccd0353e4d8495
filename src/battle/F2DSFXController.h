#pragma once
// Plays the battle's effect sounds on audio objects from the effects pool. A component of the battle
// scene; the object registers itself as the live instance when it wakes.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class AudioSource;
class Transform;
} // namespace engine

namespace Norvik::War {

class F2DSFXController : public engine::Behaviour {
public:
    std::string m_audioSource;   // the audio-source template's prefab address

    static F2DSFXController* Instance() { return s_Instance.Get(); }

    // An audio object holding `clip`, stopped, or null. `loop` is not applied: callers set it and start it.
    engine::AudioSource* Spawn(engine::AudioClipPtr clip, engine::Vector3 position, bool loop, engine::Transform* parent);

protected:
    void Awake() override { s_Instance = this; }

private:
    static inline engine::Ref<F2DSFXController> s_Instance;
};

} // namespace Norvik::War
