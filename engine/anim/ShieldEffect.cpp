/*
 * Scales its object by an appearance factor that Show starts and Update brings to 1.
 */
#include "engine/anim/ShieldEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"

namespace engine {

// Apply multiplies this stored scale rather than the current one, so repeated calls don't
// compound.
void ShieldEffect::Awake() { m_fullScale = transform().localScale(); }

void ShieldEffect::Show(bool animated) {
    ++m_showCount;
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    m_elapsed = 0;
    m_appearing = animated && appearDuration > 0;
    m_appearance = m_appearing ? 0.0f : 1.0f;
    Apply();
}

void ShieldEffect::Hide() {
    m_appearing = false;
    gameObject().SetActive(false);
}

void ShieldEffect::Update() {
    if (!m_appearing) return;
    m_elapsed += Time::deltaTime();
    const float t = Mathf::Clamp01(m_elapsed / appearDuration);
    // Out-back passes 1 before it settles, so the shield briefly outgrows its full size; the last
    // step sets exactly 1.
    m_appearance = t >= 1 ? 1.0f : EvaluateEase(Ease::OutBack, t);
    if (t >= 1) m_appearing = false;
    Apply();
}

void ShieldEffect::Apply() { transform().SetLocalScale(m_fullScale * m_appearance); }

} // namespace engine
