#pragma once
// The battle HUD's info bar: both sides' empire names and emblems, each side's ship total with its
// gauge, and the turn counter. Opened by the start banner; the hit playback moves its totals.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
struct Sprite;
} // namespace engine

namespace Norvik::War {

class WarBattleInfoView : public engine::Behaviour {
public:
    // One side's part of the bar: its emblem, its empire's name and its ship total over two gauges, the
    // current one and the effect one that follows it.
    struct Side {
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> name, fleetAmount;
        engine::Ref<engine::Image> gageFx, gageCur;
    };

    engine::Ref<engine::Text> m_turnCount;
    Side m_my, m_enemy;

    void TurnCount(int current, int max);
    // The name is another player's: it is shown as plain text.
    void MySide(int side, const std::string& name);
    void EnemySide(int side, const std::string& name);
    void MyFleetAmount(int amount, float startAmount);
    void EnemyFleetAmount(int amount, float startAmount);
    void Distance(int) {}
    static std::optional<engine::Sprite> GetSideSprite(int side);
    engine::RectTransform* MySideRectTrans() const;
    engine::RectTransform* EnemySideRectTrans() const;
    engine::Text* MySideNameLabel() const { return m_my.name.Get(); }
    engine::Text* EnemySideNameLabel() const { return m_enemy.name.Get(); }
};

class WarBattleInfo : public engine::Behaviour {
public:
    static constexpr float kCountSeconds = 1.0f;

    engine::Ref<WarBattleInfoView> m_view;

    void SetData(int mySide, const std::string& myName, int enemySide, const std::string& enemyName);
    void Show();
    void Close();
    void UpdateHealBar();
    void PlayFxScale(engine::Transform& target, std::function<void()> completed);
    void TurnCount(int current, int max);
    void Distance(int) {}

    int MyStartAmount() const { return m_myStartAmount; }
    int EnemyStartAmount() const { return m_enemyStartAmount; }
    int MyFillBar() const { return m_myFillBar; }
    int EnemyFillBar() const { return m_enemyFillBar; }

private:
    void CountSide(bool enemy, int from, int to, bool opening);

    int m_myStartAmount = 0, m_enemyStartAmount = 0;
    int m_myFillBar = 0, m_enemyFillBar = 0;
};

} // namespace Norvik::War
