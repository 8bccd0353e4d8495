#include "lobby/WarRaceInfoBoardSimple.h"

#include "data/InfoTermTable.h"
#include "popups/PopupWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Norvik::Lobby {

using namespace Popups::widgets;

void WarRaceInfoBoardSimple::RemainTimeDesc(const std::string& text) {
    if (auto* t = m_timerLabel.Get()) t->SetText(text);
}

void WarRaceInfoBoardSimple::SetView(bool onOff) {
    for (auto* slider : {m_arvonSlider.Get(), m_tessalSlider.Get()})
        if (slider) slider->gameObject().SetActive(onOff);
    if (onOff) return;
    if (auto* t = m_roundLabel.Get()) t->SetText(InfoTermTable::GetValue("popup_info_skystone_prepare"));
    RemainTimeDesc("00:00:00");
}

void WarRaceInfoBoardSimple::SetScore(float arvonScore, float tessalScore, float round) {
    if (auto* t = m_roundLabel.Get()) t->SetText(engine::text::Format("{0}{1}", round, InfoTermTable::GetValue("popup_info_round")));
    // No score yet puts both sides at the middle; a zero total is never divided by.
    float tessal = 0.5f;
    float arvon = 0.5f;
    if (const float total = arvonScore + tessalScore; !(arvonScore == 0 && tessalScore == 0) && total != 0) {
        tessal = tessalScore / total;
        arvon = 1.0f - tessal;
    }
    if (auto* s = m_tessalSlider.Get()) s->SetValue(tessal);
    if (auto* s = m_arvonSlider.Get()) s->SetValue(arvon);
}

WarRaceInfoBoardSimple& WarRaceInfoBoardSimple::Build(engine::Scene& scene, engine::GameObject& parent) {
    // Just below the top bar: the popups' shade starts there, and a report button reaching up beside the
    // bar would stand half shaded under every popup.
    auto& root = MakeRect(scene, "WarRaceInfoBoardSimple", &parent, {620, 320, 520, 200});
    root.AddComponent<engine::Image>();
    auto& board = root.AddComponent<WarRaceInfoBoardSimple>();
    // The round keeps to the left of the report button, which shares its line.
    board.m_roundLabel = &MakeLabel(scene, "Round", &root, {-90, 78, 300, 40});
    board.m_timerLabel = &MakeLabel(scene, "Timer", &root, {0, -66, 480, 50});
    auto gauge = [&](const char* name, float y, engine::SliderDirectionKind dir) -> engine::Slider* {
        auto& go = MakeRect(scene, name, &root, {0, y, 460, 30});
        auto& slider = go.AddComponent<engine::Slider>();
        slider.SetInteractable(false);
        slider.SetDirection(dir);
        return &slider;
    };
    board.m_arvonSlider = gauge("ArvonGauge", 20, engine::SliderDirectionKind::LeftToRight);
    board.m_tessalSlider = gauge("TessalGauge", -20, engine::SliderDirectionKind::RightToLeft);
    auto& report = MakeButton(scene, "BtnReport", &root, {170, 60, 170, 76}, UIButtonOne::Kind::DefenseReport);
    board.m_btnReport = report.Button();
    return board;
}

} // namespace Norvik::Lobby
