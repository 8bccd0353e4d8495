#pragma once
// The battle replay's screen overlay: info bar, the two card columns, the distance read-out with its
// markers, the control panel and the battle-start banner. A component of the battle scene, built by
// `WarBattleHUD::Build` and given the scene's control panel; it follows the record's turn information
// for its lifetime.
#include "battle/WarBattleEvent.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/rx/Subscription.h"
#include "ui/UiForward.h"

#include <memory>
#include <string>

namespace Norvik::Player {
struct PlayerWarBattleTurnInfo;
}

namespace Norvik::War {

class WarBattleFleetOwn;
class WarBattleInfo;
class WarBattleInfoView;

class WarBattleHUD : public engine::Behaviour, public IWarBattleEvent {
public:
    // The banner's skeleton (content) and its animation and events.
    static constexpr const char* kBannerSkeleton = "spine/fx_battle_start";
    static constexpr const char* kBannerAnimation = "msg_on";
    // The distance markers' skeleton.
    static constexpr const char* kDistanceSkeleton = "spine/fx_battle_distance";

    engine::Ref<WarBattleInfo> m_info;
    engine::Ref<WarBattleInfoView> m_infoView;
    engine::Ref<WarBattleFleetOwn> m_myHeroOwn, m_enemyHeroOwn;
    engine::Ref<engine::GameObject> m_sideTurnRoot;
    engine::Ref<engine::Text> m_sideTurnNote;
    engine::Ref<engine::SkeletonGraphic> m_leftDistance, m_rightDistance;
    engine::Ref<engine::Text> m_distance;
    engine::Ref<engine::GameObject> m_control;
    engine::Ref<engine::SkeletonGraphic> m_battleStart;
    engine::Ref<engine::Text> m_battleStartText;

    // The HUD under `canvas`: info bar, both columns of five cards, distance, banner. The control panel
    // is the scene's (`m_control`).
    static WarBattleHUD& Build(engine::Scene& scene, engine::GameObject& canvas);

    WarBattleInfo* Info() const { return m_info.Get(); }
    WarBattleInfoView* InfoView() const { return m_infoView.Get(); }
    WarBattleFleetOwn* MyHeroOwn() const { return m_myHeroOwn.Get(); }
    WarBattleFleetOwn* EnemyHeroOwn() const { return m_enemyHeroOwn.Get(); }
    engine::SkeletonGraphic* BattleStart() const { return m_battleStart.Get(); }

    void Init() { SetDistanceActive(false); }
    bool DistanceActive() const { return m_isDistance; }
    void SetDistanceActive(bool value);
    void Distance(int value);
    void SideTurnActive(bool value);
    void SideTurnNote(const std::string& text);
    void BattleStartText(const std::string& text);
    void ControlActive(bool value);

    engine::Routine DoBattleStart();
    void UpdateTurnInfo(const Player::PlayerWarBattleTurnInfo& turnInfo);

    void OnBattleEvent_DestroyShips(std::int64_t, int) override {}
    void OnBattleEvent_DestroyAllShips(std::int64_t) override {}
    void OnBattleEvent_ReviveShips(std::int64_t, int) override {}
    void OnBattleEvent_Damage(std::int64_t, std::int64_t) override {}
    void OnBattleEvent_Miss(std::int64_t) override {}
    void OnBattleEvent_Buff(std::int64_t, std::int64_t, int) override {}
    void OnBattleEvent_Debuff(std::int64_t, std::int64_t, int) override {}
    void OnBattleEvent_CastSkill(std::int64_t, int, int) override {}
    void OnBattleEvent_Reload(std::int64_t) override {}

protected:
    void Start() override;
    void OnEnable() override { WarBattleEvent::AddListener(this); }
    void OnDisable() override { WarBattleEvent::RemoveListener(this); }

private:
    bool m_isDistance = false;   // the read-out is built hidden
    engine::Subscription m_turnSub;
};

} // namespace Norvik::War
