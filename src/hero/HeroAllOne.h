#pragma once
// One row of the hero roster: a hero's portrait, grade, level, name, job, stat totals, its post and
// gremlin marks, the new-arrival badge, the lock button, and in dismiss mode the dimming or the check
// mark. Lives on a recycled cell of the roster's grid and is rebound, never destroyed, while it scrolls.
#include "ui/BaseOne.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include "player/PlayerHeroInfo.h"

#include "engine/core/Object.h"

namespace engine {
struct Material;
} // namespace engine

namespace Norvik::Hero {

class HeroAllWindow;

class HeroAllOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_toggleCheckmark;
    engine::Ref<engine::Image> m_togglebackGround;
    engine::Ref<engine::GameObject> m_fireRoot;
    std::shared_ptr<const engine::Material> m_materialOnFire;
    engine::Ref<engine::Image> m_coverDeco;
    engine::Ref<engine::Image> m_slotDeco;
    engine::Ref<engine::Image> m_gradeSlot;
    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::Image> m_heroIcon;
    engine::Ref<engine::Image> m_heroGrade;
    engine::Ref<engine::Text> m_heroLevel;
    engine::Ref<engine::Text> m_heroName;
    engine::Ref<engine::Text> m_heroJob;
    engine::Ref<engine::Image> m_gremlinIcon;
    engine::Ref<engine::Image> m_assignIcon;
    engine::Ref<engine::Text> m_statAttack;
    engine::Ref<engine::Text> m_statDefense;
    engine::Ref<engine::Text> m_statAdmin;
    engine::Ref<engine::Text> m_statLeadership;
    engine::Ref<engine::GameObject> m_new;
    engine::Ref<engine::GameObject> m_lockRoot;
    engine::Ref<engine::Image> m_lockedSellBg;
    engine::Ref<engine::Image> m_lockedSellIcon;

protected:
    void Start() override;
};

class HeroAllOne : public BaseOneInfo<Player::PlayerHeroInfo>, public WithView<HeroAllOneView> {
public:
    static constexpr const char* TAG = "HeroAllOne";
    static constexpr const char* kPrefabAddress = "HeroAllOne";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    // Keeps the record and draws the row; its dismissal flag follows the roster's dismissal list.
    void SetInfo(InfoPtr info) override;
    // The filled look for a hero (uid above 0), else the empty look.
    void UpdateStatus();
    // The dismiss-mode look for mode on or off, dismissible or not, and `checkedFire`.
    void SetCheckedFire(bool checkedFire);
    // Whether the hero may be marked for dismissal: no post, no gremlin, not locked.
    bool CanFireMode() const;
    // Dismiss mode begins: the lock area goes, the row redraws unmarked.
    void SetFireMode();
    // Dismiss mode ends: flag off, lock area back, row redrawn and deselected, unmarked.
    void ClearFireMode();
    // The lock button's look.
    void SetLockedSell(bool value);
    void OnClick_Selected();
    void OnClick_LockedSell();

    bool LockedSell() const { return m_info && m_info->locked_sell > 0; }
    bool IsStatusEmptyActive() const;
    engine::Button* GetButton() const { return m_button.Get(); }
    engine::Button* GetLockButton() const { return m_btnLockedSell.Get(); }

    engine::Ref<engine::GameObject> m_statusNormalRoot;
    engine::Ref<engine::GameObject> m_statusEmptyRoot;
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Button> m_btnLockedSell;
    engine::Ref<HeroAllWindow> m_window;

protected:
    void Start() override;
    void UpdateInfo(const InfoPtr& infoOrNull) override;

private:
    // Portrait and grade badge white with the default material.
    void ClearDim();
};

} // namespace Norvik::Hero
