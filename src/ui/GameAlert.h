#pragma once
// Relays the alert messages of the player-state badges to the toast box as new-arrival toasts while it is
// enabled. Its own marquee panel shows texts from `MsgPool`, which nothing fills today.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/rx/Subscription.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <deque>
#include <string>

namespace Norvik {

class GameAlert : public engine::Behaviour {
public:
    static constexpr float MARQUEE_SEC = 5;

    struct Parts {
        engine::GameObject* panel = nullptr;
        engine::RectTransform* marqueeText = nullptr;
        engine::Image* icon = nullptr;
        engine::Text* msg = nullptr;
    };
    GameAlert(const Parts& parts, engine::AnimationCurve marqueeAniCurve);
    // The relay with its marquee strip (hidden) under `parent`.
    static GameAlert& Create(engine::GameObject& parent);

    void SetMsg(const std::string& text);
    std::deque<std::string> MsgPool;
    bool IsPlayingMarquee() const { return m_isPlayingMarquee; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::GameObject> m_panel;
    engine::Ref<engine::RectTransform> m_marqueeText;
    engine::AnimationCurve m_marqueeAniCurve;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Text> m_msg;
    engine::Subscription m_listener;
    engine::TweenHandle m_marquee;
    bool m_isPlayingMarquee = false;
};

} // namespace Norvik
