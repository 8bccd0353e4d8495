/*
 * Each press of button 0 borrows an idle effect from a pool, or makes another, and moves it to the
 * pointer. An effect counts as free while its object is inactive, so activating it in Play takes
 * it and deactivating it at the end of DoPlay gives it back.
 */
#include "ui/TouchParticleEffect.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/routine/CallFlag.h"

#include <memory>

namespace Norvik {

void TouchEffect::SetParent(engine::RectTransform* rect) {
    transform().SetParent(rect, false);
    transform().SetLocalScale({1, 1, 1});
    transform().SetLocalPosition({0, 0, 0});
}

void TouchEffect::Play() {
    gameObject().SetActive(true);
    StartRoutine(DoPlay());
}

engine::Routine TouchEffect::DoPlay() {
    auto* graphic = m_touchEffect.Get();
    if (!graphic) {
        gameObject().SetActive(false);
        co_return;
    }
    if (!graphic->IsValid()) graphic->Initialize(false);
    // Still not valid after Initialize: hide the object, or the pool would count this effect as
    // busy from then on.
    if (!graphic->IsValid()) {
        gameObject().SetActive(false);
        co_return;
    }
    engine::CallFlag done;
    auto entry = graphic->AnimationState().SetAnimation(0, kAnimation, false);
    entry->Complete.Add(done.Raise());
    graphic->SetEnabled(true);
    co_await engine::UntilCalled(done);
    // The reference is read again because the graphic may have been destroyed during the wait.
    if (auto* g = m_touchEffect.Get()) {
        g->AnimationState().ClearTracks();
        g->SetEnabled(false);
    }
    gameObject().SetActive(false);
}

TouchEffect* TouchParticleEffect::MakeEffect() {
    TouchEffect* effect = particleObject ? particleObject() : nullptr;
    if (!effect) return nullptr;
    effect->SetParent(m_effectParent.Get());
    // Inactive marks the effect as free for the search in Update.
    effect->gameObject().SetActive(false);
    m_effectPool.emplace_back(effect);
    return effect;
}

void TouchParticleEffect::Awake() {
    for (int i = 0; i < m_effectMaxCount; ++i) MakeEffect();
}

void TouchParticleEffect::Update() {
    auto& input = engine::Input::Get();
    if (!input.GetMouseButtonDown(0)) return;
    TouchEffect* effect = nullptr;
    for (size_t i = m_curEffectIndex; i < m_effectPool.size() && !effect; ++i) {
        auto* candidate = m_effectPool[i].Get();
        if (candidate && !candidate->gameObject().activeSelf()) effect = candidate;
    }
    // The maximum is the starting size, not a cap: with 10 effects all playing, another press adds
    // an eleventh, which stays in the pool.
    if (!effect) effect = MakeEffect();
    if (!effect) return;
    effect->Play();
    const engine::Vector2 p = input.mousePosition();
    effect->transform().SetPosition({p.x, p.y, 0});
    m_curEffectIndex = 0;
}

} // namespace Norvik
