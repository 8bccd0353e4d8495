#pragma once
// The progress bar of the boot sequence: a slider and a "mode:target ...percent" label, either set by the
// steps or filled by a simulated rate over a known duration. Lives for the whole run; shown while booting.
#include "core/MonoSingleton.h"

#include "engine/routine/Routine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

namespace Norvik {

class ProgressBarAni : public MonoSingleton<ProgressBarAni> {
public:
    enum class Mode : int { Down = 0, Load = 1, Check = 2 };

    void SetParts(engine::GameObject* root, engine::Slider* slider, engine::Text* text);

    void Show();
    void Close();
    // 0 to 100: the slider shows value / 100 and the label the whole percent.
    void SetPercentValue(float value);
    void SetMode(Mode mode);
    void SetPercent(int percent);
    void OnSimulateMode(Mode mode, const std::string& prefix, float duration);
    // The boot sequence calls it once a frame.
    void UpdateSimulate();
    // Fills the rest ten times faster than the simulated rate, then ends.
    engine::Routine DoOffSimulate();
    void OffSimulate() { m_simulate = false; }

    std::string TargetName;
    const std::string& ModeName() const { return m_modeName; }
    bool IsSimulating() const { return m_simulate; }
    float SimulateFraction() const { return m_simulateElapseFactor; }

private:
    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::Slider> m_slider;
    engine::Ref<engine::Text> m_text;
    std::string m_modeName;
    bool m_simulate = false;
    float m_simulateAmountPerDelta = 0;
    float m_simulateElapseFactor = 0;
};

} // namespace Norvik
