#pragma once
// The scene's link for tutorial steps: one component per scene, carried by the scene's root. When it
// wakes it takes the scene controller beside it into the reference of its kind and registers that
// controller in the process-wide scene registry, which tells the steps which scene is current. It ends
// with its scene; the registry keeps the entry, which then reads as gone.
#include "core/SceneKind.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace Norvik {

class BaseScene;
namespace Lobby { class MainScene; }
namespace Island { class IslandScene; class BuildingScene; }
namespace Hero { class HeroScene; class HeroRecruitScene; }
namespace Fleet { class FleetScene; class PresetScene; }
namespace Gremlin { class GremlinScene; class GremlinMakerScene; }
namespace Science { class ScienceScene; }
namespace War { class WarSelectScene; class WarCampaignScene; class WarBountyScene; class WarSituationRoomScene; class WarBattleScene; class WarRaceScene; }

class TutorialLinkFromScene : public engine::Behaviour {
public:
    // The scene controllers; each getter writes its log line and answers null when its reference is
    // empty or its scene was destroyed (the steps then look on the current scene's link).
    Lobby::MainScene* GetMain() const;
    Island::IslandScene* GetIsland() const;
    Island::BuildingScene* GetBuilding() const;
    Hero::HeroScene* GetHero() const;
    Hero::HeroRecruitScene* GetRecruit() const;
    Fleet::FleetScene* GetFleet() const;
    Fleet::PresetScene* GetPreset() const;
    Gremlin::GremlinScene* GetGremlin() const;
    Gremlin::GremlinMakerScene* GetGremlinMaker() const;
    Science::ScienceScene* GetScience() const;
    War::WarSelectScene* GetWarSelect() const;
    War::WarCampaignScene* GetWarCampaign() const;
    War::WarBountyScene* GetWarBounty() const;
    War::WarRaceScene* GetWarRace() const;
    War::WarSituationRoomScene* GetWarRoom() const;
    War::WarBattleScene* GetWarBattle() const;

    // The current scene: the first registered scene that still exists; null when none does. A scene
    // change loads the next scene before it unloads the old one, so the old one stays current until it
    // is destroyed.
    static BaseScene* GetNowLinkOrNull();
    // The link of the first registered scene of `kind` (null when that scene is gone); false when no
    // scene of `kind` was ever registered.
    static bool FindLink(SceneKind kind, TutorialLinkFromScene*& link);
    static TutorialLinkFromScene* GetLinkOrNull(SceneKind kind);
    // The enabled links.
    static int Count();
    static TutorialLinkFromScene* GetFirstOrNull();

    // Takes the controller of this link's scene (done when the link wakes; builders that add the link
    // after their controller need not call it).
    void SetScene(BaseScene& scene);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Register(BaseScene& scene);

    engine::Ref<engine::Behaviour> m_mainScene, m_islandScene, m_buildingScene, m_heroScene, m_heroRecruitScene, m_fleetScene,
        m_presetScene, m_gremlinScene, m_gremlinMakerScene, m_scienceScene, m_warSelectScene, m_warCampaignScene, m_warBountyScene,
        m_warRaceScene, m_warSituationRoomScene, m_warBattleScene;
    bool m_registered = false;

    static std::vector<engine::Ref<BaseScene>>& SceneList();
    static std::vector<engine::Ref<TutorialLinkFromScene>>& LinkList();
};

} // namespace Norvik
