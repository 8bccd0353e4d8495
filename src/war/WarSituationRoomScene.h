#pragma once
// The ready room: the fight the choosing screen put in the war-situation store, the player's line-up and
// bonuses against the enemy's, a preset balloon, supply and support buttons and the start, which sends the
// battle call of the war kind and changes to the battle. The scene's root component; it ends with the scene.
#include "war/WarBattleReadyOwn.h"
#include "war/WarTargetEnemyWindow.h"

#include "war/WarScene.h"
#include "fleet/FleetFormationDots.h"
#include "network/HttpStatusCode.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleetPreset.h"
#include "ui/BaseWindow.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/UiForward.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Norvik::Fleet {
class ProduceAllWindow;
}

namespace Norvik::Hero {
class HeroSingleHolder;
}

namespace Norvik::War {

class SupportEffectWindow;
class WarSituationRoomScene;

class WarBattleReadyWindowView : public engine::Behaviour {
public:
    struct BonusRow {
        engine::Ref<engine::Text> title, number;
    };
    engine::Ref<engine::Image> m_background, m_sideEmblem;
    engine::Ref<engine::GameObject> m_myHero, m_enemyHero;
    // The two pooled commander figures, standing under their side's hero root.
    engine::Ref<Hero::HeroSingleHolder> m_myHeroSingle, m_enemyHeroSingle;
    BonusRow m_attack, m_durability, m_accuracy, m_dodge, m_leader;
    engine::Ref<engine::Button> m_btnStart, m_btnEffect, m_btnShip;
    engine::Ref<engine::Text> m_startLabel, m_effectLabel, m_shipLabel, m_ReservedApLabel;

    void SetSide(int side);
    // Releases that side's figure and, for an id above 0, spawns the new one from the figure pool.
    void SetHeroImageId(bool my, int imageId);
    void ReleaseHeroes();

protected:
    void Awake() override;
    void OnDisable() override;
};

class WarBattleReadyWindow : public BaseWindow {
public:
    static constexpr int kReservedAp = 10;
    static constexpr int kRaidAlreadyEnd = 1351;
    static constexpr int kRevengeGone = 1007;
    static constexpr const char* kVsAddress = "spine/fx_war_vs";

    engine::Ref<WarBattleReadyWindowView> m_view;
    engine::Ref<engine::GameObject> m_info, m_battleStart, m_myFormation, m_enemyFormation;
    engine::Ref<WarBattleReadyOwn> m_myOwn, m_enemyOwn;
    engine::Ref<Fleet::FleetFormationDots> m_myFormationDot, m_enemyFormationDot;
    // The "VS" between the sides: "into" once, then "loop".
    engine::Ref<engine::SkeletonGraphic> m_vsAni;
    engine::Ref<WarSituationRoomPresetBaloon> m_presetBaloon;
    engine::Ref<SupportEffectWindow> m_supportEffectPopUp;
    engine::Ref<Fleet::ProduceAllWindow> m_produceAllWindow;
    engine::Ref<WarSituationRoomScene> m_main;

    void Show(Action completed = {}, bool ani = true) override;
    void Close(Action completed = {}, bool ani = true) override;
    void UpdateView(const Player::PlayerEmpire::InfoPtr& empireInfo);
    void OnClick_Start();
    void OnClick_Effect();
    void OnClick_Ship();
    void FormationChange(int presetSlotIndex);
    void Request_WarBattle_ChangePreset(int slot, std::function<void(bool)> callback);
    // Quotes filling a preset's fleets and fills them when the empire can pay;
    // no control here offers it.
    void Request_FleetPreset_GetMaxCreatingResources(int slot);
    void Request_FleetPreset_CreateShipToMax(int slot);

    std::vector<std::int64_t>& ItemIdList() { return m_itemIdList; }
    WarBattleReadyWindowView* GetView() const { return m_view.Get(); }
    bool IsShowing() const { return m_isShowing; }
    bool IsChangingPreset() const { return m_changingPreset; }
    const Player::PlayerFleetPreset::InfoPtr& GetMyPresetInfo() const { return m_myPresetInfo; }

protected:
    void Awake() override;

private:
    engine::Routine DoShow(Action completed);
    engine::Routine DoClose(Action completed);
    engine::Routine DoFormationChange();
    void SendBattle();
    void OnBattleFailed(Player::PlayerWarKind kind, Network::HttpStatusCode status);
    void SetStartInteractable(bool value);
    void DrawMy();
    engine::GameObject* HeroRoot(bool my) const;
    // Panels come and go through their movers (a panel without one jumps); `done` runs when the move ends.
    static void MoveIn(engine::GameObject* panel, std::function<void()> done = {});
    static void MoveOut(engine::GameObject* panel, std::function<void()> done);
    void RefreshShips();

    Player::PlayerFleetPreset::InfoPtr m_myPresetInfo;
    std::vector<std::int64_t> m_itemIdList;
    bool m_isShowing = false;
    bool m_changingPreset = false;
    bool m_supplying = false;
};

class WarSituationRoomScene : public WarScene {
public:
    static void Build(engine::Scene& scene);
    static void Register();

    SceneKind GetSceneKind() const override { return SceneKind::WarSituationRoom; }
    void Show(Callback completed) override;
    engine::Routine DoClose(SceneKind nextScene, Callback completed) override;
    WarBattleReadyWindow* GetReady() const { return m_ready.Get(); }

    engine::Ref<WarBattleReadyWindow> m_ready;
    engine::Ref<engine::Image> m_background;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine DoShow(Callback completed);
};

} // namespace Norvik::War
