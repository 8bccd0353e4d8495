#pragma once
// Fade of a panel's group alpha: hidden (alpha 0) when created, faded in and out over `m_duration` on
// scaled time with the tween engine's default ease.
#include "ui/UIAnimator.h"

#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
}

namespace Norvik {

class UIFader : public UIAnimator {
public:
    UIFader() = default;
    explicit UIFader(float duration) : m_duration(duration) {}

    void Visible(Callback completed);
    void Invisible(Callback completed);
    void PlayForward(Callback completed, engine::Ease ease) override;
    void PlayBackward(Callback completed, engine::Ease ease) override;

    // The object's group alpha; added to the object when it has none.
    engine::CanvasGroup& GetCanvasGroup();
    float Duration() const { return m_duration; }

protected:
    void Awake() override;

private:
    void FadeTo(float alpha, Callback completed);

    float m_duration = 0.3f;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    engine::TweenHandle m_playTween;
};

} // namespace Norvik
