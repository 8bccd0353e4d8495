#pragma once
// The ready room's support effects: per booster kind the bonus of the fight and of the empire's boosters,
// and in a revenge fight the revenge support window, whose choice the ready room sends with the battle.
#include "ui/BaseWindow.h"

#include "engine/core/Object.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace Norvik::War {

class WarBattleReadyWindow;
class RevengeEffectWindow;

class SupportEffectOne : public engine::Behaviour {
public:
    int m_boosterKind = 0;
    engine::Ref<engine::Text> m_title, m_boostCur, m_fight, m_booster;

    void SetUp();
};

class SupportEffectWindow : public BaseWindow {
public:
    std::vector<engine::Ref<SupportEffectOne>> m_oneArray;
    engine::Ref<engine::Text> m_title, m_desc;
    engine::Ref<engine::Button> m_revengeButton, m_closeButton;
    engine::Ref<RevengeEffectWindow> m_revengeWindow;

    void Show(Action completed = {}, bool ani = true) override;
    void SetupOnes();
    void OnClick_Revenge();
    void OnClick_Close();

protected:
    void Awake() override;
};

class RevengeEffectOne : public engine::Behaviour {
public:
    enum class RevengeEffectKind : int { Normal = 0, Special = 1 };
    static constexpr int kNormalItem = 621, kSpecialItem = 622;

    RevengeEffectKind m_effectKind = RevengeEffectKind::Normal;
    engine::Ref<engine::Button> m_oneButton;
    engine::Ref<engine::Text> m_title, m_desc, m_gold, m_mineral, m_diamond;
    engine::Ref<engine::GameObject> m_selected;
    engine::Ref<RevengeEffectWindow> m_window;

    void SetInfo(int upkeep, bool hasPreset);
    void OnClick_EffectOne();
    bool Selected() const;
    void SetSelected(bool value);

protected:
    void Awake() override;
};

class RevengeEffectWindow : public BaseWindow {
public:
    std::vector<engine::Ref<RevengeEffectOne>> m_oneArray;
    engine::Ref<WarBattleReadyWindow> m_readyWindow;
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Button> m_closeButton;

    void SetInfo();
    void AddBuff(RevengeEffectOne* one);
    std::size_t ItemIdListCount() const;

protected:
    void Awake() override;
};

} // namespace Norvik::War
