#pragma once
// The lobby's small board of the race war: during a battle round the round number, the two sides' score
// shares as opposed gauges and the time left; otherwise the preparation caption. The lobby drives it
// (poll and countdown); it lives on the lobby scene's object.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <string>

namespace Norvik::Lobby {

class WarRaceInfoBoardSimple : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_btnReport;
    engine::Ref<engine::Text> m_roundLabel;
    engine::Ref<engine::Text> m_timerLabel;
    engine::Ref<engine::Slider> m_arvonSlider;
    engine::Ref<engine::Slider> m_tessalSlider;

    engine::Button* ReportButton() const { return m_btnReport.Get(); }
    void RemainTimeDesc(const std::string& text);
    void SetView(bool onOff);
    // Shares of the score: both at the middle while nobody scored.
    void SetScore(float arvonScore, float tessalScore, float round);

    static WarRaceInfoBoardSimple& Build(engine::Scene& scene, engine::GameObject& parent);
};

} // namespace Norvik::Lobby
