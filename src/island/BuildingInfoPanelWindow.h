#pragma once
// The panels beside the buildings of the building scene: the info panel (the island's wealth, maximum
// level, environment bonus, five production stocks filling over time and the harvest button), the
// governor panel and the island panel with its list of owned islands. All read the selected island; they
// belong to the building scene and end with it.
#include "network/HttpStatusCode.h"
#include "player/PlayerIsland.h"
#include "ui/BaseWindow.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
struct Sprite;
} // namespace engine

namespace Norvik::Island {

// The grade frame's scale for a grade image index (already times 0.6); none leaves the scale alone.
std::optional<engine::Vector2> GradeFrameScale(int gradeIndex);
void ApplyGradeFrameScale(engine::Image* image, int gradeIndex);

class ResItem : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> timer, current;
    engine::Ref<engine::Image> gage;
};

class BuildingInfoPanelWindowView : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_islandGrade;
    engine::Ref<engine::Text> m_islandTitle;
    engine::Ref<engine::Text> m_benefitLabel, m_benefit, m_maxLevelLabel, m_maxLevel, m_envBonusLabel, m_envBonus;
    engine::Ref<UIButtonOne> m_btnHarvest;
    std::array<engine::Ref<ResItem>, 5> m_resItems;

    // Row 1..5: the stock's timer, fill and colours from (min, max, cur) in milliseconds.
    void SetResItem(int row, std::int64_t min, std::int64_t max, std::int64_t cur);
    void SetIslandBenefitNumber(std::int64_t points);
    void SetBuildingMaxLevelNumber(int level);
    void SetEnviormentBonus(int rate);
    void SetIslandGradeSprite(const std::optional<engine::Sprite>& sprite);
    void SetIslandTitle(const std::string& title);
    void SetGradeSize(int gradeIndex) { ApplyGradeFrameScale(m_islandGrade.Get(), gradeIndex); }
    UIButtonOne* HarvestButton() const { return m_btnHarvest.Get(); }

protected:
    void Start() override;
};

class BuildingInfoPanelWindow : public BaseWindow, public WithView<BuildingInfoPanelWindowView> {
public:
    // The stock index of each of the five rows.
    static constexpr int kRowStocks[5] = {6, 7, 8, 0, 1};

    static BuildingInfoPanelWindow& Create(engine::Scene& scene, engine::GameObject* parent);

    void Init(Action completed = {}) override;
    void UpdateIsland(const std::shared_ptr<Player::PlayerIslandInfo>& island);
    void UpdateViewResource(const std::shared_ptr<Player::PlayerIslandInfo>& island);
    void UpdateSec();
    void OnClick_HarvestResource();
    void Request_TakeResourceAll(std::int64_t islandId);


protected:
    void Start() override;

private:
};

// The governor of the selected island, hidden without one.
class BuildingHeroInfo : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_HeroLevel, m_HeroExp, m_HeroStatusGovName, m_HeroStatusGovValue, m_Skill1Level, m_Skill2Level;
    engine::Ref<engine::Image> m_IslandHero, m_IslandHeroGrade, m_Skill1, m_Skill2, m_IslandHeroFill;
    int sHeroImageId = 0;

    static BuildingHeroInfo& Create(engine::Scene& scene, engine::GameObject* parent);
    void InfoUpdate();
    // Portrait id 0 clears the panel and hides it.
    void HeroData(int imageId, const std::optional<engine::Sprite>& portrait, const std::optional<engine::Sprite>& grade);
    void HeroSkillData(const std::optional<engine::Sprite>& skill, int skillLevel, const std::optional<engine::Sprite>& ability,
                       int abilityLevel);

protected:
    void Start() override;
};

class BuildingIslandSimpleInfo : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_IslandTitle, m_IslandLevel;
    engine::Ref<engine::Image> m_Grade;
    engine::Ref<UIButtonOne> m_button;

    static BuildingIslandSimpleInfo& Create(engine::Scene& scene, engine::GameObject* parent);
    void SetInfo(const std::string& title, int level, const std::optional<engine::Sprite>& gradeSprite, int gradeIndex,
                 std::function<void()> action);
    void Show();
    void Close();
    void SetGradeSize(int gradeIndex) { ApplyGradeFrameScale(m_Grade.Get(), gradeIndex); }

protected:
    void Start() override;

private:
    std::function<void()> m_action;
};

// The selected island's name, grade and key numbers, with the owned islands in small cells.
class BuildingIslandInfo : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_FacilityName, m_EnviromentName, m_PriceName;
    engine::Ref<engine::Text> m_FacilityValue, m_EnviromentValue, m_PriceValue, m_IslandLevel, m_IslandTitle;
    engine::Ref<engine::Image> m_IslandGrade;
    engine::Ref<engine::GameObject> m_IslandArrowIcon;
    engine::Ref<engine::GameObject> m_simpleinfoContents;
    engine::Ref<UIButtonOne> m_IslandInfoButton;

    static BuildingIslandInfo& Create(engine::Scene& scene, engine::GameObject* parent);
    void InfoUpdate();
    void SortUpdate();
    void SetGradeSize(int gradeIndex) { ApplyGradeFrameScale(m_IslandGrade.Get(), gradeIndex); }

protected:
    void Start() override;
};

} // namespace Norvik::Island
