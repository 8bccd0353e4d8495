/*
 * Assembles the building scene in code, shows the selected island's building levels and runs the
 * upgrade flow that starts with a tap. The shared state is the selected island in PlayerSelect: a
 * change there reaches UpdateBuildingInfo through the subscription made in Start. A tap travels
 * from BuildingOwnWindow::Update to OnClick_Select_BuildingOne, which asks for the cost, opens the
 * upgrade window and, on OK, sends the upgrade whose answer refreshes the island, window and
 * panels. Build must wire the references before the components start. Callbacks and routines
 * outlive the call that made them, so they hold Refs and test them again before use.
 */
#include "island/BuildingScene.h"

#include "tutorial/TutorialLinkFromScene.h"

#include "core/GameCommon.h"
#include "core/GameController.h"
#include "core/GameStatus.h"
#include "core/HelperImage.h"
#include "core/ResourceSingle.h"
#include "core/SceneLoader.h"
#include "core/SfxKind.h"
#include "core/SoundPlayers.h"
#include "core/StatusBarRoom.h"
#include "data/InfoTermTable.h"
#include "data/IslandTables.h"
#include "island/BuildingInfoPanelWindow.h"
#include "island/BuildingUpgradeWindow.h"
#include "island/IslandLinks.h"
#include "island/IslandPanelWidgets.h"
#include "island/IslandRewardWindow.h"
#include "island/LevelUpHeroPanel.h"
#include "player/CalculatorIsland.h"
#include "player/PlayerSelect.h"
#include "popups/LevelUpUserPanel.h"
#include "tutorial/ITutorialManager.h"
#include "ui/ToastMessageBox.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/Physics2D.h"
#include "engine/input/Screen.h"
#include "engine/routine/CallFlag.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <any>

namespace Norvik::Island {

using namespace widgets;

using Player::BuildingKind;
using Player::PlayerIsland;
using Player::PlayerSelect;

namespace {

const engine::Log s_log("island");

} // namespace

// ---- buildings ----

std::string BuildingOneView::TitleTermOf(BuildingKind kind) {
    // The council falls to the default and gets an empty term, which Start takes as a sign to
    // leave the title text alone.
    switch (kind) {
    case BuildingKind::CITYHALL: return "building_name_gold";
    case BuildingKind::MINE: return "building_name_mineral";
    case BuildingKind::POWERPLANT: return "building_name_power";
    case BuildingKind::LABORATORY: return "building_name_tech";
    case BuildingKind::SHIPYARD: return "building_name_fleetproduction";
    case BuildingKind::REFINERY: return "building_name_skystone";
    default: return {};
    }
}

// Reads m_buildingKind, so the kind has to be assigned before this component starts; Build sets it
// right after adding the view.
void BuildingOneView::Start() {
    const std::string term = TitleTermOf(m_buildingKind);
    if (!term.empty()) SetText(m_title, InfoTermTable::GetValue(term));
}

void BuildingOneView::SetLevel(int level) { SetText(m_level, engine::text::Format("Lv {0}", level)); }

// Without a view the kind falls back to the council, which has no title term and no tap sound.
BuildingKind BuildingOne::BuildingKind() const { return m_view ? m_view->m_buildingKind : BuildingKind::COUNCIL; }

// Level 0 and below gives m_zero, 1 to 9 m_1st, 10 to 29 m_2nd, and 30 upwards m_3rd.
// NeedPlayFxUpgrade names the first level of each later band (1, 10, 30), so the two must change
// together.
const std::string& BuildingOne::PictureOf(int level) const {
    if (level <= 0) return m_zero;
    if (level <= 9) return m_1st;
    if (level <= 29) return m_2nd;
    return m_3rd;
}

// The level is padded to two digits: level 7 gives "island/island_refinery_07" and level 12 gives
// "island/island_refinery_12".
std::string BuildingOne::RefinerySpriteId(int level) { return engine::text::Format("island/island_refinery_{0:D2}", level); }

// Ordinary buildings switch picture at once by name. The refinery's picture is loaded
// asynchronously, so its old one stays visible until the load answers.
void BuildingOne::SetUpdateBuilding(int level) {
    auto* view = m_view.Get();
    if (!view) return;
    if (view->m_buildingKind != BuildingKind::REFINERY) {
        if (auto* renderer = view->m_building.Get()) renderer->sprite = PictureOf(level);
        return;
    }
    // The load can finish after the building is gone, so the callback holds a Ref and looks the
    // view up again. A null sprite leaves the present picture in place.
    engine::Ref<BuildingOneView> ref(view);
    ResourceSingle::Instance().LoadAsync(this, RefinerySpriteId(level), [ref](const engine::Sprite* sprite) {
        auto* v = ref.Get();
        if (v && sprite && v->m_building) v->m_building->sprite = sprite->name;
    });
}

void BuildingOne::SetBuildingLevel(int level) {
    if (auto* view = m_view.Get()) view->SetLevel(level);
}

// Background and effect are switched as a pair; either reference may be empty and is then skipped.
void BgData::SetActive(bool on) const {
    if (auto* b = bg.Get()) b->SetActive(on);
    if (auto* f = fx.Get()) f->SetActive(on);
}

// ---- building window ----

void BuildingOwnWindow::Init(Action completed) {
    // The window starts hidden and has nothing to load, so completion is reported within the call.
    gameObject().SetActive(false);
    if (completed) completed();
}

void BuildingOwnWindow::Start() {
    // Build normally assigns the camera; the main camera is a fallback for a window set up without
    // one.
    if (!m_camera) m_camera = engine::Camera::main();
}

// A tap passes several gates in turn: back button use allowed by the controller, button pressed in
// this frame, pointer not over the UI, camera and scene present. Only then is it tested against
// the building colliders.
void BuildingOwnWindow::Update() {
    auto* controller = GameController::Instance();
    // Taps on buildings follow the same switch as the back button, so while that is off, or no
    // controller exists, the buildings do not react.
    if (!controller || !controller->UseBackButton()) return;
    auto& input = engine::Input::Get();
    if (!input.GetMouseButtonDown(0)) return;
    // A tap on a panel belongs to the panel, not to the building behind it.
    if (engine::EventSystem::current().IsPointerOverGameObject(pointerId)) return;
    auto* camera = m_camera.Get();
    auto* scene = m_buildingScene.Get();
    if (!camera || !scene) return;
    const engine::Vector2 screen = input.mousePosition();
    // Colliders live in world units, so the pixel position has to be converted before the cast.
    mousePosition = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    // Our transforms only turn about z, so the forward vector projects to nothing and the cast tests the
    // tapped point itself.
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast({mousePosition.x, mousePosition.y}, {0, 0}, distance);
    if (!hit) return;
    // The component is looked up on the collider's own object, not on a parent, so a building
    // needs its BoxCollider2D and BuildingOne on the same object, as Build places them.
    if (auto* one = hit.collider->gameObject().GetComponent<BuildingOne>()) scene->OnClick_Select_BuildingOne(*one);
}

float BuildingScale::ScaleFor(float screenWidth, float backgroundWidth) {
    if (backgroundWidth <= 0) return 0;
    const float ratio = screenWidth / backgroundWidth;
    return ratio > 0 ? std::clamp(ratio, 1.0f, 1.2f) : 0;
}

void BuildingScale::Start() {
    auto* background = m_background.Get();
    if (!background) return;
    // Measured once at start; a later change of screen width does not rescale the world.
    const float s = ScaleFor(static_cast<float>(engine::Screen::Get().width()), HelperImage::GetSpriteSize(*background).x);
    if (s > 0) transform().SetLocalScale({s, s, 1});
}

// ---- scene ----

void BuildingScene::Build(engine::Scene& scene) {
    // Views, window and scene component are created first and linked by Refs as they appear. The
    // scene component comes near the end, when everything it points to exists.
    auto& root = scene.CreateObject("BuildingScene");
    auto& view = root.AddComponent<BuildingSceneView>();

    auto& cameraObject = scene.CreateObject("BuildingCamera", &root);
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    // 100 pixels a unit on the 1920 x 1080 screen.
    camera.SetOrthographicSize(5.4f);

    auto& world = scene.CreateObject("World", &root);
    // None comes first on purpose: GetBgDataCurrent falls back to the front entry when no
    // background matches the island's environment.
    const IslandEnvironment::Kind kinds[] = {IslandEnvironment::Kind::None,   IslandEnvironment::Kind::Forest,  IslandEnvironment::Kind::Desert,
                                             IslandEnvironment::Kind::Polar,  IslandEnvironment::Kind::Volcano, IslandEnvironment::Kind::Paradise};
    engine::GameObject* firstBackground = nullptr;
    for (auto kind : kinds) {
        // The enum value is used as an index into Str, so the names there must stay in the order
        // of Kind.
        const std::string name = IslandEnvironment::Str[static_cast<int>(kind)];
        auto& bg = scene.CreateObject("Bg_" + name, &world);
        bg.AddComponent<engine::SpriteRenderer>().size = {19.2f, 10.8f};
        auto& fx = scene.CreateObject("Fx_" + name, &world);
        fx.AddComponent<engine::ParticleSystem>();
        view.m_bgDatas.push_back({kind, &bg, &fx});
        // Every background starts hidden; DoStart later turns on the one for the selected island.
        view.m_bgDatas.back().SetActive(false);
        if (!firstBackground) firstBackground = &bg;
    }
    // One background can stand for all in the measurement, since each gets the same 19.2 x 10.8
    // size. The scale sits on World and so carries the backgrounds and the buildings beneath it.
    world.AddComponent<BuildingScale>().m_background = firstBackground;

    // Below the persistent scene's bar and shared popups, as the lobby's canvas is.
    auto& canvasObject = scene.CreateUIObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>().SetSortingOrder(-10);

    auto& ownObject = scene.CreateObject("BuildingOwn", &world);
    auto& own = ownObject.AddComponent<BuildingOwnWindow>();
    own.SetUseBackButtonStack(false);
    own.m_camera = &camera;
    struct Spot {
        BuildingKind kind;
        const char* name;
        engine::Vector2 at;
    };
    // Spread over the landscape view (19.2 x 10.8 units), each building's caption below it on the canvas.
    const Spot spots[] = {{BuildingKind::CITYHALL, "CityHall", {0, 0.8f}},     {BuildingKind::MINE, "Mine", {-4.5f, 0.8f}},
                          {BuildingKind::POWERPLANT, "PowerPlant", {4.5f, 0.8f}}, {BuildingKind::LABORATORY, "Laboratory", {-4.5f, -3}},
                          {BuildingKind::SHIPYARD, "ShipYard", {4.5f, -3}},      {BuildingKind::REFINERY, "Refinery", {0, -3}},
                          {BuildingKind::COUNCIL, "Council", {0, 3.7f}}};
    // Filled in the order of spots; the reference tables after the loop rely on that same order.
    std::array<engine::Ref<BuildingOne>, 7> ones;
    for (size_t i = 0; i < std::size(spots); ++i) {
        const Spot& spot = spots[i];
        auto& go = scene.CreateObject(spot.name, &ownObject);
        go.transform().SetLocalPosition({spot.at.x, spot.at.y, 0});
        // This box is what the tap test hits; without it the building could not be selected.
        go.AddComponent<engine::BoxCollider2D>().size = {2.4f, 2.4f};
        auto& renderer = go.AddComponent<engine::SpriteRenderer>();
        auto& fx = scene.CreateObject("Fx", &go);
        auto& particles = fx.AddComponent<engine::ParticleSystem>();
        // The effect stays inactive until ResponseBuildingUpgrade activates and plays it.
        fx.SetActive(false);
        // World units become canvas pixels at 100 to one, then the caption drops 140 pixels below
        // the building's centre. The city hall at y 0.8 gets 80 - 140 = -60, and the laboratory at
        // (-4.5, -3) gets (-450, -440).
        auto& label = MakeRect(scene, spot.name, &canvasObject, {spot.at.x * 100, spot.at.y * 100 - 140, 300, 80});
        auto& oneView = go.AddComponent<BuildingOneView>();
        oneView.m_buildingKind = spot.kind;
        oneView.m_building = &renderer;
        oneView.m_title = &MakeLabel(scene, "Title", &label, {0, 20, 300, 40});
        oneView.m_level = &MakeLabel(scene, "Level", &label, {0, -20, 300, 40});
        // The council has no title and no level to show.
        if (spot.kind == BuildingKind::COUNCIL) label.SetActive(false);
        auto& one = go.AddComponent<BuildingOne>();
        one.m_view = &oneView;
        one.m_fx = &particles;
        // Gives names such as "island_CityHall_00" to "island_CityHall_03". The refinery gets them
        // too, but SetUpdateBuilding takes its picture from RefinerySpriteId instead.
        const std::string base = std::string("island_") + spot.name;
        one.m_zero = base + "_00";
        one.m_1st = base + "_01";
        one.m_2nd = base + "_02";
        one.m_3rd = base + "_03";
        ones[i] = &one;
    }
    // Entry i must name the same building as spots[i]. Reordering one table without the other
    // would put levels and taps on the wrong building.
    engine::Ref<BuildingOne>* viewRefs[] = {&view.m_cityHall, &view.m_mine,     &view.m_powerCore, &view.m_labotory,
                                            &view.m_shipYard, &view.m_refinery, &view.m_council};
    // One entry shorter than the view's table: the window keeps no council reference. The council
    // is last in spots, so the index check in the loop is enough to leave it out.
    engine::Ref<BuildingOne>* ownRefs[] = {&own.m_cityHall, &own.m_mine, &own.m_powerCore, &own.m_labotory, &own.m_shipYard, &own.m_refinery};
    for (size_t i = 0; i < ones.size(); ++i) {
        *viewRefs[i] = ones[i];
        if (i < std::size(ownRefs)) *ownRefs[i] = ones[i];
    }

    // The panels and the upgrade window keep out from under the bar.
    auto& windows = MakeFull(scene, "Windows", &canvasObject);
    FitBelowStatusBar(windows);
    auto& info = BuildingInfoPanelWindow::Create(scene, &windows);
    auto& hero = BuildingHeroInfo::Create(scene, &windows);
    auto& island = BuildingIslandInfo::Create(scene, &windows);
    auto& upgrade = BuildingUpgradeWindow::Create(scene, &windows);
    // The reward popup of an upgrade plays the governor's level-up panel; it stays hidden until then.
    auto& rewardObject = MakeFull(scene, "IslandRewardWindow", &canvasObject);
    auto& reward = rewardObject.AddComponent<IslandRewardWindow>();
    // The panel is created as a child of the popup, so it is hidden and destroyed together with
    // it.
    reward.SetHeroPanel(&LevelUpHeroPanel::Create(scene, &rewardObject));
    rewardObject.SetActive(false);

    auto& buildingScene = root.AddComponent<BuildingScene>();
    buildingScene.m_tutorialLink = &root.AddComponent<TutorialLinkFromScene>();
    // The buildings are scene objects seen by the world camera; the panels need no camera of their own.
    buildingScene.m_3dCamera = &camera;
    buildingScene.m_view = &view;
    buildingScene.m_own = &own;
    buildingScene.m_info = &info;
    buildingScene.m_buildingUpgrade = &upgrade;
    buildingScene.m_buildingHeroInfo = &hero;
    buildingScene.m_buildingIslandInfo = &island;
    buildingScene.m_islandReward = &reward;
    // The link back to the scene can be made only now that the scene component exists;
    // BuildingOwnWindow::Update ignores taps without it.
    own.m_buildingScene = &buildingScene;
    // The panels and the building window appear with the scene's show step.
    info.gameObject().SetActive(false);
    ownObject.SetActive(false);
}

void BuildingScene::Awake() {
    if (auto* view = m_view.Get())
        for (const auto& data : view->m_bgDatas) data.SetActive(false);
}

// The subscription is tied to this component by AddTo. An empty selection is ignored, so the
// buildings keep what they last showed.
void BuildingScene::Start() {
    engine::Ref<BuildingScene> self(this);
    PlayerSelect::Instance().Island.Subscribe([self](const std::shared_ptr<Player::PlayerIslandInfo>& island) {
        if (auto* me = self.Get(); me && island) me->UpdateBuildingInfo(island);
    }).AddTo(*this);
    StartRoutine(DoStart());
}

// The background is switched on first and gets a frame to itself before the panels begin to
// appear.
engine::Routine BuildingScene::DoStart() {
    engine::Ref<BuildingScene> self(this);
    if (const auto* bg = GetBgDataCurrent()) bg->SetActive(true);
    co_await engine::NextFrame();
    if (!self) co_return;
    Show({});
}

// The pointer leads into m_bgDatas and is valid only while that vector is unchanged. With no
// island selected the environment counts as 0, and a kind without an entry yields the front one;
// null comes back only without a view or backgrounds.
const BgData* BuildingScene::GetBgDataCurrent() const {
    auto* view = m_view.Get();
    if (!view || view->m_bgDatas.empty()) return nullptr;
    const auto& island = PlayerSelect::Instance().Island.Value();
    const auto kind = IslandEnvironment::ToEnum(island ? island->env : 0);
    for (const auto& data : view->m_bgDatas)
        if (data.kind == kind) return &data;
    return &view->m_bgDatas.front();
}

void BuildingScene::Show(Callback completed) {
    auto& select = PlayerSelect::Instance();
    // An existing selection is kept. Otherwise the first owned island is selected, and the direct
    // update fills the buildings even if Show runs before Start has subscribed. A player without
    // islands leaves the selection empty.
    if (!select.Island.Value()) {
        if (auto first = PlayerIsland::Instance().GetInfoOrNullByIndex(0)) {
            select.Island.SetValue(first);
            UpdateBuildingInfo(first);
        }
    }
    // The base class gets an empty callback because completion is reported by DoShow, after the
    // panels have arrived.
    BaseScene::Show({});
    StartRoutine(DoShow(std::move(completed)));
}

// The order matters to the caller: panels in place, numbers filled, completion reported, controls
// given back, and the tutorial last, so that it meets a finished scene.
engine::Routine BuildingScene::DoShow(Callback completed) {
    engine::Ref<BuildingScene> self(this);
    engine::Routine panels = DoPanels(true);
    co_await std::move(panels);
    if (!self) co_return;
    InfoUpdate();
    if (completed) completed();
    RestoreControls();
    StartRoutine(DoTutorial());
}

engine::Routine BuildingScene::DoClose(SceneKind nextScene, Callback completed) {
    (void)nextScene;
    // No member is touched after the wait, so completion is reported even if the scene object has
    // gone meanwhile.
    engine::Routine panels = DoPanels(false);
    co_await std::move(panels);
    if (completed) completed();
}

// Counts the started animations up and their completions down. The count is shared because a
// window may call back after this routine has ended. A window that finishes immediately cannot end
// the wait early, since waiting begins after the loop; with neither window present it ends at
// once.
engine::Routine BuildingScene::DoPanels(bool show) {
    engine::Ref<BuildingScene> self(this);
    // Both start together; the wait ends when the later one has finished.
    auto left = std::make_shared<int>(0);
    for (BaseWindow* window : {static_cast<BaseWindow*>(m_info.Get()), static_cast<BaseWindow*>(m_own.Get())}) {
        if (!window) continue;
        ++*left;
        if (show) window->Show([left] { --*left; }, true);
        else window->Close([left] { --*left; }, true);
    }
    // The second condition releases the routine if the scene is destroyed, when the callbacks may
    // never come.
    auto wait = engine::Until([left, self] { return *left <= 0 || !self.Get(); });
    co_await wait;
}

void BuildingScene::InfoUpdate() {
    if (auto* hero = m_buildingHeroInfo.Get()) hero->InfoUpdate();
    if (auto* island = m_buildingIslandInfo.Get()) island->InfoUpdate();
}

void BuildingScene::UpdateBuildingInfo(const std::shared_ptr<Player::PlayerIslandInfo>& island) {
    auto* view = m_view.Get();
    if (!view || !island) return;
    // The council is left out because it has no level to show.
    for (auto* ref : {&view->m_cityHall, &view->m_mine, &view->m_powerCore, &view->m_labotory, &view->m_shipYard, &view->m_refinery}) {
        auto* one = ref->Get();
        if (!one) continue;
        const int level = island->GetLevel(one->BuildingKind());
        one->SetBuildingLevel(level);
        one->SetUpdateBuilding(level);
    }
}

// ---- upgrade flow ----

namespace {

void PlayTapSound(BuildingKind kind) {
    switch (kind) {
    case BuildingKind::CITYHALL: SfxManager::Play(SfxKind::ui_building_cityhall); break;
    case BuildingKind::MINE: SfxManager::Play(SfxKind::ui_building_mine); break;
    case BuildingKind::POWERPLANT: SfxManager::Play(SfxKind::ui_building_power); break;
    case BuildingKind::LABORATORY: SfxManager::Play(SfxKind::ui_building_lab); break;
    case BuildingKind::SHIPYARD: SfxManager::Play(SfxKind::ui_building_ship); break;
    case BuildingKind::REFINERY: SfxManager::Play(SfxKind::ui_building_refinery); break;
    default: break;
    }
}

// One part is enough: hero, resource or empire.
bool HasReward(const IslandReward& reward) { return reward.GetHeroOrNull() || reward.GetResOrNull() || reward.GetEmpireOrNull(); }

} // namespace

// The tap sound plays at once, before the island check and the network answer. The window opens
// only when the cost request has been answered, with the island that was selected at the tap even
// if the selection has changed since.
void BuildingScene::OnClick_Select_BuildingOne(BuildingOne& buildingOne) {
    const BuildingKind kind = buildingOne.BuildingKind();
    PlayTapSound(kind);
    auto island = PlayerSelect::Instance().Island.Value();
    if (!island) return;
    engine::Ref<BuildingScene> self(this);
    engine::Ref<BuildingOne> one(&buildingOne);
    auto call = std::make_shared<Network::HttpAction_Island_CostBuildingUpgrade>(engine::Ref<engine::Behaviour>(this), island->uid, kind);
    call->OnCompleted(
        [self, one, island](const Network::HttpResponse& response) {
            auto* me = self.Get();
            // The pointer form of any_cast gives null instead of throwing when the response holds
            // another type or nothing.
            const auto* extra = std::any_cast<Network::HttpAction_Island_CostBuildingUpgrade::Extra>(&response.extra);
            // A success without a cost opens nothing.
            if (me && one && extra) me->OpenUpgrade(*one.Get(), island, extra->cost);
        },
        [self, one, island](Network::HttpStatusCode status) {
            auto* me = self.Get();
            // A refused cost request still opens the window, without a price, so the player can
            // read the building's details.
            if (me && one) me->OpenUpgrade(*one.Get(), island, std::nullopt);
            PutFailedStatus(status);
        });
    call->RequestAsync();
}

// One window serves all the buildings, so OnOk and the contents are replaced on each opening,
// before Show.
void BuildingScene::OpenUpgrade(BuildingOne& buildingOne, const std::shared_ptr<Player::PlayerIslandInfo>& island,
                                std::optional<Network::IslandCostBuilding> cost) {
    auto* upgrade = m_buildingUpgrade.Get();
    if (!upgrade) return;
    const BuildingKind kind = buildingOne.BuildingKind();
    engine::Ref<BuildingScene> self(this);
    engine::Ref<BuildingOne> one(&buildingOne);
    engine::Ref<BuildingUpgradeWindow> window(upgrade);
    if (cost) {
        upgrade->OnOk = [self, one, island] {
            if (auto* me = self.Get(); me && one) me->Request_Island_Building_Upgrade(island, *one.Get());
        };
    } else {
        // After a refused quotation OK only closes the window.
        upgrade->OnOk = [window] {
            if (auto* w = window.Get()) w->Close({}, true);
        };
    }
    std::optional<BuildingUpgradeWindow::Cost> shown;
    if (cost) shown = BuildingUpgradeWindow::Cost{cost->gold, cost->mineral, cost->a_point};
    upgrade->SetInfo(PlayerIsland::BuildingInfo::Create(*island, kind), kind, island->max_size,
                     Player::CalculatorIslandProperty(*island).GetBuff(kind), shown);
    upgrade->Show({}, true);
}

// Only the island's id is kept for the answer. The record is looked up again on success, so the
// levels shown come from the player's current data and an island no longer held is ignored.
void BuildingScene::Request_Island_Building_Upgrade(std::shared_ptr<Player::PlayerIslandInfo> island, BuildingOne& buildingOne) {
    if (!island) return;
    engine::Ref<BuildingScene> self(this);
    engine::Ref<BuildingOne> one(&buildingOne);
    const std::int64_t islandId = island->uid;
    auto call = std::make_shared<Network::HttpAction_Island_Building_Upgrade>(engine::Ref<engine::Behaviour>(this), islandId,
                                                                               buildingOne.BuildingKind());
    call->OnCompleted(
        [self, one, islandId](const Network::HttpResponse& response) {
            auto* me = self.Get();
            const auto* extra = std::any_cast<Network::HttpAction_Island_Building_Upgrade::Extra>(&response.extra);
            auto record = PlayerIsland::Instance().GetInfoOrNull(islandId);
            if (me && one && extra && record) me->ResponseBuildingUpgrade(record, *one.Get(), *extra);
        },
        [self, one](Network::HttpStatusCode status) {
            PutFailedStatus(status);
            SfxManager::Play(SfxKind::result_building_upgrade);
            // A null island is fine here: on failure PlayFxForLevelUp returns before it reads the
            // island.
            if (auto* me = self.Get(); me && one) me->PlayFxForLevelUp(false, nullptr, *one.Get());
        });
    call->RequestAsync();
}

// Expects the record to hold the new level already. Going from 9 to 10 changes the picture from
// m_1st to m_2nd and plays the effect; going from 10 to 11 does not. The refinery has a picture
// for each level, so it plays every time.
bool BuildingScene::NeedPlayFxUpgrade(BuildingKind kind, const Player::PlayerIslandInfo& record) {
    if (kind == BuildingKind::REFINERY) return true;
    const int level = record.GetLevel(kind);
    return level == 1 || level == 10 || level == 30;
}

bool BuildingScene::NeedPlaySfx(BuildingKind kind, const Player::PlayerIslandInfo& record) { return record.GetLevel(kind) == 1; }

void BuildingScene::PlayFxForLevelUp(bool succeeded, const Player::PlayerIslandInfo* island, BuildingOne& buildingOne) {
    if (!succeeded) {
        ToastMessageBox::PutFailed(InfoTermTable::GetValue("popup_msg_notenough_resource"));
        return;
    }
    SfxManager::Play(SfxKind::result_building_upgrade);
    const BuildingKind kind = buildingOne.BuildingKind();
    // The enum value doubles as the table index. A missing row leaves the name empty and a missing
    // island shows level 0, so the toast still appears.
    const auto* row = IslandBuildingTable::Instance().GetInfoByIndex(static_cast<int>(kind));
    ToastMessageBox::Put(engine::text::Format(InfoTermTable::GetValue("toast_result_upgrade"), row ? row->name : std::string(),
                                              island ? island->GetLevel(kind) : 0),
                         0);
}

void BuildingScene::ResponseBuildingUpgrade(const std::shared_ptr<Player::PlayerIslandInfo>& record, BuildingOne& buildingOne,
                                            const Network::IslandBuildingUpgradeExtra& extra) {
    const BuildingKind kind = buildingOne.BuildingKind();
    if (auto* fx = buildingOne.Fx(); fx && NeedPlayFxUpgrade(kind, *record)) {
        // The effect object was built inactive, so it has to be activated before it is played.
        fx->gameObject().SetActive(true);
        fx->Play();
    }
    SfxManager::Play(NeedPlaySfx(kind, *record) ? SfxKind::result_building_structure : SfxKind::result_building_upgrade);
    // The record may be the very object already selected, changed in place. A forced notification
    // makes the subscribers redraw even though the value compares equal.
    PlayerSelect::Instance().Island.SetValueAndForceNotify(record);
    PlayFxForLevelUp(true, record.get(), buildingOne);
    auto* upgrade = m_buildingUpgrade.Get();
    // A next cost keeps the window open for another upgrade; without one it closes.
    if (extra.next_cost) {
        if (upgrade) {
            const BuildingUpgradeWindow::Cost cost{extra.next_cost->gold, extra.next_cost->mineral, extra.next_cost->a_point};
            // OnOk stays as OpenUpgrade set it, so another OK upgrades the same building on the
            // same island.
            upgrade->SetInfo(PlayerIsland::BuildingInfo::Create(*record, kind), kind, record->max_size,
                             Player::CalculatorIslandProperty(*record).GetBuff(kind), cost);
        }
        StartRoutine(DoLevelUp(extra));
    } else if (upgrade) {
        upgrade->Close({}, true);
    }
    InfoUpdate();
}

// Takes the extra by value because the routine runs on after the response is gone. The reward
// popup comes first and is waited for; the user's level-up panel follows, so the two do not
// overlap.
engine::Routine BuildingScene::DoLevelUp(Network::IslandBuildingUpgradeExtra extra) {
    engine::Ref<BuildingScene> self(this);
    // Resolves the window anew on each call and checks IsShow, so the several places that call it
    // need not know whether another has closed it already.
    auto closeUpgrade = [self] {
        auto* me = self.Get();
        auto* upgrade = me ? me->m_buildingUpgrade.Get() : nullptr;
        if (upgrade && upgrade->IsShow()) upgrade->Close({}, false);
    };
    if (HasReward(extra.islandReward)) {
        if (auto* reward = m_islandReward.Get()) {
            reward->SetData(extra.islandReward);
            // Asked after SetData, since the answer may depend on the reward just set. If it is
            // no, the upgrade window stays open and the level check goes ahead.
            if (reward->CanShow()) {
                closeUpgrade();
                engine::CallFlag closed;
                reward->Show(1.0f, closed.Raise());
                // The popup may go with its scene; then nothing is left to wait for.
                co_await engine::UntilCalled(closed, self, m_islandReward);
                if (!self) co_return;
            }
        } else {
            s_log.Info("no island reward popup; the reward of the upgrade is not shown");
        }
    }
    auto* common = GameCommon::Instance();
    if (auto* panel = common ? common->GetLevelPanel().Get<Popups::LevelUpUserPanel>() : nullptr) {
        // The new level is handed over before TryLevelUp decides whether there is a rise to show.
        panel->SetLevel(extra.level);
        if (panel->TryLevelUp()) {
            panel->Init(true);
            closeUpgrade();
            // Started without waiting, so the governor panel below is refreshed while the level-up
            // panel plays.
            panel->Play(1.0f, {});
        }
    }
    if (auto* hero = m_buildingHeroInfo.Get()) hero->InfoUpdate();
    co_await engine::NextFrame();
    if (!self) co_return;
    const auto* tutorial = TutorialManagerLink::Get();
    // During a tutorial the upgrade window is closed even when neither a reward nor a level rise
    // has closed it.
    if (tutorial && tutorial->IsActive()) closeUpgrade();
}

} // namespace Norvik::Island
