/*
 * Moves a slider and rewrites its label, either to a given percent or along a fraction that grows
 * with frame time. The slider changes only through SetPercentValue, which also passes the whole
 * percent on to SetPercent for the label. OnSimulateMode has to run first, since UpdateSimulate
 * does nothing until it has set the flag and the rate.
 */
#include "core/ProgressBarAni.h"

#include "core/Helper.h"

#include "engine/text/Format.h"

#include <algorithm>
#include <cmath>

namespace Norvik {

void ProgressBarAni::SetParts(engine::GameObject* root, engine::Slider* slider, engine::Text* text) {
    m_root = root;
    m_slider = slider;
    m_text = text;
}

void ProgressBarAni::Show() {
    if (auto* root = m_root.Get()) root->SetActive(true);
}

void ProgressBarAni::Close() {
    SetPercentValue(0);
    if (auto* root = m_root.Get()) root->SetActive(false);
}

// 45.7 puts the slider at 0.457 and the label at 45; rounding down keeps 100 off the label until
// the value reaches it.
void ProgressBarAni::SetPercentValue(float value) {
    if (auto* slider = m_slider.Get()) slider->SetValue(value / 100.0f);
    SetPercent(static_cast<int>(std::floor(value)));
}

void ProgressBarAni::SetPercent(int percent) {
    if (auto* text = m_text.Get())
        text->SetText(engine::text::Format("{0}:{1} ...{2}", m_modeName, TargetName, percent));
}

void ProgressBarAni::SetMode(Mode mode) {
    switch (mode) {
    case Mode::Down: m_modeName = "download"; break;
    case Mode::Load: m_modeName = "loading"; break;
    case Mode::Check: m_modeName = "checking"; break;
    }
}

void ProgressBarAni::OnSimulateMode(Mode mode, const std::string& prefix, float duration) {
    SetMode(mode);
    TargetName = prefix;
    m_simulate = true;
    m_simulateAmountPerDelta = Helper::ToAmountPerDelta(duration);
    m_simulateElapseFactor = 0;
}

void ProgressBarAni::UpdateSimulate() {
    if (!m_simulate) return;
    // With a rate of 0.25, a 0.1 s frame takes 0.5 to 0.525, so the label reads 52.
    m_simulateElapseFactor = std::clamp(m_simulateElapseFactor + m_simulateAmountPerDelta * engine::Time::deltaTime(), 0.0f, 1.0f);
    SetPercentValue(m_simulateElapseFactor * 100.0f);
}

engine::Routine ProgressBarAni::DoOffSimulate() {
    while (m_simulateElapseFactor < 1) {
        m_simulateElapseFactor += m_simulateAmountPerDelta * engine::Time::deltaTime() * 10;
        UpdateSimulate();
        co_await engine::NextFrame();
    }
}

} // namespace Norvik
