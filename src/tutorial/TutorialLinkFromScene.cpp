/*
 * Ties scene controllers to the tutorial and answers which scene is current. On waking, a link
 * looks for the controller beside it, stores it in the slot of its type and adds an entry to a
 * scene list shared by all links. Enabling and disabling maintain a second shared list, of the
 * links themselves. The static lookups walk these lists from the oldest entry and stop at the
 * first one that fits, so the order of registration decides their answers.
 */
#include "tutorial/TutorialLinkFromScene.h"

#include "battle/WarBattleScene.h"
#include "core/BaseScene.h"
#include "core/FakeScene.h"
#include "fleet/FleetScene.h"
#include "fleet/PresetScene.h"
#include "gremlin/GremlinMakerScene.h"
#include "gremlin/GremlinScene.h"
#include "hero/HeroRecruitScene.h"
#include "hero/HeroScene.h"
#include "island/BuildingScene.h"
#include "island/IslandScene.h"
#include "lobby/MainScene.h"
#include "science/ScienceScene.h"
#include "ui/KeptUntilReset.h"
#include "war/WarBountyScene.h"
#include "war/WarRaceScene.h"
#include "war/WarCampaignScene.h"
#include "war/WarSelectScene.h"
#include "war/WarSituationRoomScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Norvik {

namespace {

const engine::Log s_log("tutorial");

// A dynamic_cast of null gives null, so an empty slot, a destroyed scene and a scene of another
// type all end in the same log line, told apart only by the field name.
template <class T>
T* Typed(const engine::Ref<engine::Behaviour>& ref, const char* field) {
    if (auto* scene = dynamic_cast<T*>(ref.Get())) return scene;
    s_log.Debug("<color=red>{} == null</color>", field);
    return nullptr;
}

// Writes the slot only when the type fits. The answer lets the caller chain attempts and stop at
// the first match.
template <class T>
bool Take(engine::Ref<engine::Behaviour>& slot, engine::Behaviour& scene) {
    if (!dynamic_cast<T*>(&scene)) return false;
    slot = &scene;
    return true;
}

} // namespace

// Callers edit the list through this reference; holding the result as a copy would lose their
// changes.
std::vector<engine::Ref<BaseScene>>& TutorialLinkFromScene::SceneList() {
    return KeptUntilReset<std::vector<engine::Ref<BaseScene>>, TutorialLinkFromScene>();
}

std::vector<engine::Ref<TutorialLinkFromScene>>& TutorialLinkFromScene::LinkList() {
    return KeptUntilReset<std::vector<engine::Ref<TutorialLinkFromScene>>, TutorialLinkFromScene>();
}

// Each getter pairs one slot with one scene type. The string repeats the slot's name for the log,
// so the two have to be renamed together.
Lobby::MainScene* TutorialLinkFromScene::GetMain() const { return Typed<Lobby::MainScene>(m_mainScene, "m_mainScene"); }
Island::IslandScene* TutorialLinkFromScene::GetIsland() const { return Typed<Island::IslandScene>(m_islandScene, "m_islandScene"); }
Island::BuildingScene* TutorialLinkFromScene::GetBuilding() const { return Typed<Island::BuildingScene>(m_buildingScene, "m_buildingScene"); }
Hero::HeroScene* TutorialLinkFromScene::GetHero() const { return Typed<Hero::HeroScene>(m_heroScene, "m_heroScene"); }
Hero::HeroRecruitScene* TutorialLinkFromScene::GetRecruit() const {
    return Typed<Hero::HeroRecruitScene>(m_heroRecruitScene, "m_heroRecruitScene");
}
Fleet::FleetScene* TutorialLinkFromScene::GetFleet() const { return Typed<Fleet::FleetScene>(m_fleetScene, "m_fleetScene"); }
Fleet::PresetScene* TutorialLinkFromScene::GetPreset() const { return Typed<Fleet::PresetScene>(m_presetScene, "m_presetScene"); }
Gremlin::GremlinScene* TutorialLinkFromScene::GetGremlin() const { return Typed<Gremlin::GremlinScene>(m_gremlinScene, "m_gremlinScene"); }
Gremlin::GremlinMakerScene* TutorialLinkFromScene::GetGremlinMaker() const {
    return Typed<Gremlin::GremlinMakerScene>(m_gremlinMakerScene, "m_gremlinMakerScene");
}
Science::ScienceScene* TutorialLinkFromScene::GetScience() const { return Typed<Science::ScienceScene>(m_scienceScene, "m_scienceScene"); }
War::WarSelectScene* TutorialLinkFromScene::GetWarSelect() const { return Typed<War::WarSelectScene>(m_warSelectScene, "m_warSelectScene"); }
War::WarCampaignScene* TutorialLinkFromScene::GetWarCampaign() const {
    return Typed<War::WarCampaignScene>(m_warCampaignScene, "m_warCampaignScene");
}
War::WarBountyScene* TutorialLinkFromScene::GetWarBounty() const { return Typed<War::WarBountyScene>(m_warBountyScene, "m_warBountyScene"); }
War::WarRaceScene* TutorialLinkFromScene::GetWarRace() const { return Typed<War::WarRaceScene>(m_warRaceScene, "m_warRaceScene"); }
War::WarSituationRoomScene* TutorialLinkFromScene::GetWarRoom() const {
    return Typed<War::WarSituationRoomScene>(m_warSituationRoomScene, "m_warSituationRoomScene");
}
War::WarBattleScene* TutorialLinkFromScene::GetWarBattle() const { return Typed<War::WarBattleScene>(m_warBattleScene, "m_warBattleScene"); }

void TutorialLinkFromScene::Awake() {
    // The battle comes first because it has its own path: the slot holds the battle itself, while
    // the scene list gets its placeholder. Without a placeholder the slot is still filled but
    // nothing is registered. The early return keeps a BaseScene on the same object from going
    // through SetScene as well.
    if (auto* battle = GetComponent<War::WarBattleScene>()) {
        m_warBattleScene = battle;
        // The battle registers its placeholder controller, which reports the battle's scene kind.
        if (auto* fake = battle->GetFakeScene()) Register(*fake);
        return;
    }
    // With no controller on the object yet nothing is taken, and a later SetScene call has to do
    // it.
    if (auto* scene = GetComponent<BaseScene>()) SetScene(*scene);
}

void TutorialLinkFromScene::SetScene(BaseScene& scene) {
    // The chain stops at the first type that fits, so one call fills at most one slot. If one of
    // these types derived from another, the derived one would have to be tried first.
    const bool taken = Take<Lobby::MainScene>(m_mainScene, scene) || Take<Island::IslandScene>(m_islandScene, scene) ||
                       Take<Island::BuildingScene>(m_buildingScene, scene) || Take<Hero::HeroScene>(m_heroScene, scene) ||
                       Take<Hero::HeroRecruitScene>(m_heroRecruitScene, scene) || Take<Fleet::FleetScene>(m_fleetScene, scene) ||
                       Take<Fleet::PresetScene>(m_presetScene, scene) || Take<Gremlin::GremlinScene>(m_gremlinScene, scene) ||
                       Take<Gremlin::GremlinMakerScene>(m_gremlinMakerScene, scene) || Take<Science::ScienceScene>(m_scienceScene, scene) ||
                       Take<War::WarSelectScene>(m_warSelectScene, scene) || Take<War::WarCampaignScene>(m_warCampaignScene, scene) ||
                       Take<War::WarBountyScene>(m_warBountyScene, scene) || Take<War::WarRaceScene>(m_warRaceScene, scene) ||
                       Take<War::WarSituationRoomScene>(m_warSituationRoomScene, scene);
    // Scenes the tutorial never steers (the raid, the login) are registered all the same: they can be the
    // current scene that a waiting step sees.
    (void)taken;
    Register(scene);
}

void TutorialLinkFromScene::Register(BaseScene& scene) {
    // Limits a link to one entry in the scene list: a second SetScene can still fill a slot but no
    // longer registers anything.
    if (m_registered) return;
    m_registered = true;
    // Entries of destroyed scenes can never be current again: dropped here so a long run does not
    // collect them.
    auto& scenes = SceneList();
    // remove_if keeps the survivors in order, which the lookup of the current scene relies on: A,
    // a destroyed B and C become A, C, and the new scene then goes to the back.
    scenes.erase(std::remove_if(scenes.begin(), scenes.end(), [](const auto& entry) { return !entry; }), scenes.end());
    scenes.emplace_back(&scene);
}

void TutorialLinkFromScene::OnEnable() { LinkList().emplace_back(this); }

void TutorialLinkFromScene::OnDisable() {
    auto& links = LinkList();
    // Sweeps out dead links together with this one. A link that is enabled again joins at the
    // back, so it loses its earlier place.
    links.erase(std::remove_if(links.begin(), links.end(), [this](const auto& link) { return !link || link.Get() == this; }), links.end());
}

BaseScene* TutorialLinkFromScene::GetNowLinkOrNull() {
    for (const auto& scene : SceneList())
        if (auto* alive = scene.Get()) return alive;
    return nullptr;
}

// Destroyed scenes are skipped, so false means that no living scene of the kind is listed. The
// link is reset first, which keeps a caller from reading an old value after false.
bool TutorialLinkFromScene::FindLink(SceneKind kind, TutorialLinkFromScene*& link) {
    link = nullptr;
    for (const auto& entry : SceneList()) {
        auto* scene = entry.Get();
        if (!scene || scene->GetSceneKind() != kind) continue;
        link = scene->GetTutorialLink();
        return true;
    }
    return false;
}

// The answer of FindLink can be dropped because the link stays null whenever it is false.
TutorialLinkFromScene* TutorialLinkFromScene::GetLinkOrNull(SceneKind kind) {
    TutorialLinkFromScene* link = nullptr;
    FindLink(kind, link);
    return link;
}

// A destroyed link's entry can stay until the next OnDisable sweeps the list, so the list's size
// alone would not do.
int TutorialLinkFromScene::Count() {
    auto& links = LinkList();
    return static_cast<int>(std::count_if(links.begin(), links.end(), [](const auto& link) { return link.Get() != nullptr; }));
}

// As OnEnable appends, this is the living link that has been enabled the longest.
TutorialLinkFromScene* TutorialLinkFromScene::GetFirstOrNull() {
    for (const auto& link : LinkList())
        if (auto* alive = link.Get()) return alive;
    return nullptr;
}

} // namespace Norvik
