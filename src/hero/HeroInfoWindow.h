#pragma once
// The hero information panel of the hero scene's manage view: the selected hero's level and experience,
// its four stats with their breakdown, its skill and its job's ability, and where it serves; from it the
// player dismisses the hero and upgrades the skill or the ability. It always shows `PlayerSelect.Hero`
// and redraws whenever that is published. Owned by its scene.
#include "hero/HeroSkillUpgradeData.h"
#include "ui/BaseWindow.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include "player/PlayerHero.h"

#include "engine/rx/Subscription.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace Norvik::Hero {

class HeroInfoSkillView;
class HeroInfoStatus;
class HeroInfoStatusView;
class HeroOwnWindow;
class HeroSkillUpgradeWindow;

class HeroInfoWindowView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_assignTitle;
    engine::Ref<engine::Text> m_assignName;
    engine::Ref<engine::Image> m_assignGrade;
    engine::Ref<engine::Text> m_heroLevel;
    engine::Ref<engine::Text> m_heroExpNumber;
    engine::Ref<engine::GameObject> m_heroMaxRoot;
    engine::Ref<engine::Text> m_heroMaxLabel;
    engine::Ref<engine::Slider> m_heroExpSlider;
    engine::Ref<engine::Image> m_heroExp;
    engine::Ref<engine::Button> m_assignButton;
    engine::Ref<engine::Image> m_assignSlot;
    engine::Ref<engine::Image> m_assignIcon;
    engine::Ref<engine::Text> m_dismissTitle;
    engine::Ref<UIButtonOne> m_dismissButton;
    engine::Ref<engine::Text> m_statusInfo;
    engine::Ref<HeroInfoStatus> m_statAttack, m_statDefense, m_statAdmin, m_statLeadership;
    engine::Ref<engine::Text> m_abilitySkillLabel;
    engine::Ref<HeroInfoSkillView> m_skill;
    engine::Ref<HeroInfoSkillView> m_ability;
    engine::Ref<engine::ScrollRect> scrollRect;

    engine::Button* BtnSkillUpgrade() const;
    engine::Button* BtnAbilityUpgrade() const;
    engine::GameObject* BgAbilityUpgrade() const;
    engine::Button* BtnAssign() const { return m_assignButton.Get(); }
    engine::Button* BtnDismiss() const;
    engine::Slider* HeroExpSlider() const { return m_heroExpSlider.Get(); }
    engine::Image* HeroExpImage() const { return m_heroExp.Get(); }
    engine::Image* AssignIcon() const { return m_assignIcon.Get(); }
    // The four blocks: attack, defence, govern, leadership.
    std::array<HeroInfoStatusView*, 4> StatViews() const;

protected:
    void Start() override;
};

class HeroInfoWindow : public BaseWindow, public WithView<HeroInfoWindowView> {
public:
    static constexpr const char* kPrefabAddress = "HeroInfoWindow";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    // Redraws from a record: cleared, with dismissal and assignment off, for none or a hero the store no
    // longer has.
    void UpdateHero(const Player::PlayerHero::InfoPtr& heroInfo);

    void OnClick_Hero_Fire();
    void OnClick_Skll_Upgrade();
    // Also called by the training tutorial.
    void OnClick_Ability_Upgrade();

    // The upgrade popup once it was opened.
    HeroSkillUpgradeWindow* GetUpgrade() const;

    // The owned-hero list of the same manage view.
    engine::Ref<HeroOwnWindow> m_heroOwn;
    engine::Ref<BaseWindow> m_heroSkillUpgrade;
    // Where the upgrade popup opens; the window itself without one.
    engine::Ref<engine::GameObject> m_popupRoot;
    // Back from the manage view to the dashboard (the manage window's back action), after the last hero
    // was dismissed.
    std::function<void()> m_backToDashBoard;

protected:
    void Start() override;

private:
    void ClearView();
    void DrawStats(const Player::PlayerHeroInfo& hero);
    void DrawAssign(const Player::PlayerHeroInfo& hero);
    void EnableButtons(bool on);
    void Request_Fire(std::int64_t heroUid);
    // The click sound, then the quote for the selected hero's skill or ability; the popup opens on it.
    void AskUpgradeQuote(HeroSkillUpgradeKind kind);
    void OpenUpgrade(HeroSkillUpgradeKind kind, std::int64_t heroUid, std::optional<HeroSkillUpgradeCost> cost);
    void Request_Upgrade(HeroSkillUpgradeKind kind, std::int64_t heroUid);

    engine::Subscription m_heroSubscribe;
};

} // namespace Norvik::Hero
