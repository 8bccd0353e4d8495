#pragma once
// The battle summary of the result window: one row per side with the commander, the ships left out of the
// ships that started (with a gauge of the share left) and the share destroyed. The figures count from the
// state before the battle to the state after it in 2 s; Skip jumps to the end.
#include "player/PlayerWarBattle.h"
#include "ui/BaseWindow.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/UiForward.h"

#include <cstdint>
#include <string>

namespace Norvik::War {

class WarResultInfoOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_userName;
    engine::Ref<engine::Image> m_userIcon;
    engine::Ref<engine::Text> m_shipLeftTitle;
    engine::Ref<engine::Image> m_shipLeftGage;
    engine::Ref<engine::Text> m_shipLeftNumber;
    engine::Ref<engine::Text> m_shipDestroyPercent;
    engine::Ref<engine::GameObject> m_wind;
};

// One side's row.
class WarResultInfoOne : public engine::Behaviour {
public:
    engine::Ref<WarResultInfoOneView> m_view;

    void Show();
    void Close();
    // Hides the win mark.
    void Clear();
    void User(const std::string& name, int imageId);
    // Draws the starting state: the start count on both sides of the slash and a full gauge.
    void ShipData(int start, int left, float leftFactor);
    // Draws the share destroyed as 0 %.
    void DamageData(int destroy, float destroyFactor);
    // The count's position, 0 (before the battle) to 1 (after it).
    void SetFactor(float f);

    int m_shipData_start = 0;
    int m_shipData_left = 0;
    float m_shipData_leftFactor = 0;
    int m_damageData_destroy = 0;
    float m_damageData_destroyFactor = 0;
};

class WarResultInfoWindow : public BaseWindow {
public:
    static constexpr float COUNT_SEC = 2.0f;

    engine::Ref<engine::RectTransform> m_panelTransform;
    engine::Ref<WarResultInfoOne> m_myOne, m_enemyOne;
    engine::Ref<engine::Text> m_myOneText, m_enemyOneText;
    engine::Ref<engine::Button> m_btnOk, m_btnSkip;
    engine::Ref<engine::Text> m_btnOKLabel;

    engine::RectTransform* PanelTransform() const { return m_panelTransform.Get(); }
    bool IsDone() const { return m_isDone; }

    // Both rows from the battle store's names and portraits and the result's fleet totals.
    void SetUp(const Player::PlayerWarBattleResult& result);
    // Rows and Skip show once the window has appeared; `completed` runs then and the count starts.
    void Show(Action completed = {}, bool ani = true) override;
    void OnClick_Skip();
    void OnClick_Ok();

protected:
    void Awake() override;

private:
    engine::Routine DoPlay();
    engine::RoutineHandle m_coPlay;
    bool m_isDone = false;
};

} // namespace Norvik::War
