// The gremlin maker's layout: the background, the incubator in the world under its own camera (its slots
// placed in pixels under a 1/100 scale, so a slot stands where its picture's place says), the info window
// on the right, the design window with the countdown, the quick button and the result panel, the birth
// effects, and the popup layer with the ingredient popup. Design values for the 1920 x 1080 screen.
#include "gremlin/GremlinMakerScene.h"

#include "gremlin/GremlinMakerIncubator.h"
#include "gremlin/GremlinMakerWindows.h"
#include "gremlin/GremlinPartsOwnWindow.h"
#include "gremlin/GremlinSingleBuilder.h"
#include "gremlin/RewardItemWindow.h"

#include "core/SceneLoader.h"
#include "core/StatusBarRoom.h"
#include "lobby/LobbyWidgets.h"
#include "popups/PopupWidgets.h"
#include "tutorial/TutorialLinkFromScene.h"
#include "ui/UIButtonOne.h"
#include "ui/UIMover.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Camera.h"
#include "engine/input/Physics2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Norvik::Gremlin {

using Lobby::widgets::MakeImage;
using Popups::widgets::MakeButton;
using Popups::widgets::MakeFull;
using Popups::widgets::MakeLabel;
using Popups::widgets::MakeRect;

namespace {

// Pixels of the reference screen per world unit under the incubator camera.
constexpr float kPixelsPerUnit = 100;
// Pixels, not world units: under the incubator's 1/100 scale the collider is 2.2 x 2.2 units. It
// is wider than the 180-pixel ingredient picture and matches the glow, so a touch on the glow's
// rim still hits the slot.
constexpr engine::Vector2 kSlotSize{220, 220};

// The tinted image takes no raycasts, so a touch on an empty part of a panel goes on to whatever
// lies beneath it. Buttons placed on the panel have graphics of their own.
engine::GameObject& MakePanel(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r) {
    auto& go = MakeRect(scene, name, parent, r);
    auto& image = go.AddComponent<engine::Image>();
    image.SetColor({0.05f, 0.08f, 0.16f, 0.85f});
    image.SetRaycastTarget(false);
    return go;
}

// The graphic is created without a skeleton. Its content is loaded later by address, so nothing
// can play on it straight after the layout is built.
engine::SkeletonGraphic& MakeSkeleton(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r) {
    return MakeRect(scene, name, parent, r).AddComponent<engine::SkeletonGraphic>();
}

// Builds one touchable ingredient slot: a collider, the item picture and a glow behind it. Both
// renderers start disabled, so a new slot shows nothing until they are switched on. The kind given
// here is what tells the three otherwise equal slots apart.
GremlinMakerDesignOne& MakeSlot(engine::Scene& scene, const char* name, engine::GameObject& incubator, GremlinPartsKind kind,
                                engine::Vector2 at) {
    auto& go = scene.CreateObject(name, &incubator);
    // The place is local to the incubator and so in pixels: the tonic's x of 336 comes out 3.36
    // world units to the right of the incubator's centre.
    go.transform().SetLocalPosition({at.x, at.y, 0});
    go.AddComponent<engine::BoxCollider2D>().size = kSlotSize;
    auto& view = go.AddComponent<GremlinMakerDesignOneView>();
    auto& item = go.AddComponent<engine::SpriteRenderer>();
    item.size = {180, 180};
    item.SetEnabled(false);
    view.m_item = &item;
    // The glow sits on a child object because the slot's own object already carries the renderer
    // of the item picture. Its order of -1 puts it underneath that picture.
    auto& glowGo = scene.CreateObject("Effect", &go);
    auto& glow = glowGo.AddComponent<engine::SpriteRenderer>();
    glow.size = {220, 220};
    glow.sortingOrder = -1;
    glow.SetEnabled(false);
    view.m_effect = &glow;
    auto& one = go.AddComponent<GremlinMakerDesignOne>();
    one.m_view = &view;
    one.m_partKind = kind;
    return one;
}

// Everything made below hangs under the scaled object and is therefore measured in pixels; the
// incubator's own place is not. Camera and skeleton are handed to the component here, while the
// popup is wired later in Build because it does not exist yet.
GremlinIncubator& BuildIncubator(engine::Scene& scene, engine::GameObject& root, engine::Camera& camera) {
    auto& go = scene.CreateObject("GremlinIncubator", &root);
    // World units, since an object's own scale does not apply to its own position: 0.6 is 60
    // pixels up. The egg slot at y -81 thus ends at 0.6 - 0.81 = -0.21 units, 21 pixels below the
    // root's origin.
    go.transform().SetLocalPosition({0, 0.6f, 0});
    go.transform().SetLocalScale({1 / kPixelsPerUnit, 1 / kPixelsPerUnit, 1});
    auto& incubator = go.AddComponent<GremlinIncubator>();
    incubator.m_skeleton = &go.AddComponent<engine::SkeletonAnimation>();
    incubator.m_camera = &camera;
    auto& back = scene.CreateObject("BackPanel", &go);
    auto& backSprite = back.AddComponent<engine::SpriteRenderer>();
    backSprite.size = {900, 600};
    // Drawn before the slots' glows at -1, so the panel stays behind them.
    backSprite.sortingOrder = -5;
    incubator.m_backPanel = &back;
    auto& stage = scene.CreateObject("GremlinStage", &go);
    stage.AddComponent<engine::SpriteRenderer>().size = {600, 200};
    incubator.m_gremlinStage = &stage;
    // The order is a contract: Build takes index 0 as the tonic, 1 as the egg and 2 as the tube
    // when it wires the design window. Reordering the entries means changing those lines too.
    incubator.m_oneArray = {&MakeSlot(scene, "Tonic", go, GremlinPartsKind::Tonic, {336, 31.5f}),
                            &MakeSlot(scene, "Egg", go, GremlinPartsKind::Egg, {0, -81}),
                            &MakeSlot(scene, "Tube", go, GremlinPartsKind::Tube, {-333, 24.2f})};
    return incubator;
}

// Builds the ingredient popup. The full-size root carries the window and its view, while the
// visible panel is a 1100 x 760 child, so the popup's parts are placed from the panel's centre.
GremlinPartsEquipWindow& BuildPartsEquip(engine::Scene& scene, engine::GameObject& parent) {
    auto& root = MakeFull(scene, "GremlinPartsEquipWindow", &parent);
    auto& panel = MakeRect(scene, "Panel", &root, {0, 0, 1100, 760});
    panel.AddComponent<engine::Image>().SetColor({0.06f, 0.1f, 0.18f, 0.97f});
    auto& view = root.AddComponent<GremlinPartsEquipWindowView>();
    view.m_titleLabel = &MakeLabel(scene, "Title", &panel, {0, 330, 1000, 60});
    auto& noteRoot = MakeRect(scene, "NoteRoot", &panel, {0, 250, 1000, 90});
    view.m_noteRoot = &noteRoot;
    view.m_note = &MakeLabel(scene, "Note", &noteRoot, {0, 0, 1000, 90});
    // Options and note use the same rectangle. The options start inactive so that only the note
    // shows at first.
    auto& options = MakeRect(scene, "OptionsRoot", &panel, {0, 250, 1000, 90});
    options.SetActive(false);
    view.m_optionsRoot = &options;
    auto& scroll = Lobby::widgets::MakeScroll(scene, "Scroll", &panel, {0, -20, 1040, 420});
    // With a content as wide as the scroll, six cells fit in a row: 6 x 150 + 5 x 16 = 980 of the
    // 1020 pixels left inside the padding; a seventh would need 1146.
    auto& grid = scroll.content()->gameObject().AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {150, 150};
    grid.spacing = {16, 16};
    grid.padding = {10, 10, 10, 10};
    // The three buttons lie on one rectangle, so two shown together would cover each other.
    view.m_btnDeployOne = &MakeButton(scene, "BtnDeploy", &panel, {0, -310, 280, 80});
    view.m_btnSwitchOne = &MakeButton(scene, "BtnSwitch", &panel, {0, -310, 280, 80});
    view.m_btnUnEquipOne = &MakeButton(scene, "BtnUnEquip", &panel, {0, -310, 280, 80});
    auto& window = root.AddComponent<GremlinPartsEquipWindow>();
    window.m_view = &view;
    window.m_scrollView = &scroll;
    window.SetUseBackButtonStack(false);
    return window;
}

GremlinMakerInfoWindow& BuildInfo(engine::Scene& scene, engine::GameObject& canvas) {
    auto& root = MakePanel(scene, "GremlinMakerInfoWindow", &canvas, {690, 40, 480, 720});
    auto& view = root.AddComponent<GremlinMakerInfoWindowView>();
    view.m_title = &MakeLabel(scene, "Title", &root, {0, 310, 440, 60});
    // Holds pointers to the view's reference fields, not the references themselves, so the loop
    // below can store each new label straight into the view. The row order here is the order on
    // the screen.
    engine::Ref<engine::Text>* rows[][2] = {{&view.m_typeTitle, &view.m_typeDesc},
                                            {&view.m_gradeTitle, &view.m_gradeDesc},
                                            {&view.m_levelTitle, &view.m_levelDesc},
                                            {&view.m_mainTitle, &view.m_mainDesc}};
    // The headings fall at 220, 110, 0 and -110, each with its description 46 pixels lower. The
    // last description is at -156, which leaves room for the buttons at -300.
    float y = 220;
    for (auto& row : rows) {
        *row[0] = &MakeLabel(scene, "Title", &root, {0, y, 440, 44});
        *row[1] = &MakeLabel(scene, "Desc", &root, {0, y - 46, 440, 44});
        y -= 110;
    }
    // Start, cancel and end share one place. GremlinMakerInfoWindow::UpdateButtons shows at most
    // one of them at a time.
    view.m_startButtonOne = &MakeButton(scene, "BtnStart", &root, {0, -300, 320, 84});
    view.m_cancelButtonOne = &MakeButton(scene, "BtnCancel", &root, {0, -300, 320, 84});
    view.m_endButtonOne = &MakeButton(scene, "BtnEnd", &root, {0, -300, 320, 84});
    auto& window = root.AddComponent<GremlinMakerInfoWindow>();
    window.m_view = &view;
    window.SetUseBackButtonStack(false);
    return window;
}

// Builds one result row and returns its references; the objects themselves belong to the scene.
// The columns do not touch: the icon ends at x -228, the title runs from -220 to 140 and the
// number starts at 150.
GremlinMakerDesignWindowView::Stat MakeStat(engine::Scene& scene, engine::GameObject& parent, const char* name, float y) {
    GremlinMakerDesignWindowView::Stat stat;
    auto& root = MakeRect(scene, name, &parent, {0, y, 560, 50});
    stat.root = &root;
    stat.icon = &MakeImage(scene, "Icon", &root, {-250, 0, 44, 44});
    stat.title = &MakeLabel(scene, "Title", &root, {-40, 0, 360, 44});
    stat.number = &MakeLabel(scene, "Number", &root, {210, 0, 120, 44});
    return stat;
}

// Takes the scene component as well, because the sliding result panel is driven by the scene and
// not by this window.
GremlinMakerDesignWindow& BuildDesign(engine::Scene& scene, engine::GameObject& canvas, GremlinMakerScene& maker) {
    auto& root = MakeFull(scene, "GremlinMakerDesignWindow", &canvas);
    auto& view = root.AddComponent<GremlinMakerDesignWindowView>();
    auto& timer = MakePanel(scene, "IncubateTimer", &root, {0, -330, 760, 120});
    view.m_incubateTimerRoot = &timer;
    view.m_timerTitle = &MakeLabel(scene, "Title", &timer, {-250, 25, 220, 44});
    view.m_timerDesc = &MakeLabel(scene, "Desc", &timer, {110, 25, 480, 44});
    view.m_timerGage = &Lobby::widgets::MakeSlider(scene, "Gauge", &timer, {0, -30, 700, 24});
    auto& quick = MakeRect(scene, "IncubateQuick", &root, {0, -450, 360, 90});
    view.m_incubateQuickRoot = &quick;
    view.m_quickButtonOne = &MakeButton(scene, "BtnQuick", &quick, {0, 0, 340, 84});
    // The cost has no label of its own: it is the quick button's caption, so setting the cost
    // rewrites the button text.
    view.m_quickCostDesc = view.m_quickButtonOne->Label();

    // The result panel slides in from the left when the result shows.
    UIMover::Settings slide;
    slide.dir = UIMover::Direction::Left;
    slide.useTweenWhenEnter = true;
    slide.useTweenWhenExit = true;
    // Two nested roots with separate jobs: this outer one carries the mover and slides, the inner
    // GremlinResultRoot is the one SetResultRoot switches on and off.
    auto& resultInfo = MakeRect(scene, "ResultInfoRoot", &root, {-560, 60, 640, 600});
    auto& mover = resultInfo.AddComponent<UIMover>(slide);
    maker.m_resultInfoRoot = &resultInfo;
    maker.m_resultMover = &mover;
    auto& result = MakePanel(scene, "GremlinResultRoot", &resultInfo, {0, 0, 640, 600});
    // The same place that GremlinMakerDesignWindowView::SetGremlinInfo sets for grades up to 4.
    // Higher grades are moved there when the picture arrives, so a change here has to be made
    // there as well.
    view.m_gremlinGrade = &MakeImage(scene, "Grade", &result, {-78.5f, 123, 90, 90});
    view.m_gremlinName = &MakeLabel(scene, "Name", &result, {60, 230, 460, 60});
    view.m_gremlinInfoTitle = &MakeLabel(scene, "InfoTitle", &result, {0, 280, 560, 40});
    view.m_mainInfoTitle = &MakeLabel(scene, "MainTitle", &result, {0, 40, 560, 40});
    view.m_mainOption = MakeStat(scene, result, "MainOption", -10);
    view.m_subInfoTitle = &MakeLabel(scene, "SubTitle", &result, {0, -70, 560, 40});
    // The rows are 50 high and 55 apart, which leaves a gap of 5 pixels between them.
    view.m_subOption1 = MakeStat(scene, result, "SubOption1", -120);
    view.m_subOption2 = MakeStat(scene, result, "SubOption2", -175);
    view.m_subOption3 = MakeStat(scene, result, "SubOption3", -230);
    auto& window = root.AddComponent<GremlinMakerDesignWindow>();
    window.m_view = &view;
    window.m_gremlinResultRoot = &result;
    window.SetUseBackButtonStack(false);
    return window;
}

} // namespace

// Builds the objects first and wires them together at the end, since the windows, the incubator
// and the scene component refer to each other. The root stays inactive meanwhile, so the
// components under it start with their references set. The two canvases are objects of their own
// and are not held back by it.
void GremlinMakerScene::Build(engine::Scene& scene) {
    auto& sceneRoot = scene.CreateObject("GremlinMakerScene");
    sceneRoot.SetActive(false);

    auto& cameraObject = scene.CreateObject("MakerCamera", &sceneRoot);
    cameraObject.SetTag("MainCamera");
    // The orthographic size is half the visible height: 1080 / 100 / 2 = 5.4 units. It has to
    // change together with kPixelsPerUnit, or the slots no longer match their pixel places.
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    // 100 pixels a unit on the 1920 x 1080 screen.
    camera.SetOrthographicSize(5.4f);
    auto& incubator = BuildIncubator(scene, sceneRoot, camera);

    // The backdrop lies behind the incubator, which the camera shows in front of it; the windows and the
    // birth lie over both.
    auto& backdropGo = scene.CreateUIObject("BackdropCanvas");
    auto& backdrop = backdropGo.AddComponent<engine::Canvas>();
    backdrop.SetSortingOrder(-20);
    backdrop.SetBehindWorld(true);
    auto& background = MakeImage(scene, "Background", &backdropGo, {0, 0, 1920, 1080});
    auto& canvasGo = scene.CreateUIObject("Canvas");
    // Above the backdrop's -20, so windows and birth effects cover the background picture.
    canvasGo.AddComponent<engine::Canvas>().SetSortingOrder(-10);
    auto& maker = sceneRoot.AddComponent<GremlinMakerScene>();
    maker.m_background = &background;
    maker.m_tutorialLink = &sceneRoot.AddComponent<TutorialLinkFromScene>();
    maker.m_camera = &camera;

    // The birth: the stage and figure, the hatch effect over them, the glitter and burst, the title.
    auto& stage = MakeImage(scene, "Stage", &canvasGo, {0, -330, 700, 140});
    stage.gameObject().SetActive(false);
    maker.m_stage = &stage.gameObject();
    // On a canvas later siblings are drawn over earlier ones, so the order of creation from here
    // on is the layering: burst, glitter, star field, figure, hatch effect, name, windows, popups.
    maker.m_gremlinOpen = &MakeSkeleton(scene, "GremlinOpen", &canvasGo, {0, -60, 700, 700});
    maker.m_gliter = &MakeSkeleton(scene, "Glitter", &canvasGo, {0, -60, 700, 700});
    auto& star = MakeImage(scene, "StarField", &canvasGo, {0, 0, 1920, 1080});
    star.SetColor({1, 1, 1, 0.25f});
    star.gameObject().SetActive(false);
    maker.m_starFieldEffect = &star.gameObject();
    // A parent without size at the canvas centre. It fixes the layer of the gremlin figure, above
    // the star field and below the hatch effect.
    auto& figureRoot = MakeRect(scene, "GremlinSingleRoot", &canvasGo, {0, 0, 0, 0});
    maker.m_gremlinSingleRoot = &figureRoot;
    maker.m_skeleton = &MakeSkeleton(scene, "HatchEffect", &canvasGo, {0, 0, 1200, 1000});
    maker.m_resultGraphicName = &MakeSkeleton(scene, "ResultGraphicName", &canvasGo, {0, 380, 700, 140});

    auto& info = BuildInfo(scene, canvasGo);
    auto& design = BuildDesign(scene, canvasGo, maker);
    // Created last so that the popup covers both windows and the birth effects.
    auto& popupRoot = MakeFull(scene, "PopupRoot", &canvasGo);
    FitBelowStatusBar(popupRoot);
    auto& popup = BuildPartsEquip(scene, popupRoot);
    popup.gameObject().SetActive(false);

    // The incubator and the design window get the same popup, so there is a single ingredient
    // window whichever of the two uses it.
    incubator.m_partsEquip = &popup;
    info.m_makerScene = &maker;
    design.m_makerMain = &maker;
    design.m_partsEquip = &popup;
    design.m_incubator = &incubator;
    // The indexes follow the order in which BuildIncubator fills the array.
    design.m_tonicOne = incubator.m_oneArray[0];
    design.m_eggOne = incubator.m_oneArray[1];
    design.m_tubeOne = incubator.m_oneArray[2];
    maker.m_makerInfo = &info;
    maker.m_makerDesign = &design;
    maker.m_incubator = &incubator;
    // Last on purpose: activating the root earlier would wake the scene component before its
    // windows and incubator are set.
    sceneRoot.SetActive(true);
}

// Ties the scene kind and the prefab addresses to their build functions, so it has to run before
// the scene or one of these prefabs is asked for. The ingredient popup itself is missing from the
// list because Build makes it as part of the layout; only its cells are created by address.
void GremlinMakerScene::Register() {
    SceneLoader::RegisterScene(SceneKind::GremlinMaker, &GremlinMakerScene::Build);
    GremlinSingleBuilder::Register();
    engine::PrefabRegistry::Register(GremlinPartsEquipOne::kPrefabAddress, &GremlinPartsEquipOne::Build);
    engine::PrefabRegistry::Register(GremlinPartsOwnOne::kPrefabAddress, &GremlinPartsOwnOne::Build);
    engine::PrefabRegistry::Register(GremlinPartsOwnWindow::kPrefabAddress, &GremlinPartsOwnWindow::Build);
    engine::PrefabRegistry::Register(RewardItemWindow::kPrefabAddress, &RewardItemWindow::Build);
}

} // namespace Norvik::Gremlin
