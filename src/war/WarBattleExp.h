#pragma once
// The experience panel of the result window: one card per fleet of the battle with its commanding hero's
// gauge filling level by level (a level-up mark at each new level), the experience gained, the ships
// lost with a gauge running down to the share left, and the damage dealt. Cards slide in and play one
// after another; Skip lets the next card start early. Each card writes its hero's new level and
// experience into the hero store at the end of its hero part.
#include "player/PlayerWarBattle.h"
#include "ui/BaseWindow.h"

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Sprite.h"
#include "ui/UiForward.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Norvik::War {

struct WarReportHeroExp {
    int level = 0;
    std::int64_t current = 0;
    std::int64_t up_init = 0;
    std::int64_t up_gain = 0;
    std::int64_t up_require = 0;
    bool operator==(const WarReportHeroExp&) const = default;
};

struct WarReportFleet {
    std::int64_t heroUid = 0;
    std::optional<engine::Sprite> heroIcon;
    int heroSingleId = 0;
    int heroLevel = 0;
    std::optional<engine::Sprite> heroGrade;
    std::string heroName;
    std::vector<WarReportHeroExp> heroExpArray;
    std::optional<engine::Sprite> fleetIcon;
    int fleetShipCur = 0;
    int fleetShipMax = 0;
    std::int64_t fleetAttack = 0;

    // The card of one fleet and its hero, from the hero and fleet stores.
    static WarReportFleet MakeReport(const Player::PlayerWarBattleResultFleet& fleet, const Player::PlayerWarBattleResultHero& hero);
    // The levels the hero's experience runs through: empty for a hero not in the store; the list stops
    // at a level without a row or without experience to fill.
    static std::vector<WarReportHeroExp> GetHeroExpList(const Player::PlayerWarBattleResultHero& hero);
};

class WarResultExpOwnOneView : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_panel, m_heroRoot, m_heroSingleRoot, m_heroMaxRoot;
    engine::Ref<engine::Image> m_heroImage, m_heroMask, m_heroGrade;
    engine::Ref<engine::Text> m_heroGainExpNumber, m_heroLevel;
    engine::Ref<engine::Image> m_heroExpGage;
    engine::Ref<engine::GameObject> m_heroLevelUp;
    engine::Ref<engine::SkeletonGraphic> m_heroLevelUpSpine;
    engine::Ref<engine::GameObject> m_fleetRoot;
    engine::Ref<engine::Image> m_fleetIcon;
    engine::Ref<engine::Text> m_fleetShipDestroyNumber;
    engine::Ref<engine::Image> m_fleetShipLeftGage;
    engine::Ref<engine::Text> m_fleetDamages;
    engine::Ref<engine::GameObject> m_damageRoot;
    engine::Ref<engine::Text> m_damageTitle, m_damageNumber;
    engine::Ref<engine::GameObject> m_BuffEffectTransform;

    void HeroVisible(bool value);
    void Hero(const std::optional<engine::Sprite>& grade, int level);
    void HeroSingleId(int imageId);
    void HeroLevel(int level);
    void HeroExpGage(float value);
    void HeroGainExp(std::int64_t value);
    void HeroLevelUpVisible(bool value);
    void VisibleHeroMax(bool value);
    void FleetIcon(const std::optional<engine::Sprite>& icon);
    void FleetLeftNumber(int n);
    void FleetLeftGage(float value);
    void FleetVisible(bool value);
    void DamageVisible(bool value);
    void Damage(std::int64_t value);
    // Every part hidden and emptied.
    void Clear();

protected:
    void Awake() override;
};

class WarResultExpOwnOne : public engine::Behaviour {
public:
    static constexpr float MOVE_SEC = 0.3f;
    static constexpr float OUTSIDE_X = 2400;

    engine::Ref<WarResultExpOwnOneView> m_view;
    WarReportFleet m_report;

    void ClearView();
    void Clear() { ClearView(); }
    // Activates the card and slides it in (in-quint), then `completed`.
    void Show(std::function<void()> completed);
    // Slides it out (out-quint), hides its panel, then `completed`.
    void Close(std::function<void()> completed);
    // Moves it out at once.
    void MoveOut();
    void SetData(WarReportFleet report) { m_report = std::move(report); }
    bool IsPlaying() const { return m_isPlaying; }
    bool IsMoving() const { return m_moving; }
    void Play();

protected:
    void Awake() override;

private:
    engine::Routine DoMove(float from, float to, engine::Ease ease, bool hideAtEnd, std::function<void()> completed);
    engine::Routine DoPlay();
    engine::Routine DoHero();
    engine::Routine DoFleet();
    bool m_isPlaying = false;
    bool m_moving = false;
    engine::Vector2 m_home{};
};

class WarResultExpOwn : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_btnSkip;
    std::vector<engine::Ref<WarResultExpOwnOne>> m_oneArray;

    engine::Button* BtnSkip() const { return m_btnSkip.Get(); }
    int Count() const { return static_cast<int>(m_oneArray.size()); }
    WarResultExpOwnOne* GetOneByIndex(int i) const;
    void Clear();
    void Close();
};

class WarResultExpWindow : public BaseWindow {
public:
    engine::Ref<engine::Text> m_title;
    engine::Ref<WarResultExpOwn> m_own;
    engine::Ref<engine::Button> m_btnOkOne;
    engine::Ref<engine::Text> m_btnOkLabel;

    void Init(Action completed = {}) override;
    void SetUp(const Player::PlayerWarBattleResultFleets& fleets, const std::vector<Player::PlayerWarBattleResultHero>& heroes);
    void Show(Action completed = {}, bool ani = true) override;
    void Close(Action completed = {}, bool ani = true) override;
    void OnClick_One();
    void OnClick_SkipOne() { m_skipOne = true; }
    const std::vector<WarReportFleet>& Reports() const { return m_reportList; }

protected:
    void Awake() override;

private:
    engine::Routine DoShow(Action completed);
    engine::Routine DoClose();
    std::vector<WarReportFleet> m_reportList;
    bool m_skipOne = false;
};

} // namespace Norvik::War
