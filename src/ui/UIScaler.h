#pragma once
// Scale pop of a panel: shown from its kind's start scale up to 1 (OutBack when the show step plays it);
// a One panel also shrinks to 0 when closed, the others vanish without a backward animation.
#include "ui/UIAnimator.h"

#include "engine/tween/Tween.h"

namespace Norvik {

class UIScaler : public UIAnimator {
public:
    enum class UIType : int { Full = 0, Pop = 1, One = 2 };

    struct Settings {
        UIType uiType = UIType::Full;
        float toScaleForward = 1.0f;
        float toScaleBackward = 1.2f;  // kept for the layouts; no step reads it
        float duration = 0.3f;
        bool useInit = true;
    };

    static constexpr float kBackwardDuration = 0.2f;

    UIScaler() = default;
    explicit UIScaler(Settings settings) : m_uiType(settings.uiType), m_toScaleForward(settings.toScaleForward),
        m_toScaleBackward(settings.toScaleBackward), m_duration(settings.duration), m_useInit(settings.useInit) {}

    // The start scale of a kind: Full 1.5, Pop 0.65, One 1.0.
    static float StartScaleOf(UIType uiType);

    void PlayForward(Callback completed, engine::Ease ease) override;
    void PlayBackward(Callback completed, engine::Ease ease) override;
    // The target's local scale on all axes at once.
    void SetScale(float factor);

    UIType GetUIType() const { return m_uiType; }
    float InitScale() const { return m_initScale; }
    float Duration() const { return m_duration; }
    bool IsPlaying() const { return m_playTween.IsPlaying(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayTo(float scale, float duration, Callback completed, engine::Ease ease);

    UIType m_uiType = UIType::Full;
    float m_toScaleForward = 1.0f;
    [[maybe_unused]] float m_toScaleBackward = 1.2f;
    float m_duration = 0.3f;
    bool m_useInit = true;
    float m_initScale = 1.2f;
    engine::TweenHandle m_playTween;
};

} // namespace Norvik
