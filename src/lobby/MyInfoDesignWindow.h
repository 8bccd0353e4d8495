#pragma once
// The resource and booster summary of the profile: holdings, production per minute, element factors
// and the time left on the seven main boosters, redrawn on every change of the empire record and every
// second while its object lives.
#include "player/PlayerEmpire.h"
#include "player/PlayerEmpireBuff.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <array>

namespace Norvik::Lobby {

// How far the information window's profile panel and this summary beside it stand left and right of the
// screen's centre: side by side, never over each other.
inline constexpr float kMyInfoHalfApart = 440.0f;
// The size of each of the two panels: within its half of the reference screen with a margin, and as tall
// as the screen less a margin, so both are drawn at full size.
inline constexpr float kMyInfoPanelWidth = 860.0f;
inline constexpr float kMyInfoPanelHeight = 1000.0f;
// Their ground: dark enough that the side's red name (#FF2400) reads on it as well as the light texts.
inline constexpr engine::Color kMyInfoPanelColor{20 / 255.0f, 23 / 255.0f, 28 / 255.0f, 1}; // #14171C

class MyInfoDesignWindowView : public engine::Behaviour {
public:
    struct Line {
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> caption, value, perMinute, factor;
        engine::Ref<engine::Image> productionIcon;
    };
    enum LineIndex : int { TechPoint, FleetProduction, Power, Gold, Mineral, Element1, Element2, Element3, DarkMatter, LineCount };
    static constexpr std::array<Player::BoosterKind, 7> kBoosters = {
        Player::BoosterKind::Experience, Player::BoosterKind::Gold,   Player::BoosterKind::Mineral,
        Player::BoosterKind::Contribution, Player::BoosterKind::Attack, Player::BoosterKind::Durability,
        Player::BoosterKind::Shied,
    };

    engine::Ref<engine::Text> m_resourceHeading, m_boosterHeading;
    std::array<Line, LineCount> m_lines;
    std::array<engine::Ref<engine::Text>, kBoosters.size()> m_boosterCaptions, m_boosterTimes;

    void WriteCaptions();
};

class MyInfoDesignWindow : public engine::Behaviour {
public:
    static MyInfoDesignWindow& Build(engine::Scene& scene, engine::GameObject* parent);

    void UpdateEmpire(const Player::PlayerEmpire::InfoPtr& empire);
    void UpdateViewBooster(const Player::PlayerEmpire::InfoPtr& empire);
    void UpdateSec();

    MyInfoDesignWindowView& View() const { return *m_view.Get(); }
    engine::Ref<MyInfoDesignWindowView> m_view;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

} // namespace Norvik::Lobby
