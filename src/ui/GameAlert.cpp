/*
 * Runs two separate paths: a listener, held between OnEnable and OnDisable, passes player alerts
 * to the toast box, and LateUpdate plays the texts queued in MsgPool one at a time on a marquee
 * panel. The panel's active flag and m_isPlayingMarquee together hold the marquee's state.
 */
#include "ui/GameAlert.h"

#include "player/PlayerAlertItem.h"
#include "ui/ToastMessageBox.h"

#include "engine/core/Scene.h"
#include "engine/tween/Shortcuts.h"

namespace Norvik {

GameAlert::GameAlert(const Parts& parts, engine::AnimationCurve marqueeAniCurve)
    : m_panel(parts.panel), m_marqueeText(parts.marqueeText), m_marqueeAniCurve(std::move(marqueeAniCurve)), m_icon(parts.icon),
      m_msg(parts.msg) {}

GameAlert& GameAlert::Create(engine::GameObject& parent) {
    engine::Scene& scene = *parent.scene();
    auto& root = scene.CreateUIObject("GameAlert", &parent);
    auto& panel = scene.CreateUIObject("Panel", &root);
    panel.rectTransform()->sizeDelta = {1000, 60};
    panel.rectTransform()->SetAnchoredPosition({0, 700});
    panel.AddComponent<engine::Image>().SetRaycastTarget(false);
    auto& icon = scene.CreateUIObject("Icon", &panel);
    icon.rectTransform()->sizeDelta = {50, 50};
    icon.rectTransform()->SetAnchoredPosition({-470, 0});
    auto& iconImage = icon.AddComponent<engine::Image>();
    iconImage.SetRaycastTarget(false);
    auto& marquee = scene.CreateUIObject("Marquee", &panel);
    marquee.rectTransform()->sizeDelta = {900, 50};
    auto& msg = marquee.AddComponent<engine::Text>();
    msg.SetRaycastTarget(false);
    return root.AddComponent<GameAlert>(Parts{&panel, marquee.rectTransform(), &iconImage, &msg},
                                        engine::AnimationCurve::Linear(0, 0, 1, 1));
}

void GameAlert::Awake() {
    if (auto* panel = m_panel.Get()) panel->SetActive(false);
}

void GameAlert::OnEnable() {
    // The callback captures nothing, so it does not depend on this object's state.
    m_listener = Player::PlayerAlertMessage::AddListener([](const std::string& msg) { ToastMessageBox::PutNewArrival(msg, 0); });
}

void GameAlert::OnDisable() { Player::PlayerAlertMessage::RemoveListener(m_listener); }

void GameAlert::SetMsg(const std::string& text) {
    if (auto* msg = m_msg.Get()) msg->SetText(text);
}

// A hidden panel takes the next message and starts it; a shown one waits for the flag to drop and
// then hides. The next message therefore starts in a later LateUpdate than the one that hid the
// panel.
void GameAlert::LateUpdate() {
    auto* panel = m_panel.Get();
    if (!panel) return;
    if (!panel->activeSelf()) {
        if (MsgPool.empty()) return;
        SetMsg(MsgPool.front());
        MsgPool.pop_front();
        panel->SetActive(true);
        m_isPlayingMarquee = true;
        if (auto* text = m_marqueeText.Get()) {
            // Only x is reset, to the start of a run from 500 to -500, which takes 5 seconds.
            text->SetAnchoredPosition({500, text->anchoredPosition().y});
            auto& tween = engine::DOAnchorPosX(*text, -500, MARQUEE_SEC);
            // A curve without keys gives no easing to follow, so linear is used instead.
            if (!m_marqueeAniCurve.keys().empty()) tween.SetEase(m_marqueeAniCurve);
            else tween.SetEase(engine::Ease::Linear);
            // The callback uses `this`, hence the link of the tween to this component.
            tween.OnComplete([this] { m_isPlayingMarquee = false; }).SetLink(*this);
            m_marquee = engine::TweenHandle(tween);
        } else {
            // Without a text there is no tween to clear the flag; clearing it here lets the next
            // LateUpdate hide the panel.
            m_isPlayingMarquee = false;
        }
        return;
    }
    if (!m_isPlayingMarquee) panel->SetActive(false);
}

} // namespace Norvik
