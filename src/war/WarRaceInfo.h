#pragma once
// The race war's schedule panel (round, side scores, own points, time left, element shares) with its view.
#include "player/PlayerWarRace.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Norvik {
class UIElementOne;
} // namespace Norvik

namespace Norvik::War {

class MedalExchangeWindow;
class WarRaceScene;

class WarRaceInfoView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_timerLabel, m_roundLabel, m_scoreLabel, m_tessalScoreLabel, m_arvonScoreLabel;
    engine::Ref<engine::Image> m_tessalGauge, m_arvonGauge, m_timerFill;
    engine::Ref<engine::GameObject> m_lowerEffect, m_upperEffect;
    // The three elements in the order of the element record: each its icon, its name and the side's share.
    engine::Ref<UIElementOne> m_element_1, m_element_2, m_element_3;
    engine::Ref<engine::Button> m_btnRecord, m_btnRanking, m_btnMedal;
    engine::Ref<engine::Text> m_recordLabel, m_rankingLabel, m_medalLabel;
    float m_timerValue = 0;   // the time-left slider, 0..1
    float m_gaugeWidth = 600;

    void SetScore(float round, float arvonScore, float tessalScore, float myScore);
    void RemainTimeDesc(const std::string& text);
    void FillAmountTimer(float fraction);
    void Elemnets(int e1, int e2, int e3);
    // "msg_notmined" for 0 or less, else the grouped value and "%".
    static std::string ToStrDrain(int value);
    // The (Tessal, Arvon) fills of the score gauge: both 0.5 without scores, else within 0.025..0.975.
    static std::pair<float, float> GaugeFill(float arvonScore, float tessalScore);

protected:
    void Start() override;

private:
    std::array<UIElementOne*, 3> ElementCells() const;
};

class WarRaceInfo : public engine::Behaviour {
public:
    engine::Ref<WarRaceInfoView> m_view;
    engine::Ref<engine::GameObject> m_arvonGlow, m_tessalGlow, m_recordInfo, m_rankingInfo;
    engine::Ref<engine::Text> m_recordNote, m_rankingNote;
    engine::Ref<WarRaceScene> m_scene;
    engine::Ref<MedalExchangeWindow> m_medalWindow;

    void Show(std::function<void()> completed);
    void Close(std::function<void()> completed);
    void SetCeasefireState(bool isBattle);
    void SetGlow(int side);
    void UpdateInfoSchedule(const std::shared_ptr<Player::PlayerWarRaceInfoSchedule>& schedule);
    void UpdateInfoElement(const std::shared_ptr<Player::PlayerWarRaceInfoElement>& element);
    // Forwards to the view's score panel; nothing in the scene calls it.
    void SetRoundAndScore(float round, float arvonScore, float tessalScore, float myScore);
    void OnClick_Ranking();
    void OnClick_Record();
    void OnClick_Medal();
    void UpdateSec();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

};

} // namespace Norvik::War
