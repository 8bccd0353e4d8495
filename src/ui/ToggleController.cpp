/*
 * Animates a two-state switch. `Awake` works out the two handle positions, `Start` draws the
 * initial state without raising `onChanged`, and a tap only sets `m_switching`, leaving the slide
 * to `Update`. During the slide `m_isOn` still holds the old state; it flips when the slide ends.
 */
#include "ui/ToggleController.h"

#include "core/HelperColor.h"
#include "ui/UISound.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace Norvik {

ToggleController::ToggleController(const Parts& parts, Settings settings)
    : m_isOn(settings.isOn), m_toggleRect(parts.toggleRect), m_handle(parts.handle), m_onLabel(parts.onLabel),
      m_offLabel(parts.offLabel), m_onImage(parts.onImage), m_offImage(parts.offImage), m_button(parts.button),
      m_handleOffset(settings.handleOffset), m_speed(settings.speed) {}

// The fields name the widgets, not the state: `on` colours the on label and image, `off` the other
// pair. The active side is white, the other grey.
ToggleController::Colors ToggleController::ColorsOf(bool isOn) {
    const engine::Color grey = HelperColor::Make("#AEAEAE", 1.0f);
    const engine::Color white = engine::Color::White();
    return isOn ? Colors{white, grey} : Colors{grey, white};
}

void ToggleController::Awake() {
    auto* handle = m_handle.Get();
    auto* handleRect = handle ? handle->rectTransform() : nullptr;
    m_handleSize = handleRect ? handleRect->size().x : 0;
    const float trackWidth = m_toggleRect ? m_toggleRect->size().x : 0;
    // With a track of 120, a handle of 40 and an offset of 5, x is 60 - 20 - 5 = 35: on rests at
    // -35 and off at 35. `fabs` keeps on at the left even if the handle and offset outgrow the
    // track.
    const float x = std::fabs(trackWidth / 2 - m_handleSize / 2 - m_handleOffset);
    m_onPosX = -x;  // on is left
    m_offPosX = x;
}

void ToggleController::Start() {
    if (auto* button = m_button.Get()) button->onClick.Subscribe([this] { OnClick_Toggle(); }).AddTo(Subscriptions());
    ApplyColors(ColorsOf(m_isOn));
    PlaceHandle(m_isOn ? m_onPosX : m_offPosX);
}

void ToggleController::OnClick_Toggle() {
    UISound::PlaySfx(UISound::ui_btn_toggle);
    // A tap during a slide plays the sound again but neither restarts nor reverses it, as `t` and
    // `m_isOn` are left alone.
    m_switching = true;
}

void ToggleController::Update() {
    if (!m_switching) return;
    const float step = m_speed * engine::Time::deltaTime();
    const Colors from = ColorsOf(m_isOn), to = ColorsOf(!m_isOn);

    // `t` advances before each of the three parts, so speed 3 means 9 per second. At 60 frames per
    // second a step is 0.05 and a frame adds 0.15; `t` passes 1 on the seventh frame, after about
    // 0.12 seconds.
    t += step;
    const engine::Color on = engine::Color::Lerp(from.on, to.on, engine::Mathf::Clamp01(t));
    if (auto* l = m_onLabel.Get()) l->SetColor(on);
    if (auto* i = m_onImage.Get()) i->SetColor(on);

    t += step;
    const engine::Color off = engine::Color::Lerp(from.off, to.off, engine::Mathf::Clamp01(t));
    if (auto* l = m_offLabel.Get()) l->SetColor(off);
    if (auto* i = m_offImage.Get()) i->SetColor(off);

    t += step;
    PlaceHandle(engine::Mathf::Lerp(m_isOn ? m_onPosX : m_offPosX, m_isOn ? m_offPosX : m_onPosX, t));

    if (t > 1) {
        // All state is settled before `onChanged` is raised, so a handler reads the new value from
        // `OnOff` and can start another switch.
        t = 0;
        m_switching = false;
        m_isOn = !m_isOn;
        onChanged.Invoke(m_isOn);
    }
}

void ToggleController::SetToggleMove(bool onOff) {
    m_isOn = onOff;
    ApplyColors(ColorsOf(onOff));
    PlaceHandle(onOff ? m_onPosX : m_offPosX);
    onChanged.Invoke(onOff);
}

void ToggleController::SetOnLabel(const std::string& text) {
    if (auto* l = m_onLabel.Get()) l->SetText(text);
}

void ToggleController::SetOffLabel(const std::string& text) {
    if (auto* l = m_offLabel.Get()) l->SetText(text);
}

void ToggleController::ApplyColors(Colors colors) {
    if (auto* l = m_onLabel.Get()) l->SetColor(colors.on);
    if (auto* i = m_onImage.Get()) i->SetColor(colors.on);
    if (auto* l = m_offLabel.Get()) l->SetColor(colors.off);
    if (auto* i = m_offImage.Get()) i->SetColor(colors.off);
}

void ToggleController::PlaceHandle(float x) {
    if (auto* handle = m_handle.Get(); handle && handle->rectTransform()) handle->rectTransform()->SetAnchoredPosition({x, 0});
}

} // namespace Norvik
