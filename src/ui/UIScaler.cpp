#include "ui/UIScaler.h"

#include "engine/tween/Shortcuts.h"

namespace Norvik {

float UIScaler::StartScaleOf(UIType uiType) {
    switch (uiType) {
    case UIType::Full: return 1.5f;
    case UIType::Pop: return 0.65f;
    case UIType::One: return 1.0f;
    }
    return 1.0f;
}

void UIScaler::OnEnable() {
    m_initScale = StartScaleOf(m_uiType);
    if (m_useInit) SetScale(m_initScale);
}

void UIScaler::OnDisable() {
    // A panel disabled in the middle of a scale ends at the target and its caller hears of it: a close
    // that waits for the shrink would otherwise wait for ever. The next enable starts from the start scale.
    m_playTween.Kill(true);
    m_playTween.Reset();
}

void UIScaler::SetScale(float factor) {
    if (auto* target = GetTarget()) target->SetLocalScale({factor, factor, factor});
}

void UIScaler::PlayForward(Callback completed, engine::Ease ease) { PlayTo(m_toScaleForward, m_duration, std::move(completed), ease); }

void UIScaler::PlayBackward(Callback completed, engine::Ease ease) {
    if (m_uiType != UIType::One) {
        Run(completed);
        return;
    }
    PlayTo(0.0f, kBackwardDuration, std::move(completed), ease);
}

void UIScaler::PlayTo(float scale, float duration, Callback completed, engine::Ease ease) {
    m_playTween.Kill(false);
    auto* target = GetTarget();
    if (!target) {
        Run(completed);
        return;
    }
    auto& tween = engine::DOScale(*target, scale, duration);
    tween.SetEase(ease).SetUpdate(IgnoreTimeScale()).OnComplete([completed = std::move(completed)] { Run(completed); });
    m_playTween = engine::TweenHandle(tween);
}

} // namespace Norvik
