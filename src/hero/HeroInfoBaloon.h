#pragma once
// A small balloon that sums up one hero (name and level, the job's description, grade, the four stats,
// the three skill icons) in view of one post, a fleet's command or an island's government, and offers to
// give the hero that post: Deploy for an empty post, Switch for one another hero holds, nothing when the
// hero holds it already. It follows the hero, fleet and island selections and sends the same assignment
// calls as the assignment window, without a list and without the switch confirmation. A touch on it
// closes it. A component of the balloon's own object, placed by the screen that shows it.
#include "network/actions/HttpActionHero.h"
#include "player/PlayerFleet.h"
#include "player/PlayerHeroInfo.h"
#include "player/PlayerIsland.h"

#include "core/PlayerSkillUtil.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventData.h"

#include <functional>
#include <memory>
#include <string>

namespace Norvik::Hero {

class HeroInfoBaloonView : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_headerRoot;
    engine::Ref<engine::Text> m_heroTitle;
    engine::Ref<engine::Text> m_heroSubTitle;
    engine::Ref<engine::Image> m_heroGrade;
    engine::Ref<engine::GameObject> m_bodyRoot;
    engine::Ref<engine::Text> m_statAttackTitle, m_statAttackAmount;
    engine::Ref<engine::Text> m_statDefenseTitle, m_statDefenseAmount;
    engine::Ref<engine::Text> m_statGovernTitle, m_statGovernAmount;
    engine::Ref<engine::Text> m_statLeadershipTitle, m_statLeadershipAmount;
    engine::Ref<engine::Image> m_skillHeroImage, m_skillAbilityImage, m_skillLeaderImage;
    engine::Ref<engine::GameObject> m_bottomRoot;
    engine::Ref<engine::Button> m_assginButton;
    engine::Ref<engine::Text> m_assginTitle;
    engine::Ref<engine::Button> m_changeButton;
    engine::Ref<engine::Text> m_changeTitle;

    // "{name} <size=32>Lv{level}</size>"; `name` is shown as it stands, so outside names come escaped.
    void HeroTitle(const std::string& name, int level);
    void HeroSubTitle(const std::string& text);
    // The grade badge at its native size; the image stays on without a badge.
    void HeroGrade(int grade);
    // Thousands-separated amounts.
    void StatAttack(int value);
    void StatDefense(int value);
    void StatGovern(int value);
    void StatLeadership(int value);
    void SkillAbility(int id);
    void SkillHero(int id);
    void SkillLeader(int id);
    void HeaderVisible(bool visible);
    void BodyVisible(bool visible);
    void BottomVisible(bool visible);
    // No icon for an id of 0 or less; otherwise the skill atlas's icon at native size, on only with one.
    static void SetSkillIcon(engine::Image* image, PlayerSkillCategory category, int id);

    engine::Button* AssginButton() const { return m_assginButton.Get(); }
    engine::Button* ChangeButton() const { return m_changeButton.Get(); }

protected:
    void Start() override;
};

class HeroInfoBaloon : public engine::Behaviour, public engine::IPointerClickHandler, public WithView<HeroInfoBaloonView> {
public:
    enum class SceneKind : int { Island = 0, Fleet = 1 };
    using HeroPtr = std::shared_ptr<Player::PlayerHeroInfo>;
    using FleetPtr = Player::PlayerFleet::InfoPtr;
    using IslandPtr = Player::PlayerIsland::InfoPtr;

    // A balloon of the given mode under `parent`, inactive until shown.
    static HeroInfoBaloon& Build(engine::Scene& scene, engine::GameObject* parent, SceneKind kind);

    void Show(HeroPtr heroInfo, FleetPtr fleetInfo, IslandPtr islandInfo, std::function<void()> callbackClose);
    // Hides the balloon and runs the close callback once; nothing when it is hidden already.
    void Close();
    void UpdateHero(HeroPtr heroInfo);
    void UpdateFleet(FleetPtr fleetInfo);
    void UpdateIsland(IslandPtr islandInfo);
    // Both buttons: the island call in Island mode, the fleet call in Fleet mode.
    void OnClick_Hero_AssignOrChangeAtFleet();
    void OnPointerClick(const engine::PointerEventData& eventData) override;

    static bool IsAssigedToFleet(const HeroPtr& hero, const FleetPtr& fleet);
    static bool IsAssigedToIsland(const HeroPtr& hero, const IslandPtr& island);
    // Whether some hero of the store holds the post of that fleet or island.
    static bool IsChangeHero(const HeroPtr& hero, const FleetPtr& fleet);
    static bool IsChangeHero(const HeroPtr& hero, const IslandPtr& island);

    SceneKind GetSceneKind() const { return m_sceneKind; }
    engine::GameObject* GetFrame() const { return m_frame.Get(); }
    // Whether an assignment waits for its reply; the buttons take no press meanwhile.
    bool IsRequestPending() const { return m_requestPending; }

    SceneKind m_sceneKind = SceneKind::Fleet;
    engine::Ref<engine::GameObject> m_frame;

protected:
    void Start() override;

private:
    void UpdateView(const HeroPtr& hero, const FleetPtr& fleet, const IslandPtr& island);
    void Redraw() { UpdateView(m_heroInfoCur, m_fleetInfoCur, m_islandInfoCur); }
    void Request_Hero_Assign_To_Fleet();
    void Request_Hero_Assign_To_Island();
    static void Refused(HeroInfoBaloon& balloon, Network::HttpStatusCode status);

    HeroPtr m_heroInfoCur;
    FleetPtr m_fleetInfoCur;
    IslandPtr m_islandInfoCur;
    std::function<void()> m_onClosed;
    bool m_requestPending = false;
};

} // namespace Norvik::Hero
