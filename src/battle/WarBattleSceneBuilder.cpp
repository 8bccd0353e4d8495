// The battle scene's layout: the camera and the field with both sides' formation grids and fleet roots in
// the world, and on the canvas the info bar, the two card columns, the control bar, the banner, the pause
// panel, the result window when the war modes registered it, and the opening battle's own parts (cover,
// narration, talk box, skip). Positions and sizes are design values for the 1920 x 1080 reference screen.
#include "battle/IWarBattleResultWindow.h"
#include "battle/WarBattle.h"
#include "battle/WarBattleCamera.h"
#include "battle/WarBattleEvent.h"
#include "battle/WarBattleFleetAnimator.h"
#include "battle/FleetWeaponBase.h"
#include "battle/FxIntro.h"
#include "battle/WarBattleFxLive.h"
#include "battle/WarBattleCasterBuilder.h"
#include "battle/WarBattleEffects.h"
#include "battle/WarBattleFleetOwn.h"
#include "battle/WarBattleHud.h"
#include "battle/WarBattleInfo.h"
#include "battle/WarBattleMap.h"
#include "battle/WarBattleMapBackground.h"
#include "battle/WarBattlePrologue.h"
#include "battle/WarBattleScene.h"
#include "core/FakeScene.h"
#include "core/ResourceAtlas.h"
#include "core/SceneLoader.h"
#include "core/TermLookup.h"
#include "popups/PopupWidgets.h"
#include "tutorial/DialogTalk.h"
#include "tutorial/TutorialLinkFromScene.h"
#include "ui/UIButtonOne.h"

#include "engine/anim/ShieldEffect.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <string>

#include <algorithm>

namespace Norvik::War {

using namespace Popups::widgets;

namespace {

// The field: each side's formation is a 5 x 5 grid of slots numbered row * 10 + column, the player's on
// the left facing right; the fleet roots stand between the grids. The outer columns end inside the field's
// frame, clear of the HUD's fleet cards at the screen's edges.
constexpr float kSideX = 2.6f;
constexpr float kSlotStep = 1.2f;
constexpr int kGrid = 5;

std::optional<engine::Sprite> CommonSprite(const char* name) {
    return ResourceAtlas::FindCommon(name);
}

// A button whose caption is a term, set as the scene opens.
engine::Button& MakeTermButton(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r, const char* term) {
    auto& button = MakeButton(scene, name, parent, r);
    if (auto* label = button.Label()) label->SetText(TermLookup::GetValue(term));
    return *button.Button();
}

engine::SpriteRenderer& MakeSprite(engine::Scene& scene, const std::string& name, engine::GameObject* parent, const std::string& sprite,
                                   engine::Vector2 size, int order) {
    auto& renderer = scene.CreateObject(name, parent).AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.size = size;
    renderer.sortingOrder = order;
    return renderer;
}

} // namespace

WarBattleFleet& BuildWarBattleFleet(engine::Scene& scene, engine::GameObject& parent, int kindIndex) {
    static const char* kinds[] = {"illumion", "galleon", "caravel", "cog", "raid"};
    static const char* sprites[] = {"img_battle_fleet_illumion", "img_battle_fleet_galleon", "img_battle_fleet_caravel", "img_battle_fleet_cog",
                                    "img_battle_fleet_raid"};
    const int k = std::clamp(kindIndex, 0, 4);
    const std::string kind = kinds[k];
    const std::string sprite = sprites[k];
    auto& go = scene.CreateObject("Fleet_" + kind, &parent);
    auto& fleet = go.AddComponent<WarBattleFleet>();
    // Three ships of the fleet's hull, the player's facing right; each carries one gun.
    std::vector<engine::Ref<engine::Transform>> guns;
    for (int s = 0; s < 3; ++s) {
        auto& ship = MakeSprite(scene, "Ship" + std::to_string(s), &go, sprite, {1.0f, 0.6f}, 2);
        ship.gameObject().transform().SetLocalPosition({0.25f * s, 0.35f * (s - 1), 0});
        ship.gameObject().AddComponent<WarBattleFleetAnimator>();
        guns.emplace_back(&ship.gameObject().transform());
    }
    WarBattleFleet::Parts parts;
    auto& weapon = go.AddComponent<WarBattleFleetWeapon>();
    weapon.SetUp(&go.transform(), std::move(guns));
    parts.weapon = &weapon;
    parts.fxTurnAni = &MakeSprite(scene, "FxTurn", &go, "img_battle_marker_turn", {1.4f, 1.4f}, 3).gameObject().AddComponent<engine::SkeletonAnimation>();
    parts.fxTargetAni = &MakeSprite(scene, "FxTarget", &go, "img_battle_marker_target", {1.4f, 1.4f}, 3).gameObject().AddComponent<engine::SkeletonAnimation>();
    auto& intro = scene.CreateObject("FxIntro", &go);
    auto& introFx = intro.AddComponent<FxIntro>();
    auto& glow = MakeSprite(scene, "Glow", &intro, "img_battle_fleet_intro", {1.6f, 1.2f}, 3).gameObject();
    glow.SetActive(false);
    introFx.m_child = &glow;
    introFx.m_isRaid = kind == "raid";
    parts.fxIntro = &intro;
    auto& shield = MakeSprite(scene, "FxShield", &go, "img_battle_shield", {1.8f, 1.4f}, 4).gameObject();
    shield.AddComponent<engine::ShieldEffect>();
    parts.fxShield = &shield;
    parts.dirTransform = &go.transform();
    fleet.SetUp(std::move(parts));
    return fleet;
}

namespace {

WarBattleMap::Side BuildSide(engine::Scene& scene, engine::GameObject& map, int side) {
    const bool my = side == WarBattleMap::SIDE_MY;
    const float dir = my ? -1.0f : 1.0f;
    auto& formationGo = scene.CreateObject(my ? "MyFormation" : "EnemyFormation", &map);
    std::vector<engine::Ref<WarBattleMapFormationSlot>> slots;
    for (int row = 0; row < kGrid; ++row) {
        for (int column = 0; column < kGrid; ++column) {
            const std::string name = "Slot" + std::to_string(row * 10 + column);
            auto& slotGo = MakeSprite(scene, name, &formationGo, "img_battle_slot", {1.0f, 1.0f}, 1).gameObject();
            // Column 0 is the front row, nearest the other side.
            slotGo.transform().SetLocalPosition({dir * (kSideX + column * kSlotStep), (2 - row) * kSlotStep, 0});
            auto& slot = slotGo.AddComponent<WarBattleMapFormationSlot>();
            slot.SetUp(row * 10 + column, nullptr);
            slots.emplace_back(&slot);
        }
    }
    auto& formation = formationGo.AddComponent<WarBattleMapFormation>();
    formation.SetUp(side, std::move(slots));

    WarBattleMap::Side out;
    out.formation = &formation;
    auto& root = scene.CreateObject(my ? "MyFleets" : "EnemyFleets", &map);
    root.transform().SetLocalPosition({dir * kSideX, 0, 0});
    out.fleetsRoot = &root;
    for (int k = 0; k < 5; ++k) {
        out.templates[k] = [&scene, k](engine::GameObject& parent) { return &BuildWarBattleFleet(scene, parent, k); };
    }
    return out;
}

} // namespace

void WarBattleScene::Build(engine::Scene& scene) {
    auto& sceneRoot = scene.CreateObject("WarBattleScene");
    // Woken once its parts are in place.
    sceneRoot.SetActive(false);
    auto& fake = sceneRoot.AddComponent<FakeScene>(SceneKind::None);
    fake.m_tutorialLink = &sceneRoot.AddComponent<TutorialLinkFromScene>();
    sceneRoot.AddComponent<WarBattleEvent>();

    // The world: camera and field.
    auto& cameraGo = scene.CreateObject("BattleCamera", &sceneRoot);
    // The floating numbers, messages and skill icons find the camera they face by this tag.
    cameraGo.SetTag(WarBattleCamera::TAG);
    auto& camera = cameraGo.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(6);
    fake.m_camera = &camera;
    auto& battleCamera = cameraGo.AddComponent<WarBattleCamera>();
    battleCamera.SetUp(&camera, nullptr);

    auto& mapGo = scene.CreateObject("Map", &sceneRoot);
    auto& background = MakeSprite(scene, "Background", &mapGo, "img_battle_background", {17.78f, 10.0f}, 0);
    auto my = BuildSide(scene, mapGo, WarBattleMap::SIDE_MY);
    auto enemy = BuildSide(scene, mapGo, WarBattleMap::SIDE_ENEMY);
    auto& map = mapGo.AddComponent<WarBattleMap>();
    map.SetUp(std::move(my), std::move(enemy), &background.gameObject());

    auto& battle = sceneRoot.AddComponent<WarBattle>();
    battle.SetUp(&map, &battleCamera);
    // The field has no clouds of its own yet; the background drifts whatever the layout gives it.
    auto& mapBg = background.gameObject().AddComponent<WarBattleMapBackground>();
    mapBg.SetUp({}, WarBattleMapBackground::Drift{});
    battle.SetMapBg(&mapBg);
    // The effects pool and controllers, and the weapons the fleets mount from it.
    WarBattleEffects::Build(scene, &sceneRoot).AddComponent<WarBattleFxLive>();
    sceneRoot.AddComponent<FleetWeaponFactory>();

    // The canvas.
    auto& canvasGo = scene.CreateUIObject("Canvas", &sceneRoot);
    canvasGo.AddComponent<engine::Canvas>().SetSortingOrder(-5);
    auto& hud = MakeFull(scene, "HudRoot", &canvasGo);

    // The info bar, both card columns, the distance read-out and the start banner.
    auto& battleHud = WarBattleHUD::Build(scene, hud);

    auto& control = MakeRect(scene, "Control", &hud, {700, -470, 480, 110});
    auto& speed = MakeRect(scene, "BtnSpeed", &control, {-160, 0, 140, 100});
    auto& speedButton = speed.AddComponent<engine::Button>();
    auto& speedIcon = speed.AddComponent<engine::Image>();
    auto& pauseButton = MakeTermButton(scene, "BtnPause", &control, {0, 0, 150, 100}, "button_war_pause");
    auto& skipButton = MakeTermButton(scene, "BtnSkip", &control, {165, 0, 150, 100}, "button_war_skip");

    battleHud.m_control = &control;
    battle.SetHud(&battleHud);

    auto& pause = MakeFull(scene, "Pause", &hud);
    pause.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});
    auto& pauseTitle = MakeLabel(scene, "Title", &pause, {0, 80, 800, 100});
    pauseTitle.SetText(TermLookup::GetValue("info_war_pause"));
    pauseTitle.SetColor(engine::Color::White());
    auto& startButton = MakeTermButton(scene, "BtnStart", &pause, {0, -80, 300, 110}, "button_war_resume");
    pause.SetActive(false);

    auto& popupRoot = MakeFull(scene, "PopupRoot", &canvasGo);
    engine::Behaviour* resultWindow = nullptr;
    if (engine::AssetSystem::Get().HasPrefab(IWarBattleResultWindow::kPrefabAddress)) {
        if (auto* go = engine::AssetSystem::Get().Instantiate(IWarBattleResultWindow::kPrefabAddress, &popupRoot))
            for (auto* b : go->GetComponents<engine::Behaviour>())
                if (dynamic_cast<IWarBattleResultWindow*>(b)) resultWindow = b;
    }
    battle.SetResultWindow(resultWindow);

    // The opening battle's own parts, over everything else.
    auto& cover = MakeImage(scene, "Background", &canvasGo, {0, 0, 1920, 1080}, {0, 0, 0, 1});
    cover.gameObject().SetActive(false);
    auto& narration = MakeFull(scene, "Narration", &canvasGo);
    auto& narrationLabel = MakeLabel(scene, "Label", &narration, {0, 0, 1400, 400});
    narrationLabel.SetColor(engine::Color::White());
    auto& talk = DialogTalk::Build(scene, canvasGo);
    auto& prologueHud = MakeFull(scene, "PrologueHudRoot", &canvasGo);
    auto& prologueSkip = MakeTermButton(scene, "BtnSkip", &prologueHud, {800, 460, 220, 100}, "button_war_skip");

    auto& warScene = sceneRoot.AddComponent<WarBattleScene>();
    warScene.m_fakeScene = &fake;
    warScene.m_battle = &battle;
    warScene.m_battleCamera = &battleCamera;
    warScene.m_btnPause = &pauseButton;
    warScene.m_btnSkip = &skipButton;
    warScene.m_btnSpeed = &speedButton;
    warScene.m_btnStart = &startButton;
    warScene.m_imgSpeed = &speedIcon;
    warScene.m_sprSpeed_x1 = CommonSprite("btn_battle_speed_x1");
    warScene.m_sprSpeed_x2 = CommonSprite("btn_battle_speed_x2");
    if (warScene.m_sprSpeed_x1) speedIcon.SetSprite(&*warScene.m_sprSpeed_x1);
    warScene.m_info = battleHud.Info();
    warScene.m_myHeroOwn = battleHud.MyHeroOwn();
    warScene.m_enemyHeroOwn = battleHud.EnemyHeroOwn();
    warScene.m_map = &map;
    warScene.m_battleStart = &battleHud.BattleStart()->gameObject();
    warScene.m_battleStartText = battleHud.m_battleStartText;
    warScene.m_control = &control;
    warScene.m_pause = &pause;

    auto& prologue = sceneRoot.AddComponent<WarBattlePrologue>();
    prologue.m_hudRoot = &hud;
    prologue.m_prologueHudRoot = &prologueHud;
    prologue.m_narrationRoot = &narration;
    prologue.m_background = &cover;
    prologue.m_narrationLabel = &narrationLabel;
    prologue.m_btnSkip = &prologueSkip;
    prologue.m_scene = &warScene;
    prologue.m_warBattle = &battle;
    prologue.m_dlgTalk = &talk;
    warScene.m_prologue = &prologue;
    if (auto* window = dynamic_cast<IWarBattleResultWindow*>(resultWindow)) window->SetScene(&warScene);
    // The cut-ins come from the content's settings; until they are in, skills play without cut-ins.
    auto& casterRoot = MakeFull(scene, "CasterRoot", &canvasGo);
    engine::Ref<WarBattle> battleRef(&battle);
    WarBattleCasterBuilder::Load(scene, casterRoot, [battleRef](WarBattleCasters casters) {
        auto* b = battleRef.Get();
        if (!b) return;
        std::vector<IWarBattleCasterLarge*> larges;
        for (const auto& large : casters.larges)
            if (auto* l = large.Get()) larges.push_back(l);
        b->SetCasters(casters.mySmall.Get(), std::move(larges), casters.enemySmall.Get());
    });
    sceneRoot.SetActive(true);
}

void WarBattleScene::Register() { SceneLoader::RegisterScene(SceneKind::WarBattle, &WarBattleScene::Build); }

} // namespace Norvik::War
