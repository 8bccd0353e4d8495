#pragma once
// Touch feedback: a small animation plays wherever the player presses, from a pool of effects that grows
// when all are busy.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <vector>

namespace Norvik {

class TouchEffect : public engine::Behaviour {
public:
    static constexpr const char* kAnimation = "idle";

    explicit TouchEffect(engine::SkeletonGraphic* touchEffect) : m_touchEffect(touchEffect) {}
    void SetParent(engine::RectTransform* rect);
    // Shows itself, plays "idle" once and hides again at its end.
    void Play();

private:
    engine::Routine DoPlay();
    engine::Ref<engine::SkeletonGraphic> m_touchEffect;
};

class TouchParticleEffect : public engine::Behaviour {
public:
    // Makes one effect object (the template's copy) in the scene; the pool parents and places it.
    using Factory = std::function<TouchEffect*()>;

    TouchParticleEffect(Factory particleObject, engine::RectTransform* effectParent, int effectMaxCount = 10)
        : particleObject(std::move(particleObject)), m_effectParent(effectParent), m_effectMaxCount(effectMaxCount) {}

    size_t PoolSize() const { return m_effectPool.size(); }
    TouchEffect* EffectAt(size_t index) const { return index < m_effectPool.size() ? m_effectPool[index].Get() : nullptr; }

protected:
    void Awake() override;
    void Update() override;

private:
    TouchEffect* MakeEffect();

    Factory particleObject;
    engine::Ref<engine::RectTransform> m_effectParent;
    std::vector<engine::Ref<TouchEffect>> m_effectPool;
    int m_effectMaxCount = 10;
    size_t m_curEffectIndex = 0;
};

} // namespace Norvik
