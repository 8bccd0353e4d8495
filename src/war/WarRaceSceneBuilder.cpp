// The race war's layout: the tile map over its background (cells in four columns of three), the schedule
// panel on top, the medal panel, the ceasefire and side bonus notices, and the enemy, battle record,
// ranking, reward explanation and season result windows. Placeholder art: coloured panels with labels.
// Design values for the 1920 x 1080 screen.
#include "war/WarRaceScene.h"
#include "ui/SceneRoots.h"
#include "war/WarRaceMapMover.h"

#include "war/CampaignUi.h"
#include "war/MedalExchangeWindow.h"
#include "war/WarTargetEnemyWindow.h"
#include "war/WarGround.h"

#include "core/EmpireSideKind.h"
#include "core/SceneLoader.h"
#include "core/StatusBarRoom.h"
#include "hero/HeroDetailInfoWindow.h"
#include "popups/PopupWidgets.h"
#include "tutorial/TutorialLinkFromScene.h"
#include "ui/LabelPlate.h"
#include "ui/UIElementOne.h"
#include "ui/UIMover.h"
#include "ui/UIScaler.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/input/Physics2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Norvik::War {

using namespace campaignui;

namespace {

// Room for a board of ten columns of ten; cells without a tile keep the blank look.
constexpr int kCells = 100;

// An icon of a tile: a white picture that its sprite colours.
engine::Image& Picture(engine::Scene& scene, const char* name, engine::GameObject& parent, float x, float y, float w, float h) {
    auto* image = Panel(scene, name, parent, x, y, w, h, {1, 1, 1, 1}).GetComponent<engine::Image>();
    // Starts disabled, so that no bare white rectangle is drawn before the picture has a sprite.
    image->SetEnabled(false);
    return *image;
}

// Near-black text for the light rows of the lists. It always sits on the row's middle line, so
// only the column's place and width are chosen.
engine::Text& DarkLabel(engine::Scene& scene, const char* name, engine::GameObject& parent, float x, float w) {
    auto& text = Label(scene, name, parent, x, 0, w, 50);
    text.SetColor({0.1f, 0.1f, 0.15f, 1});
    return text;
}

// A bare holder whose layout group stacks the rows. That is why the row makers below create their
// panels at 0, 0: the group decides where each one goes.
engine::GameObject& Content(engine::Scene& scene, engine::GameObject& parent, float y, float w, float h) {
    auto& rows = scene.CreateUIObject("Content", &parent);
    rows.rectTransform()->sizeDelta = {w, h};
    rows.rectTransform()->SetAnchoredPosition({0, y});
    rows.AddComponent<engine::VerticalLayoutGroup>();
    return rows;
}

// Builds one tab and hands its label and underline back through the two references. The underline
// sits at -32 and is 6 high, so it covers -35 to -29, the bottom edge of a tab 70 high. It starts
// visible on every tab; the caller hides it on the one that isn't chosen.
engine::Toggle& MakeTab(engine::Scene& scene, const char* name, engine::GameObject& parent, float x, float y, engine::Ref<engine::Text>& label,
                        engine::Ref<engine::GameObject>& deco) {
    auto& go = Panel(scene, name, parent, x, y, 300, 70, {0.25f, 0.3f, 0.5f, 1});
    auto& toggle = go.AddComponent<engine::Toggle>();
    label = &Label(scene, "Label", go, 0, 0, 290, 60);
    deco = &Panel(scene, "Deco", go, 0, -32, 300, 6, {1, 0.8f, 0.2f, 1});
    return toggle;
}

// Builds one tile of the board with all its marks, and leaves their contents to be filled in
// later. The cell stands at 0, 0 like all the others, so its place has to be set before the board
// makes sense. Parts are added from back to front: the side's colour, the marks, the shade, the
// two figure bands and the arrows.
WarRaceMapOne& MakeCell(engine::Scene& scene, engine::GameObject& parent, int k) {
    auto& go = Panel(scene, "WarRaceMapOne", parent, 0, 0, 140, 110, {0.3f, 0.35f, 0.3f, 1});
    // Created at scale zero: the map's show pops the cells in.
    go.transform().SetLocalScale({0, 0, 1});
    auto& cell = go.AddComponent<WarRaceMapOne>();
    cell.m_btnBattle = &go.AddComponent<engine::Button>();
    auto& bg = Panel(scene, "Share", go, 0, 0, 130, 100, {0.5f, 0.5f, 0.5f, 1});
    cell.m_bgRoot = &bg;
    cell.m_bgRenderer = bg.GetComponent<engine::Image>();
    bg.GetComponent<engine::Image>()->SetRaycastTarget(false);
    // The next, war and winner marks share one place, 30 above the cell's middle, which leaves the
    // lower half to the bonus and the resource share.
    cell.m_nextRoot = &Panel(scene, "Next", go, 0, 30, 120, 30, {0.9f, 0.8f, 0.2f, 1});
    // Dark on the bright yellow band: white would all but vanish in it.
    auto& nextMark = Label(scene, "Label", *cell.m_nextRoot.Get(), 0, 0, 120, 30);
    nextMark.SetText("!");
    nextMark.SetColor({0.1f, 0.1f, 0.15f, 1});
    cell.m_warRoot = &Panel(scene, "War", go, 0, 30, 40, 30, {0.9f, 0.2f, 0.2f, 1});
    cell.m_winnerRoot = &Panel(scene, "Winner", go, 0, 30, 120, 30, {0, 0, 0, 0.4f});
    // The emblem is 40 high on a band of 30, so it stands out by 5 above and below. It reaches
    // from 10 to 50 and stays inside the cell, whose top is at 55.
    cell.m_winnerRenderer = &Picture(scene, "Emblem", *cell.m_winnerRoot.Get(), 0, 0, 40, 40);
    auto& lighting = Panel(scene, "Lighting", go, 0, 0, 140, 110, {0, 0, 0, 0.5f});
    lighting.GetComponent<engine::Image>()->SetRaycastTarget(false);
    cell.m_lightingRoot = &lighting;
    cell.m_lightingRenderer = lighting.GetComponent<engine::Image>();
    // The bonus and the resource share each take a line of the cell's lower half, wide enough for a
    // readable "+100%", on a band dark enough for white figures over any side's colour.
    cell.m_buffRoot = &Panel(scene, "Buff", go, 0, -12, 130, 28, {0, 0, 0, 0.7f});
    cell.m_buffRenderer = &Picture(scene, "Icon", *cell.m_buffRoot.Get(), -50, 0, 26, 26);
    // The figure starts at 12 - 48 = -36, just right of the icon, which ends at -50 + 13 = -37.
    cell.m_buffValue = &Label(scene, "Value", *cell.m_buffRoot.Get(), 12, 0, 96, 28);
    cell.m_elementRoot = &Panel(scene, "Element", go, 0, -41, 130, 28, {0, 0, 0, 0.7f});
    cell.m_elementRenderer = &Picture(scene, "Icon", *cell.m_elementRoot.Get(), -50, 0, 26, 26);
    cell.m_elementValue = &Label(scene, "Value", *cell.m_elementRoot.Get(), 12, 0, 96, 28);
    // Six places around the cell, clockwise from the upper right: upper right, lower right,
    // bottom, lower left, upper left, top. The two tables are read in pairs, and m_buffArrows
    // keeps the same order, so an index stands for a direction.
    static const float kArrowX[] = {55, 55, 0, -55, -55, 0};
    static const float kArrowY[] = {30, -30, -50, -30, 30, 50};
    for (int a = 0; a < 6; ++a) {
        auto& arrow = Popups::widgets::MakeRect(scene, "Arrow", &go, {kArrowX[a], kArrowY[a], 40, 40}).AddComponent<engine::SkeletonGraphic>();
        Hero::LoadUiSkeleton(arrow, WarRaceMapOne::kArrowAddress);
        // Switched off after its skeleton is loaded; a new cell points nowhere.
        arrow.gameObject().SetActive(false);
        cell.m_buffArrows.emplace_back(&arrow);
    }
    // The board takes its taps by ray, so nothing on a cell catches the pointer as UI.
    go.ForEachInHierarchy([](engine::GameObject& part) {
        // The walk reaches only parts that already exist, so it has to stay behind the last
        // picture and label added above. A part added later would catch the pointer again.
        if (auto* image = part.GetComponent<engine::Image>()) image->SetRaycastTarget(false);
        if (auto* text = part.GetComponent<engine::Text>()) text->SetRaycastTarget(false);
    });
    // The same size as the cell's panel, so a tap anywhere on the tile hits it. With the pictures
    // and labels no longer taking the pointer, this is what the board's ray can find.
    go.AddComponent<engine::BoxCollider2D>().size = {140, 110};
    (void)k;
    return cell;
}

// The columns must keep the places and widths of the headings in BuildBattleRecordWindow: -560,
// -360, -220, -50 and 230. Rows and headings are both centred on the window, so equal numbers line
// up. The result column ends at 230 + 180 = 410, and the first button begins at 440.
WarRaceBattleRecordRow& MakeBattleRow(engine::Scene& scene, engine::GameObject& parent) {
    auto& go = Panel(scene, "WarRaceBattleRecordRow", parent, 0, 0, 1500, 70, {0.67f, 0.67f, 0.76f, 1});
    auto& row = go.AddComponent<WarRaceBattleRecordRow>();
    row.m_background = go.GetComponent<engine::Image>();
    row.m_empire = &DarkLabel(scene, "Empire", go, -560, 300);
    row.m_level = &DarkLabel(scene, "Level", go, -360, 100);
    // The outcome's own blue or red reads on neither row colour: it stands on a dark plate.
    Panel(scene, "WinLosePlate", go, -220, 0, 160, 50, kLabelPlate);
    // Added after its plate so that the words lie over it; both are 160 wide at -220.
    row.m_winLose = &DarkLabel(scene, "WinLose", go, -220, 160);
    row.m_time = &DarkLabel(scene, "Time", go, -50, 180);
    row.m_result = &DarkLabel(scene, "Result", go, 230, 360);
    // One reference serves all three buttons. MakeButton points it at the newest button's text, so
    // each SetText has to come before the next MakeButton, or the words land on the wrong button.
    engine::Ref<engine::Text> label;
    row.m_btnShare = &MakeButton(scene, "BtnShare", go, 480, 0, 80, 56, &label);
    label->SetText("<");
    row.m_btnRePlay = &MakeButton(scene, "BtnReplay", go, 570, 0, 80, 56, &label);
    label->SetText(">");
    // Reaches from 620 to 740, which leaves 10 before the row's right edge at 750.
    row.m_btnRevenge = &MakeButton(scene, "BtnRevenge", go, 680, 0, 120, 56, &label);
    label->SetText(Term("button_revenge"));
    return row;
}

// Serves both the ranking's list and the player's own row below it, so the two look alike. Its
// columns follow the headings of BuildRecordWindow at -500, -230, 40, 240 and 470; move a heading
// and its column together.
WarRaceRankRow& MakeRankRow(engine::Scene& scene, engine::GameObject& parent) {
    auto& go = Panel(scene, "WarRaceRankRow", parent, 0, 0, 1300, 56, {0.67f, 0.67f, 0.76f, 1});
    auto& row = go.AddComponent<WarRaceRankRow>();
    row.m_background = go.GetComponent<engine::Image>();
    row.m_rank = &DarkLabel(scene, "Rank", go, -500, 120);
    row.m_nation = &DarkLabel(scene, "Nation", go, -230, 360);
    row.m_level = &DarkLabel(scene, "Level", go, 40, 120);
    row.m_score = &DarkLabel(scene, "Score", go, 240, 220);
    row.m_reward = &DarkLabel(scene, "Medal", go, 470, 180);
    return row;
}

// A past round's row. Its three columns stand under the round, winner and score headings of the
// record page, at -450, -100 and 300.
WarRaceRecordRow& MakeRecordRow(engine::Scene& scene, engine::GameObject& parent) {
    auto& go = Panel(scene, "WarRaceRecordRow", parent, 0, 0, 1300, 56, {0.67f, 0.67f, 0.76f, 1});
    auto& row = go.AddComponent<WarRaceRecordRow>();
    row.m_background = go.GetComponent<engine::Image>();
    row.m_round = &DarkLabel(scene, "Round", go, -450, 200);
    row.m_winner = &DarkLabel(scene, "Winner", go, -100, 300);
    row.m_score = &DarkLabel(scene, "Score", go, 300, 400);
    return row;
}

// A panel that slides off the screen on `dir` and back into its place.
void AddSlide(engine::GameObject& panel, UIMover::Direction dir, float duration) {
    // Both the way in and the way out are tweened, so closing a panel takes time as well;
    // WarRaceScene::DoClose waits for the panels' callbacks for that reason.
    UIMover::Settings settings{dir, duration};
    settings.distanceScale = 1.2f;
    settings.useTweenWhenEnter = true;
    settings.useTweenWhenExit = true;
    panel.AddComponent<UIMover>(settings);
}

// The two sides' standing in the ranking window's top corner: per side a symbol, a share gauge with its
// sheen, the share, the score and the tiles led; the layout's values until something fills it.
WarRaceOverallInfo& BuildOverall(engine::Scene& scene, engine::GameObject& parent) {
    auto& go = scene.CreateUIObject("WarRaceOverallInfo", &parent);
    // Two rows, each a gauge with the status line under it, above the ranking's heads.
    go.rectTransform()->sizeDelta = {330, 136};
    // Covers 345 to 675 across and 270 to 406 up. This clears the second tab, which ends at 310,
    // and the close button, which begins at 410. The ranking's headings end at -80 + 330 + 20 =
    // 270, exactly where this block begins.
    go.rectTransform()->SetAnchoredPosition({510, 338});
    auto& overall = go.AddComponent<WarRaceOverallInfo>();
    auto& view = go.AddComponent<WarRaceOverallInfoView>();
    overall.m_view = &view;
    auto& inWar = scene.CreateUIObject("InWar", &go);
    inWar.rectTransform()->sizeDelta = {330, 136};
    view.m_inWarRoot = &inWar;
    auto& truce = Panel(scene, "Truce", go, 0, 0, 330, 136, {0, 0, 0, 0.6f});
    view.m_truceRoot = &truce;
    view.m_truceNote = &Label(scene, "Note", truce, 0, 0, 320, 90);
    // The war view is the one that shows first; the truce panel would otherwise cover it entirely,
    // being of the same size.
    truce.SetActive(false);
    // Builds one side's row and returns its parts. The rows sit at 34 and -34 and are 64 high, so
    // they cover 2 to 66 and -66 to -2 within a block that reaches 68 each way.
    auto item = [&](const char* name, float y, engine::Color color, int side, bool fromLeft) {
        WarRaceOverallInfoView::InWarItem it;
        auto& row = scene.CreateUIObject(name, &inWar);
        row.rectTransform()->sizeDelta = {330, 64};
        row.rectTransform()->SetAnchoredPosition({0, y});
        auto& mark = Panel(scene, "Symbol", row, -145, 12, 36, 36, color);
        it.Symbol = mark.GetComponent<engine::Image>();
        if (const auto symbol = EmpireSideKindUtil::ToSpriteThmOrNull(side)) {
            it.Symbol->SetSprite(&*symbol);
            it.Symbol->SetColor({1, 1, 1, 1});
        }
        auto& frame = Panel(scene, "Frame", row, -20, 12, 200, 32, {0.1f, 0.1f, 0.1f, 1});
        it.frame = &frame;
        auto& gauge = Panel(scene, "Gauge", frame, 0, 0, 100, 32, color);
        auto* g = gauge.rectTransform();
        // Anchor and pivot lie on the same end of the frame, so a change of width moves only the
        // other end. Arvon's gauge grows from the left and Tessal's from the right. The starting
        // width of 100 in a frame of 200 agrees with the "50%" written on it.
        g->anchorMin = g->anchorMax = g->pivot = {fromLeft ? 0.0f : 1.0f, 0.5f};
        g->SetAnchoredPosition({0, 0});
        it.gauge = &gauge;
        it.shiny = &Panel(scene, "Shiny", row, -20, 12, 16, 32, {1, 1, 1, 0.35f});
        it.share = &Label(scene, "Share", frame, 0, 0, 190, 30);
        it.share->SetText("50%");
        // On the status line: the sheen's sweep reaches past the gauge's end on the gauge's line.
        it.score = &Label(scene, "Score", row, 125, -18, 90, 28);
        it.score->SetText("0");
        it.status = &Label(scene, "Status", row, -20, -18, 200, 28);
        it.status->SetText("-");
        return it;
    };
    // Deep enough that the white share reads on the gauge.
    view.Arvon = item("Arvon", 34, {0.75f, 0.2f, 0.08f, 1}, 1, true);
    view.Tessal = item("Tessal", -34, {0.1f, 0.4f, 0.8f, 1}, 2, false);
    // Comes after both items are assigned, because the sheens it puts back belong to them.
    overall.ShinyGotoStartPosition();
    return overall;
}

// Common ground of the popup windows. It is switched off before the caller adds the window's
// component, so OnEnable waits for the first showing, when the references have long been set.
engine::GameObject& WindowFrame(engine::Scene& scene, const char* name, engine::GameObject& parent, float w, float h) {
    auto& go = Panel(scene, name, parent, 0, 0, w, h, {0.2f, 0.2f, 0.3f, 0.97f});
    go.SetActive(false);
    return go;
}

// An element's cell on the schedule panel's foot, below the side scores: the element's icon, its name
// above and the side's share of it below.
UIElementOne& ElementCell(engine::Scene& scene, const char* name, engine::GameObject& parent, float x) {
    // Three cells of 270 stand 280 apart, which leaves a gap of 10. Each covers -91 to -33, inside
    // a schedule panel that reaches down to -95. The icon ends at -80 and the two texts begin at
    // -70, so a wider icon needs the texts moved.
    auto& root = Panel(scene, name, parent, x, -62, 270, 58, {0, 0, 0, 0.35f});
    auto& icon = *Panel(scene, "Icon", root, -105, 0, 50, 50, {1, 1, 1, 1}).GetComponent<engine::Image>();
    auto& label = Label(scene, "Label", root, 30, 14, 200, 28);
    label.SetColor({0.78f, 0.84f, 0.95f, 1});
    auto& desc = Label(scene, "Desc", root, 30, -14, 200, 28);
    for (engine::Text* text : {&label, &desc}) Popups::widgets::Style(*text, Popups::widgets::TextRole::Cell);
    return root.AddComponent<UIElementOne>(UIElementOne::Parts{&root, &icon, &label, &desc});
}

// Builds the schedule panel and connects two components: WarRaceInfo for the panel as a whole, and
// WarRaceInfoView for most of the labels, gauges and buttons. The glows and the two small notes
// belong to WarRaceInfo itself.
WarRaceInfo& BuildInfo(engine::Scene& scene, engine::GameObject& parent) {
    // Right below the top bar: the round, the score and the timer at its left would stand under the bar's
    // profile and back buttons.
    constexpr float kHeight = 190;
    // The centre lies half the panel's height under the bar, so the panel's top edge meets the
    // bar's lower edge for any kHeight. The parts inside are placed from the centre and don't
    // follow a change of height.
    auto& go = Panel(scene, "WarRaceInfo", parent, 0, 540 - kStatusBarHeight - kHeight / 2, 1900, kHeight,
                     {0.1f, 0.12f, 0.2f, 0.9f});
    auto& info = go.AddComponent<WarRaceInfo>();
    AddSlide(go, UIMover::Direction::Top, 0.4f);
    auto& view = go.AddComponent<WarRaceInfoView>();
    info.m_view = &view;
    view.m_roundLabel = &Label(scene, "Round", go, -800, 60, 260, 50);
    view.m_scoreLabel = &Label(scene, "MyScore", go, -800, 0, 300, 50);
    view.m_timerLabel = &Label(scene, "Timer", go, -800, -60, 300, 40);
    auto& slider = Panel(scene, "TimerSlider", go, -800, -85, 300, 10, {0.2f, 0.2f, 0.2f, 1});
    view.m_timerFill = &Panel(scene, "Fill", slider, 0, 0, 300, 10, {0.9f, 0.9f, 0.3f, 1}).AddComponent<engine::Image>();
    auto& gauge = Panel(scene, "Gauge", go, 0, 40, 600, 40, {0.1f, 0.1f, 0.1f, 1});
    // Both gauges start as wide as the bar, one over the other, so they show no share until they
    // are resized.
    view.m_arvonGauge = Panel(scene, "ArvonGauge", gauge, 0, 0, 600, 40, {0.9f, 0.25f, 0.1f, 1}).GetComponent<engine::Image>();
    view.m_tessalGauge = Panel(scene, "TessalGauge", gauge, 0, 0, 600, 40, {0.1f, 0.4f, 0.8f, 1}).GetComponent<engine::Image>();
    // The bar reaches 20 up and down and each marker is 8 high at 24, so the markers cover 20 to
    // 28 and touch the bar from outside.
    view.m_lowerEffect = &Panel(scene, "LowerMarker", gauge, 0, -24, 8, 8, {1, 1, 1, 1});
    view.m_upperEffect = &Panel(scene, "UpperMarker", gauge, 0, 24, 8, 8, {1, 1, 1, 1});
    view.m_arvonScoreLabel = &Label(scene, "ArvonScore", go, -200, -10, 200, 40);
    view.m_tessalScoreLabel = &Label(scene, "TessalScore", go, 200, -10, 200, 40);
    // The glows begin at 310, which is 10 beyond the bar's ends at 300.
    info.m_arvonGlow = &Panel(scene, "ArvonGlow", go, -330, 40, 40, 40, {1, 0.5f, 0.3f, 0.6f});
    info.m_tessalGlow = &Panel(scene, "TessalGlow", go, 330, 40, 40, 40, {0.3f, 0.6f, 1, 0.6f});
    view.m_element_1 = &ElementCell(scene, "Element1", go, -280);
    view.m_element_2 = &ElementCell(scene, "Element2", go, 0);
    view.m_element_3 = &ElementCell(scene, "Element3", go, 280);
    view.m_btnRanking = &MakeButton(scene, "BtnRanking", go, 480, 20, 200, 70, &view.m_rankingLabel);
    view.m_btnRecord = &MakeButton(scene, "BtnRecord", go, 700, 20, 200, 70, &view.m_recordLabel);
    // Centred under the two buttons above it, as 590 lies halfway between 480 and 700. It begins
    // at 440, clear of the third element cell, which ends at 280 + 135 = 415.
    view.m_btnMedal = &MakeButton(scene, "BtnMedal", go, 590, -60, 300, 60, &view.m_medalLabel);
    // Fits between the ranking button, whose top is at 55, and the panel's edge at 95: the note
    // covers 60 to 90.
    info.m_rankingInfo = &Panel(scene, "RankingNote", go, 480, 75, 200, 30, {0, 0, 0, 0.7f});
    info.m_rankingNote = &Label(scene, "Label", *info.m_rankingInfo.Get(), 0, 0, 200, 30);
    info.m_recordInfo = &Panel(scene, "RecordNote", go, 700, 75, 200, 30, {0, 0, 0, 0.7f});
    info.m_recordNote = &Label(scene, "Label", *info.m_recordInfo.Get(), 0, 0, 200, 30);
    return info;
}

// The title and the decorations hang on the frame, while the cards and the button row hang on a
// clear body of the same size. The scaler sits on that body, so it can act on the choice of
// enemies without touching the title.
WarRaceEnemyWindow& BuildEnemyWindow(engine::Scene& scene, engine::GameObject& parent) {
    auto& go = WindowFrame(scene, "WarRaceEnemyWindow", parent, 1100, 700);
    auto& window = go.AddComponent<WarRaceEnemyWindow>();
    window.SetUseBackButtonStack(true);
    window.m_title = &Label(scene, "Title", go, 0, 310, 700, 60);
    // Four frames at the title's ends and below the button row.
    const float decorations[][2] = {{-420, 310}, {420, 310}, {-500, -290}, {500, -290}};
    for (const auto& at : decorations)
        window.m_decArray.emplace_back(&Panel(scene, "Decoration", go, at[0], at[1], 48, 48, {0.55f, 0.7f, 0.95f, 0.8f}));
    auto& body = Panel(scene, "Body", go, 0, 0, 1100, 700, {0, 0, 0, 0});
    window.m_bodyRoot = &body;
    UIScaler::Settings shrink;
    shrink.uiType = UIScaler::UIType::One;
    shrink.useInit = false;
    body.AddComponent<UIScaler>(shrink);
    for (int k = 0; k < 3; ++k) {
        // The cards stand at -340, 0 and 340 and are 300 wide, which leaves 40 between them. They
        // reach down to 40 - 220 = -180, well above the button row, whose top is at -245. The
        // array keeps them from left to right.
        auto& card = WarTargetEnemyOne::Build(scene, body, {-340.0f + k * 340, 40, 300, 440});
        // Each card rises into its place from below the window.
        AddSlide(card.gameObject(), UIMover::Direction::Bottom, 0.3f);
        window.m_enemyArray.emplace_back(&card);
    }
    auto& row = Panel(scene, "ButtonRow", body, 0, -290, 700, 90, {0, 0, 0, 0});
    window.m_buttonRoot = &row;
    // Both buttons belong to the row object, so m_buttonRoot can show or hide them together.
    window.m_reloadButton = &MakeButton(scene, "BtnReload", row, -180, 0, 300, 80, &window.m_reloadLabel);
    window.m_okButton = &MakeButton(scene, "BtnOk", row, 180, 0, 300, 80, &window.m_okLabel);
    return window;
}

// Attack and defence records have a page each, in the same place, and the tabs choose between
// them. The headings stand outside the pages and serve both.
WarRaceBattleRecordWindow& BuildBattleRecordWindow(engine::Scene& scene, engine::GameObject& parent) {
    auto& go = WindowFrame(scene, "WarRaceBattleRecordWindow", parent, 1600, 960);
    auto& window = go.AddComponent<WarRaceBattleRecordWindow>();
    window.SetUseBackButtonStack(true);
    window.m_titleLabel = &Label(scene, "Title", go, 0, 440, 700, 60);
    window.m_descLabel = &Label(scene, "Desc", go, 0, 390, 1200, 40);
    window.m_attackToggle = &MakeTab(scene, "AttackTab", go, -160, 320, window.m_attackToggleLabel, window.m_attackToggleDeco);
    window.m_defenceToggle = &MakeTab(scene, "DefenceTab", go, 160, 320, window.m_defenceToggleLabel, window.m_defenceToggleDeco);
    window.m_empireLabel = &Label(scene, "HeadEmpire", go, -560, 250, 300, 40);
    window.m_levelLabel = &Label(scene, "HeadLevel", go, -360, 250, 100, 40);
    window.m_winLoseLabel = &Label(scene, "HeadWinLose", go, -220, 250, 160, 40);
    window.m_timeLabel = &Label(scene, "HeadTime", go, -50, 250, 180, 40);
    window.m_resultLabel = &Label(scene, "HeadResult", go, 230, 250, 360, 40);
    // The page covers -460 to 220, just under the headings, which end at 230. The defence page has
    // the same numbers, so changing tabs doesn't move the list.
    window.m_attackScrollRoot = &Panel(scene, "AttackScroll", go, 0, -120, 1500, 680, {0, 0, 0, 0});
    window.m_attackContent = &Content(scene, *window.m_attackScrollRoot.Get(), 0, 1500, 680);
    window.m_defenceScrollRoot = &Panel(scene, "DefenceScroll", go, 0, -120, 1500, 680, {0, 0, 0, 0});
    window.m_defenceContent = &Content(scene, *window.m_defenceScrollRoot.Get(), 0, 1500, 680);
    // The opening state in three steps that must agree: the defence page and its underline are
    // off, and the attack tab is on. The tab is set without a notice, so no handler runs while the
    // window is still being built.
    window.m_defenceScrollRoot->SetActive(false);
    window.m_defenceToggleDeco->SetActive(false);
    window.m_attackToggle->SetIsOnWithoutNotify(true);
    window.m_closeButton = &MakeCloseButton(scene, go, 740, 440, 80, 60);
    // Rows are made when records arrive, long after this function has returned. The factory
    // therefore keeps its own copy of the pointer, and the scene has to outlive the window.
    engine::Scene* scenePtr = &scene;
    window.m_makeRow = [scenePtr](engine::GameObject& p) -> WarRaceBattleRecordRow& { return MakeBattleRow(*scenePtr, p); };
    return window;
}

// Builds three things that work together: the ranking page, the page of past rounds, and the
// reward explanation opened from the "?" button. The two pages lie in the same place, each with
// its own headings, because their columns differ.
WarRaceRecordWindow& BuildRecordWindow(engine::Scene& scene, engine::GameObject& parent) {
    auto& go = WindowFrame(scene, "WarRaceRecordWindow", parent, 1400, 960);
    auto& window = go.AddComponent<WarRaceRecordWindow>();
    window.SetUseBackButtonStack(true);
    window.m_title = &Label(scene, "Title", go, 0, 440, 700, 60);
    window.m_infoText = &Label(scene, "Info", go, 0, 390, 1200, 40);
    window.m_rankToggle = &MakeTab(scene, "RankTab", go, -160, 320, window.m_rankToggleText, window.m_rankToggleDeco);
    window.m_reacordToggle = &MakeTab(scene, "RecordTab", go, 160, 320, window.m_reacordToggleText, window.m_reacordToggleDeco);
    auto& rank = Panel(scene, "RankObject", go, 0, -80, 1300, 720, {0, 0, 0, 0});
    window.m_rankObject = &rank;
    window.m_rankHead = &Label(scene, "HeadRank", rank, -500, 330, 120, 40);
    window.m_nationHead = &Label(scene, "HeadNation", rank, -230, 330, 360, 40);
    window.m_levelHead = &Label(scene, "HeadLevel", rank, 40, 330, 120, 40);
    window.m_scoreHead = &Label(scene, "HeadScore", rank, 240, 330, 220, 40);
    window.m_medalHead = &Label(scene, "HeadMedal", rank, 470, 330, 180, 40);
    // Ten rows of 56, the player's own row and the note under them, clear of the season-end line below.
    window.m_rankContent = &Content(scene, rank, 30, 1300, 560);
    // Hangs on the page and not on the list, so the layout group doesn't stack it with the others
    // and it keeps its fixed place.
    window.m_myRankRow = &MakeRankRow(scene, rank);
    // The list covers -250 to 310. This row is 56 high and covers -310 to -254, and the note below
    // it covers -350 to -320, all within a page that reaches down to -360. An eleventh row in the
    // list would fall on the player's own.
    window.m_myRankRow->gameObject().rectTransform()->SetAnchoredPosition({0, -282});
    window.m_noticeNote = &Label(scene, "Notice", rank, 0, -335, 1200, 30);
    auto& record = Panel(scene, "RecordObject", go, 0, -80, 1300, 720, {0, 0, 0, 0});
    window.m_reacordObject = &record;
    window.m_roundHead = &Label(scene, "HeadRound", record, -450, 330, 200, 40);
    window.m_winnerHead = &Label(scene, "HeadWinner", record, -100, 330, 300, 40);
    window.m_vsHead = &Label(scene, "HeadVs", record, 300, 330, 400, 40);
    window.m_recordContent = &Content(scene, record, 0, 1300, 620);
    // Agrees with the ranking tab being switched on below; both tabs' pages would otherwise lie
    // over each other.
    record.SetActive(false);
    window.m_reacordToggleDeco->SetActive(false);
    window.m_rankToggle->SetIsOnWithoutNotify(true);
    window.m_endRewardDesc = &Label(scene, "EndRewardDesc", go, -300, -450, 700, 40);
    engine::Ref<engine::Text> rewardLabel;
    window.m_endRewardButton = &MakeButton(scene, "BtnEndReward", go, 400, -450, 120, 50, &rewardLabel);
    rewardLabel->SetText("?");
    window.m_closeButton = &MakeCloseButton(scene, go, 640, 440, 80, 60);
    // The explanation shades the ranking under it, whose rows would show around its edges.
    auto& rewardGo = Popups::widgets::MakeFull(scene, "WarRaceRewardInfo", &parent);
    rewardGo.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});
    // Starts hidden like the windows, but hangs on their common parent instead of this window, so
    // its shade covers the whole popup area and not just the ranking's frame.
    rewardGo.SetActive(false);
    auto& rewardPanel = Panel(scene, "Panel", rewardGo, 0, 0, 800, 400, {0.2f, 0.2f, 0.3f, 0.97f});
    auto& reward = rewardGo.AddComponent<WarRaceRewardInfo>();
    reward.SetUseBackButtonStack(true);
    reward.m_title = &Label(scene, "Title", rewardPanel, 0, 150, 700, 60);
    reward.m_rank = &Label(scene, "Rank", rewardPanel, 0, 40, 700, 50);
    reward.m_underRank = &Label(scene, "UnderRank", rewardPanel, 0, -40, 700, 50);
    reward.m_closeButton = &MakeCloseButton(scene, rewardPanel, 350, 150, 80, 60);
    window.m_rewardInfoWindow = &reward;
    window.m_overallInfo = &BuildOverall(scene, go);
    engine::Scene* scenePtr = &scene;
    // The same arrangement as for the battle records: each kind of row has a factory that the
    // window can call whenever its list is filled.
    window.m_makeRankRow = [scenePtr](engine::GameObject& p) -> WarRaceRankRow& { return MakeRankRow(*scenePtr, p); };
    window.m_makeRecordRow = [scenePtr](engine::GameObject& p) -> WarRaceRecordRow& { return MakeRecordRow(*scenePtr, p); };
    return window;
}

} // namespace

// Builds the result window from top to bottom: titles at 330, message at 240, scores at 110, rank
// and medals at -80, notice at -230 and the button at -340. Apart from the titles, each block has
// a root of its own, and these five are what SetRoots hides and shows. A new block needs a root
// there too, or it will show during the title.
WarRaceResultWindow& WarRaceResultWindow::Build(engine::Scene& scene, engine::GameObject& parent) {
    auto& go = WindowFrame(scene, kPrefabAddress, parent, 1100, 860);
    auto& window = go.AddComponent<WarRaceResultWindow>();
    window.SetUseBackButtonStack(true);
    // The titles come in from above the window and settle over the title message.
    window.m_resultPositionStart = &scene.CreateUIObject("ResultPositionStart", &go);
    // The title drops 90 units, from 420 to 330. The end marker equals the height at which the
    // title frames are built. Both markers are empty objects, read only for their positions.
    window.m_resultPositionStart->rectTransform()->SetAnchoredPosition({0, 420});
    window.m_resultPositionEnd = &scene.CreateUIObject("ResultPositionEnd", &go);
    window.m_resultPositionEnd->rectTransform()->SetAnchoredPosition({0, 330});
    // Each title is a hidden, clear frame with a word on it, and DoPlayTitleResult switches on the
    // one that is needed. The word hangs on the frame, so it moves and grows with it. No skeleton
    // is loaded here.
    auto title = [&](const char* name, const char* art) -> engine::SkeletonGraphic& {
        auto& frame = Panel(scene, name, go, 0, 330, 600, 80, {0, 0, 0, 0});
        Label(scene, "Placeholder", frame, 0, 0, 600, 80).SetText(art);
        frame.SetActive(false);
        return frame.AddComponent<engine::SkeletonGraphic>();
    };
    window.m_sgVictory = &title("TitleVictory", "VICTORY");
    window.m_sgDefeat = &title("TitleDefeat", "DEFEAT");
    // Its plate turns light or dark with the other side's colour (see `SetData`).
    window.m_titleMsgRoot = &Panel(scene, "TitleMsg", go, 0, 240, 1000, 60, kLabelPlate);
    window.m_titleLabel = &Label(scene, "Title", *window.m_titleMsgRoot.Get(), 0, 0, 1000, 60);
    auto& score = Panel(scene, "Score", go, 0, 110, 1000, 140, {0, 0, 0, 0});
    window.m_scoreRoot = &score;
    // These colours are only a start: SetData tints both frames by side. The own score stays on
    // the left whichever side the player is on. The frames end at -20 and begin at 20.
    auto& mine = Panel(scene, "MyScore", score, -250, 0, 460, 120, {0.6f, 0.2f, 0.1f, 1});
    window.m_myScoreBackground = mine.GetComponent<engine::Image>();
    // The symbol ends at -150 + 48 = -102 and the plate begins at 60 - 150 = -90, so a large
    // symbol doesn't reach the figures.
    window.m_myScoreSymbol = &Picture(scene, "Symbol", mine, -150, 0, 96, 96);
    // Each side's total keeps its own colour, close to its frame's: it stands on a dark plate.
    Panel(scene, "Plate", mine, 60, 0, 300, 60, kLabelPlate);
    window.m_myScoreLabel = &Label(scene, "Label", mine, 60, 0, 300, 60);
    auto& other = Panel(scene, "OtherScore", score, 250, 0, 460, 120, {0.1f, 0.4f, 0.8f, 1});
    window.m_otherScoreBackground = other.GetComponent<engine::Image>();
    window.m_otherScoreSymbol = &Picture(scene, "Symbol", other, -150, 0, 96, 96);
    Panel(scene, "Plate", other, 60, 0, 300, 60, kLabelPlate);
    window.m_otherScoreLabel = &Label(scene, "Label", other, 60, 0, 300, 60);
    auto& rank = Panel(scene, "RankReward", go, 0, -80, 1000, 200, {0, 0, 0, 0.3f});
    window.m_rankRewardRoot = &rank;
    window.m_rankIcon = &Picture(scene, "RankIcon", rank, -400, 0, 140, 140);
    window.m_rankTitle = &Label(scene, "RankTitle", rank, -150, 40, 300, 50);
    window.m_rankNumber = &Label(scene, "RankNumber", rank, -150, -30, 300, 60);
    window.m_medalTitle = &Label(scene, "MedalTitle", rank, 250, 40, 300, 50);
    window.m_medalNumber = &Label(scene, "MedalNumber", rank, 250, -30, 300, 60);
    window.m_noticeRoot = &Panel(scene, "Notice", go, 0, -230, 1000, 50, {0, 0, 0, 0});
    window.m_noticeLabel = &Label(scene, "Label", *window.m_noticeRoot.Get(), 0, 0, 1000, 50);
    // A separate parent for the button, which is switched with the other parts. IsShownWhole reads
    // this object to tell whether the title is over.
    auto& ok = Panel(scene, "BtnOkRoot", go, 0, -340, 320, 90, {0, 0, 0, 0});
    window.m_btnOkdRoot = &ok;
    engine::Ref<engine::Text> okLabel;
    window.m_btnOk = &MakeButton(scene, "BtnOk", ok, 0, 0, 300, 80, &okLabel);
    okLabel->SetText(Term("button_confirm"));
    return window;
}

// The race tutorial's advice: a picture per step with two texts beside it, over the whole screen.
static WarRaceDescWindow& BuildDescWindow(engine::Scene& scene, engine::GameObject& parent) {
    // Builds the advice hidden, with everything under one root. The picture's frame, the sprites
    // and the two text boxes are prepared once, and the steps only have to change what they show.
    auto& go = scene.CreateUIObject("WarRaceDescWindow", &parent);
    go.rectTransform()->sizeDelta = {1920, 1080};
    go.SetActive(false);
    auto& window = go.AddComponent<WarRaceDescWindow>();
    auto& root = scene.CreateUIObject("Root", &go);
    root.rectTransform()->sizeDelta = {1920, 1080};
    // A shade over the screens under the advice, whose words would otherwise show around its frames; it
    // leaves the pointer to them.
    auto& shade = root.AddComponent<engine::Image>();
    shade.SetColor({0, 0, 0, 0.6f});
    shade.SetRaycastTarget(false);
    window.m_root = &root;
    auto& image = Panel(scene, "Image", root, 0, 0, 900, 500, {0.85f, 0.85f, 0.9f, 1});
    window.m_image = image.GetComponent<engine::Image>();
    const char* names[] = {"img_war_advice_01", "img_war_advice_02", "img_war_advice_03"};
    // The two arrays are read in pairs, so the first name goes to m_advice01 and so on. The
    // sprites get the same 900 x 500 as the picture's panel, which keeps them from being
    // stretched.
    engine::Sprite* sprites[] = {&window.m_advice01, &window.m_advice02, &window.m_advice03};
    for (int k = 0; k < 3; ++k) {
        sprites[k]->name = names[k];
        sprites[k]->size = {900, 500};
    }
    // Both boxes hang on the picture and start at its middle, one over the other, so they have to
    // be placed before a step is shown. The references go out through the parameters.
    auto frame = [&](const char* name, engine::Ref<engine::GameObject>& rect, engine::Ref<engine::Text>& text) {
        auto& box = Panel(scene, name, image, 0, 0, 420, 160, {0, 0, 0, 0.75f});
        rect = &box;
        text = &Label(scene, "Desc", box, 0, 0, 400, 150);
    };
    frame("Left", window.m_leftRect, window.m_leftDesc);
    frame("Right", window.m_rightRect, window.m_rightDesc);
    return window;
}

// Assembles the whole scene in three stages: the board with its tiles, then the panels, notices
// and windows above it, and last the scene component with the links between them. Later siblings
// lie over earlier ones, so the order of the calls is also the order of the layers.
void WarRaceScene::Build(engine::Scene& scene) {
    auto [sceneRoot, canvasGo] = MakeSceneRoots(scene, "WarRaceScene");

    // The board is larger than the screen; the player drags it. Its background is a picture that the
    // battle and ceasefire views tint white or grey.
    auto& mapGo = Panel(scene, "WarRaceMapWindow", canvasGo, 0, 0, 2400, 1400, {0.25f, 0.3f, 0.35f, 1});
    mapGo.GetComponent<engine::Image>()->SetRaycastTarget(false);
    SetGround(*mapGo.GetComponent<engine::Image>(), "img_war_race_map");
    auto& map = mapGo.AddComponent<WarRaceMapWindow>();
    map.m_background = mapGo.GetComponent<engine::Image>();
    auto& mover = mapGo.AddComponent<WarRaceMapMover>();
    mover.m_mapWindow = &map;
    mover.m_background = map.m_background;
    // Dragging starts switched off. WarRaceScene::SetView turns it on with the battle view and off
    // again in a truce.
    mover.SetEnabled(false);
    map.m_mover = &mover;
    auto& tiles = scene.CreateUIObject("TileRoot", &mapGo);
    tiles.rectTransform()->sizeDelta = {2400, 1400};
    // The tiles stand as far below the board's middle as the information panel stands below the top bar.
    tiles.rectTransform()->SetAnchoredPosition({0, -kStatusBarHeight});
    map.m_tileRoot = &tiles;
    // All hundred cells are made now and kept, so the tile list can change without building
    // anything. They stay unseen at scale zero until the map shows them.
    for (int k = 0; k < kCells; ++k) map.m_oneArray.emplace_back(&MakeCell(scene, tiles, k));
    // Decorations: bobbing rocks on the board and clouds drifting over it; none of them takes the pointer.
    const engine::Vector2 crumbs[] = {{-1050, 560}, {980, 590}, {-1000, -600}, {1060, -560}};
    for (const auto& at : crumbs) {
        auto& crumb = Panel(scene, "Crumb", mapGo, at.x, at.y, 90, 60, {0.45f, 0.4f, 0.3f, 1});
        crumb.GetComponent<engine::Image>()->SetRaycastTarget(false);
        crumb.AddComponent<WarRaceMapCrumbsOne>();
    }
    auto& clouds = scene.CreateUIObject("Clouds", &mapGo);
    clouds.rectTransform()->sizeDelta = {2400, 1400};
    auto& background = clouds.AddComponent<WarRaceBackgroud>();
    const float cloudX[] = {-900, 100, 1000}, cloudY[] = {450, -150, 250}, cloudSpeed[] = {-30, -45, -20};
    for (int c = 0; c < 3; ++c) {
        // A light veil: drifting over a tile, it leaves the tile's words readable.
        auto& cloud = Panel(scene, "Cloud", clouds, cloudX[c], cloudY[c], 320, 120, {1, 1, 1, 0.1f});
        cloud.GetComponent<engine::Image>()->SetRaycastTarget(false);
        // Each cloud is stored with its own movement: all three go to the left at different rates,
        // so they don't travel as one block.
        background.m_cloudArray.push_back({&cloud, {cloudSpeed[c], 0, 0}});
    }

    auto& info = BuildInfo(scene, canvasGo);
    // Sits in the lower right corner: its right edge is at 760 + 190 = 950 and its bottom at -500,
    // just inside a screen that ends at 960 and -540. It slides out to the right, the nearest
    // edge.
    auto& medalGo = Panel(scene, "WarRaceMedal", canvasGo, 760, -440, 380, 120, {0.1f, 0.12f, 0.2f, 0.9f});
    auto& medal = medalGo.AddComponent<WarRaceMedal>();
    AddSlide(medalGo, UIMover::Direction::Right, 0.4f);
    medal.m_medalTitle = &Label(scene, "Title", medalGo, -60, 25, 240, 40);
    medal.m_medalNum = &Label(scene, "Count", medalGo, -60, -25, 240, 40);
    engine::Ref<engine::Text> medalLabel;
    medal.m_btnMedalExchange = &MakeButton(scene, "BtnMedalExchange", medalGo, 130, 0, 100, 100, &medalLabel);
    medalLabel->SetText("+");

    // This notice and the side bonus below are built visible. DoStart sets both to their right
    // state before it lifts the transition.
    auto& ceasefire = Panel(scene, "CeasefireInfo", canvasGo, 0, 0, 800, 100, {0, 0, 0, 0.7f});
    auto& ceasefireLabel = Label(scene, "Label", ceasefire, 0, 0, 780, 90);
    auto& buff = Panel(scene, "SideBonus", canvasGo, -600, -440, 640, 60, {0.4f, 0.3f, 0.1f, 0.9f});
    auto& buffLabel = Label(scene, "Label", buff, 0, 0, 620, 56);

    // The medal exchange opens from both medal buttons, on its own canvas above the race screens and
    // below the shared popups.
    auto& medalCanvasGo = scene.CreateUIObject("MedalExchangeCanvas");
    // This canvas has no parent, so closing or moving the race's own canvas parts doesn't affect
    // it, and its place among the canvases comes from the sorting order alone.
    medalCanvasGo.AddComponent<engine::Canvas>().SetSortingOrder(-5);
    auto& medalExchange = MedalExchangeWindow::Build(scene, medalCanvasGo);
    info.m_medalWindow = &medalExchange;
    medal.m_medalExchange = &medalExchange;

    auto& popupRoot = scene.CreateUIObject("PopupRoot", &canvasGo);
    // Fitted once for the common root, so the four windows below can be laid out around their own
    // centre without regard to the bar.
    FitBelowStatusBar(popupRoot);
    auto& enemy = BuildEnemyWindow(scene, popupRoot);
    auto& battleRecord = BuildBattleRecordWindow(scene, popupRoot);
    auto& record = BuildRecordWindow(scene, popupRoot);
    auto& result = WarRaceResultWindow::Build(scene, popupRoot);
    // The race tutorial's advice covers the whole screen, over the popups.
    auto& adviceRoot = scene.CreateUIObject("AdviceRoot", &canvasGo);
    auto& desc = BuildDescWindow(scene, adviceRoot);

    // The component is added after its parts exist, and the lines below hand it each of them. A
    // new part needs its reference here, as nothing looks it up by name.
    auto& race = sceneRoot.AddComponent<WarRaceScene>();
    race.m_tutorialLink = &sceneRoot.AddComponent<TutorialLinkFromScene>();
    race.m_mapWindow = &map;
    race.m_warRaceInfo = &info;
    race.m_warRaceMedal = &medal;
    race.m_recordWindow = &record;
    race.m_battleRecordWindow = &battleRecord;
    race.m_resultWindow = &result;
    race.m_descWindow = &desc;
    race.m_ceasefireInfoRoot = &ceasefire;
    race.m_ceasefireLabel = &ceasefireLabel;
    race.m_warRaceDefeatBuff = &buff;
    race.m_defeatBuffLabel = &buffLabel;
    // Links between the parts themselves: the map opens the enemy and ranking windows, and the
    // map, the schedule panel and the battle records each keep a way back to the scene.
    map.m_enemyWindow = &enemy;
    map.m_recordWindow = &record;
    map.m_scene = &race;
    info.m_scene = &race;
    battleRecord.m_warRace = &race;
    // Stays last: Start and OnEnable use the references set above, so the root may come alive only
    // when all of them are in place.
    sceneRoot.SetActive(true);
}

// Makes the result window available by its address, apart from the copy that the race scene builds
// for itself. Both come from the same Build, so they can't differ in layout.
void RegisterWarRacePrefabs() {
    engine::PrefabRegistry::Register(WarRaceResultWindow::kPrefabAddress, [](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
        // Called without a parent, the window gets a root object of its own to hang on.
        auto& holder = parent ? *parent : scene.CreateUIObject("WarRaceResultRoot");
        return WarRaceResultWindow::Build(scene, holder).gameObject();
    });
}

} // namespace Norvik::War
