#pragma once
// The profile of a computer-run opponent before a fight: commander, difficulty gauge, profile text, skills,
// weapons, ship types and a battle button. The campaign, bounty and raid scenes each keep one, fill it from
// a `WarTargetEnemyInfo` and set `OnBattle`, which runs only after a close through the battle button.
#include "player/PlayerBounty.h"
#include "player/PlayerCampaign.h"
#include "player/PlayerHeroInfo.h"
#include "player/PlayerRaid.h"
#include "ui/BaseWindow.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/UiForward.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
struct Material;
} // namespace engine

namespace Norvik {
class UIFxSpineGraphic;
}

namespace Norvik::Hero {
class HeroSingleHolder;
}

namespace Norvik::War {

struct WarTargetEnemyInfo {
    std::int64_t Id = 0;
    std::string SingleName;
    int SingleImageId = 0;
    std::string DifficultTitle;
    int DifficultNumber = 0;
    std::string Ment;
    int ShipScale = 0;
    std::vector<int> ShipImageIds, WeaponImageIds, SkillIds;

    static WarTargetEnemyInfo CreateByCampaignNpc(const Player::PlayerCampaignNpc::InfoPtr& npcInfo);
    static WarTargetEnemyInfo CreateByBountyNpc(std::int64_t npcId);
    // None for a missing raid record.
    static std::optional<WarTargetEnemyInfo> CreateByRaidApostle(const Player::PlayerRaid::InfoPtr& raidInfo);
};

// The difficulty gauge: the marks and their colour for enemy figure e against player figure p.
struct WarTargetDifficulty {
    int marks = 0;
    engine::Color color;

    static WarTargetDifficulty Of(float enemy, float player);
    // The ship count of the player's current preset; 0 without one.
    static int PlayerShips();
    static void Draw(const std::vector<engine::Ref<engine::Image>>& marks, float enemy, float player);
};

class WarTargetEnemyWindowView : public engine::Behaviour {
public:
    struct Skill {
        engine::Ref<engine::GameObject> slot, rarity;
        engine::Ref<engine::Image> skill;
        engine::Ref<engine::Text> name;
    };
    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::GameObject> m_panelRoot;
    // The profile memo's box and the profile section's box, both sized after
    // the memo text.
    engine::Ref<engine::GameObject> m_memoBox, m_profileBox;
    // The skill section's box and the skill names' box, sized after the tallest
    // name.
    engine::Ref<engine::GameObject> m_skillBox, m_nameBox;
    // Ship slot frames, tinted with the section backgrounds; the name effect's
    // two looks.
    std::vector<engine::Ref<engine::Image>> m_shipSlots;
    engine::Ref<engine::Image> m_nameEffect;
    std::shared_ptr<const engine::Material> m_nameMaterialRed, m_nameMaterialBlue;
    std::vector<engine::Ref<engine::Image>> m_sectionBackgrounds;
    std::vector<engine::Ref<engine::Text>> m_sectionTitles;
    engine::Ref<engine::Text> m_name, m_memo, m_battleLabel;
    // The box the commander figure stands in.
    engine::Ref<engine::GameObject> m_heroSingleRect;
    std::vector<Skill> m_skills;
    // The weapon and ship icons; each slot is the icon's own object.
    std::vector<engine::Ref<engine::Image>> m_weapons, m_ships;
    std::vector<engine::Ref<engine::Image>> m_difficults;

protected:
    void Awake() override;
};

class WarTargetEnemyWindow : public BaseWindow {
public:
    // The window with its view and battle button under `parent`, hidden.
    static WarTargetEnemyWindow& Build(engine::Scene& scene, engine::GameObject& parent);
    static constexpr const char* kNameFxAddress = "spine/fx_hero_name";
    static constexpr const char* kNameFxAnimation = "idle";

    engine::Ref<WarTargetEnemyWindowView> m_view;
    engine::Ref<engine::Button> m_btnBattle;
    engine::Ref<engine::Behaviour> m_scene;
    // The name's looping effect: it plays while the window is shown and stops once it has closed.
    engine::Ref<UIFxSpineGraphic> m_uiFxEnemyName;
    // The pooled commander figure, from the figure's arrival until the close or the next record.
    engine::Ref<Hero::HeroSingleHolder> m_heroSingle;
    std::function<void()> OnBattle, OnClose;

    void SetInfo(const WarTargetEnemyInfo& info);
    void Show(Action completed = {}, bool ani = true) override;
    void Close(Action completed = {}, bool ani = true) override;
    void OnClicked_Battle();
    engine::Button* GetBtnBattle() const { return m_btnBattle.Get(); }
    const WarTargetEnemyInfo& GetInfo() const { return m_info; }
    int ShownMarks() const;

protected:
    void Awake() override;

private:
    void UpdateView();

    std::function<void()> m_selectedOnClicked;
    WarTargetEnemyInfo m_info;
};

// One selectable opponent of a list (the bounty's wanted list, the race war's tile enemies).
struct WarTargetEnemyOneInfo {
    std::int64_t NpcId = 0;
    int ShipScale = 0;
    int SingleImageId = 0;
    std::string NpcName;

    // The bounty record's three targets in order; a target missing from the NPC table is an empty card.
    static std::vector<WarTargetEnemyOneInfo> CreateByBounty(const Player::PlayerBountyInfo& bounty);
    static WarTargetEnemyOneInfo CreateByImageId(int imageId);
    // A campaign opponent has no card list.
    static std::vector<WarTargetEnemyOneInfo> CreateByCampaignNpc(const Player::PlayerCampaignNpc::InfoPtr& npcInfo);
    static WarTargetEnemyOneInfo CreateByHero(const Player::PlayerHeroInfo& hero);
};

class WarTargetEnemyOne : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_name, m_contributionTitle, m_contributionScore;
    engine::Ref<engine::Image> m_portrait;
    engine::Ref<engine::GameObject> m_selected, m_contributionRoot, m_backgroundRoot;
    engine::Ref<engine::Button> m_btnClick;
    std::vector<engine::Ref<engine::Image>> m_difficults;
    std::function<void(WarTargetEnemyOne&)> OnSelected;
    WarTargetEnemyOneInfo Info;
    std::int64_t EmpireId = 0;

    // A card with its portrait, name, gauge, selection frame and contribution score under `parent`.
    static WarTargetEnemyOne& Build(engine::Scene& scene, engine::GameObject& parent, engine::Rect r);

    void SetInfo(const WarTargetEnemyOneInfo& info);
    // Redraws the gauge for an enemy figure against a player figure.
    void SetEnemy(float enemy, float player);
    void SetEnemyName(const std::string& name);
    std::string GetEnemyName() const;
    void ContributionScore(int min, int max);
    // As `SetInfo`, when there is a record.
    void HeroImageId(const std::optional<WarTargetEnemyOneInfo>& info);
    void SetSelected(bool value);
    void Show();
    void Close();
    // The appear animation: the card grows to full size and shows its
    // contribution.
    void Visible();
    static constexpr float kVisibleDuration = 0.2f, kVisibleWait = 0.1f;

protected:
    void Awake() override;

private:
    engine::Routine DoVisible();
};

} // namespace Norvik::War
