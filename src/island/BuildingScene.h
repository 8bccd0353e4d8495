#pragma once
// The building scene (scene kind `IslandBuilding`): the six buildings of the selected island at their
// levels on a background of the island's environment, the info, governor and island panels beside them,
// and the upgrade flow a tap on a building starts. Built by its registered builder; it lives from its load
// to the next scene change.
#include "core/BaseScene.h"
#include "core/IslandRules.h"
#include "network/actions/HttpActionIsland.h"
#include "player/PlayerIsland.h"
#include "ui/BaseWindow.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class ParticleSystem;
class SpriteRenderer;
} // namespace engine

namespace Norvik::Island {

class BuildingHeroInfo;
class BuildingInfoPanelWindow;
class BuildingIslandInfo;
class BuildingScene;
class IslandRewardWindow;
class BuildingUpgradeWindow;

class BuildingOneView : public engine::Behaviour {
public:
    Player::BuildingKind m_buildingKind = Player::BuildingKind::CITYHALL;
    engine::Ref<engine::Text> m_title, m_level;
    engine::Ref<engine::SpriteRenderer> m_building;

    // "Lv {0}".
    void SetLevel(int level);
    // The title term of a kind; empty for the council.
    static std::string TitleTermOf(Player::BuildingKind kind);

protected:
    void Start() override;
};

class BuildingOne : public engine::Behaviour {
public:
    engine::Ref<BuildingOneView> m_view;
    std::string m_zero, m_1st, m_2nd, m_3rd;
    engine::Ref<engine::ParticleSystem> m_fx;

    // Picks the picture of a level (the refinery loads one of its own per level).
    void SetUpdateBuilding(int level);
    void SetBuildingLevel(int level);
    engine::ParticleSystem* Fx() const { return m_fx.Get(); }
    Player::BuildingKind BuildingKind() const;
    // The picture of a level for every kind but the refinery.
    const std::string& PictureOf(int level) const;
    static std::string RefinerySpriteId(int level);
};

struct BgData {
    IslandEnvironment::Kind kind = IslandEnvironment::Kind::None;
    engine::Ref<engine::GameObject> bg, fx;
    void SetActive(bool on) const;
};

class BuildingSceneView : public engine::Behaviour {
public:
    engine::Ref<BuildingOne> m_cityHall, m_mine, m_powerCore, m_labotory, m_shipYard, m_refinery, m_council;
    std::vector<BgData> m_bgDatas;
};

// Turns taps on the buildings into selections, once per frame.
class BuildingOwnWindow : public BaseWindow {
public:
    engine::Ref<engine::Camera> m_camera;
    engine::Ref<BuildingScene> m_buildingScene;
    engine::Ref<BuildingOne> m_cityHall, m_mine, m_powerCore, m_labotory, m_shipYard, m_refinery;
    engine::Vector3 mousePosition;
    float distance = 15;
    int pointerId = 0;

    void Init(Action completed = {}) override;
    BuildingOne* GetCityHall() const { return m_cityHall.Get(); }
    BuildingOne* GetMine() const { return m_mine.Get(); }
    BuildingOne* GetPowercore() const { return m_powerCore.Get(); }
    BuildingOne* GetLabotoryne() const { return m_labotory.Get(); }
    BuildingOne* GetShipyard() const { return m_shipYard.Get(); }
    BuildingOne* GetRefinery() const { return m_refinery.Get(); }

protected:
    void Start() override;
    void Update() override;
};

// Scales the scene to the screen: screen width over the background's width in world units, within 1..1.2.
class BuildingScale : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_background;
    static float ScaleFor(float screenWidth, float backgroundWidth);

protected:
    void Start() override;
};

class BuildingScene : public BaseScene, public WithView<BuildingSceneView> {
public:
    static void Build(engine::Scene& scene);

    SceneKind GetSceneKind() const override { return SceneKind::IslandBuilding; }
    void Show(Callback completed) override;
    engine::Routine DoClose(SceneKind nextScene, Callback completed) override;

    BuildingOwnWindow* GetOwn() const { return m_own.Get(); }
    BuildingUpgradeWindow* GetUpgrade() const { return m_buildingUpgrade.Get(); }
    BuildingInfoPanelWindow* GetInfo() const { return m_info.Get(); }
    BuildingHeroInfo* GetHeroInfo() const { return m_buildingHeroInfo.Get(); }
    BuildingIslandInfo* GetIslandInfo() const { return m_buildingIslandInfo.Get(); }

    void UpdateBuildingInfo(const std::shared_ptr<Player::PlayerIslandInfo>& island);
    const BgData* GetBgDataCurrent() const;
    void OnClick_Select_BuildingOne(BuildingOne& buildingOne);
    void Request_Island_Building_Upgrade(std::shared_ptr<Player::PlayerIslandInfo> island, BuildingOne& buildingOne);
    void ResponseBuildingUpgrade(const std::shared_ptr<Player::PlayerIslandInfo>& record, BuildingOne& buildingOne,
                                 const Network::IslandBuildingUpgradeExtra& extra);
    static bool NeedPlayFxUpgrade(Player::BuildingKind kind, const Player::PlayerIslandInfo& record);
    static bool NeedPlaySfx(Player::BuildingKind kind, const Player::PlayerIslandInfo& record);
    void PlayFxForLevelUp(bool succeeded, const Player::PlayerIslandInfo* island, BuildingOne& buildingOne);
    engine::Routine DoLevelUp(Network::IslandBuildingUpgradeExtra extra);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine DoStart();
    engine::Routine DoShow(Callback completed);
    // Shows (or closes) the info panel and the building window with their animation and waits for both.
    engine::Routine DoPanels(bool show);
    void OpenUpgrade(BuildingOne& buildingOne, const std::shared_ptr<Player::PlayerIslandInfo>& island,
                     std::optional<Network::IslandCostBuilding> cost);
    void InfoUpdate();

    engine::Ref<BuildingOwnWindow> m_own;
    engine::Ref<BuildingInfoPanelWindow> m_info;
    engine::Ref<BuildingUpgradeWindow> m_buildingUpgrade;
    engine::Ref<BuildingHeroInfo> m_buildingHeroInfo;
    engine::Ref<BuildingIslandInfo> m_buildingIslandInfo;
    engine::Ref<IslandRewardWindow> m_islandReward;
};

} // namespace Norvik::Island
