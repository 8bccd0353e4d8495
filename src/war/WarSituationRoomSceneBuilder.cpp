// The ready room's layout: the two commanders, line-ups and formations facing each other, the bonus panel,
// the start panel, the preset balloon, and the support effects, revenge and ship production windows above
// them. Design values for the 1920 x 1080 reference screen.
#include "war/SupportEffectWindow.h"
#include "ui/SceneRoots.h"
#include "war/WarSituationRoomScene.h"
#include "war/WarGround.h"

#include "hero/HeroSingleHolder.h"

#include "engine/ui/Sprite.h"

#include "core/SceneLoader.h"
#include "core/StatusBarRoom.h"
#include "data/TextTables.h"
#include "fleet/ProduceAllWindow.h"
#include "popups/PopupWidgets.h"
#include "hero/HeroDetailInfoWindow.h"
#include "tutorial/TutorialLinkFromScene.h"
#include "ui/UIMover.h"
#include "ui/UIScaler.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/LabelPlate.h"

#include <string>

namespace Norvik::War {

using namespace Popups::widgets;

namespace {

// Shared by the line-up's fleet rows and the balloon's preset rows, and both panels are sized for
// it. The last fleet row sits at 220 - 440 = -220 in a panel that ends at -280; a sixth at -330
// would fall outside it.
constexpr int kRows = 5;

// A panel that waits off screen on `dir` and slides in and out of its place.
void AddMover(engine::GameObject& panel, UIMover::Direction dir, float duration) {
    // The settings are complete before AddComponent, which builds the mover from them. Callers
    // give the two sides opposite directions, so each side leaves by its own edge.
    UIMover::Settings settings{dir, duration};
    settings.distanceScale = 1.2f;
    settings.exitWhenAwake = true;
    settings.useTweenWhenEnter = true;
    settings.useTweenWhenExit = true;
    panel.AddComponent<UIMover>(settings);
}

// A bar for display: the slider is made not interactable, so the player cannot drag it. The fill's
// image goes out through `fillOut` for callers that recolour it; MakeSlider must have given the
// slider a fill rect, or there is nothing to hand out.
engine::Slider& MakeBar(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r, engine::Ref<engine::Image>& fillOut) {
    auto& slider = MakeSlider(scene, name, parent, r);
    slider.SetInteractable(false);
    fillOut = slider.fillRect()->gameObject().GetComponent<engine::Image>();
    return slider;
}

// Five rows of 100 on a pitch of 110, from just below the formation maps down to the start row.
WarBattleReadyOwn& BuildOwn(engine::Scene& scene, engine::GameObject& parent, const char* name, float x) {
    // `x` is the centre of the side. At -400 and 400 the 520 wide panels end at -140 and 140,
    // which leaves exactly the 280 of the bonus panel between them. Downwards the last row ends at
    // -92 - 220 - 50 = -362, above the start panel's top edge at -440 + 70 = -370.
    auto& panel = MakeRect(scene, name, &parent, {x, -92, 520, 560});
    auto& own = panel.AddComponent<WarBattleReadyOwn>();
    for (int i = 0; i < kRows; ++i) {
        auto& row = MakeRect(scene, "Row", &panel, {0, 220.0f - 110 * i, 500, 100});
        auto& view = row.AddComponent<WarBattleReadyOwnOneView>();
        view.m_background = &row.AddComponent<engine::Image>();
        view.m_slotFrame = &MakeImage(scene, "SlotFrame", &row, {-220, 0, 50, 90}, {1, 1, 1, 1});
        // The slot's number and the range stand on the side's coloured frames; they read on dark plates.
        MakeImage(scene, "SlotPlate", &row, {-220, 0, 44, 50}, kLabelPlate);
        // Made after its plate, because siblings made later draw over earlier ones; in the other
        // order the plate would cover the number.
        view.m_slotLabel = &MakeLabel(scene, "Slot", &row, {-220, 0, 44, 50});
        view.m_slotLabel->SetAlignment(engine::TextAnchorKind::MiddleCenter);
        // Slots are numbered from 1 on screen, while the row's index in m_oneArray starts at 0.
        view.m_slotLabel->SetText(std::to_string(i + 1));
        auto& hero = MakeRect(scene, "Hero", &row, {-130, 0, 110, 90});
        view.m_heroRoot = &hero;
        view.m_hero = &MakeImage(scene, "Portrait", &hero, {0, 0, 110, 90}, {1, 1, 1, 1});
        view.m_grade = &MakeImage(scene, "Grade", &row, {-80, 35, 30, 30}, {1, 1, 1, 1});
        auto& gauge = MakeImage(scene, "ShipGauge", &row, {60, -40, 240, 14}, {0.3f, 0.9f, 0.5f, 1});
        gauge.SetType(engine::ImageTypeKind::Filled);
        view.m_shipGauge = &gauge;
        auto& fleet = MakeRect(scene, "Fleet", &row, {60, 10, 240, 60});
        view.m_fleetRoot = &fleet;
        MakeImage(scene, "RangePlate", &fleet, {-60, 0, 110, 40}, kLabelPlate);
        view.m_range = &MakeLabel(scene, "Range", &fleet, {-60, 0, 110, 40});
        view.m_range->SetAlignment(engine::TextAnchorKind::MiddleCenter);
        // MakeBar insists on handing back the fill's image. The view keeps no fill for the range
        // bar, so this reference ends with the loop pass while the image itself stays with the
        // slider.
        engine::Ref<engine::Image> fill;
        view.m_rangeSlider = &MakeBar(scene, "RangeSlider", &fleet, {60, 0, 110, 14}, fill);
        auto& weapon = MakeRect(scene, "Weapon", &row, {200, 20, 60, 60});
        view.m_weaponRoot = &weapon;
        view.m_weapon = &weapon.AddComponent<engine::Image>();
        auto& skill = MakeRect(scene, "Skill", &row, {200, -24, 50, 50});
        view.m_skillRoot = &skill;
        view.m_skill = &skill.AddComponent<engine::Image>();
        // The row's logic is added once its view is filled in, then joins the panel's array. The
        // array runs from the top row down, so index i belongs to the row labelled i + 1.
        auto& one = row.AddComponent<WarBattleReadyOwnOne>();
        one.m_view = &view;
        own.m_oneArray.emplace_back(&one);
    }
    return own;
}

// Builds the balloon's head and, under it, the list of presets with its confirm button. The list
// hangs from the head: its top edge is at -300 + 220 = -80, ten below the head's lower edge at
// -70, so moving or resizing the head means moving the list too.
WarSituationRoomPresetBaloon& BuildBaloon(engine::Scene& scene, engine::GameObject& parent) {
    // Below the top bar, left of the formation panels.
    auto& go = MakeRect(scene, "PresetBaloon", &parent, {-580, 340, 560, 140});
    auto& baloon = go.AddComponent<WarSituationRoomPresetBaloon>();
    // The button covers the whole head, so a press anywhere on it counts, and its own caption
    // doubles as the preset's name.
    auto& head = MakeButton(scene, "BtnBaloon", &go, {0, 0, 560, 140});
    baloon.m_btnBaloon = head.Button();
    baloon.m_presetName = head.Label();
    // Dark words: the note stands on the balloon's light button.
    baloon.m_formationNote = &MakeLabel(scene, "Note", &go, {0, -40, 520, 40});
    baloon.m_formationNote->SetColor(engine::look::kControlText);
    baloon.m_formationIcon = &MakeImage(scene, "FormationIcon", &go, {-240, 0, 60, 60}, {1, 1, 1, 1});
    baloon.m_arrow = &MakeImage(scene, "Arrow", &go, {250, 0, 30, 30}, {1, 1, 1, 1});
    baloon.m_power = &MakeBar(scene, "Power", &go, {0, 40, 400, 16}, baloon.m_powerFill);
    auto& list = MakeRect(scene, "List", &go, {0, -300, 560, 440});
    list.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.8f});
    baloon.m_listBackground = &list;
    auto& change = MakeButton(scene, "BtnChange", &list, {0, -190, 200, 50});
    baloon.m_btnChange = change.Button();
    change.Label()->SetText(InfoTermTable::GetValue("button_confirm"));
    for (int i = 0; i < kRows; ++i) {
        // The preset's name is the row button's caption, centred over the power bar along the row's foot.
        auto& row = MakeRect(scene, "PresetOne", &list, {0, 180.0f - 80 * i, 540, 70});
        auto& one = row.AddComponent<WarSituationRoomPresetBaloonOne>();
        one.m_button = &row.AddComponent<engine::Button>();
        row.AddComponent<engine::Image>().SetColor({0.15f, 0.18f, 0.3f, 1});
        // Raised by 4 to clear the power bar: the label ends at 4 - 25 = -21 and the bar, 8 high
        // at -29, starts at -25.
        one.m_name = &MakeLabel(scene, "Name", &row, {0, 4, 420, 50});
        one.m_name->SetColor({1, 1, 1, 1});
        one.m_name->SetAlignment(engine::TextAnchorKind::MiddleCenter);
        auto& check = MakeImage(scene, "Check", &row, {-250, 0, 30, 30}, {0.2f, 1, 0.4f, 1});
        one.m_check = &check.gameObject();
        // The layout does not know which preset is in use, so each tick starts hidden and is left
        // to the balloon's logic.
        check.gameObject().SetActive(false);
        one.m_power = &MakeBar(scene, "Power", &row, {0, -29, 420, 8}, one.m_powerFill);
        // The row points back to its balloon and the balloon lists its rows from the top down, so
        // a press on a row can be traced to its place in the list.
        one.m_baloon = &baloon;
        baloon.m_oneArray.emplace_back(&one);
    }
    return baloon;
}

// A hidden popup over a dimmed screen and its centred panel of `width` by `height` on a plain background.
struct Popup {
    // Both objects belong to the scene; this pair only refers to them, so that a caller can unpack
    // it as `auto [root, panel]`.
    engine::GameObject& root;
    engine::GameObject& panel;
};
Popup HiddenPopup(engine::Scene& scene, const char* name, engine::GameObject& parent, float width, float height) {
    auto& root = MakeFull(scene, name, &parent);
    // The popup's own flag is cleared although the whole canvas is still off. Without this,
    // switching the canvas on at the end of Build would open every popup at once. It also keeps
    // the components that callers add later from waking before the popup is first shown.
    root.SetActive(false);
    root.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});
    auto& panel = MakeRect(scene, "Panel", &root, {0, 0, width, height});
    panel.AddComponent<engine::Image>();
    return {root, panel};
}

// Builds three popups under one parent: the support window, then the revenge and the booster
// window that its two buttons stand for. The later two come after it among the siblings, so they
// draw over it. All three are linked here, and only the support window is returned, since the
// others are reached through it.
SupportEffectWindow& BuildSupport(engine::Scene& scene, engine::GameObject& parent, WarBattleReadyWindow& ready) {
    auto [root, panel] = HiddenPopup(scene, "SupportEffectWindow", parent, 1000, 860);
    auto& window = root.AddComponent<SupportEffectWindow>();
    window.m_title = &MakeLabel(scene, "Title", &panel, {0, 380, 900, 60});
    window.m_desc = &MakeLabel(scene, "Desc", &panel, {0, 320, 900, 50});
    // The order here is the order of the rows from the top and the index into the window's three
    // arrays.
    const int kinds[] = {101, 102, 103, 104, 105, 114};
    // Six rows on a pitch of 90 run from 220 to -230. The last one ends at -270, above the two
    // buttons, whose top edge is at -360 + 45 = -315; a seventh at -320 would run into them.
    float y = 220;
    for (int kind : kinds) {
        auto& row = MakeRect(scene, "SupportOne", &panel, {0, y, 900, 80});
        // A darker band than the panel's, under the light name and total.
        row.AddComponent<engine::Image>().SetColor(engine::look::kDarkControl);
        auto& one = row.AddComponent<SupportEffectOne>();
        one.m_boosterKind = kind;
        one.m_title = &MakeLabel(scene, "Title", &row, {-300, 0, 280, 60});
        one.m_boostCur = &MakeLabel(scene, "Total", &row, {-40, 0, 160, 60});
        // Every kind but the experience one has a fight part; only the kinds
        // with booster items a booster part.
        auto status = [&](const char* name, float x, bool has) -> SupportEffectStatusOne* {
            if (!has) return nullptr;
            auto& go = MakeRect(scene, name, &row, {x, 0, 160, 60});
            auto& line = go.AddComponent<SupportEffectStatusOne>();
            line.m_BackGround = &go.AddComponent<engine::Image>();
            line.m_Effect = &MakeLabel(scene, "Effect", &go, {0, 0, 150, 56});
            return &line;
        };
        // A kind without this part still takes a place, as an empty reference, so that one index
        // means the same row in all three arrays. For 114, the sixth kind, entry 5 is empty here;
        // code that walks the arrays has to expect such gaps.
        window.m_oneBaseArray.emplace_back(status("Fight", 160, kind != 114));
        // BoosterEffectOne itself decides which kinds have boosters: attribute 0 means none, and
        // the row then gets no booster part.
        window.m_oneBoosterArray.emplace_back(status("Booster", 340, BoosterEffectOne::AttributeOf(kind) != 0));
        window.m_oneArray.emplace_back(&one);
        y -= 90;
    }
    auto& booster = MakeButton(scene, "BtnBooster", &panel, {-200, -360, 340, 90});
    booster.Label()->SetText(InfoTermTable::GetValue("button_market_booster"));
    window.m_boosterButton = booster.Button();
    auto& revenge = MakeButton(scene, "BtnRevenge", &panel, {200, -360, 340, 90});
    revenge.Label()->SetText(InfoTermTable::GetValue("button_ctsupport"));
    window.m_revengeButton = revenge.Button();
    window.m_closeButton = MakeButton(scene, "BtnClose", &panel, {450, 380, 80, 80}, UIButtonOne::Kind::Close).Button();

    auto [revengeRoot, rpanel] = HiddenPopup(scene, "RevengeEffectWindow", parent, 1000, 600);
    auto& revengeWindow = revengeRoot.AddComponent<RevengeEffectWindow>();
    revengeWindow.m_readyWindow = &ready;
    revengeWindow.m_title = &MakeLabel(scene, "Title", &rpanel, {0, 250, 900, 60});
    revengeWindow.m_closeButton = MakeButton(scene, "BtnClose", &rpanel, {450, 250, 80, 80}, UIButtonOne::Kind::Close).Button();
    for (int i = 0; i < 2; ++i) {
        // The two cards stand at -230 and 230. At 420 wide they reach to -20 and 20, which leaves
        // a gap of 40 in the middle.
        auto& row = MakeRect(scene, i == 0 ? "Normal" : "Special", &rpanel, {-230.0f + 460 * i, -40, 420, 400});
        row.AddComponent<engine::Image>().SetColor({0.9f, 0.9f, 0.95f, 1});
        auto& one = row.AddComponent<RevengeEffectOne>();
        one.m_effectKind = i == 0 ? RevengeEffectOne::RevengeEffectKind::Normal : RevengeEffectOne::RevengeEffectKind::Special;
        one.m_oneButton = &row.AddComponent<engine::Button>();
        one.m_title = &MakeLabel(scene, "Title", &row, {0, 150, 400, 60});
        one.m_desc = &MakeLabel(scene, "Desc", &row, {0, 80, 400, 60});
        one.m_gold = &MakeLabel(scene, "Gold", &row, {0, 0, 400, 50});
        one.m_mineral = &MakeLabel(scene, "Mineral", &row, {0, -60, 400, 50});
        one.m_diamond = &MakeLabel(scene, "Diamond", &row, {0, -120, 400, 50});
        // Covers the whole card and comes last, so it tints everything on it; at an alpha of 0.3
        // the texts stay readable through it.
        auto& selected = MakeImage(scene, "Selected", &row, {0, 0, 420, 400}, {1, 0.8f, 0.2f, 0.3f});
        one.m_selected = &selected.gameObject();
        one.m_window = &revengeWindow;
        revengeWindow.m_oneArray.emplace_back(&one);
    }
    window.m_revengeWindow = &revengeWindow;

    auto [boosterRoot, bpanel] = HiddenPopup(scene, "BoosterEffectWindow", parent, 1000, 700);
    auto& boosterWindow = boosterRoot.AddComponent<BoosterEffectWindow>();
    boosterWindow.m_title = &MakeLabel(scene, "Title", &bpanel, {0, 300, 900, 60});
    boosterWindow.m_desc = &MakeLabel(scene, "Desc", &bpanel, {0, 240, 900, 50});
    boosterWindow.m_closeButton = MakeButton(scene, "BtnClose", &bpanel, {450, 300, 80, 80}, UIButtonOne::Kind::Close).Button();
    float by = 140;
    // One material serves all the booster rows and lives as long as a row holds it, so a change to
    // it would show on every row that uses it.
    const auto grayScale = std::make_shared<engine::Material>(engine::Material{"grayscale"});
    // This list is written out by hand, apart from the AttributeOf test that gives the support
    // rows their booster part. A new booster kind needs an entry here too, or it gets no row in
    // this window.
    for (int kind : {101, 102, 105, 114}) {
        auto& row = MakeRect(scene, "BoosterOne", &bpanel, {0, by, 900, 100});
        auto& rowBackground = row.AddComponent<engine::Image>();
        rowBackground.SetColor({0.15f, 0.18f, 0.3f, 1});
        auto& one = row.AddComponent<BoosterEffectOne>();
        one.m_boosterKind = kind;
        one.m_background = &rowBackground;
        one.m_grayScale = grayScale;
        one.m_effectFrame = &MakeImage(scene, "EffectFrame", &row, {-400, 0, 90, 90}, {0.3f, 0.35f, 0.5f, 1});
        one.m_icon = &MakeImage(scene, "Icon", &row, {-400, 0, 80, 80}, {1, 1, 1, 1});
        one.m_timeGrade = &MakeImage(scene, "TimeGrade", &row, {-350, 30, 40, 40}, {1, 1, 1, 1});
        one.m_boosterName = &MakeLabel(scene, "Name", &row, {-200, 0, 300, 60});
        one.m_itemCount = &MakeLabel(scene, "Count", &row, {30, 0, 120, 60});
        one.m_time = &MakeLabel(scene, "Time", &row, {200, 0, 200, 60});
        auto& use = MakeButton(scene, "BtnUse", &row, {380, 0, 120, 80});
        use.Label()->SetText(InfoTermTable::GetValue("popup_sub_booster"));
        one.m_oneButton = use.Button();
        boosterWindow.m_oneArray.emplace_back(&one);
        by -= 110;
    }
    window.m_boosterWindow = &boosterWindow;
    return window;
}

// One line of the bonus panel, filling its 280 from edge to edge: the title covers -140 to 10 and
// the number 20 to 140. A wider title would run into the number.
WarBattleReadyWindowView::BonusRow BonusRow(engine::Scene& scene, engine::GameObject& parent, float y) {
    return {&MakeLabel(scene, "Title", &parent, {-65, y, 150, 50}), &MakeLabel(scene, "Number", &parent, {80, y, 120, 50})};
}

} // namespace

// Lays out the whole room with the canvas switched off, then switches it on. The order of creation
// is also the drawing order: line-ups and formations first, then the balloon, whose list hangs
// over the player's rows, then the popups over everything. Objects that need each other are linked
// in both directions before anything on the canvas wakes.
void WarSituationRoomScene::Build(engine::Scene& scene) {
    auto [sceneRoot, canvasGo] = MakeSceneRoots(scene, "WarSituationRoomScene");
    // Woken once every reference is in place.
    canvasGo.SetActive(false);
    // A picture, so the white or raid tint the scene gives it colours a room rather than a blank screen.
    auto& background = MakeImage(scene, "Background", &canvasGo, {0, 0, 1920, 1080}, {1, 1, 1, 1});
    SetGround(background, "img_war_ready_bg");
    auto& windowGo = MakeFull(scene, "WarBattleReadyWindow", &canvasGo);
    auto& view = windowGo.AddComponent<WarBattleReadyWindowView>();
    view.m_background = &background;
    // Just below the top bar, centred over the two sides.
    view.m_sideEmblem = &MakeImage(scene, "SideEmblem", &windowGo, {0, 540 - kStatusBarHeight - 60, 100, 100}, {1, 1, 1, 1});
    auto& myHero = MakeRect(scene, "MyHero", &windowGo, {-820, 100, 240, 400});
    view.m_myHero = &myHero;
    auto& enemyHero = MakeRect(scene, "EnemyHero", &windowGo, {820, 100, 240, 400});
    view.m_enemyHero = &enemyHero;
    // Both sides are built by the same steps. The second half of each pair is the address of the
    // view's reference, through which the new holder is stored.
    for (auto [root, holder] : {std::pair{&myHero, &view.m_myHeroSingle}, std::pair{&enemyHero, &view.m_enemyHeroSingle}}) {
        auto& single = root->AddComponent<Hero::HeroSingleHolder>();
        // A figure stands taller than its side's column; drawn at three fifths it keeps out from under the
        // top bar and above the start row.
        auto& figure = MakeRect(scene, "Figure", root, {0, 0, 240, 400});
        figure.transform().SetLocalScale({0.6f, 0.6f, 1});
        // Figures are spawned under the scaled child and so take on its three fifths, while the
        // side's root keeps full scale for the mover added to it below.
        single.SetRoot(&figure.transform());
        *holder = &single;
    }

    AddMover(myHero, UIMover::Direction::Left, 0.3f);
    AddMover(enemyHero, UIMover::Direction::Right, 0.3f);
    // Between the two line-ups, over the bonus panel.
    auto& vs = MakeRect(scene, "VS", &windowGo, {0, 180, 260, 120}).AddComponent<engine::SkeletonGraphic>();
    // The skeleton may arrive after the layout is finished; the plain label under it has its text
    // from the start.
    Hero::LoadUiSkeleton(vs, WarBattleReadyWindow::kVsAddress);
    auto& vsLabel = MakeLabel(scene, "VsLabel", &vs.gameObject(), {0, 0, 200, 100});
    vsLabel.SetText("VS");

    auto& window = windowGo.AddComponent<WarBattleReadyWindow>();
    // The ready window is the room's base layer and not a popup, so it stays off the back-button
    // stack.
    window.SetUseBackButtonStack(false);
    window.m_view = &view;
    window.m_vsAni = &vs;
    window.m_myOwn = &BuildOwn(scene, windowGo, "MyOwn", -400);
    window.m_enemyOwn = &BuildOwn(scene, windowGo, "EnemyOwn", 400);
    AddMover(window.m_myOwn->gameObject(), UIMover::Direction::Left, 0.3f);
    AddMover(window.m_enemyOwn->gameObject(), UIMover::Direction::Right, 0.3f);
    using Dots = Fleet::FleetFormationDots;
    // The markers lie on a 220-pixel map, drawn at full size so their slot numbers read: the panels fill
    // the room between the top bar and the rows, either side of the emblem.
    auto formation = [&](const char* name, float x, engine::Ref<Dots>& dots, Dots::ViewMode mode) -> engine::GameObject& {
        // At 300 with a height of 232 the panel's lower edge is at 184, just above the first fleet
        // row's top at -92 + 220 + 50 = 178. The 220 map leaves a border of 8 at the sides and 6
        // above and below.
        auto& go = MakeRect(scene, name, &windowGo, {x, 300, 236, 232});
        go.AddComponent<engine::Image>().SetColor({0.1f, 0.12f, 0.2f, 0.8f});
        // `dots` is the window's own member, passed by reference, so this assignment is what
        // connects the map to the window.
        dots = &Dots::Build(scene, &go, "Dots", {0, 0, 220, 220}, mode);
        return go;
    };
    window.m_myFormation = &formation("MyFormation", -180, window.m_myFormationDot, Dots::ViewMode::My);
    window.m_enemyFormation = &formation("EnemyFormation", 180, window.m_enemyFormationDot, Dots::ViewMode::Other);
    AddMover(*window.m_myFormation, UIMover::Direction::Top, 0.25f);
    AddMover(*window.m_enemyFormation, UIMover::Direction::Top, 0.25f);
    // The scaler goes on the player's map alone, since a preset change in this room alters the
    // player's formation and not the enemy's.
    UIScaler::Settings pop;
    pop.uiType = UIScaler::UIType::One;
    pop.duration = 0.3f;
    pop.useInit = false;
    window.m_myFormation->AddComponent<UIScaler>(pop);

    auto& info = MakeRect(scene, "Info", &windowGo, {0, -40, 280, 320});
    info.AddComponent<engine::Image>().SetColor({0.1f, 0.12f, 0.2f, 0.8f});
    window.m_info = &info;
    AddMover(info, UIMover::Direction::Bottom, 0.25f);
    // The rows are centred on the panel with a pitch of 60; the outer ones reach 120 + 25 = 145,
    // within the panel's half height of 160.
    view.m_attack = BonusRow(scene, info, 120);
    view.m_durability = BonusRow(scene, info, 60);
    view.m_accuracy = BonusRow(scene, info, 0);
    view.m_dodge = BonusRow(scene, info, -60);
    view.m_leader = BonusRow(scene, info, -120);

    auto& start = MakeRect(scene, "BattleStart", &windowGo, {0, -440, 1400, 140});
    window.m_battleStart = &start;
    AddMover(start, UIMover::Direction::Bottom, 0.25f);
    auto& btnStart = MakeButton(scene, "BtnStart", &start, {0, 0, 400, 110});
    view.m_btnStart = btnStart.Button();
    view.m_startLabel = btnStart.Label();
    auto& btnEffect = MakeButton(scene, "BtnEffect", &start, {-460, 0, 340, 100});
    view.m_btnEffect = btnEffect.Button();
    view.m_effectLabel = btnEffect.Label();
    auto& btnShip = MakeButton(scene, "BtnShip", &start, {460, 0, 340, 100});
    view.m_btnShip = btnShip.Button();
    view.m_shipLabel = btnShip.Label();
    // White or gold by the boosters, on a dark plate of its own.
    MakeImage(scene, "ReservedApPlate", &start, {220, 40, 80, 40}, kLabelPlate);
    // Sits across the start button's upper right corner: the button ends at 200 and the plate
    // spans 180 to 260. It has to be made after the button to draw over it.
    view.m_ReservedApLabel = &MakeLabel(scene, "ReservedAp", &start, {220, 40, 80, 40});
    view.m_ReservedApLabel->SetAlignment(engine::TextAnchorKind::MiddleCenter);

    auto& baloon = BuildBaloon(scene, windowGo);
    baloon.m_warBattleReady = &window;
    window.m_presetBaloon = &baloon;
    // A sibling made after the window, so the popups cover all of it, and fitted below the status
    // bar, so their dimmed backgrounds leave the top bar in view.
    auto& popupRoot = MakeFull(scene, "PopupRoot", &canvasGo);
    FitBelowStatusBar(popupRoot);
    window.m_supportEffectPopUp = &BuildSupport(scene, popupRoot, window);
    // Instantiate can come back empty, and m_produceAllWindow then stays unset, so whoever opens
    // that window must check it first. The prefab arrives under the canvas while that is still
    // off, so it is hidden here before it could wake.
    if (auto* go = engine::AssetSystem::Get().Instantiate(Fleet::ProduceAllWindow::kPrefabAddress, &popupRoot)) {
        window.m_produceAllWindow = go->GetComponent<Fleet::ProduceAllWindow>();
        go->SetActive(false);
    }

    // Sits on the scene root and not on the canvas, and comes after the window is complete,
    // because it and the window refer to each other.
    auto& room = sceneRoot.AddComponent<WarSituationRoomScene>();
    room.m_tutorialLink = &sceneRoot.AddComponent<TutorialLinkFromScene>();
    room.m_ready = &window;
    room.m_background = &background;
    window.m_main = &room;
    canvasGo.SetActive(true);
    sceneRoot.SetActive(true);
}

// Hands the loader the build function without building anything; this has to run before the loader
// is asked for this kind of scene.
void WarSituationRoomScene::Register() { SceneLoader::RegisterScene(SceneKind::WarSituationRoom, &WarSituationRoomScene::Build); }

} // namespace Norvik::War
